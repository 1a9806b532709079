#include "methods/calculation/Quantification.h"

#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "methods/steps/DataPointText.h"
#include "methods/steps/FormulaText.h"
#include "methods/steps/Readings.h"
#include "methods/steps/TextList.h"
#include "translator/UVTranslator.h"
#include "util/calc/CurveFitting.h"
#include "util/calc/DecimalDigits.h"
#include "util/calc/FormulaEvaluator.h"
#include "util/calc/NumberFormatting.h"

#include <QDebug>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace method {
namespace calculation {

namespace quantification_detail {

constexpr int kSlots = 5;

// The leading number of a measured text (blanks skipped, as strtod reads
// it); NaN when the text does not begin with one.
decfloat measuredNumber(const std::string& text, double scale = 1.0)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin)
        return util::calc::notANumber();
    return decfloat(value / scale);
}

// A standard's concentration: its leading number, 0 when there is none.
decfloat standardNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    return decfloat(end == begin ? 0.0 : value);
}

decfloat absorbanceOf(const std::string& text, bool normalise, const decfloat& pathLength)
{
    decfloat a = measuredNumber(text);
    if (normalise)
        a = a / (decfloat(0.1) * pathLength);
    a.rescale(-3);
    return a;
}

decfloat transmittanceOf(const std::string& text, bool normalise, const decfloat& pathLength)
{
    decfloat fraction = measuredNumber(text, 100.0);
    if (normalise && !fraction.isSpecial()) {
        const double exponent = (log10(fraction) / (decfloat(0.1) * pathLength)).toDouble();
        fraction = decfloat(std::pow(10.0, exponent));
    }
    decfloat t = decfloat(100) * fraction;
    t.rescale(-2);
    return t;
}

// The measured values brought back to the method's active wavelength slots,
// as A1 … A5 and T1 … T5. The k-th value belongs to the k-th active slot in
// ascending wavelength order (equal wavelengths in slot order); values beyond
// the active slots are ignored, slots without a value read 0.
void mapToSlots(const MFWavePathRecord& wavePath, const std::vector<decfloat>& absorbances,
                const std::vector<decfloat>& transmittances, bool transmittancesRead,
                std::vector<decfloat>& a, std::vector<decfloat>& t)
{
    const std::pair<const decfloat*, bool> slots[kSlots] = {
        {&wavePath.m_wavelength1, wavePath.m_wavelength1Active},
        {&wavePath.m_wavelength2, wavePath.m_wavelength2Active},
        {&wavePath.m_wavelength3, wavePath.m_wavelength3Active},
        {&wavePath.m_wavelength4, wavePath.m_wavelength4Active},
        {&wavePath.m_wavelength5, wavePath.m_wavelength5Active}};
    std::vector<decfloat> wavelengths;
    for (const auto& slot : slots)
        if (slot.second)
            wavelengths.push_back(*slot.first);

    std::vector<std::size_t> ascending(wavelengths.size());
    std::iota(ascending.begin(), ascending.end(), 0);
    std::stable_sort(ascending.begin(), ascending.end(),
                     [&](std::size_t l, std::size_t r) { return wavelengths[l] < wavelengths[r]; });

    a.assign(kSlots, decfloat(0));
    t.assign(kSlots, decfloat(0));
    const std::size_t n =
        std::min(transmittancesRead ? transmittances.size() : absorbances.size(), wavelengths.size());
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t slot = ascending[k];
        if (k < absorbances.size())
            a[slot] = absorbances[k];
        if (k < transmittances.size())
            t[slot] = transmittances[k];
    }
    // Only the first n slots (in slot order) take their values.
    for (std::size_t k = n; k < kSlots; ++k) {
        a[k] = decfloat(0);
        t[k] = decfloat(0);
    }
}

// The readings of the sample by "Unit": 1 absorbances, 2 transmittances,
// 3 pairs "A/T%"; normalised to a 10 mm path on request.
void readMeasuredValues(const SampleResults& results, bool normalise, const decfloat& pathLength,
                        std::vector<decfloat>& absorbances, std::vector<decfloat>& transmittances,
                        bool& transmittancesRead)
{
    int unit = 0;
    results.getInt("Unit", unit);
    std::vector<std::string> texts;
    transmittancesRead = false;
    if (unit == 1) {
        results.getTexts("AbsorbanceResults", texts);
        for (const std::string& text : texts)
            absorbances.push_back(absorbanceOf(text, normalise, pathLength));
    } else if (unit == 2) {
        results.getTexts("TransmittanceResults", texts);
        for (const std::string& text : texts)
            transmittances.push_back(transmittanceOf(text, normalise, pathLength));
        transmittancesRead = true;
    } else if (unit == 3) {
        results.getTexts("BothResults", texts);
        for (const std::string& text : texts) {
            const std::vector<std::string> parts = textlist::split(text, '/');
            absorbances.push_back(
                absorbanceOf(parts.size() > 0 ? parts[0] : std::string(), normalise, pathLength));
            transmittances.push_back(
                transmittanceOf(parts.size() > 1 ? parts[1] : std::string(), normalise, pathLength));
        }
        transmittancesRead = true;
    }
}

