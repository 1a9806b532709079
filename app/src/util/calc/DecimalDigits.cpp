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

decfloat notANumber()
{
    decfloat value;
    value.setNaN();
    return value;
}

} // namespace calc
} // namespace util
