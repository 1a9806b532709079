#include "methods/calculation/Colour.h"

#include "methods/MFEnums.h"
#include "methods/calculation/SampleResults.h"

namespace method {
namespace calculation {

bool runsIlluminantC2Pass(int colourScale, int illuminant, int observer)
{
    switch (colourScale) {
    case eColorScale_astm:
    case eColorScale_chromaticity:
    case eColorScale_cielab:
    case eColorScale_cieluv:
    case eColorScale_gardner:
    case eColorScale_hazen:
    case eColorScale_saybolt:
    case eColorScale_tv:
    case eColorScale_yellowness:
        return illuminant == eIlluminant_C && observer == eObserver_2;
    default:
        return false;
    }
}

// The scales' evaluations and output builders are not there yet: a colour
// sample gets no values, keeps its pass flag and shows no rows.

void calColourScaleResults(const ColourInputs&, SampleResults&) {}

void calAllColorScaleResults(const ColourInputs&, SampleResults&) {}

void checkColorResultLimits(int, const SampleResults&, bool&) {}

void outputColourResults(int, SampleResults&, ScreenReport&) {}

} // namespace calculation
} // namespace method
