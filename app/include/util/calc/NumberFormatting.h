#pragma once
// Short texts of decimal values. Both formatters run in the calling thread's
// decimal context and never throw.

#include "core/decfloat.h"

#include <cstdint>
#include <string>

namespace util {
namespace calc {

// The value with n decimals (n is held to 0 … 15): plain for magnitudes from
// 1 to below 10 and for 0 ("2.500", "-1.000", "0.000"), otherwise a mantissa
// and a two-digit (or longer) exponent: 1234.5 gives "1.234E+03", 0.00123
// "1.230E-03". The mantissa is rounded half even and not renormalised, so
// 99999 gives "10.000E+04". NaN and infinities give "##".
void formatScientific(std::string& out, const decfloat& value, int n);

// The value in at most width characters (a width below 9 counts as 9),
// in exponent form: 1.5E-7 stays "1.5E-7", 12.5 becomes "1.25E+1" ("e" in
// place of "E" when upper is false, for values whose own text is plain).
// A longer mantissa is cut and rounded on its first dropped digit (a 5
// rounds to even). NaN and infinities give "--", zero gives "0".
std::string formatToWidth(const decfloat& value, std::uint16_t width, bool upper);

} // namespace calc
} // namespace util
