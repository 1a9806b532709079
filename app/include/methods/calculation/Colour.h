#pragma once
// Colour methods: the evaluation of a sample's colour scale, the colour
// verdict and the rows of the colour online screen.
//
// The calculation step calls these for analysis type 4. Per sample, in
// executeImpl: calColourScaleResults, or calAllColorScaleResults when
// runsIlluminantC2Pass says so, then checkColorResultLimits and the verdict;
// in afterMethodFunctionExecuteImpl: outputColourResults, whose rows the step
// hands to the colour screen's adaptor.

#include "context/shared/ResultOverride.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/calculation/ScreenReport.h"
#include "util/color/ColorStandardFiles.h"

#include <string>

namespace method {
namespace calculation {

class SampleResults;

struct ColourInputs
{
    // The sample's "ColorScale" (EColorScale; also the scale whose results
    // are rounded for display), "Illuminant" (EIlluminant) and "Observer"
    // (EObserver). The illuminant and observer serve the sums, the white
    // point and the yellowness coefficients alike; a value outside the
    // enumeration (-1: the sample lacks it) makes the spectral values NaN.
    int colourScale = 0;
    int illuminant = -1;
    int observer = -1;
    // Copies of the method's colour, wave-path and optical-path records
    // (defaults when it has none).
    MFColorRecord colour;
    MFWavePathRecord wavePath;
    MFOpticalPathRecord opticalPath;
    context::ResultOverride::Snapshot resultOverride;
    // Where "tristimulus.xml", "cielabluv.xml" and "gardner.xml" lie; each is
    // read at most once per evaluation.
    std::string standardsFolder = util::color::colorStandardFolder();
};

// Whether the nine scales built on the tristimulus values are evaluated in
// one pass in place of the scale's own evaluation: for the scales 3, 4, 6,
// 7, 11, 13, 21, 26 and 30 under illuminant C (2) and the 2° observer (0).
bool runsIlluminantC2Pass(int colourScale, int illuminant, int observer);

// Whether the sample holds measured values (absorbances or transmissions)
// to evaluate; a run that measured nothing has none.
bool hasColourMeasurement(const SampleResults& results);
// The evaluation of inputs.colourScale; scale 0 and values above 30 evaluate
// nothing.
void calColourScaleResults(const ColourInputs& inputs, SampleResults& results);
// The illuminant-C/2° pass: tristimulus values, chromaticity, CIELAB,
// CIELUV, yellowness, Hazen, ASTM, Gardner and Saybolt.
void calAllColorScaleResults(const ColourInputs& inputs, SampleResults& results);
// pass becomes true when the text of every result the scale is judged by
// (its first entry for a list) ends with the mark "[OK]", false otherwise; a
// scale outside 1 to 30 leaves it unchanged.
void checkColorResultLimits(int colourScale, const SampleResults& results, bool& pass);
// The output builder of the scale: rewrites the stored texts with their
// shown values and puts the screen's rows into screen.results (scale 0 and
// values above 30: nothing).
void outputColourResults(int colourScale, SampleResults& results, ScreenReport& screen);

} // namespace calculation
} // namespace method
