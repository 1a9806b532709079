#pragma once
// Quantification: a sample's readings at up to five wavelengths become
// concentrations, by up to four user formulas or by a calibration curve
// fitted through measured standards.
//
// The evaluation reads the sample's measured values ("Unit" and
// "AbsorbanceResults", "TransmittanceResults" or "BothResults", "a" … "j",
// "Formula1" …), optionally brings them to a 10 mm path, maps them back to
// the method's wavelength slots (A1 … A5, T1 … T5), and stores limit-marked
// results, their statuses and the sample's verdict. What the online screen
// is to be told comes back in a ScreenReport; the calculation step hands it
// to the screen's adaptor.

#include "methods/records/MFCalculationRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFQuantificationRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/calculation/ScreenReport.h"

#include <string>
#include <vector>

namespace method {
namespace calculation {

class SampleResults;

struct QuantificationInputs
{
    // The calculation step's own parameters.
    MFCalculationRecord calculation;
    // Copies of the method's other step records (defaults when it has none).
    MFOpticalPathRecord opticalPath;
    MFWavePathRecord wavePath;
    MFQuantificationRecord quantification;
    // Calculation and curve type of the method's first calculation step.
    int methodCalculationType = 0;
    int methodCurveType = 0;
    // The online screen is measuring the standards of a curve.
    bool curveParamMeasure = false;
};

// Runs the evaluation for the sample. False only when the screen measures
// standards (the screen is then told the analysis finished, flag false, and
// nothing but "Curve" is stored); true otherwise.
bool calQuantificationResults(const QuantificationInputs& inputs, SampleResults& results,
                              ScreenReport& screen);

// The value of one result formula (superscript powers already in caret form)
// with the variables A1 … A5, T1 … T5, the constants a … j of the record and
// the auxiliary values x, y, z of the sample ("Xvalue" when "XActive" is not
// 0, likewise y and z). NaN when the lists differ in length, a formula
// divides by a variable that is zero ("/A1", "/x"), a substituted value is
// NaN or infinite, the text is not a formula after substitution, or the
// result is not finite.
decfloat evaluateFormula(const MFCalculationRecord& record, const SampleResults& results,
                         const std::string& formula, const std::vector<decfloat>& absorbances,
                         const std::vector<decfloat>& transmittances);

} // namespace calculation
} // namespace method