// A decimal as a formula operand: its text, negative ones as "(0-…)".
std::string operandText(const decfloat& value)
{
    const std::string text = value.toString();
    return value.isNegative() ? "(0" + text + ")" : text;
}

void replaceAll(QString& text, const QString& from, const std::string& to)
{
    text.replace(from, QString::fromStdString(to));
}

std::string limitKey(int i, const char* stem)
{
    return "Result" + std::to_string(i) + stem;
}

// The formula branch: up to four results with their statuses and the verdict.
void formulaResults(const QuantificationInputs& in, SampleResults& results, const std::vector<decfloat>& a,
                    const std::vector<decfloat>& t, ScreenReport& screen)
{
    const MFCalculationRecord& record = in.calculation;
    const decfloat* constants[] = {&record.m_a, &record.m_b, &record.m_c, &record.m_d, &record.m_e,
                                   &record.m_f, &record.m_g, &record.m_h, &record.m_i, &record.m_j};
    for (int k = 0; k < 10; ++k)
        results.setDecimal(std::string(1, static_cast<char>('a' + k)), *constants[k]);

    int count = 0;
    results.getInt("ResultNum", count);
    QStringList lines;
    std::string statuses[4];
    int limitResults[4] = {-1, -1, -1, -1};
    int decimals = 0;
    const bool computed = count >= 1 && count <= 4;
    if (count == 2)
        qDebug("replace formula1 num2.................");
    for (int i = 1; computed && i <= count; ++i) {
        const std::string n = std::to_string(i);
        std::string formula, name, unit;
        results.getText("Formula" + n, formula);
        results.getText(limitKey(i, "Name"), name);
        results.getText(limitKey(i, "Unit"), unit);
        results.getInt("Decimalplaces" + n, decimals);

        decfloat value = evaluateFormula(record, results, formulatext::toCaretForm(formula), a, t);
        value.rescale(-decimals);
        lines << QString::fromStdString(name + "," + value.toString() + "," + unit);

        results.getInt(limitKey(i, "Limits"), limitResults[i - 1]);
        decfloat lower, upper;
        results.getDecimal("Lowerlimit" + n, lower);
        results.getDecimal("Upperlimit" + n, upper);
        const bool on = limitResults[i - 1] == 1;
        std::string marked;
        getLimitMark(marked, on, value, lower, upper, decimals, unit, true);
        results.setText(limitKey(i, "Value"), marked);
        statuses[i - 1] = getLimitStatus(on, value, lower, upper, decimals);
        results.setText(limitKey(i, "Status"), statuses[i - 1]);
    }

    std::string verdict = "PASS";
    if (computed) {
        const bool anyNaN = std::any_of(std::begin(statuses), std::end(statuses),
                                        [](const std::string& s) { return s == "NaN"; });
        const bool noLimits = std::all_of(limitResults, limitResults + count, [](int l) { return l == 0; });
        const bool allOk =
            std::all_of(statuses, statuses + count, [](const std::string& s) { return s == "OK"; });
        verdict = anyNaN ? "FAIL" : noLimits ? "DONE" : allOk ? "PASS" : "FAIL";
    }
    results.setText("MultiHistoryStatus", verdict);
    screen.results = lines;
}

// A coefficient as the curve formula shows it, and the number that text
// reads as (NaN for "##").
std::string roundedCoefficient(decfloat& coefficient)
{
    std::string text;
    util::calc::formatScientific(text, coefficient, 3);
    const std::optional<double> number = textlist::toNumber(text);
    coefficient = number ? decfloat(*number) : util::calc::notANumber();
    return text;
}

