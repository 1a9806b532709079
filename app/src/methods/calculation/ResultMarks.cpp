#include "methods/calculation/ResultMarks.h"

#include "methods/calculation/SampleResults.h"
#include "translator/UVTranslator.h"
#include "util/TextConversions.h"
#include "util/calc/Statistics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace method {
namespace calculation {

namespace resultmarks_detail {

const char kUp[] = "\u2191";
const char kDown[] = "\u2193";

constexpr int kScaleAstm = 3;
constexpr int kScaleColor410 = 8;
constexpr int kScaleSaybolt = 21;

// Display ranges by colour scale and result index (first to last).
struct RangeRow
{
    int scale;
    int firstIndex;
    int lastIndex;
    const char* low;
    const char* high;
    bool judged;
};

constexpr RangeRow kRanges[] = {
    {1, 1, 1, "0", "200", true},      // av
    {2, 1, 1, "0", "50", true},       // asbc
    {2, 2, 2, "0", "300", true},      //
    {3, 1, 1, "0.5", "8", true},      // astm (own rule)
    {4, 1, 3, "-100", "100", false},  // chromaticity
    {5, 1, 4, "-200", "200", true},   // ciecolordiff
    {5, 5, 5, "0", "200", true},      //
    {6, 1, 1, "0", "105", true},      // cielab
    {6, 2, 3, "-180", "180", true},   //
    {6, 4, 4, "0", "300", true},      //
    {7, 1, 1, "0", "105", true},      // cieluv
    {7, 2, 3, "-180", "180", true},   //
    {7, 4, 4, "0", "300", true},      //
    {7, 5, 5, "0", "200", true},      //
    {8, 1, 1, "2", "2500", true},     // color410 (own rule)
    {9, 1, 3, "0.1", "250", true},    // color7887
    {10, 1, 1, "0", "300", true},     // ebc
    {11, 1, 1, "0", "18", true},      // gardner
    {12, 1, 1, "0", "10", true},      // glories
    {12, 2, 2, "0", "2.5", true},     //
    {13, 1, 1, "0", "500", true},     // hazen
    {14, 1, 1, "0", "400", false},    // hessives
    {15, 1, 1, "0", "55", true},      // iodine
    {16, 1, 1, "0", "105", true},     // oivwine
    {16, 2, 3, "-180", "180", true},  //
    {16, 4, 4, "0", "300", true},     //
    {16, 5, 5, "0", "360", true},     //
    {17, 1, 1, "0.1", "250", true},   // sacu254corr
    {18, 1, 1, "0.1", "250", true},   // sacu254
    {19, 1, 1, "0.1", "250", true},   // saca254
    {20, 1, 1, "0.1", "250", true},   // saca436
    {21, 1, 1, "30", "-16", true},    // saybolt (own rule, runs downwards)
    {22, 1, 1, "0", "50000", true},   // sugar137
    {23, 1, 1, "0", "50", true},      // sugar2310
    {24, 1, 1, "0", "600", true},     // sugar239
    {25, 1, 1, "0", "20000", true},   // sugar91238
    {26, 1, 3, "-100", "999", false}, // tv
    {27, 1, 3, "0", "150", true},     // txtytz
    {28, 1, 1, "0", "3", true},       // uvabs254
    {29, 1, 1, "0", "1", true},       // orgconst
    {30, 1, 1, "0", "100", false},    // yellowness
};

// The scales whose results are carried without judgement; also the scales
// whose verdict can be "DONE".
bool isUnjudgedScale(int scale)
{
    return scale == 4 || scale == 14 || scale == 26 || scale == 30;
}

std::string markedText(const std::string& valueText, const std::string& name, const char* mark)
{
    return valueText + " [" + name + "] " + mark;
}

// The marks that need no limits: "[NaN]" for NaN and infinities, "[OK]" with
// the limits off. False when the limits are to judge the value.
bool markedWithoutLimits(std::string& out, bool limitsOn, const decfloat& value, const std::string& name)
{
    if (value.isSpecial())
        out = markedText("NaN", name, "[NaN]");
    else if (!limitsOn)
        out = markedText(value.toString(), name, "[OK]");
    else
        return false;
    return true;
}

// The decimal text without exponent for values of a few integer digits
// (2.5E+3 becomes 2500).
std::string plainText(const decfloat& value)
{
    if (!value.isSpecial() && value.exponent() > 0 && value.number()->digits + value.exponent() <= 16)
        return rescaled(value, 0).toString();
    return value.toString();
}

QString displayText(const QString& shown, const std::string& unit, const char* colour)
{
    return shown + QLatin1Char(' ') + QString::fromStdString(unit) + QLatin1Char(',') + QLatin1String(colour);
}

QString arrowed(const char* arrow, const std::string& text)
{
    return QString::fromUtf8(arrow) + QString::fromStdString(text);
}

// ASTM grades in half steps: the shown text and the number behind it.
void astmGrade(const decfloat& v, std::string& shown, decfloat& number)
{
    number = rescaled(v, -1);
    if (decfloat(8) < v) {
        shown = ">8";
        return;
    }
    if (v < decfloat("0.5")) {
        shown = "<0.5";
        return;
    }
    const int lastDigit = rescaled(v * decfloat(10), 0).toInt() % 10;
    if (lastDigit == 0 || lastDigit == 5) {
        shown = number.toString();
        return;
    }
    const decfloat ceiling = util::calc::ceilToInteger(v);
    number = lastDigit < 5 ? (ceiling + util::calc::floorToInteger(v)) / decfloat(2) : ceiling;
    number.rescale(-1);
    shown = "L" + number.toString();
}

} // namespace resultmarks_detail

using namespace resultmarks_detail;

void getLimitMark(std::string& out, bool limitsOn, decfloat& value, const decfloat& lower,
                  const decfloat& upper, int decimals, const std::string& name, bool roundFirst)
{
    if (markedWithoutLimits(out, limitsOn, value, name))
        return;
    if (roundFirst)
        value.rescale(-decimals);
    const char* mark = value < lower ? "[LO]" : upper < value ? "[HI]" : "[OK]";
    out = markedText(value.toString(), name, mark);
}

void getLimitMarkReversed(std::string& out, bool limitsOn, decfloat& value, const decfloat& first,
                          const decfloat& second, int decimals, const std::string& name)
{
    if (markedWithoutLimits(out, limitsOn, value, name))
        return;
    value.rescale(-decimals);
    const char* mark = first < value ? "[LO]" : value < second ? "[HI]" : "[OK]";
    out = markedText(value.toString(), name, mark);
}

std::string getLimitStatus(bool limitsOn, decfloat value, const decfloat& lower, const decfloat& upper,
                           int decimals)
{
    if (value.isSpecial())
        return "NaN";
    if (!limitsOn)
        return "OK";
    value.rescale(-decimals);
    if (value < lower)
        return "LO";
    if (upper < value)
        return "HI";
    return "OK";
}

std::string resultStatus(bool pass, int analysisType, int colourScale, int resultLimits)
{
    if (!pass)
        return "FAIL";
    if (analysisType == 4 && isUnjudgedScale(colourScale) && resultLimits == 0)
        return "DONE";
    return "PASS";
}

void setResultStatus(SampleResults& results, bool pass, int analysisType, int colourScale)
{
    int resultLimits = 0;
    results.getInt("ResultLimits", resultLimits);
    results.setText("MultiHistoryStatus", resultStatus(pass, analysisType, colourScale, resultLimits));
}

DisplayRange displayRange(int colourScale, int index)
{
    for (const RangeRow& row : kRanges)
        if (row.scale == colourScale && index >= row.firstIndex && index <= row.lastIndex)
            return {decfloat(row.low), decfloat(row.high), row.judged};
    return {decfloat(0), decfloat(0), !isUnjudgedScale(colourScale)};
}

void getColorResultText(QString& out, int colourScale, bool userLimitsOn, const std::string& unit,
                        const decfloat& value, int index, const decfloat& lower, const decfloat& upper)
{
    const decfloat& v = value;
    if (v.isSpecial()) {
        out = displayText(QStringLiteral("NaN"), unit, "Red");
        return;
    }
    const DisplayRange range = displayRange(colourScale, index);
    const decfloat& lo = range.low;
    const decfloat& hi = range.high;
    const decfloat& L = lower;
    const decfloat& H = upper;

    std::string text = v.toString();
    if (colourScale == kScaleSaybolt && decfloat(0) < v)
        text.insert(0, "+");
    if (v.isZero())
        text.erase(std::remove(text.begin(), text.end(), '-'), text.end());

    if (colourScale == kScaleColor410) {
        text = plainText(v);
        if (!userLimitsOn) {
            if (v < lo)
                out = displayText(QStringLiteral("<2"), unit, "Red");
            else if (hi < v)
                out = displayText(QStringLiteral("HI"), unit, "Red");
            else
                out = displayText(QString::fromStdString(text), unit, "Black");
        } else if (v < lo) {
            out = displayText(arrowed(kDown, "<2"), unit, "Red");
        } else if (v < L) {
            out = displayText(arrowed(kDown, text), unit, "Red");
        } else if (!(H < v)) {
            out = displayText(QString::fromStdString(text), unit, "Green");
        } else {
            out = displayText(arrowed(kUp, hi < v ? "HI" : text), unit, "Red");
        }
        return;
    }

    if (colourScale == kScaleAstm) {
        std::string shown;
        decfloat r;
        astmGrade(v, shown, r);
        const translator::UVTranslator* translator = translator::UVTranslator::instance(false);
        const std::string name =
            translator != nullptr ? toStdString(translator->getEColorScale_astmStr()) : unit;
        if (!userLimitsOn)
            out = displayText(QString::fromStdString(shown), name, !(r < lo) && !(hi < r) ? "Black" : "Red");
        else if (!(r < L) && !(H < r))
            out = displayText(QString::fromStdString(shown), name, "Green");
        else if (r < L)
            out = displayText(arrowed(kDown, shown), name, "Red");
        else
            out = displayText(arrowed(kUp, shown), name, "Red");
        return;
    }

    if (colourScale == kScaleSaybolt) {
        // The scale runs from +30 (lightest) down to -16 (darkest); the
        // user's lower limit is the larger number.
        const decfloat lightest = lo;
        const decfloat darkest = hi;
        if (!userLimitsOn) {
            if (v < darkest)
                out = displayText(QStringLiteral("HI"), unit, "Red");
            else if (lightest < v)
                out = displayText(QStringLiteral("LO"), unit, "Red");
            else
                out = displayText(QString::fromStdString(text), unit, "Black");
        } else if (!(v < H) && !(L < v)) {
            out = displayText(QString::fromStdString(text), unit, "Green");
        } else if (v < H) {
            out = displayText(arrowed(kUp, v < darkest ? "HI" : text), unit, "Red");
        } else {
            out = displayText(arrowed(kDown, lightest < v ? "LO" : text), unit, "Red");
        }
        return;
    }

    if (!userLimitsOn) {
        if (range.judged && hi < v)
            out = displayText(QStringLiteral("HI"), unit, "Red");
        else if (range.judged && v < lo)
            out = displayText(QStringLiteral("LO"), unit, "Red");
        else
            out = displayText(QString::fromStdString(text), unit, "Black");
    } else if (!(v < L) && !(H < v)) {
        out = displayText(QString::fromStdString(text), unit, "Green");
    } else if (!range.judged) {
        out = displayText(arrowed(H < v ? kUp : kDown, text), unit, "Red");
    } else if (v < L) {
        out = displayText(arrowed(kDown, v < lo ? "LO" : text), unit, "Red");
    } else {
        out = displayText(arrowed(kUp, hi < v ? "HI" : text), unit, "Red");
    }
}

void composeResultText(const std::string& limitMarked, const QString& display, QString& out)
{
    QString shown = display;
    shown.remove(QString::fromUtf8(kUp));
    shown.remove(QString::fromUtf8(kDown));
    const QStringList parts = shown.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    out = parts.isEmpty() ? QString() : parts.front();
    const std::size_t mark = limitMarked.find('[');
    if (mark != std::string::npos)
        out += QLatin1Char(' ') + QString::fromStdString(limitMarked.substr(mark));
}

void parseLimitMarkValues(std::vector<decfloat>& out, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        decfloat value;
        const std::string number = text.substr(0, text.find('['));
        char* end = nullptr;
        const double parsed = std::strtod(number.c_str(), &end);
        if (text.find("NaN") != std::string::npos || end == number.c_str())
            value.setNaN();
        else
            value = decfloat(parsed);
        out.push_back(value);
    }
}

} // namespace calculation
} // namespace method
