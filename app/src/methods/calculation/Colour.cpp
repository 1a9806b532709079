#include "methods/calculation/Colour.h"

#include "methods/MFEnums.h"
#include "methods/helper/MethodHelper.h"
#include "methods/calculation/ColourEvaluation.h"
#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"
#include "util/TextConversions.h"
#include "util/calc/ScopedDecimalContext.h"
#include "util/color/AbsorbanceScales.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace method {
namespace calculation {

namespace colour_detail {

using NT = util::NonTranslationStr;
using TR = translator::UVTranslator;
using util::color::notANumber;

// The translator of the calculation (the kind-false instance); before it
// exists, the one that answers its keys.
const TR& translation()
{
    const TR* instance = TR::instance(false);
    return instance != nullptr ? *instance : TR::current();
}

// A row's label: a fixed text (with its 10° form) or a translated one.
struct ColourLabel
{
    QString (*fixed)();
    QString (*fixed10)();
    QString (TR::*translated)() const;

    QString text(bool tenDegrees) const
    {
        if (translated != nullptr)
            return (translation().*translated)();
        if (fixed == nullptr)
            return QString();
        return tenDegrees && fixed10 != nullptr ? fixed10() : fixed();
    }
};

constexpr ColourLabel fixedLabel(QString (*text)())
{
    return {text, nullptr, nullptr};
}
constexpr ColourLabel observerLabel(QString (*twoDegrees)(), QString (*tenDegrees)())
{
    return {twoDegrees, tenDegrees, nullptr};
}
constexpr ColourLabel translatedLabel(QString (TR::*text)() const)
{
    return {nullptr, nullptr, text};
}
constexpr ColourLabel kNoLabel{nullptr, nullptr, nullptr};

// One result of a scale: what its evaluation stores, its output builder shows
// as a row (index and limit pair: its position from 1) and its verdict reads.
struct ColourRow
{
    const char* key;
    ColourStorage storage;
    int decimals;
    ColourLabel label;
};

constexpr ColourRow singleRow(const char* key, int decimals, ColourLabel label)
{
    return {key, ColourStorage::kSingle, decimals, label};
}
constexpr ColourRow listRow(const char* key, int decimals, ColourLabel label)
{
    return {key, ColourStorage::kList, decimals, label};
}

// Whether the display texts of the rows carry the text of "ColorResultUnit".
enum class RowUnit
{
    kNone,
    kResult
};

struct ColourScale;
using Evaluator = void (*)(ColourEvaluation&, const ColourScale&);
using Builder = void (*)(ColourOutput&, const ColourScale&);
// The values of an absorbance scale's results from its absorbances and path.
using AbsorbanceFormula = std::array<decfloat, 3> (*)(const ColourSample&, const std::vector<decfloat>& a,
                                                      const decfloat& b);

struct ColourScale
{
    int scale;
    Evaluator evaluate;
    Builder output;
    RowUnit unit;
    std::array<ColourRow, 5> rows;
    // Absorbance scales: how many absorbances, their formula and a rounding
    // of the value before its display rounding.
    std::size_t absorbances;
    AbsorbanceFormula formula;
    decfloat (*extraRounding)(const decfloat&);

