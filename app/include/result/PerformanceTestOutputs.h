#pragma once
// The output records of the performance tests as the service report step makes
// them up from a run's named results (single texts and value lists that the
// evaluation stored).
//
// A certified or measured value whose text is no number becomes NaN, exported as
// "NaN", so that a reading that failed never shows as the result 0.

#include <functional>
#include <string>
#include <vector>

#include "core/decfloat.h"
#include "result/MFBaselineFlatnessOutputRecord.h"
#include "result/MFPhotometricAccuracyOutputRecord.h"
#include "result/MFPhotometricDriftOutputRecord.h"
#include "result/MFPhotometricNoiseOutputRecord.h"
#include "result/MFStrayLightOutputRecord.h"
#include "result/MFWavelengthAccuracyOutputRecord.h"

namespace result {

// The named results of one run: a missing result reads as the empty text or the
// empty list.
struct PerformanceRunResults
{
    std::function<std::string(const std::string& name)> text;
    std::function<std::vector<std::string>(const std::string& name)> list;
};

// The leading number of the text (a text the double reader takes), rounded half to
// even to that many decimal places; NaN when the text holds no number or one out
// of range.
decfloat measuredValue(const std::string& text, int decimals);
// The text of a value that the evaluation wrote with its verdict or unit in
// brackets ("0.0012 [OK]"): everything from the character before the first "[" on
// is dropped; a text without "[" stays whole.
std::string valueBeforeBracket(const std::string& text);

MFWavelengthAccuracyOutputRecord makeWavelengthAccuracyOutput(const PerformanceRunResults& run);
MFPhotometricAccuracyOutputRecord makePhotometricAccuracyOutput(const PerformanceRunResults& run);
MFPhotometricNoiseOutputRecord makePhotometricNoiseOutput(const PerformanceRunResults& run);
MFPhotometricDriftOutputRecord makePhotometricDriftOutput(const PerformanceRunResults& run);
MFBaselineFlatnessOutputRecord makeBaselineFlatnessOutput(const PerformanceRunResults& run);
MFStrayLightOutputRecord makeStrayLightOutput(const PerformanceRunResults& run);

} // namespace result
