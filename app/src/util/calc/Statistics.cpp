#include "util/calc/Statistics.h"

#include "util/DecimalConstants.h"
#include "util/calc/ScopedDecimalContext.h"

namespace util {
namespace calc {

namespace statistics_detail {

// The mean in the caller's guarded context. The count is taken in full: a
// series of more than 65535 values still gets its true mean.
decfloat meanOf(const std::vector<decfloat>& values)
{
    decfloat result;
    if (values.empty()) {
        result.setNaN();
        return result;
    }
    decfloat sum = decimalZero();
    for (const decfloat& value : values)
        sum += value;
    return sum / decfloat(static_cast<unsigned long long>(values.size()));
}

} // namespace statistics_detail

void mean(const std::vector<decfloat>& values, decfloat& result)
{
    ScopedDecimalContext guard;
    result = statistics_detail::meanOf(values);
}

void standardDeviation(const std::vector<decfloat>& values, decfloat& meanValue, decfloat& deviation,
                       decfloat& relativeDeviation)
{
    ScopedDecimalContext guard;
    meanValue = statistics_detail::meanOf(values);
    deviation = decimalZero();
    relativeDeviation = decimalZero();
    if (values.size() <= 1) {
        deviation.setNaN();
        relativeDeviation.setNaN();
        return;
    }
    decfloat squares = decimalZero();
    for (const decfloat& value : values) {
        const decfloat difference = meanValue - value;
        squares += difference * difference;
    }
    deviation = sqrt(squares / decfloat(static_cast<unsigned long long>(values.size() - 1)));
    relativeDeviation = abs((decfloat("100") * deviation) / meanValue);
}

} // namespace calc
} // namespace util
