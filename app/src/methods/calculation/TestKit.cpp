#include "methods/calculation/TestKit.h"

#include "coreex/configfile.h"
#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/Readings.h"
#include "methods/steps/TextList.h"
#include "util/calc/DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace method {
namespace calculation {

namespace testkit_detail {

constexpr char kConfigPath[] = "resources/config/testkits.xml";
constexpr int kAnalysisTypeTestKit = 5;

// A number entry of a kit text; an entry that is no number reads 0.
decfloat kitNumber(const std::string& entry)
{
    return decfloat(textlist::toNumber(entry).value_or(0.0));
}

int kitCode(const std::string& entry)
{
    return static_cast<int>(std::strtol(entry.c_str(), nullptr, 10));
}

// The leading number of a measured text, rounded to 3 decimals; NaN when the
// text does not begin with a finite number.
decfloat measuredAbsorbance(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value))
        return util::calc::notANumber();
    decfloat a(value);
    a.rescale(-3);
    return a;
}

double leadingNumber(const QString& text)
{
    const std::string bytes = text.toStdString();
    return std::strtod(bytes.c_str(), nullptr);
}

QString textOf(const decfloat& value)
{
    return QString::fromStdString(value.toString());
}

std::optional<std::string> entry(const std::vector<std::string>& list, std::size_t index)
{
    if (index >= list.size())
        return std::nullopt;
    return list[index];
}

bool markedOutOfRange(const QString& cell)
{
    return cell.contains(QLatin1String("LO")) || cell.contains(QLatin1String("HI"));
}

// The cell of a value against the measuring range and the wider display
// range: the number inside the display range, "LO" or "HI" beyond it;
// anything outside the measuring range clears pass.
void judgeCell(const decfloat& value, const decfloat& low, const decfloat& high, const decfloat& displayLow,
               const decfloat& displayHigh, QString& cell, const QString& valueText, bool& pass)
{
    if (value < displayLow)
        cell = QStringLiteral("LO");
    else if (displayHigh < value)
        cell = QStringLiteral("HI");
    else
        cell = valueText;
    if (value < low || high < value)
        pass = false;
}

// Everything one run works with, read and checked before any value is made.
struct Run
{
    bool differential = false;
    bool secondRun = false;
    decfloat absorbance;
    int code = 1;
    std::size_t pathIndex = 0;
    std::vector<std::string> perCitationCodes;
    std::vector<std::string> citations;
    std::vector<std::vector<std::string>> units;
    std::vector<std::vector<std::string>> factors;
    std::vector<std::string> coefficients;
    decfloat firstRunValue;
    bool valid = true;
};

// Reads the lists and finds the path length's entries; valid stays true only
// when every entry the run will read is there.
void prepare(const TestKitInputs& in, const SampleResults& results, const decfloat& pathLength, Run& run)
{
    const MFTervalinRecord& kit = in.kit;
    run.differential = kit.m_allowDifferential && kit.m_differentiation;
    run.secondRun = in.spectroBMeasure;

    std::vector<std::string> texts;
    run.absorbance = results.getTexts("AbsorbanceResults", texts) ? measuredAbsorbance(texts.front())
                                                                  : util::calc::notANumber();
    run.valid = !run.absorbance.isNaN();

    const std::vector<std::string> pathLengths = textlist::split(kit.m_pathLengths);
    bool matched = false;
    for (std::size_t i = 0; i < pathLengths.size(); ++i)
        if (kitNumber(pathLengths[i]) == pathLength) {
            run.pathIndex = i;
            matched = true;
        }
    if (!run.differential) {
        const std::vector<std::string> codes = textlist::split(kit.m_precisions);
        if (matched) {
            const std::optional<std::string> code = entry(codes, run.pathIndex);
            run.valid &= code.has_value();
            run.code = code ? kitCode(*code) : 1;
        }
        for (const std::string* list :
             {&kit.m_rangeLows, &kit.m_rangeHighs, &kit.m_displayLows, &kit.m_displayHighs})
            run.valid &= run.pathIndex < textlist::split(*list).size();
    } else {
        const auto groups = textlist::splitGroups(kit.m_precisions);
        if (matched && run.pathIndex < groups.size())
            run.perCitationCodes = groups[run.pathIndex];
    }

    run.citations = textlist::split(kit.m_citations);
    for (const std::vector<std::string>& group : textlist::splitGroups(kit.m_resultsUnit))
        run.units.push_back(group);
    for (const std::vector<std::string>& group : textlist::splitGroups(kit.m_resultsValue))
        run.factors.push_back(group);
    run.coefficients = textlist::split(kit.m_calCoeffs);
    run.valid &= !run.coefficients.empty();

    const std::size_t factorOffset = run.differential && in.articles.shiftedFactor == kit.m_articalNo ? 2 : 0;
    for (std::size_t ci = 0; ci < run.citations.size(); ++ci) {
        const bool groups = ci < run.units.size() && ci < run.factors.size();
        run.valid &= groups && run.factors[ci].size() >= run.units[ci].size() + factorOffset;
        if (run.differential)
            run.valid &= ci < run.perCitationCodes.size();
    }

    if (run.differential && run.secondRun) {
        std::vector<std::string> firstRun;
        run.firstRunValue = results.getTexts("CitationValues", firstRun)
                                ? measuredAbsorbance(firstRun.front())
                                : util::calc::notANumber();
        const auto rangeLows = textlist::splitGroups(kit.m_rangeLows);
        const auto rangeHighs = textlist::splitGroups(kit.m_rangeHighs);
        const std::size_t checked = std::min<std::size_t>(run.citations.size(), 3);
        run.valid &= !run.firstRunValue.isNaN() && run.pathIndex < rangeLows.size() &&
                     run.pathIndex < rangeHighs.size() && rangeLows[run.pathIndex].size() >= checked &&
                     rangeHighs[run.pathIndex].size() >= checked;
        if (run.citations.size() > 2)
            run.valid &= textlist::split(in.differential.m_resultsExpression, ';').size() > 2 &&
                         !textlist::split(in.differential.m_Ids).empty();
    }
}

