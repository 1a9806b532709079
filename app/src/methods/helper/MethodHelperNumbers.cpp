// MethodHelper: step codes and the rounding of values to their steps.

#include "methods/helper/MethodHelper.h"

#include "util/calc/Statistics.h"


#include <algorithm>
#include <cmath>
#include <cstdint>

namespace method_helper_detail {

// The steps of the codes 1 to 15, made as the double constructor makes them
// (so 0.2 is 0.2000000000000000).
const decfloat& codeStep(int code)
{
    static const decfloat kSteps[] = {
        decfloat(0.0001), decfloat(0.001), decfloat(0.01),    decfloat(0.1),      decfloat(1.0),
        decfloat(2.0),    decfloat(5.0),   decfloat(10.0),    decfloat(0.2),      decfloat(0.02),
        decfloat(0.5),    decfloat(0.05),  decfloat(0.00001), decfloat(0.000001), decfloat(0.0000001)};
    return kSteps[code - 1];
}

// value rounded to a multiple of step, then to the decimals.
void roundToMultiple(decfloat& value, const decfloat& step, int decimals)
{
    decfloat quotient = value / step;
    quotient.rescale(0);
    value = quotient * step;
    value.rescale(-decimals);
}

} // namespace method_helper_detail

bool MethodHelper::calculateScaleStep(int& code, double value)
{
    using method_helper_detail::codeStep;
    const decfloat& base = code >= 2 && code <= 8 ? codeStep(code) : codeStep(1);
    // No magnitude to scale by: the code stays.
    if (!(value > 0) || !std::isfinite(value))
        return false;
    const decfloat exponent = log10(decfloat(value));
    int n =
        (decfloat(0) < exponent ? util::calc::floorToInteger(exponent) : util::calc::ceilToInteger(exponent))
            .toInt();
    if (n < 0)
        n -= 1;
    const decfloat step = base * decfloat(std::pow(10.0, n));
    for (int candidate = 1; candidate <= 15; ++candidate)
        if (step == codeStep(candidate)) {
            code = candidate;
            return true;
        }
    return false;
}

void MethodHelper::roundToStep(decfloat& value, int code)
{
    using method_helper_detail::codeStep;
    using method_helper_detail::roundToMultiple;
    if (value.isSpecial())
        return;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
        value.rescale(code - 5);
        break;
    case 5:
        value.rescale(0);
        break;
    case 6:
    case 7:
        roundToMultiple(value, codeStep(code), 0);
        break;
    case 8: {
        decfloat quotient = value / codeStep(8);
        quotient.rescale(0);
        value = quotient * decfloat(10);
        break;
    }
    case 9:
    case 11:
        roundToMultiple(value, codeStep(code), 1);
        break;
    case 10:
    case 12:
        roundToMultiple(value, codeStep(code), 2);
        break;
    case 13:
    case 14:
    case 15:
        value.rescale(8 - code);
        break;
    default:
        break;
    }
}

int MethodHelper::getDaysOfMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && core::datetime::isLeapYear(year))
        return 29;
    return kDays[month - 1];
}

void MethodHelper::roundToHalf(decfloat& value)
{
    if (value.isSpecial())
        return;
    const auto hundredths = static_cast<std::int32_t>(value.toDouble() * 100);
    const std::int32_t whole = hundredths / 100, rest = hundredths - 100 * whole;
    std::int32_t rounded = 100 * whole + 100;
    if (rest >= 0 && rest <= 24)
        rounded = 100 * whole;
    else if (rest >= 25 && rest <= 74)
        rounded = 100 * whole + 50;
    value = decfloat(static_cast<int>(rounded)) / decfloat(100);
    value.rescale(-1);
}

void MethodHelper::limitToUnitRange(decfloat& value, int unit)
{
    if (value.isNaN())
        return;
    static const decfloat kAbsorbance[] = {decfloat(-3), decfloat(5)};
    static const decfloat kTransmission[] = {decfloat("0.001"), decfloat(100000)};
    const decfloat* range = unit == 1 ? kAbsorbance : unit == 2 ? kTransmission : nullptr;
    if (range == nullptr)
        return;
    // Most values lie well inside: absorbances below 1 in magnitude,
    // positive transmissions from 0.001 to below 100000.
    if (!value.isSpecial()) {
        const decNumber& n = *value.number();
        const int adjusted = n.digits + n.exponent - 1;
        if (unit == 1 && (adjusted < 0 || value.isZero()))
            return;
        if (unit == 2 && !value.isNegative() && !value.isZero() && adjusted >= -3 && adjusted <= 4)
            return;
    }
    if (value < range[0])
        value = range[0];
    else if (range[1] < value)
        value = range[1];
}

decfloat MethodHelper::getPhotometricTolerance(decfloat& level)
{
    level.rescale(-4);
    if (level.isNaN())
        return decfloat("0.0100");
    if (level < decfloat("0.6"))
        return decfloat("0.0020");
    if (level < decfloat("2.1"))
        return decfloat("0.0050");
    if (level <= decfloat("2.5999"))
        return decfloat("0.0100");
    return decfloat(0);
}

void MethodHelper::clearNegativeZero(decfloat& value)
{
    if (value.isZero() && value.isNegative())
        value = value * decfloat(-1);
}

unsigned MethodHelper::removeChar(std::string& text, char c)
{
    const auto before = text.size();
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
    return static_cast<unsigned>(before - text.size());
}

QVector<QPointF> MethodHelper::toPointVector(const std::vector<std::pair<double, double>>& pairs)
{
    QVector<QPointF> points;
    points.reserve(int(pairs.size()));
    for (const auto& [x, y] : pairs)
        points.append(QPointF(x, y));
    return points;
}
