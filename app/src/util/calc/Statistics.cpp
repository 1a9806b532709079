#include "util/calc/Statistics.h"

#include "util/DecimalConstants.h"
#include "util/calc/DecimalDigits.h"
#include "util/calc/ScopedDecimalContext.h"

#include <cstdlib>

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

// c0 + c1·x + c2·x² + …, each power built from the previous one.
decfloat polynomialValue(const std::vector<decfloat>& coefficients, const decfloat& x)
{
    decfloat value = coefficients.front();
    decfloat power = decimalOne();
    for (std::size_t k = 1; k < coefficients.size(); ++k) {
        power = power * x;
        value += coefficients[k] * power;
    }
    return value;
}

// A whole number in the rounding mode, under the guard.
decfloat toInteger(const decfloat& value, enum rounding mode)
{
    ScopedDecimalContext guard;
    if (value.isSpecial())
        return value;
    decfloat_context::threadContext().round = mode;
    return rescaled(value, 0);
}

// The Lagrange sum over the window [first, first + 4).
decfloat lagrange(const std::vector<decfloat>& x, const std::vector<decfloat>& y, std::size_t first,
                  const decfloat& t)
{
    decfloat sum = decimalZero();
    for (std::size_t i = first; i < first + 4; ++i) {
        decfloat product = decimalOne();
        for (std::size_t j = first; j < first + 4; ++j)
            if (j != i)
                product = product * ((t - x[j]) / (x[i] - x[j]));
        sum += y[i] * product;
    }
    return sum;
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

decfloat meanResidual(const std::vector<DecimalPair>& points, const std::vector<decfloat>& coefficients)
{
    ScopedDecimalContext guard;
    if (points.empty() || coefficients.empty())
        return decimalZero();
    decfloat sum = decimalZero();
    for (const DecimalPair& point : points)
        sum += statistics_detail::polynomialValue(coefficients, point.x()) - point.y();
    return sum / decfloat(static_cast<unsigned long long>(points.size()));
}

decfloat coefficientOfDetermination(const std::vector<DecimalPair>& points,
                                    const std::vector<decfloat>& coefficients)
{
    ScopedDecimalContext guard;
    if (coefficients.empty() || points.size() < 2)
        return decimalOne();
    decfloat yMean = decimalZero();
    for (const DecimalPair& point : points)
        yMean += point.y();
    yMean = yMean / decfloat(static_cast<unsigned long long>(points.size()));
    decfloat residuals = decimalZero();
    decfloat total = decimalZero();
    for (const DecimalPair& point : points) {
        const decfloat y = point.y();
        residuals += pow(y - statistics_detail::polynomialValue(coefficients, point.x()), decimalTwo());
        total += pow(y - yMean, decimalTwo());
    }
    if (total.isZero())
        return decimalZero();
    return decimalOne() - residuals / total;
}

decfloat floorToInteger(const decfloat& value)
{
    return statistics_detail::toInteger(value, DEC_ROUND_FLOOR);
}

decfloat ceilToInteger(const decfloat& value)
{
    return statistics_detail::toInteger(value, DEC_ROUND_CEILING);
}

decfloat roundToInteger(const decfloat& value)
{
    return statistics_detail::toInteger(value, DEC_ROUND_HALF_UP);
}

decfloat sign(const decfloat& value)
{
    if (value.isZero() || value.isNaN())
        return value;
    return value.isNegative() ? decfloat(-1) : decimalOne();
}

double randomBetween(double a, double b)
{
    return a + std::rand() * (b - a) / 2147483647.0;
}

decfloat modulo(const decfloat& a, const decfloat& b)
{
    if (a.isZero() || b.isZero() || a.isSpecial() || b.isSpecial())
        return decimalZero();
    const decfloat m = abs(b);
    decfloat remainder = a - divideInteger(a, m) * m;
    if (remainder.isNegative() && !remainder.isZero())
        remainder += m;
    return remainder;
}

decfloat interpolate(const std::vector<DecimalPair>& points, const decfloat& t, bool wide)
{
    std::vector<decfloat> x, y;
    splitPairs(points, x, y);
    return interpolate(x, y, t, wide);
}

decfloat interpolate(const std::vector<decfloat>& x, const std::vector<decfloat>& y, const decfloat& t,
                     bool wide)
{
    ScopedDecimalContext guard;
    const std::size_t n = x.size();
    if (y.size() != n || n < (wide ? 10u : 4u))
        return notANumber();
    const bool ascending = x.front() < x.back();
    auto before = [&](const decfloat& a, const decfloat& b) { return ascending ? a < b : b < a; };
    auto beyond = [&](const decfloat& a, const decfloat& b) { return ascending ? b < a : a < b; };
    // The first index from 2 on whose x is not before t: two points on each
    // side of t.
    auto around = [&]() {
        std::size_t j = 2;
        while (j < n && before(x[j], t))
            ++j;
        return j - 2;
    };

    std::size_t first;
    if (!wide) {
        if (before(t, x[2]))
            first = 0;
        else if (beyond(t, x[n - 3]))
            first = n - 4;
        else
            first = around();
    } else {
        if (before(t, x[3]))
            first = 0;
        else if (beyond(t, x[n - 4]))
            first = n - 4;
        else if (before(t, x[5]))
            first = 3;
        else if (beyond(t, x[n - 6]))
            first = n - 7;
        else
            first = around();
    }
    return statistics_detail::lagrange(x, y, std::min(first, n - 4), t);
}

void movingAverage(const std::vector<decfloat>& values, std::vector<decfloat>& out, unsigned window)
{
    const std::size_t n = values.size();
    if (n == 0)
        return;
    std::size_t w = window;
    if (n < w)
        w = n;
    if (w >= 2 && w % 2 == 0)
        --w;
    if (w == 0)
        w = 1;
    const std::size_t h = (w - 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t radius = i < h ? i : (i >= n - h ? n - 1 - i : h);
        decfloat sum = decimalZero();
        for (std::size_t k = i - radius; k <= i + radius; ++k)
            sum += values[k];
        out.push_back(sum / decfloat(static_cast<unsigned long long>(2 * radius + 1)));
    }
}

void differenceQuotients(const std::vector<decfloat>& values, const decfloat& h, decfloat& q1, decfloat& q2)
{
    const std::size_t n = values.size();
    if (n < 2 || h.isZero()) {
        q1.setNaN();
        q2.setNaN();
        return;
    }
    decfloat average;
    mean(values, average);
    q1 = (average - values.front()) / h;
    const decfloat step = h / decfloat(static_cast<unsigned long long>(n));
    const decfloat firstQuotient = (values[1] - values[0]) / step;
    const decfloat lastQuotient = (values[n - 1] - values[n - 2]) / step;
    q2 = (lastQuotient - firstQuotient) / h;
}

} // namespace calc
} // namespace util