// The lines of a run that cannot give a value: every cell "NaN".
void notANumberLines(const Run& run, QStringList& screenLines, std::vector<std::string>& storedLines)
{
    for (std::size_t ci = 0; ci < run.citations.size(); ++ci) {
        const std::size_t cells = ci < run.units.size() ? std::max<std::size_t>(run.units[ci].size(), 1) : 1;
        QStringList row;
        for (std::size_t u = 0; u < cells; ++u)
            row << QStringLiteral("NaN");
        screenLines << QString::fromStdString(run.citations[ci]) + QLatin1Char(',') +
                           row.join(QLatin1Char(','));
        storedLines.push_back(row.join(QLatin1Char(',')).toStdString());
    }
}

} // namespace testkit_detail

using namespace testkit_detail;

const TestKitArticles& TestKitArticles::configured()
{
    static const TestKitArticles articles = load(kConfigPath);
    return articles;
}

TestKitArticles TestKitArticles::load(const std::string& path)
{
    TestKitArticles articles;
    coreex::configfile file;
    if (!file.load(path, false))
        return articles;
    auto number = [&](const char* key, std::optional<std::int32_t>& out) {
        std::string text;
        if (!file.getString(key, text))
            return;
        const std::optional<double> value = textlist::toNumber(text);
        if (value)
            out = static_cast<std::int32_t>(*value);
    };
    number("ShiftedFactorArticle", articles.shiftedFactor);
    number("BlankCellsArticle", articles.blankCells);
    return articles;
}