// The curve branch (calculation type 2).
bool curveResults(const QuantificationInputs& in, SampleResults& results, const std::vector<decfloat>& a,
                  ScreenReport& screen)
{
    results.setInt("Curve", in.calculation.m_curveType);
    if (in.curveParamMeasure) {
        screen.analysisFinished = false;
        return false;
    }

    const MFQuantificationRecord& q = in.quantification;
    const std::string* dataPoints[] = {
        &q.m_datapoint_1,  &q.m_datapoint_2,  &q.m_datapoint_3,  &q.m_datapoint_4,  &q.m_datapoint_5,
        &q.m_datapoint_6,  &q.m_datapoint_7,  &q.m_datapoint_8,  &q.m_datapoint_9,  &q.m_datapoint_10,
        &q.m_datapoint_11, &q.m_datapoint_12, &q.m_datapoint_13, &q.m_datapoint_14, &q.m_datapoint_15,
        &q.m_datapoint_16, &q.m_datapoint_17, &q.m_datapoint_18, &q.m_datapoint_19, &q.m_datapoint_20,
        &q.m_datapoint_21, &q.m_datapoint_22, &q.m_datapoint_23, &q.m_datapoint_24, &q.m_datapoint_25};
    // A standard without a reading (none taken, or none that is a number)
    // counts for nothing, as on the quantification screen.
    readings::CurveStandards standards;
    for (const std::string* text : dataPoints)
        if (const std::optional<datapointtext::DataPoint> point = datapointtext::parse(*text))
            standards.add(standardNumber(point->concentration), point->readings);
    const std::vector<decfloat>& concentrations = standards.concentrations();
    const std::vector<decfloat>& absorbances = standards.absorbances();
    results.setInt("CalculationCurve", in.methodCurveType);

    const int decimals = q.m_result_curve_decimals;
    std::string name, unit;
    results.getText("CurveName", name);
    results.getText("CurveUnit", unit);
    int limits = -1;
    decfloat lower, upper;
    results.getInt("ResultLimits", limits);
    results.getDecimal("Lowerlimit", lower);
    results.getDecimal("Upperlimit", upper);
    const bool on = limits == 1;

    // Too few standards for the curve (or no known curve): no value.
    const int curve = in.methodCurveType;
    if (curve < 0 || curve > 2 || !standards.enoughFor(curve)) {
        decfloat concentration = util::calc::notANumber();
        screen.results = QStringList{QString::fromStdString(name + ",NaN," + unit)};
        std::string marked;
        getLimitMark(marked, on, concentration, lower, upper, decimals, unit, true);
        results.setText("CurveValue", marked);
        results.setText("CurveStatus", "NaN");
        results.setText("MultiHistoryStatus", "FAIL");
        return true;
    }

    decfloat c[4]; // ascending powers
    decfloat r, r2;
    QString formula;
    std::string texts[4];
    const decfloat& a1 = a[0];
    decfloat concentration;
    if (curve == 0) {
        util::calc::fitLinear(absorbances, concentrations, c[1], c[0], r, r2, in.calculation.m_forceZero);
        texts[1] = roundedCoefficient(c[1]);
        texts[0] = roundedCoefficient(c[0]);
        const auto range = std::minmax_element(absorbances.begin(), absorbances.end(),
                                               [](const decfloat& l, const decfloat& r) { return l < r; });
        if (range.first != absorbances.end() && *range.first == *range.second) {
            formula =
                QStringLiteral("A = %1").arg(QString::fromStdString(rescaled(*range.second, -3).toString()));
        } else {
            formula = in.calculation.m_forceZero
                          ? QStringLiteral("c(A)=%1A").arg(QString::fromStdString(texts[1]))
                          : QStringLiteral("c(A)=%1A+%2")
                                .arg(QString::fromStdString(texts[1]), QString::fromStdString(texts[0]));
            formula.replace(QStringLiteral("+-"), QStringLiteral("-"));
        }
        const translator::UVTranslator* translator = translator::UVTranslator::instance(false);
        const QString force = translator == nullptr        ? QString()
                              : in.calculation.m_forceZero ? translator->getBoolYesStr()
                                                           : translator->getBoolNoStr();
        results.setText("Force", force.toStdString());
        concentration = c[1] * a1 + c[0];
    } else if (curve == 1) {
        util::calc::fitQuadratic(absorbances, concentrations, c[2], c[1], c[0], r, r2);
        for (int k = 2; k >= 0; --k)
            texts[k] = roundedCoefficient(c[k]);
        formula = QStringLiteral("c(A)=%1A\u00B2+%2A+%3")
                      .arg(QString::fromStdString(texts[2]), QString::fromStdString(texts[1]),
                           QString::fromStdString(texts[0]));
        formula.replace(QStringLiteral("+-"), QStringLiteral("-"));
        concentration = (c[2] * a1) * a1 + c[1] * a1 + c[0];
    } else {
        util::calc::fitCubic(absorbances, concentrations, c[3], c[2], c[1], c[0], r, r2);
        for (int k = 3; k >= 0; --k)
            texts[k] = roundedCoefficient(c[k]);
        formula = QStringLiteral("c(A)=%1A\u00B3+%2A\u00B2+%3A+%4")
                      .arg(QString::fromStdString(texts[3]), QString::fromStdString(texts[2]),
                           QString::fromStdString(texts[1]), QString::fromStdString(texts[0]));
        formula.replace(QStringLiteral("+-"), QStringLiteral("-"));
        concentration = ((c[3] * a1) * a1) * a1 + (c[2] * a1) * a1 + c[1] * a1 + c[0];
    }
    concentration.rescale(-decimals);

    screen.results = QStringList{QString::fromStdString(name + "," + concentration.toString() + "," + unit)};
    std::string marked;
    getLimitMark(marked, on, concentration, lower, upper, decimals, unit, true);
    results.setText("CurveValue", marked);
    const std::string status = getLimitStatus(on, concentration, lower, upper, 4);
    results.setText("CurveStatus", status);
    for (int k = 0; k <= curve + 1; ++k)
        results.setText("FormulaP" + std::to_string(k), texts[k]);
    results.setText("Formula", formula.toStdString());
    results.setDecimal("R2", rescaled(r2, -4));
    results.setText("MultiHistoryStatus", status != "OK" ? "FAIL" : limits == 0 ? "DONE" : "PASS");
    return true;
}

} // namespace quantification_detail

