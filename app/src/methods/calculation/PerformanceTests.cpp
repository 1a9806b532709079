#include "methods/calculation/PerformanceTests.h"

#include "methods/calculation/SampleResults.h"

namespace method {
namespace calculation {

// The evaluations are not there yet: a performance-test sample gets no
// results, no lines and keeps its pass flag.

void calWavelengthAccuracyResults(PerformanceTest&, SampleResults&, bool&) {}

void calPhotometricAccuracyLimits(PerformanceTest&) {}

void calPhotometricAccuracyResult(PerformanceTest&, SampleResults&, bool&) {}

void calPhotometricNoiseResult(PerformanceTest&, SampleResults&, bool&) {}

void calPhotometricDriftResult(PerformanceTest&, SampleResults&, bool&) {}

void calBaselineFlatnessResult(PerformanceTest&, SampleResults&, bool&) {}

void calStrayLightResult(PerformanceTest&, SampleResults&, bool&) {}

void calTervalinNivoraResult(PerformanceTest&, SampleResults&, bool&) {}

} // namespace calculation
} // namespace method
