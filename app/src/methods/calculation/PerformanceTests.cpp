#include "methods/calculation/PerformanceTests.h"

#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "util/calc/DecimalDigits.h"
#include "util/calc/ScopedDecimalContext.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace method {
namespace calculation {

namespace performancetests_detail {

constexpr const char* kAbsorbances = "AbsorbanceResults";
constexpr const char* kTransmittances = "TransmittanceResults";
constexpr const char* kOk = "OK";
constexpr const char* kNotOk = "Not OK";
// "± ": the plus-minus sign and a blank.
constexpr const char* kPlusMinus = "\xC2\xB1 ";

// A measured text's leading number; NaN when it has none or it is not finite.
decfloat reading(const std::string& text)
{
    const std::optional<double> value = textlist::leadingNumber(text);
    if (!value || !std::isfinite(*value))
        return util::calc::notANumber();
    return decfloat(*value);
}

std::vector<std::string> texts(const SampleResults& results, const char* key)
{
    std::vector<std::string> list;
    results.getTexts(key, list);
    return list;
}

decfloat rounded(decfloat value, int decimals)
{
    value.rescale(-decimals);
    return value;
}

// -tolerance <= value <= tolerance; never for NaN.
bool within(const decfloat& value, const decfloat& tolerance)
{
    return -tolerance <= value && value <= tolerance;
}

// The verdict on the screen, in "OverAllStatus" and "MultiHistoryStatus".
void conclude(PerformanceTest& test, SampleResults& results, bool& pass, int analysisType, bool passed)
{
    pass = passed;
    const char* verdict = passed ? "Passed" : "Failed";
    test.screenTexts.append(QString::fromLatin1(verdict));
    results.setText("OverAllStatus", verdict);
    setResultStatus(results, pass, analysisType, eColorScale_none);
}

// Nothing to compare: the test fails rather than pass unseen.
void cannotJudge(PerformanceTest& test, SampleResults& results, bool& pass, int analysisType, const char* why)
{
    qDebug("%s", why);
    conclude(test, results, pass, analysisType, false);
}

// Wavelength accuracy -------------------------------------------------------

using WindowPoints = std::vector<std::pair<double, double>>;

// The scan's (wavelength, absorbance) points inside each of the first count
// windows, in scan order; a scan with fewer absorbances than wavelengths is
// paired as far as both go.
std::vector<WindowPoints> collectWindowPoints(const SampleResults& results, const WavelengthWindows& windows,
                                              std::size_t count)
{
    std::vector<decfloat> wavelengths;
    results.getDecimals("Wavelengths", wavelengths);
    const std::vector<std::string> absorbances = texts(results, kAbsorbances);
    const std::size_t n = std::min(wavelengths.size(), absorbances.size());
    std::vector<WindowPoints> points(count);
    for (std::size_t w = 0; w < count; ++w)
        for (std::size_t j = 0; j < n; ++j) {
            const double x = wavelengths[j].toDouble();
            if (windows[w].first <= x && x <= windows[w].second)
                points[w].emplace_back(x, reading(absorbances[j]).toDouble());
        }
    return points;
}

bool unreadable(const WindowPoints& points)
{
    return std::any_of(points.begin(), points.end(), [](const auto& p) { return std::isnan(p.second); });
}

// Photometric noise, drift, baseline flatness, stray light --------------------

enum class Reduction
{
    RootMeanSquare,
    PeakToPeak,
    LargestAbsolute,
    // The signed distance from 100 of the reading farthest from it.
    FarthestFrom100,
    LastReading,
};

enum class Compared
{
    Rounded,
    // The rounded value's magnitude, which is also the stored value text.
    RoundedMagnitude,
    Unrounded,
};

struct Reading
{
    const char* key;
    Reduction reduction;
    int decimals;
    Compared compared;
};

struct SingleValueTest
{
    int analysisType;
    const char* noReadings;
    Reading absorbance;
    // None: judged in absorbance whatever the record's unit.
    std::optional<Reading> transmission;
};

const SingleValueTest kNoise{
    eAnalysisTypeid_AnalysisType_PhotometricNoise,
    "MF_Calculation::calPhotometricNoiseResult: no readings, or one without a number",
    {kAbsorbances, Reduction::RootMeanSquare, 4, Compared::Rounded},
    Reading{kTransmittances, Reduction::PeakToPeak, 2, Compared::Rounded}};
const SingleValueTest kDrift{
    eAnalysisTypeid_AnalysisType_PhotometricDrift,
    "MF_Calculation::calPhotometricDriftResult: no readings, or one without a number",
    {kAbsorbances, Reduction::LargestAbsolute, 4, Compared::RoundedMagnitude},
    Reading{kTransmittances, Reduction::FarthestFrom100, 2, Compared::RoundedMagnitude}};
const SingleValueTest kFlatness{
    eAnalysisTypeid_AnalysisType_BaselineFlatness,
    "MF_Calculation::calBaselineFlatnessResult: no readings, or one without a number",
    {kAbsorbances, Reduction::LargestAbsolute, 4, Compared::Unrounded},
    std::nullopt};
const SingleValueTest kStrayLight{eAnalysisTypeid_AnalysisType_StrayLight,
                                  "MF_Calculation::calStrayLightResult: no readings, or one without a number",
                                  {kAbsorbances, Reduction::RootMeanSquare, 4, Compared::Rounded},
                                  Reading{kTransmittances, Reduction::LastReading, 2, Compared::Rounded}};

// NaN without readings or with one that has no number.
decfloat reduce(const std::vector<decfloat>& values, Reduction reduction)
{
    if (values.empty() ||
        std::any_of(values.begin(), values.end(), [](const decfloat& v) { return v.isNaN(); }))
        return util::calc::notANumber();
    switch (reduction) {
    case Reduction::RootMeanSquare: {
        decfloat sum(0);
        for (const decfloat& v : values)
            sum += v * v;
        return sqrt(sum / decfloat(static_cast<long long>(values.size())));
    }
    case Reduction::PeakToPeak: {
        decfloat low = values.front();
        decfloat high = values.front();
        for (const decfloat& v : values) {
            if (v < low)
                low = v;
            if (high < v)
                high = v;
        }
        return high - low;
    }
    case Reduction::LargestAbsolute: {
        decfloat largest = abs(values.front());
        for (const decfloat& v : values)
            if (largest < abs(v))
                largest = abs(v);
        return largest;
    }
    case Reduction::FarthestFrom100: {
        const decfloat hundred(100);
        decfloat farthest = abs(values.front());
        for (const decfloat& v : values)
            if (abs(farthest - hundred) < abs(abs(v) - hundred))
                farthest = abs(v);
        return farthest - hundred;
    }
    case Reduction::LastReading:
        break;
    }
    return values.back();
}

void evaluateSingleValue(const SingleValueTest& kind, PerformanceTest& test, SampleResults& results,
                         bool& pass)
{
    util::calc::ScopedDecimalContext context;
    const bool transmission = test.record.m_unit == ePerformanceTestUnit_Transmission && kind.transmission;
    const Reading& mode = transmission ? *kind.transmission : kind.absorbance;
    const decfloat& limit = transmission ? test.record.m_limitT : test.record.m_limitA;

    std::vector<decfloat> values;
    for (const std::string& text : texts(results, mode.key))
        values.push_back(reading(text));
    const decfloat value = reduce(values, mode.reduction);
    const decfloat shown = rounded(value, mode.decimals);
    const decfloat compared = mode.compared == Compared::Unrounded          ? value
                              : mode.compared == Compared::RoundedMagnitude ? abs(shown)
                                                                            : shown;
    const std::string valueText = (mode.compared == Compared::RoundedMagnitude ? compared : shown).toString();

    test.screenTexts.append(QString::fromStdString(shown.toString()));
    results.setTexts("PerformanceResultValue", {valueText});
    if (value.isNaN())
        cannotJudge(test, results, pass, kind.analysisType, kind.noReadings);
    else
        conclude(test, results, pass, kind.analysisType, compared <= limit);
}

} // namespace performancetests_detail

using namespace performancetests_detail;

std::optional<std::pair<double, double>> findWindowPeak(const std::vector<std::pair<double, double>>& points)
{
    constexpr double kSame = 1e-7;
    constexpr double kEdge = 0.0001;
    double best = 0;
    double bestX = 0;
    for (const auto& p : points)
        if (std::fabs(p.second) - std::fabs(best) > kSame) {
            best = p.second;
            bestX = p.first;
        }
    const auto ties = std::count_if(points.begin(), points.end(), [best](const auto& p) {
        return std::fabs(best) - std::fabs(p.second) < kSame;
    });
    if (points.empty() || ties > 1 || std::fabs(bestX - points.front().first) < kEdge ||
        std::fabs(bestX - points.back().first) < kEdge)
        return std::nullopt;
    return std::make_pair(bestX, best);
}

void calWavelengthAccuracyResults(PerformanceTest& test, SampleResults& results, bool& pass)
{
    constexpr int kType = eAnalysisTypeid_AnalysisType_WavelengthAccuracy;
    util::calc::ScopedDecimalContext context;
    const MFPerformanceTestRecord& record = test.record;

    // The record's window count and the windows built from its active slots
    // should agree; only the common number is searched.
    const std::size_t count =
        std::min<std::size_t>(std::max<int>(record.m_wavelengthNum, 0), test.searchWindows.size());
    const std::vector<WindowPoints> points = collectWindowPoints(results, test.searchWindows, count);
    test.detectedPeaks.clear();
    for (const WindowPoints& window : points)
        test.detectedPeaks.push_back(unreadable(window)
                                         ? std::make_pair(0.0, 0.0)
                                         : findWindowPeak(window).value_or(std::make_pair(0.0, 0.0)));

    const std::vector<decfloat> nominals = activeWavelengths(record);
    if (nominals.empty() || nominals.size() != test.detectedPeaks.size() ||
        static_cast<int>(nominals.size()) != record.m_wavelengthNum)
        return cannotJudge(test, results, pass, kType, "MF_Calculation::calWavelengthAccuracyResults error");
    if (std::all_of(points.begin(), points.end(), [](const WindowPoints& w) { return w.empty(); }))
        return cannotJudge(test, results, pass, kType,
                           "MF_Calculation::calWavelengthAccuracyResults: no scan points in the windows");

    const decfloat limit = rounded(decfloat(1.5) + record.m_calibrationUncertainty1, 2);
    std::vector<std::string> values;
    std::vector<std::string> statuses;
    std::vector<decfloat> detected;
    std::vector<decfloat> deviations;
    bool passed = true;
    for (std::size_t k = 0; k < nominals.size(); ++k) {
        decfloat measured(test.detectedPeaks[k].first);
        const decfloat deviation = rounded(measured - nominals[k], 2);
        measured.rescale(-1);
        QString line;
        bool ok = false;
        if (unreadable(points[k])) {
            line = QStringLiteral("NaN,NaN");
            values.push_back("NaN [Not OK]");
        } else if (measured.isZero()) {
            line = QStringLiteral("NaN,>2.50");
            values.push_back(">2.50 [Not OK]");
        } else {
            detected.push_back(nominals[k]);
            deviations.push_back(deviation);
            line = QString::fromStdString(measured.toString() + "," + deviation.toString());
            ok = within(deviation, limit);
            values.push_back(deviation.toString() + (ok ? " [OK]" : " [Not OK]"));
        }
        statuses.push_back(ok ? kOk : kNotOk);
        passed = passed && ok;
        test.screenTexts.append(line);
    }

    results.setText("WavelengthAccuracyLimit", limit.toString());
    results.setTexts("PerformanceResultValue", values);
    results.setTexts("IndivStatus", statuses);
    results.setText("IsDetectedResultForSVG", detected.empty() ? "false" : "true");
    if (!detected.empty()) {
        results.setDecimals("DetectedRefWavelengthForSVG", detected, 0);
        results.setDecimals("ResultValueForSVG", deviations, 0);
    }
    results.setDecimals("AllRefWavelengthForSVG", nominals, 0);
    conclude(test, results, pass, kType, passed);
}

void calPhotometricAccuracyLimits(PerformanceTest& test)
{
    const MFPerformanceTestRecord& r = test.record;
    const struct
    {
        bool active;
        const decfloat& reference;
        const decfloat& uncertainty;
    } slots[] = {{r.m_wavelength1Active, r.m_refAbsorbance1, r.m_calibrationUncertainty1},
                 {r.m_wavelength2Active, r.m_refAbsorbance2, r.m_calibrationUncertainty2},
                 {r.m_wavelength3Active, r.m_refAbsorbance3, r.m_calibrationUncertainty3},
                 {r.m_wavelength4Active, r.m_refAbsorbance4, r.m_calibrationUncertainty4},
                 {r.m_wavelength5Active, r.m_refAbsorbance5, r.m_calibrationUncertainty5}};
    util::calc::ScopedDecimalContext context;
    test.references.clear();
    test.tolerances.clear();
    for (const auto& slot : slots) {
        if (!slot.active)
            continue;
        test.references.push_back(slot.reference);
        decfloat level = slot.reference;
        test.tolerances.push_back(
            rounded(MethodHelper::getPhotometricTolerance(level) + slot.uncertainty, 4));
    }
}

void calPhotometricAccuracyResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    constexpr int kType = eAnalysisTypeid_AnalysisType_PhotometricAccuracy;
    util::calc::ScopedDecimalContext context;
    const std::vector<std::string> measured = texts(results, kAbsorbances);
    if (test.references.empty() || measured.size() != test.tolerances.size() ||
        test.tolerances.size() != test.references.size())
        return cannotJudge(test, results, pass, kType, "MF_Calculation::calPhotometricAccuracyResult: error");

