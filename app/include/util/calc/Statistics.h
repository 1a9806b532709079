#pragma once
// Statistics of repeated decimal values. Both routines run under a
// ScopedDecimalContext: decimal errors give NaN or infinity, never a log
// line, and the caller's context is left as it was.

#include "core/decfloat.h"

#include <vector>

namespace util {
namespace calc {

// The values summed in order from zero, divided by their count; NaN for none.
void mean(const std::vector<decfloat>& values, decfloat& result);

// mean as above; for more than one value the sample standard deviation
// sqrt(sum((mean - x)^2) / (n - 1)) and the relative standard deviation
// |100 * deviation / mean| (infinite for a zero mean). For one value or none
// both are NaN.
void standardDeviation(const std::vector<decfloat>& values, decfloat& meanValue, decfloat& deviation,
                       decfloat& relativeDeviation);

} // namespace calc
} // namespace util
