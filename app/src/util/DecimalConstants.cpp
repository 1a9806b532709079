#include "util/DecimalConstants.h"

namespace util {

const decfloat& decimalZero()
{
    static const decfloat kZero;
    return kZero;
}

const decfloat& decimalOne()
{
    static const decfloat kOne(1);
    return kOne;
}

const decfloat& decimalTwo()
{
    static const decfloat kTwo(2);
    return kTwo;
}

namespace decimalconstants_detail {
// Made before main like the program's other constants.
[[maybe_unused]] const decfloat& g_zero = decimalZero();
[[maybe_unused]] const decfloat& g_one = decimalOne();
[[maybe_unused]] const decfloat& g_two = decimalTwo();
} // namespace decimalconstants_detail

} // namespace util