using namespace quantification_detail;

bool calQuantificationResults(const QuantificationInputs& in, SampleResults& results, ScreenReport& screen)
{
    decfloat pathLength;
    results.getDecimal("OpticalPath_Cal", pathLength);
    if (pathLength == decfloat(16))
        pathLength = decfloat("13.6");
    const bool normalise =
        in.opticalPath.m_normOpticalPath && in.methodCalculationType == eCalculationType_formula;

    std::vector<decfloat> absorbances, transmittances;
    bool transmittancesRead = false;
    readMeasuredValues(results, normalise, pathLength, absorbances, transmittances, transmittancesRead);
    std::vector<decfloat> a, t;
    mapToSlots(in.wavePath, absorbances, transmittances, transmittancesRead, a, t);

    results.setInt("CalculationType", in.calculation.m_calculationType);
    if (in.calculation.m_calculationType == eCalculationType_formula)
        formulaResults(in, results, a, t, screen);
    else if (in.methodCalculationType == eCalculationType_curve)
        return curveResults(in, results, a, screen);
    return true;
}

decfloat evaluateFormula(const MFCalculationRecord& record, const SampleResults& results,
                         const std::string& formula, const std::vector<decfloat>& absorbances,
                         const std::vector<decfloat>& transmittances)
{
    const decfloat nan = util::calc::notANumber();
    if (absorbances.size() != transmittances.size())
        return nan;
    QString text = QString::fromStdString(formula);
    const std::size_t variables = std::min<std::size_t>(absorbances.size(), kSlots);
    for (std::size_t k = 0; k < variables; ++k) {
        const QString digit = QString::number(k + 1);
        for (const auto& variable : {std::make_pair(QStringLiteral("A"), &absorbances[k]),
                                     std::make_pair(QStringLiteral("T"), &transmittances[k])}) {
            const decfloat& value = *variable.second;
            if (value.isSpecial() && text.contains(variable.first + digit))
                return nan;
            if (text.contains(QLatin1Char('/') + variable.first + digit) && value.toDouble() == 0.0)
                return nan;
        }
        replaceAll(text, QLatin1String("A") + digit, operandText(absorbances[k]));
        replaceAll(text, QLatin1String("T") + digit, operandText(transmittances[k]));
    }

    const decfloat* constants[] = {&record.m_a, &record.m_b, &record.m_c, &record.m_d, &record.m_e,
                                   &record.m_f, &record.m_g, &record.m_h, &record.m_i, &record.m_j};
    for (int k = 0; k < 10; ++k) {
        const QString letter(QLatin1Char(static_cast<char>('a' + k)));
        if (constants[k]->isSpecial() && text.contains(letter))
            return nan;
        replaceAll(text, letter, operandText(*constants[k]));
    }

    for (const char* name : {"x", "y", "z"}) {
        const std::string upper(1, static_cast<char>(std::toupper(name[0])));
        int active = 0;
        results.getInt(upper + "Active", active);
        if (active == 0 || !text.contains(QLatin1String(name)))
            continue;
        std::string stored;
        results.getText(upper + "value", stored);
        const std::optional<double> number = textlist::toNumber(stored);
        if (!number || !std::isfinite(*number))
            return nan;
        if (text.contains(QLatin1Char('/') + QLatin1String(name)) && *number == 0.0)
            return nan;
        replaceAll(text, QLatin1String(name), operandText(decfloat(textlist::split(stored, ' ').front())));
    }

    const QByteArray bytes = text.toUtf8();
    util::calc::FormulaEvaluator evaluator;
    const decfloat value = evaluator.evaluate(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return value.isSpecial() ? nan : value;
}

} // namespace calculation
} // namespace method
