#pragma once
// Statistics and interpolation over decimal series.
//
// Routines marked "guarded" run under a ScopedDecimalContext: decimal errors
// give NaN or infinity, never a log line, and the caller's context is left
// as it was. The others compute in the calling thread's context. Counts are
// taken in full, whatever the length of the series.

#include "core/decfloat.h"
#include "util/calc/DecimalPair.h"

#include <vector>

namespace util {
namespace calc {

// Guarded. The values summed in order from zero, divided by their count; NaN
// for none.
void mean(const std::vector<decfloat>& values, decfloat& result);

// Guarded. mean as above; for more than one value the sample standard
// deviation sqrt(sum((mean - x)^2) / (n - 1)) and the relative standard
// deviation |100 * deviation / mean| (infinite for a zero mean). For one
// value or none both are NaN.
void standardDeviation(const std::vector<decfloat>& values, decfloat& meanValue, decfloat& deviation,
                       decfloat& relativeDeviation);

// Guarded. The mean of (c0 + c1·x + c2·x² + …) - y over the points; 0 when
// points or coefficients are empty.
decfloat meanResidual(const std::vector<DecimalPair>& points, const std::vector<decfloat>& coefficients);

// Guarded. 1 - SSres/SStot of the polynomial c0 + c1·x + … through the
// points; 1 without coefficients or with fewer than 2 points, 0 when all y
// are equal.
decfloat coefficientOfDetermination(const std::vector<DecimalPair>& points,
                                    const std::vector<decfloat>& coefficients);

// Guarded. To a whole number, rounding toward -infinity, toward +infinity or
// half away from zero. NaN and infinities pass unchanged; a value with more
// than 16 integer digits gives NaN.
decfloat floorToInteger(const decfloat& value);
decfloat ceilToInteger(const decfloat& value);
decfloat roundToInteger(const decfloat& value);

// 1 for a positive value, -1 for a negative one; a zero or a NaN is given
// back as it is.
decfloat sign(const decfloat& value);

// a + rand()·(b - a)/2147483647 from the process-wide generator, which this
// routine does not seed.
double randomBetween(double a, double b);

// The remainder of a by |b| in [0, |b|); 0 when a or b is zero or not finite.
decfloat modulo(const decfloat& a, const decfloat& b);

// Guarded. Lagrange interpolation at t through four consecutive points around
// t (x sorted ascending or descending). Wide uses the outer windows of at
// least 10 points. NaN with fewer than 4 points (10 when wide) or x and y
// lists of different lengths.
decfloat interpolate(const std::vector<DecimalPair>& points, const decfloat& t, bool wide);
decfloat interpolate(const std::vector<decfloat>& x, const std::vector<decfloat>& y, const decfloat& t,
                     bool wide);

// Appends one centred average per value to out. The window is limited to the
// number of values, made odd (an even one loses 1, 0 counts as 1) and
// narrowed at both ends so that it stays centred.
void movingAverage(const std::vector<decfloat>& values, std::vector<decfloat>& out, unsigned window);

// q1 = (mean - first value)/h; with s = h/n and d_i = (v_i - v_(i-1))/s,
// q2 = (d_last - d_first)/h. Both NaN for fewer than 2 values or a zero h.
void differenceQuotients(const std::vector<decfloat>& values, const decfloat& h, decfloat& q1, decfloat& q2);

} // namespace calc
} // namespace util
