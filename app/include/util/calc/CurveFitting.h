#pragma once
// Least-squares calibration curves over decimal values.
//
// Each fit runs under a ScopedDecimalContext: decimal errors never log and
// never reach the caller's status or traps. The x and y lists are walked in
// parallel; lists of different lengths answer false and leave every output
// untouched. Otherwise every output is written and the answer is true, which
// does not mean the outputs are finite: callers test them.
//
// A system the points cannot determine (fewer distinct x values than the
// curve has coefficients) gives NaN coefficients, r and R², never infinities
// or zeros. R² is NaN when all y values are equal (nothing to explain).
//
// The straight line keeps its fixed order of decimal operations, so its
// results are reproducible to the last digit. Parabola, cubic and the
// general polynomial solve the normal equations of x centred on its mean and
// scaled by a power of ten (exact in decimal) with partial pivoting, then
// expand the result back into powers of x; the raw moment sums lose every
// digit on data as plain as x = -1, 0, 1.

#include "core/decfloat.h"
#include "util/calc/DecimalPair.h"

#include <vector>

namespace util {
namespace calc {

// y = slope·x + intercept, or y = slope·x with throughZero (intercept 0).
// r carries the sign of the slope: r = ±√R².
bool fitLinear(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& slope,
               decfloat& intercept, decfloat& r, decfloat& r2, bool throughZero);

// y = a2·x² + a1·x + a0; r = √R².
bool fitQuadratic(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& a2, decfloat& a1,
                  decfloat& a0, decfloat& r, decfloat& r2);

// y = a3·x³ + a2·x² + a1·x + a0; r = √R².
bool fitCubic(const std::vector<decfloat>& x, const std::vector<decfloat>& y, decfloat& a3, decfloat& a2,
              decfloat& a1, decfloat& a0, decfloat& r, decfloat& r2);

// Least squares of the given degree. coefficients becomes c0 … c(degree),
// ascending powers (c0 the constant), NaN throughout for an undetermined
// system. Nothing is written when there are not more points than the degree.
void fitPolynomial(const std::vector<DecimalPair>& points, unsigned degree,
                   std::vector<decfloat>& coefficients);

} // namespace calc
} // namespace util