    std::size_t rowCount() const
    {
        std::size_t n = 0;
        while (n < rows.size() && rows[n].key != nullptr)
            ++n;
        return n;
    }
};

// Builders -------------------------------------------------------------------

std::string rowUnit(const ColourOutput& out, const ColourScale& s)
{
    return s.unit == RowUnit::kResult ? out.resultUnit() : std::string();
}

void addRows(ColourOutput& out, const ColourScale& s, std::size_t first, std::size_t end)
{
    const std::string unit = rowUnit(out, s);
    for (std::size_t i = first; i < end; ++i) {
        const ColourRow& row = s.rows[i];
        out.addValueRow(row.key, row.storage, row.decimals, static_cast<int>(i + 1),
                        row.label.text(out.tenDegrees()), unit);
    }
}

void outputRows(ColourOutput& out, const ColourScale& s)
{
    addRows(out, s, 0, s.rowCount());
    out.finish();
}

// The row shows "RealASTM", the value itself; its display text gives the
// grade in half units.
void outputAstm(ColourOutput& out, const ColourScale& s)
{
    const ColourRow& row = s.rows[0];
    out.addValueRow(row.key, row.storage, row.decimals, 1, row.label.text(false), std::string(),
                    out.decimal("RealASTM"));
    out.finish();
}

// The three measured absorbances come first, as measured.
void outputAnisidine(ColourOutput& out, const ColourScale& s)
{
    const TR& tr = translation();
    const QString labels[] = {tr.getColorResult_SampleBlankStr() + QStringLiteral(" (A₂)"),
                              tr.getColorResult_Unreacted_test_solutionStr() + QStringLiteral(" (A₀)"),
                              tr.getColorResult_Reacted_solutionStr() + QStringLiteral(" (A₁)")};
    std::vector<decfloat> absorbances = out.absorbances(3);
    for (int i = 0; i < 3; ++i) {
        decfloat& a = absorbances[static_cast<std::size_t>(i)];
        a.rescale(-3);
        const QString text = a.isSpecial() ? QStringLiteral("NaN") : QString::fromStdString(a.toString());
        out.addLine(QStringLiteral("%1. %2,%3,Black").arg(i + 1).arg(labels[i], text));
    }
    outputRows(out, s);
}

// "ColorResultUnit" of the beer colour holds the SRM and the EBC unit
// separated by ","; a text without "," serves both.
std::pair<std::string, std::string> beerUnits(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return {text, text};
    const std::size_t next = text.find(',', comma + 1);
    return {text.substr(0, comma),
            text.substr(comma + 1, next == std::string::npos ? next : next - comma - 1)};
}

void outputAsbc(ColourOutput& out, const ColourScale& s)
{
    const auto units = beerUnits(out.resultUnit());
    const ColourRow& srm = s.rows[0];
    const ColourRow& ebc = s.rows[1];
    out.addValueRow(srm.key, srm.storage, srm.decimals, 1, QString::fromStdString(units.first), units.first);
    out.addValueRow(ebc.key, ebc.storage, ebc.decimals, 2, ebc.label.text(false), units.second);
    const TR& tr = translation();
    std::string stored;
    out.results().getText("TurbidityCheck", stored);
    const QString check = QString::fromStdString(stored);
    const bool failed = check == tr.getColorresultAsbcFailStr();
    out.addLine(tr.getResultTurbidityCheckStr() + QLatin1Char(',') + check +
                (failed ? QStringLiteral(",Red") : QStringLiteral(",Green")));
    if (failed)
        out.addLine(tr.getResultTurbidityFailRemeasureStr());
    out.finish();
}

// The measurement stores the reference's wavelengths and transmittances
// first and the sample's second; they are kept apart as well (an odd extra
// entry goes with the sample).
void splitReferenceAndSample(SampleResults& results)
{
    std::vector<decfloat> wavelengths;
    std::vector<std::string> transmittances;
    results.getDecimals("Wavelengths", wavelengths);
    results.getTexts("TransmittanceResults", transmittances);
    const std::size_t half = wavelengths.size() / 2;
    const std::size_t textHalf = std::min(half, transmittances.size());
    results.setDecimals("Wavelengths_Reference",
                        std::vector<decfloat>(wavelengths.begin(), wavelengths.begin() + half),
                        eUnitid_Unit_nm);
    results.setTexts("TransmittanceResults_Reference",
                     std::vector<std::string>(transmittances.begin(), transmittances.begin() + textHalf),
                     eUnitid_Unit_transmittance);
    results.setDecimals("Wavelengths_Sample",
                        std::vector<decfloat>(wavelengths.begin() + half, wavelengths.end()),
                        eUnitid_Unit_nm);
    results.setTexts("TransmittanceResults_Sample",
                     std::vector<std::string>(transmittances.begin() + textHalf, transmittances.end()),
                     eUnitid_Unit_transmittance);
}

void outputColorDifference(ColourOutput& out, const ColourScale& s)
{
    splitReferenceAndSample(out.results());
    outputRows(out, s);
}

// The hue is written back with a degree sign after the shown value.
void outputOivWine(ColourOutput& out, const ColourScale& s)
{
    addRows(out, s, 0, 4);
    const ColourRow& hue = s.rows[4];
    const QString composed = out.addValueRow(hue.key, hue.storage, hue.decimals, 5, hue.label.text(true),
                                             std::string(), {}, false);
    std::string stored;
    if (!composed.isEmpty() && out.storedText(hue.key, hue.storage, stored)) {
        const QString shown = composed.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
        const bool finite = !storedValue(stored).isSpecial();
        out.results().setText(hue.key, shown.toStdString() + (finite ? "\u00b0 " : " ") +
                                           stored.substr(stored.find('[')));
    }
    out.finish();
}

// Evaluations ------------------------------------------------------------------

// The absorbance scales: formula, result override, display rounding and marks.
void evaluateAbsorbances(ColourEvaluation& ev, const ColourScale& s)
{
    const std::array<decfloat, 3> values = s.formula(ev, ev.absorbances(s.absorbances), ev.absorbancePath());
    std::vector<ColourColumn> columns;
    std::vector<std::vector<decfloat>> stored;
    for (std::size_t i = 0; i < s.rowCount(); ++i) {
        columns.push_back({s.rows[i].key, s.rows[i].decimals});
        stored.push_back({values[i]});
    }
    ev.storeStage(s.scale, columns, stored, ColourStorage::kSingle, 1, s.extraRounding);
}

// Beer colour in SRM and EBC with their own units, and whether the sample is
// free of turbidity.
void evaluateAsbc(ColourEvaluation& ev, const ColourScale&)
{
    const std::vector<decfloat> a = ev.absorbances(2);
    const util::color::BeerColor beer =
        util::color::beerColor(a[0], a[1], ev.decimal("DilutionFactor"), ev.absorbancePath());
    const auto units = beerUnits(ev.resultUnit());
    const bool limits = ev.limitsOn();
    std::string text;

    decfloat srm = ev.overridden(beer.srm, 1);
    srm.rescale(-1);
    getLimitMark(text, limits, srm, ev.lowerLimit(1), ev.upperLimit(1), 1, units.first, true);
    ev.results().setText("BeerColor", text);
    ev.results().setDecimal("SRM", srm);

    decfloat ebc = ev.overridden(beer.ebc, 2);
    ebc.rescale(-1);
    getLimitMark(text, limits, ebc, ev.lowerLimit(2), ev.upperLimit(2), 1, units.second, true);
    ev.results().setText("EBCColor", text);

    const TR& tr = translation();
    ev.results().setText("TurbidityCheck",
                         toStdString(beer.turbidityFree ? tr.getColorresultAsbcPassFreeturbidityStr()
                                                        : tr.getColorresultAsbcFailStr()));
}

int spectrumCount(int scale)
{
    return MethodHelper::getMeasurementCount(eAnalysisTypeid_AnalysisType_Color, scale);
}

// The concentration of a sugar solution in g/ml by the sample size chosen.
decfloat sugarConcentration(const ColourSample& sample)
{
    std::string size;
    sample.results().getText("SampleWeightType", size);
    if (size == toStdString(NT::getSampleSizeType_10g()))
        return decfloat("0.1");
    if (size == toStdString(NT::getSampleSizeType_20g()))
        return decfloat("0.2");
    return decfloat("0.05");
}

std::array<decfloat, 3> oneValue(const decfloat& value)
{
    return {value, notANumber(), notANumber()};
}

using SampleIn = const ColourSample&;
using AbsorbancesIn = const std::vector<decfloat>&;
using PathIn = const decfloat&;

// Formulas that serve more than one scale.
std::array<decfloat, 3> absorptionCoefficient(SampleIn, AbsorbancesIn a, PathIn b)
{
    return oneValue(util::color::spectralAbsorptionCoefficient(a[0], b));
}

std::array<decfloat, 3> uvAbsorption(SampleIn s, AbsorbancesIn a, PathIn b)
{
    return oneValue(util::color::uvAbsorption(a[0], s.decimal("DilutionFactor"), b));
}

std::array<decfloat, 3> sugarColor(SampleIn s, AbsorbancesIn a, PathIn b)
{
    return oneValue(util::color::sugarColor(a[0], b, s.decimal("RDS")));
}

// The scales -------------------------------------------------------------------

ColourScale spectral(int scale, Evaluator evaluate, std::array<ColourRow, 5> rows,
                     Builder output = &outputRows)
{
    return {scale, evaluate, output, RowUnit::kNone, rows, 0, nullptr, nullptr};
}

ColourScale absorbance(int scale, std::size_t count, AbsorbanceFormula formula, RowUnit unit,
                       std::array<ColourRow, 5> rows, decfloat (*extra)(const decfloat&) = nullptr,
                       Builder output = &outputRows)
{
    return {scale, &evaluateAbsorbances, output, unit, rows, count, formula, extra};
}

const std::vector<ColourScale>& scales()
{
    static const std::vector<ColourScale> kScales = {
        absorbance(
            eColorScale_av, 3,
            [](SampleIn s, AbsorbancesIn a, PathIn b) {
                return oneValue(util::color::anisidineValue(a[0], a[1], a[2], s.decimal("SampleWeight"), b));
            },
            RowUnit::kResult, {singleRow("AnisidineValue", 1, translatedLabel(&TR::getResultAnisidineStr))},
            nullptr, &outputAnisidine),
        {eColorScale_asbc,
         &evaluateAsbc,
         &outputAsbc,
         RowUnit::kResult,
         {singleRow("BeerColor", 1, kNoLabel),
          singleRow("EBCColor", 1, translatedLabel(&TR::getEColorScale_ebcStr))},
         2,
         nullptr,
         nullptr},
        spectral(
            eColorScale_astm, [](ColourEvaluation& ev, const ColourScale&) { ev.astm(); },
            {singleRow("ASTM", 1, translatedLabel(&TR::getEColorScale_astmStr))}, &outputAstm),
        spectral(eColorScale_chromaticity,
                 [](ColourEvaluation& ev, const ColourScale&) { ev.chromaticity(); },
                 {singleRow("ChromaticityX", 4,
                            observerLabel(&NT::getChromaticityXStr, &NT::getChromaticityX10Str)),
                  singleRow("ChromaticityY", 4,
                            observerLabel(&NT::getChromaticityYStr, &NT::getChromaticityY10Str)),
                  singleRow("ChromaticityZ", 4,
                            observerLabel(&NT::getChromaticityZStr, &NT::getChromaticityZ10Str))}),
        spectral(
            eColorScale_ciecolordiff, [](ColourEvaluation& ev, const ColourScale&) { ev.colorDifference(); },
            {singleRow("ColordetaL", 2, observerLabel(&NT::getDeltaLStarStr, &NT::getDeltaLStar10Str)),
             singleRow("Colordetaa", 2, observerLabel(&NT::getDeltaAStarStr, &NT::getDeltaAStar10Str)),
             singleRow("Colordetab", 2, observerLabel(&NT::getDeltaBStarStr, &NT::getDeltaBStar10Str)),
             singleRow("DetaCab", 2, observerLabel(&NT::getDeltaCStarAbStr, &NT::getDeltaCStarAb10Str)),
             singleRow("DetaEab", 2, observerLabel(&NT::getDeltaEStarAbStr, &NT::getDeltaEStarAb10Str))},
            &outputColorDifference),
        spectral(
            eColorScale_cielab,
            [](ColourEvaluation& ev, const ColourScale&) { ev.cieLab(spectrumCount(eColorScale_cielab)); },
            {listRow("ColorLserise", 2, observerLabel(&NT::getLStarStr, &NT::getLStar10Str)),
             listRow("Colora", 1, observerLabel(&NT::getAStarStr, &NT::getAStar10Str)),
             listRow("Colorb", 1, observerLabel(&NT::getBStarStr, &NT::getBStar10Str)),
             listRow("Cab", 2, observerLabel(&NT::getCStarAbStr, &NT::getCStarAb10Str))}),
        spectral(eColorScale_cieluv, [](ColourEvaluation& ev, const ColourScale&) { ev.cieLuv(); },
                 {singleRow("ColorL", 2, observerLabel(&NT::getLStarStr, &NT::getLStar10Str)),
                  singleRow("Coloru", 1, observerLabel(&NT::getUStarStr, &NT::getUStar10Str)),
                  singleRow("Colorv", 1, observerLabel(&NT::getVStarStr, &NT::getVStar10Str)),
                  singleRow("Cuv", 2, observerLabel(&NT::getCStarUvStr, &NT::getCStarUv10Str)),
                  singleRow("Suv", 3, observerLabel(&NT::getSStarUvStr, &NT::getSStarUv10Str))}),
        absorbance(
            eColorScale_color410, 1,
            [](SampleIn s, AbsorbancesIn a, PathIn b) {
                return oneValue(util::color::color410(a[0], s.decimal("a"), b));
            },
            RowUnit::kResult, {singleRow("Color410", 0, translatedLabel(&TR::getEColorScale_color410Str))},
            &util::color::color410Tens),
        absorbance(eColorScale_color7887, 3,
                   [](SampleIn, AbsorbancesIn a, PathIn b) {
                       const util::color::WaterColor7887 w = util::color::waterColor7887(a[0], a[1], a[2], b);
                       return std::array<decfloat, 3>{w.alpha436, w.alpha525, w.alpha620};
                   },
                   RowUnit::kResult,
                   {singleRow("Alpha436", 1, translatedLabel(&TR::getColorResult_Color7887_a436Str)),
                    singleRow("Alpha525", 1, translatedLabel(&TR::getColorResult_Color7887_a525Str)),
                    singleRow("Alpha620", 1, translatedLabel(&TR::getColorResult_Color7887_a620Str))}),
        absorbance(eColorScale_ebc, 1,
                   [](SampleIn s, AbsorbancesIn a, PathIn b) {
                       return oneValue(util::color::ebcColor(a[0], s.decimal("DilutionFactor"), b));
                   },
                   RowUnit::kResult, {singleRow("EBCColor", 1, translatedLabel(&TR::getEColorScale_ebcStr))}),
        spectral(eColorScale_gardner, [](ColourEvaluation& ev, const ColourScale&) { ev.gardner(); },
                 {singleRow("Gardner", 1, translatedLabel(&TR::getEColorScale_gardnerStr))}),
        absorbance(eColorScale_glories, 3,
                   [](SampleIn, AbsorbancesIn a, PathIn b) {
                       const util::color::GloriesColor g = util::color::gloriesColor(a[0], a[1], a[2], b);
                       return std::array<decfloat, 3>{g.intensity, g.tint, notANumber()};
                   },
                   RowUnit::kNone,
                   {singleRow("ColorCalculate_I", 3, fixedLabel(&NT::getIStr)),
                    singleRow("ColorCalculate_T", 2, fixedLabel(&NT::getTStr))}),
        spectral(eColorScale_hazen, [](ColourEvaluation& ev, const ColourScale&) { ev.hazen(); },
                 {singleRow("Hazen", 0, fixedLabel(&NT::getAPHAStr))}),
        absorbance(eColorScale_hessives, 3,
                   [](SampleIn, AbsorbancesIn a, PathIn b) {
                       return oneValue(util::color::hessIvesColor(a[0], a[1], a[2], b));
                   },
                   RowUnit::kNone,
                   {singleRow("ColorHI", 1, translatedLabel(&TR::getColorResult_Hessive_HIStr))}),
        absorbance(
            eColorScale_iodine, 1,
            [](SampleIn, AbsorbancesIn a, PathIn b) { return oneValue(util::color::iodineColor(a[0], b)); },
            RowUnit::kNone, {singleRow("Iodine", 0, fixedLabel(&NT::getICNStr))}),
        spectral(
            eColorScale_oivwine, [](ColourEvaluation& ev, const ColourScale&) { ev.hueAngle(); },
            {listRow("ColorLserise", 2, fixedLabel(&NT::getLStar10Str)),
             listRow("Colora", 2, fixedLabel(&NT::getAStar10Str)),
             listRow("Colorb", 2, fixedLabel(&NT::getBStar10Str)),
             listRow("Cab", 2, fixedLabel(&NT::getCStarAb10Str)),
             singleRow("ColorHab10", 2, fixedLabel(&NT::getHab10Str))},
            &outputOivWine),
        absorbance(eColorScale_sacu254corr, 2,
                   [](SampleIn, AbsorbancesIn a, PathIn b) {
                       return oneValue(util::color::correctedAbsorptionCoefficient(a[0], a[1], b));
                   },
                   RowUnit::kResult,
                   {singleRow("SACMuon254Corr", 1, translatedLabel(&TR::getEColorScale_sacu254corrStr))}),
        absorbance(eColorScale_sacu254, 1, &absorptionCoefficient, RowUnit::kResult,
                   {singleRow("SACMuon254", 1, translatedLabel(&TR::getEColorScale_sacu254Str))}),
        absorbance(eColorScale_saca254, 1, &absorptionCoefficient, RowUnit::kResult,
                   {singleRow("SACAlpha254", 1, translatedLabel(&TR::getEColorScale_saca254Str))}),
        absorbance(eColorScale_saca436, 1, &absorptionCoefficient, RowUnit::kResult,
                   {singleRow("SACAlpha436", 1, translatedLabel(&TR::getEColorScale_saca436Str))}),
        spectral(eColorScale_saybolt, [](ColourEvaluation& ev, const ColourScale&) { ev.saybolt(); },
                 {singleRow("ColorS", 0, translatedLabel(&TR::getEColorScale_sayboltStr))}),
        absorbance(eColorScale_sugar137, 1, &sugarColor, RowUnit::kResult,
                   {singleRow("SugarGS137", 0, translatedLabel(&TR::get1030SugarColorStrStr))},
                   &util::color::roundToTens),
        absorbance(eColorScale_sugar2310, 1, &sugarColor, RowUnit::kResult,
                   {singleRow("SugarGS2310", 0, translatedLabel(&TR::get1032ResNameSugar2310Str))}),
        absorbance(eColorScale_sugar239, 1,
                   [](SampleIn s, AbsorbancesIn a, PathIn b) {
                       return oneValue(util::color::sugarColor239(a[0], b, s.decimal("RDS")));
                   },
                   RowUnit::kResult,
                   {singleRow("SugarGS239", 0, translatedLabel(&TR::get1031ResNameSugar239Str))}),
        absorbance(eColorScale_sugar91238, 1,
                   [](SampleIn s, AbsorbancesIn a, PathIn b) {
                       return oneValue(
                           util::color::sugarColorOfConcentration(a[0], b, sugarConcentration(s)));
                   },
                   RowUnit::kResult,
                   {singleRow("SugarGS91238", 0, translatedLabel(&TR::get1033ResNameSugar91238Str))}),
        spectral(
            eColorScale_tv,
            [](ColourEvaluation& ev, const ColourScale&) { ev.tristimulus(spectrumCount(eColorScale_tv)); },
            {listRow("TristimulusX", 3, observerLabel(&NT::getTristimulusXStr, &NT::getTristimulusX10Str)),
             listRow("TristimulusY", 3, observerLabel(&NT::getTristimulusYStr, &NT::getTristimulusY10Str)),
             listRow("TristimulusZ", 3, observerLabel(&NT::getTristimulusZStr, &NT::getTristimulusZ10Str))}),
        spectral(
            eColorScale_txtytz, [](ColourEvaluation& ev, const ColourScale&) { ev.filterTransmittances(); },
            {singleRow("Tx", 1, fixedLabel(&NT::getTxStr)), singleRow("Ty", 1, fixedLabel(&NT::getTyStr)),
             singleRow("Tz", 1, fixedLabel(&NT::getTzStr))}),
        absorbance(eColorScale_uvabs254, 1, &uvAbsorption, RowUnit::kResult,
                   {singleRow("UVAbs254", 3, translatedLabel(&TR::getUvabs254ResUiNameStr))}),
        absorbance(eColorScale_orgconst, 1, &uvAbsorption, RowUnit::kResult,
                   {singleRow("UVAbsOrgConst", 3, translatedLabel(&TR::getEColorScale_orgconstStr))}),
        spectral(eColorScale_yellowness, [](ColourEvaluation& ev, const ColourScale&) { ev.yellowness(); },
                 {singleRow("Yellowness", 1, translatedLabel(&TR::getResultYellowIndexStr))}),
    };
    return kScales;
}

const ColourScale* findScale(int scale)
{
    for (const ColourScale& s : scales())
        if (s.scale == scale)
            return &s;
    return nullptr;
}

bool endsWithOk(const std::string& text)
{
    static const std::string kOk = "[OK]";
    return text.size() >= kOk.size() && text.compare(text.size() - kOk.size(), kOk.size(), kOk) == 0;
}

} // namespace colour_detail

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

bool hasColourMeasurement(const SampleResults& results)
{
    for (const char* name : {"AbsorbanceResults", "TransmittanceResults"}) {
        std::vector<std::string> texts;
        if (results.getTexts(name, texts) && !texts.empty())
            return true;
    }
    return false;
}

void calColourScaleResults(const ColourInputs& inputs, SampleResults& results)
{
    const colour_detail::ColourScale* scale = colour_detail::findScale(inputs.colourScale);
    if (scale == nullptr)
        return;
    ColourEvaluation evaluation(inputs, results);
    scale->evaluate(evaluation, *scale);
}

void calAllColorScaleResults(const ColourInputs& inputs, SampleResults& results)
{
    ColourEvaluation evaluation(inputs, results);
    evaluation.tristimulus(colour_detail::spectrumCount(eColorScale_tv));
    evaluation.chromaticity();
    evaluation.cieLab(colour_detail::spectrumCount(eColorScale_cielab));
    evaluation.cieLuv();
    evaluation.yellowness();
    evaluation.hazen();
    evaluation.astm();
    evaluation.gardner();
    evaluation.saybolt();
}

void checkColorResultLimits(int colourScale, const SampleResults& results, bool& pass)
{
    const colour_detail::ColourScale* scale = colour_detail::findScale(colourScale);
    if (scale == nullptr)
        return;
    bool all = true;
    for (std::size_t i = 0; i < scale->rowCount(); ++i) {
        const colour_detail::ColourRow& row = scale->rows[i];
        std::string text;
        if (row.storage == ColourStorage::kList) {
            std::vector<std::string> texts;
            if (results.getTexts(row.key, texts))
                text = texts.front();
        } else {
            results.getText(row.key, text);
        }
        all = all && colour_detail::endsWithOk(text);
    }
    pass = all;
}

void outputColourResults(int colourScale, SampleResults& results, ScreenReport& screen)
{
    const colour_detail::ColourScale* scale = colour_detail::findScale(colourScale);
    if (scale == nullptr)
        return;
    ColourOutput output(colourScale, results, screen);
    scale->output(output, *scale);
}

} // namespace calculation
} // namespace method