bool calTestKitResult(const TestKitInputs& in, SampleResults& results, bool& pass, ScreenReport& screen)
{
    if (in.blankSRMeasure) {
        screen.analysisFinished = false;
        return false;
    }
    const MFTervalinRecord& kit = in.kit;

    decfloat currentPath = in.opticalPath.m_opticalPathUnit == eUnitid_Unit_inch
                               ? decfloat(25.4)
                               : in.opticalPath.m_currentPathLength;
    decfloat referencePath = in.opticalPath.m_referencePathLength;
    if (referencePath.isZero())
        referencePath = currentPath;
    const double pathRatio = referencePath.toDouble() / currentPath.toDouble();

    Run run;
    prepare(in, results, currentPath, run);
    const decfloat dilution = kit.m_dilution ? kit.m_dilutionfactor : decfloat(1.0);

    // Reagent blank, sample blank and turbidity.
    decfloat reagentBlank(0.0);
    reagentBlank.rescale(-3);
    if (!kit.m_useDefaultRB && !run.differential) {
        // The user's reagent blanks (readings::mean: an entry that is no
        // number is no blank); without one RB stays 0.000.
        const std::optional<decfloat> mean = readings::mean(textlist::split(kit.m_reagentBlanks));
        results.setText("ReagentBlankValue", (mean ? *mean : reagentBlank).toString());
        if (mean)
            reagentBlank = decfloat(pathRatio * mean->toDouble());
    } else {
        reagentBlank = decfloat(kit.m_rbValue.toDouble());
        reagentBlank.rescale(-3);
        results.setText("ReagentBlankValue", "None");
    }
    decfloat sampleBlank(0);
    sampleBlank.rescale(-3);
    if (kit.m_useSampleBlank)
        if (const std::optional<decfloat> mean = readings::mean(textlist::split(kit.m_sampleBlanks)))
            sampleBlank = *mean;
    results.setDecimal("SampleBlank", sampleBlank);
    int turbidityMeasured = 0;
    results.getInt("BackGroundCorr", turbidityMeasured);
    decfloat turbidity(0);
    if (turbidityMeasured != 0)
        results.getDecimal("SampleTurbidityCorr", turbidity);

    const decfloat corrected = run.absorbance - sampleBlank - turbidity;
    const decfloat net = decfloat(pathRatio * corrected.toDouble()) - reagentBlank;
    decfloat concentration = util::calc::notANumber();
    if (run.coefficients.size() < 2) {
        if (!run.coefficients.empty())
            concentration = kitNumber(run.coefficients.front());
    } else {
        concentration = decfloat(0);
        decfloat power(1.0);
        for (const std::string& coefficient : run.coefficients) {
            concentration += kitNumber(coefficient) * power;
            power = power * net;
        }
    }
    run.valid &= !concentration.isSpecial();

    QStringList screenLines;
    std::vector<std::string> storedLines;
    if (!run.valid) {
        notANumberLines(run, screenLines, storedLines);
        pass = false;
    } else {
        const bool shifted = run.differential && in.articles.shiftedFactor == kit.m_articalNo;
        const bool blankCells = in.articles.blankCells == kit.m_articalNo;
        int baseCode = 0;
        QString baseText;
        bool outOfRange = false;
        decfloat rememberedB, valueA, valueB;
        for (std::size_t ci = 0; ci < run.citations.size(); ++ci) {
            const std::vector<std::string>& units = run.units[ci];
            const std::vector<std::string>& factors = run.factors[ci];
            QString screenLine = QString::fromStdString(run.citations[ci]) + QLatin1Char(',');
            QString storedLine;
            for (std::size_t u = 0; u < units.size(); ++u) {
                const decfloat factor = kitNumber(factors[u]);
                int c = 0;
                decfloat v;
                if (!run.differential) {
                    c = run.code;
                    MethodHelper::calculateScaleStep(c, factor.toDouble());
                    if (ci == 0 && u == 0) {
                        MethodHelper::roundToStep(concentration, c);
                        baseCode = c;
                    }
                    v = concentration * factor * dilution;
                } else {
                    c = kitCode(run.perCitationCodes[ci]);
                    if (shifted) {
                        c = 3;
                        v = concentration * kitNumber(factors[u + 2]);
                        MethodHelper::roundToStep(v, 3);
                    } else {
                        MethodHelper::calculateScaleStep(c, factor.toDouble());
                        MethodHelper::roundToStep(concentration, c);
                        v = concentration * factor;
                    }
                    v = v * dilution;
                }
                if (ci == 0 && u == 0) {
                    decfloat base = v;
                    MethodHelper::roundToStep(base, baseCode);
                    baseText = textOf(base);
                }
                QString cell = baseText;
                MethodHelper::roundToStep(v, c);

                if (!run.differential) {
                    screenLine += textOf(v);
                    checkTestKitRange(kit, static_cast<int>(run.pathIndex), baseCode, cell, textOf(v), pass);
                } else if (!run.secondRun) {
                    screenLine += textOf(v);
                    cell = textOf(v);
                } else if (ci == 0 || ci == 1) {
                    if (ci == 0) {
                        rememberedB = v;
                        v = run.firstRunValue;
                    } else {
                        v = rememberedB;
                    }
                    MethodHelper::roundToStep(v, c);
                    screenLine += textOf(v);
                    cell = textOf(v);
                    checkTestKitDiffRange(kit, static_cast<int>(ci), static_cast<int>(run.pathIndex), c, cell,
                                          textOf(v), pass);
                    if (markedOutOfRange(cell))
                        outOfRange = true;
                    else
                        (ci == 0 ? valueA : valueB) = decfloat(leadingNumber(cell));
                } else if (ci == 2) {
                    const std::vector<std::string> expressions =
                        textlist::split(in.differential.m_resultsExpression, ';');
                    const std::vector<std::string> sides = textlist::split(expressions[2], '-');
                    const std::string first =
                        sides.empty() ? std::string()
                                      : QString::fromStdString(sides.front()).trimmed().toStdString();
                    v = first == textlist::split(in.differential.m_Ids).front() ? valueA - valueB
                                                                                : valueB - valueA;
                    MethodHelper::roundToStep(v, c);
                    // Without both values there is no difference to show.
                    screenLine += outOfRange ? QStringLiteral("NaN") : textOf(v);
                    if (outOfRange) {
                        cell = QStringLiteral("NaN");
                    } else {
                        cell = textOf(v);
                        checkTestKitDiffRange(kit, 2, static_cast<int>(run.pathIndex), c, cell, textOf(v),
                                              pass);
                    }
                }
                if (blankCells && ((ci == 0 && u == 1) || (ci == 1 && u == 0)))
                    cell = QStringLiteral(" ");
                storedLine += cell;
                if (u + 1 < units.size()) {
                    screenLine += QLatin1Char(',');
                    storedLine += QLatin1Char(',');
                }
            }
            screenLines << screenLine;
            storedLines.push_back(storedLine.toStdString());
        }
    }

    if (!run.differential) {
        results.setDecimal("SampleAAbsorbance", run.absorbance);
    } else {
        const char* turbidityKey = run.secondRun ? "SampleBTurbidityCorr" : "SampleATurbidityCorr";
        if (turbidityMeasured != 0)
            results.setDecimal(turbidityKey, turbidity);
        results.setDecimal(run.secondRun ? "SampleBAbsorbance" : "SampleAAbsorbance", run.absorbance);
    }
    results.setText("SpectroSelectedCitation", kit.m_currentEntityNoSelectedCitation);
    results.setText("SpectroSelectedUnit", kit.m_currentEntityNoSelectedUnit);
    results.setTexts("CitationValues", storedLines);
    setResultStatus(results, pass, kAnalysisTypeTestKit, 0);

    if (in.resultOverride.enabled)
        for (QString& line : screenLines)
            line = line.section(QLatin1Char(','), 0, 0) + QLatin1Char(',') +
                   QString::fromStdString(in.resultOverride.texts[0]) + QLatin1Char(',') +
                   QString::fromStdString(in.resultOverride.texts[1]) + QLatin1Char(',') +
                   QString::fromStdString(in.resultOverride.texts[2]);
    screen.results = screenLines;
    screen.spectroBMeasure = !in.spectroBMeasure;
    return true;
}

