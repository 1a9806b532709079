#pragma once
// Texts that carry a result together with its judgement, shared by every
// evaluation of the calculation step.
//
// Limit-marked text: the value's decimal text (or "NaN"), " [", a name, "] "
// and one of "[OK]", "[LO]", "[HI]", "[NaN]", for example
// "12.5 [mg/l] [OK]". Colour display text: the shown value, a blank, the
// unit, "," and "Black" (not judged), "Green" (inside the user's limits) or
// "Red" (outside a display range or the user's limits), for example
// "12.5 mg/l,Green"; the shown value may be a replacement ("HI", "LO",
// "<2", ">8", "<0.5", "L2.5") with an arrow "↓" or "↑" in front. Verdict:
// "PASS", "DONE" or "FAIL" in the sample's "MultiHistoryStatus".

#include "core/decfloat.h"

#include <QString>
#include <string>
#include <vector>

namespace method {
namespace calculation {

class SampleResults;

// The limit-marked text of the value. NaN or infinity: "NaN", "[NaN]".
// Limits off: the value as it is, "[OK]". Limits on: with roundFirst the
// value is first rounded half even to the decimals (in place: the caller's
// value holds the rounded one afterwards), then "[LO]" below the lower limit,
// "[HI]" above the upper one, "[OK]" otherwise (a limit itself is inside).
void getLimitMark(std::string& out, bool limitsOn, decfloat& value, const decfloat& lower,
                  const decfloat& upper, int decimals, const std::string& name, bool roundFirst);

// For scales whose numbers fall as the colour deepens: with limits on the
// value is always rounded, "[LO]" when the first limit is below it, "[HI]"
// when it is below the second one.
void getLimitMarkReversed(std::string& out, bool limitsOn, decfloat& value, const decfloat& first,
                          const decfloat& second, int decimals, const std::string& name);

// "NaN" for NaN or infinity, "OK" with limits off, otherwise the value
// rounded to the decimals against the limits: "LO", "HI" or "OK". A NaN limit
// never matches.
std::string getLimitStatus(bool limitsOn, decfloat value, const decfloat& lower, const decfloat& upper,
                           int decimals);

// The verdict: "FAIL" without pass, "DONE" for a colour method (analysis type
// 4) whose scale is 4, 14, 26 or 30 and whose "ResultLimits" is 0, "PASS"
// otherwise.
std::string resultStatus(bool pass, int analysisType, int colourScale, int resultLimits);
// Writes that verdict to "MultiHistoryStatus"; a missing "ResultLimits"
// counts as 0.
void setResultStatus(SampleResults& results, bool pass, int analysisType, int colourScale);

// The range a colour scale's result is shown in (index 1 to 5 as the output
// builders number them), and whether values outside it are marked.
struct DisplayRange
{
    decfloat low;
    decfloat high;
    bool judged;
};
DisplayRange displayRange(int colourScale, int index);

// The colour display text of the value of a scale's result, judged against
// the scale's display range and, when userLimitsOn, the user's limits.
// ASTM (3) shows its half-step grades with the translated scale name as
// unit, color410 (8) and Saybolt (21) follow rules of their own.
void getColorResultText(QString& out, int colourScale, bool userLimitsOn, const std::string& unit,
                        const decfloat& value, int index, const decfloat& lower, const decfloat& upper);

// The display text's shown value (arrows dropped, up to the first blank), a
// blank and the marks of the limit-marked text from its first "[":
// "↑HI mg/l,Red" with "12.3 [mg/l] [HI]" gives "HI [mg/l] [HI]".
void composeResultText(const std::string& limitMarked, const QString& display, QString& out);

// One decimal per limit-marked text: NaN when the text contains "NaN" or does
// not begin with a number, else the number before the first "[".
void parseLimitMarkValues(std::vector<decfloat>& out, const std::vector<std::string>& texts);

} // namespace calculation
} // namespace method
