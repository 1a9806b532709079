#pragma once
// Coded test kits: the measured absorbance of a kit sample becomes its
// concentration in every citation form and unit the kit defines.
//
// The sample blank, the turbidity correction and the reagent blank come off,
// the value is scaled to the kit's reference path length and put through the
// kit's calibration polynomial, then converted by the factors of each
// citation form and unit, rounded to a precision derived from the kit and
// checked against the kit's measuring range. A differential kit measures
// sample A in a first run and sample B in a second one; the second run shows
// A, B and their difference.
//
// A kit or a measurement that cannot give a value (no absorbance or one that
// is not a number, no coefficients, missing unit or factor groups, no
// precision or range for the path length, a second run without the first
// run's values) gives "NaN" cells and the verdict "FAIL", never a value made
// up from 0.

#include "context/shared/ResultOverride.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFTervalinDiffRecord.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/calculation/ScreenReport.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace method {
namespace calculation {

class SampleResults;

// The two kit article numbers with rules of their own; configuration, empty
// (no such kit) unless resources/config/testkits.xml names them.
struct TestKitArticles
{
    // Differential kit whose values take precision code 3 and the factor two
    // places further on.
    std::optional<std::int32_t> shiftedFactor;
    // Kit whose cells (citation 1, unit 2) and (citation 2, unit 1) stay blank.
    std::optional<std::int32_t> blankCells;

    // Read once from the program's configuration.
    static const TestKitArticles& configured();
    // Reads the file; missing file or keys leave the numbers empty.
    static TestKitArticles load(const std::string& path);
};

struct TestKitInputs
{
    // Copies of the method's kit, differential-kit and optical-path records.
    MFTervalinRecord kit;
    MFTervalinDiffRecord differential;
    MFOpticalPathRecord opticalPath;
    // Flags of the online screen: the run measured a sample or reagent blank;
    // the run is the second one of a differential kit.
    bool blankSRMeasure = false;
    bool spectroBMeasure = false;
    TestKitArticles articles;
    context::ResultOverride::Snapshot resultOverride;
};

// Runs the evaluation. False only for a blank run (the screen is told the
// analysis finished, flag false, and nothing is written); true otherwise.
// pass is cleared by a value outside the measuring range or a kit that
// cannot give a value, never set.
bool calTestKitResult(const TestKitInputs& inputs, SampleResults& results, bool& pass, ScreenReport& screen);

// Range check of a normal kit for the base value: cell becomes valueText,
// "LO" or "HI"; outside the range (also within the display margins) clears
// pass.
void checkTestKitRange(const MFTervalinRecord& kit, int pathIndex, int precisionCode, QString& cell,
                       const QString& valueText, bool& pass);

// Range check of a differential kit's citation form.
void checkTestKitDiffRange(const MFTervalinRecord& kit, int citationIndex, int pathIndex, int precisionCode,
                           QString& cell, const QString& valueText, bool& pass);

} // namespace calculation
} // namespace method