void checkTestKitRange(const MFTervalinRecord& kit, int pathIndex, int precisionCode, QString& cell,
                       const QString& valueText, bool& pass)
{
    const std::size_t index = static_cast<std::size_t>(pathIndex);
    const auto number = [&](const std::string& list) {
        return kitNumber(entry(textlist::split(list), index).value_or(std::string()));
    };
    decfloat value(leadingNumber(cell));
    decfloat low = number(kit.m_rangeLows);
    decfloat high = number(kit.m_rangeHighs);
    decfloat displayLow = low * (decfloat(1) - decfloat(0.01) * number(kit.m_displayLows));
    decfloat displayHigh = high * (decfloat(1) + decfloat(0.01) * number(kit.m_displayHighs));
    for (decfloat* v : {&value, &low, &high, &displayLow, &displayHigh})
        MethodHelper::roundToStep(*v, precisionCode);
    if (kit.m_dilution)
        for (decfloat* v : {&low, &high, &displayLow, &displayHigh})
            *v = *v * kit.m_dilutionfactor;

    judgeCell(value, low, high, displayLow, displayHigh, cell, valueText, pass);
}

void checkTestKitDiffRange(const MFTervalinRecord& kit, int citationIndex, int pathIndex, int precisionCode,
                           QString& cell, const QString& valueText, bool& pass)
{
    const auto number = [&](const std::string& list) {
        const auto groups = textlist::splitGroups(list);
        const std::size_t group = static_cast<std::size_t>(pathIndex);
        return group < groups.size() ? kitNumber(entry(groups[group], static_cast<std::size_t>(citationIndex))
                                                     .value_or(std::string()))
                                     : decfloat(0);
    };
    decfloat value(leadingNumber(cell));
    decfloat low = number(kit.m_rangeLows);
    decfloat high = number(kit.m_rangeHighs);
    for (decfloat* v : {&value, &low, &high})
        MethodHelper::roundToStep(*v, precisionCode);
    if (kit.m_dilution) {
        low = low * kit.m_dilutionfactor;
        high = high * kit.m_dilutionfactor;
    }
    judgeCell(value, low, high, low, high, cell, valueText, pass);
}

} // namespace calculation
} // namespace method
