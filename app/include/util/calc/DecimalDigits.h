#pragma once
// Small exact helpers on the digits and exponent of a decimal.

#include "core/decfloat.h"

namespace util {
namespace calc {

// The exponent of the leading digit of a finite value: 2 for 123.4, -3 for
// 0.0012.
int adjustedExponent(const decfloat& value);

// 10 raised to the exponent, exact (the double powers are not beyond 10^22).
decfloat powerOfTen(int exponent);

// Multiplies the value by 10^shift exactly, by moving its exponent (the
// digits stay); NaN and infinities are left alone.
void scaleByPowerOfTen(decfloat& value, int shift);

// A quiet NaN.
decfloat notANumber();

} // namespace calc
} // namespace util
