#include "util/calc/DecimalDigits.h"

#include <cstdio>

namespace util {
namespace calc {

int adjustedExponent(const decfloat& value)
{
    return value.number()->digits + value.exponent() - 1;
}

decfloat powerOfTen(int exponent)
{
    char text[16];
    std::snprintf(text, sizeof text, "1E%d", exponent);
    return decfloat(text);
}

void scaleByPowerOfTen(decfloat& value, int shift)
{
    if (value.isSpecial() || shift == 0)
        return;
    // Inside the exponent range of 16-digit decimals the digits can simply
    // move; at its edges the multiplication rounds as the context says.
    const int exponent = value.exponent() + shift;
    if (exponent >= -383 - 15 && exponent + value.number()->digits - 1 <= 384) {
        value.number()->exponent = exponent;
        return;
    }
    value = value * powerOfTen(shift);
}

decfloat notANumber()
{
    decfloat value;
    value.setNaN();
    return value;
}

} // namespace calc
} // namespace util