    std::vector<std::string> limits;
    std::vector<std::string> values;
    std::vector<std::string> statuses;
    bool passed = true;
    for (std::size_t k = 0; k < measured.size(); ++k) {
        const decfloat difference = rounded(reading(measured[k]) - test.references[k], 4);
        const bool ok = within(difference, test.tolerances[k]);
        test.screenTexts.append(QString::fromStdString(difference.toString()));
        statuses.push_back(ok ? kOk : kNotOk);
        values.push_back(difference.toString() + (ok ? " [OK]" : " [Not OK]"));
        limits.push_back(kPlusMinus + test.tolerances[k].toString());
        passed = passed && ok;
    }
    results.setTexts("PhotometricAccuracyLimit", limits);
    results.setTexts("PerformanceResultValue", values);
    results.setTexts("IndivStatus", statuses);
    conclude(test, results, pass, kType, passed);
}

void calPhotometricNoiseResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    evaluateSingleValue(kNoise, test, results, pass);
}

void calPhotometricDriftResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    evaluateSingleValue(kDrift, test, results, pass);
}

void calBaselineFlatnessResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    evaluateSingleValue(kFlatness, test, results, pass);
}

void calStrayLightResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    evaluateSingleValue(kStrayLight, test, results, pass);
}

void calCheckStandardResult(PerformanceTest& test, SampleResults& results, bool& pass)
{
    constexpr int kType = eAnalysisTypeid_AnalysisType_TervalinNivora;
    constexpr std::size_t kStandards = 4;
    util::calc::ScopedDecimalContext context;
    const MFPerformanceTestRecord& r = test.record;
    const decfloat* references[kStandards] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                                              &r.m_refAbsorbance4};
    const decfloat* tolerances[kStandards] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                              &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4};

    std::vector<std::string> measured;
    std::uint16_t unit = 0;
    results.getTexts(kAbsorbances, measured, unit);
    if (measured.size() != kStandards)
        return cannotJudge(test, results, pass, kType,
                           "MF_Calculation::calCheckStandardResult: four absorbances expected");

    std::vector<std::string> deviations;
    std::vector<std::string> statuses;
    bool passed = true;
    for (std::size_t k = 0; k < kStandards; ++k) {
        const decfloat value = reading(measured[k]);
        const decfloat absorbance = rounded(value, 3);
        const decfloat deviation = rounded(value - *references[k], 3);
        measured[k] = absorbance.toString();
        const bool ok = within(deviation, *tolerances[k]);
        test.screenTexts.append(QString::fromStdString(deviation.toString()));
        deviations.push_back(deviation.toString());
        statuses.push_back(ok ? kOk : kNotOk);
        passed = passed && ok;
    }
    results.setTexts("PerformanceResultValue", deviations);
    results.setTexts("IndivStatus", statuses);
    results.setTexts(kAbsorbances, measured, unit);
    conclude(test, results, pass, kType, passed);
}

} // namespace calculation
} // namespace method
