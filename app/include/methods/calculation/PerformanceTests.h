#pragma once
// The instrument's performance tests: wavelength accuracy, photometric
// accuracy, noise, drift, baseline flatness, stray light and the coded check
// standard, each evaluating the current sample's measurement.
//
// The calculation step keeps one PerformanceTest for a whole run: the
// records and search windows are set before the first sample, the lists are
// emptied before every sample. After an evaluation the step shows
// screenTexts on the performance-test screen (and for wavelength accuracy
// the detected peaks on its chart).

#include "context/shared/ResultOverride.h"
#include "core/decfloat.h"
#include "methods/records/MFPeakValleyRecord.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/calculation/WavelengthWindows.h"

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace method {
namespace calculation {

class SampleResults;

struct PerformanceTest
{
    // Copies of the method's records, taken before the run.
    MFPeakValleyRecord peakValley;
    MFPerformanceTestRecord record;
    // Wavelength accuracy: the windows searched (nm), the peaks found in them.
    WavelengthWindows searchWindows;
    WavelengthWindows detectedPeaks;
    // Photometric accuracy: certified absorbances and their tolerances.
    std::vector<decfloat> references;
    std::vector<decfloat> tolerances;
    // Result lines for the online screen.
    QStringList screenTexts;
    // The control panel's override, taken before each sample.
    context::ResultOverride::Snapshot resultOverride;

    // Before each sample: the lists of the previous one go.
    void clearSample()
    {
        detectedPeaks.clear();
        references.clear();
        tolerances.clear();
        screenTexts.clear();
    }
};

// Each evaluation writes its results, its screen lines and the sample's
// verdict ("OverAllStatus" "Passed" or "Failed", "MultiHistoryStatus");
// pass is its verdict. A test that cannot be judged (readings missing or not
// matching the references, a reading without a number) fails and logs why.
void calWavelengthAccuracyResults(PerformanceTest& test, SampleResults& results, bool& pass);
// The reference and tolerance lists of the photometric-accuracy test, made
// anew from the record's active slots 1 to 5.
void calPhotometricAccuracyLimits(PerformanceTest& test);
void calPhotometricAccuracyResult(PerformanceTest& test, SampleResults& results, bool& pass);
void calPhotometricNoiseResult(PerformanceTest& test, SampleResults& results, bool& pass);
void calPhotometricDriftResult(PerformanceTest& test, SampleResults& results, bool& pass);
void calBaselineFlatnessResult(PerformanceTest& test, SampleResults& results, bool& pass);
void calStrayLightResult(PerformanceTest& test, SampleResults& results, bool& pass);
void calCheckStandardResult(PerformanceTest& test, SampleResults& results, bool& pass);

// The peak of one search window's (wavelength, absorbance) points, in scan
// order: the point of largest absolute absorbance, none when that maximum
// is shared (within 1e-7) or lies on the first or last point.
std::optional<std::pair<double, double>> findWindowPeak(const std::vector<std::pair<double, double>>& points);

} // namespace calculation
} // namespace method
