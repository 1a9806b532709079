#include "methods/calculation/ColourEvaluation.h"

#include "methods/MFEnums.h"
#include "methods/helper/MethodHelper.h"
#include "methods/calculation/ResultMarks.h"
#include "methods/calculation/SampleResults.h"
#include "methods/calculation/ScreenReport.h"
#include "util/calc/ScopedDecimalContext.h"
#include "util/color/AbsorbanceScales.h"

namespace method {
namespace calculation {

namespace colourevaluation_detail {

// The number of spectra and CIELAB sets of a scale's measurement.
constexpr int kOneSpectrum = 1;

std::string limitName(const char* which, int pair)
{
    return std::string(which) + std::to_string(pair);
}

std::vector<std::vector<decfloat>> stageColumns(std::initializer_list<decfloat> values)
{
    std::vector<std::vector<decfloat>> out;
    for (const decfloat& value : values)
        out.push_back({value});
    return out;
}

} // namespace colourevaluation_detail

using namespace colourevaluation_detail;
using util::color::notANumber;

bool ColourSample::limitsOn() const
{
    int limits = 0;
    m_results.getInt("ResultLimits", limits);
    return limits != 0;
}

decfloat ColourSample::lowerLimit(int pair) const
{
    decfloat value = notANumber();
    m_results.getDecimal(limitName("Lowerlimit", pair), value);
    return value;
}

decfloat ColourSample::upperLimit(int pair) const
{
    decfloat value = notANumber();
    m_results.getDecimal(limitName("Upperlimit", pair), value);
    return value;
}

std::string ColourSample::resultUnit() const
{
    std::string unit;
    m_results.getText("ColorResultUnit", unit);
    return unit;
}

decfloat ColourSample::decimal(const char* name) const
{
    decfloat value = notANumber();
    m_results.getDecimal(name, value);
    return value;
}

std::vector<decfloat> ColourSample::absorbances(std::size_t n) const
{
    std::vector<std::string> texts;
    m_results.getTexts("AbsorbanceResults", texts);
    std::vector<decfloat> values(n, notANumber());
    if (texts.size() >= n)
        for (std::size_t i = 0; i < n; ++i)
            values[i] = util::color::numberFromText(texts[i]);
    return values;
}

decfloat ColourSample::absorbancePath() const
{
    return util::color::absorbancePathLength(decimal("OpticalPath_Cal"));
}

decfloat spectralPathLength(const MFOpticalPathRecord& opticalPath, int normalization)
{
    if (normalization == 0)
        return decfloat(10);
    if (opticalPath.m_opticalPathUnit == eUnitid_Unit_inch)
        return decfloat("25.4");
    if (opticalPath.m_cuvettePosition == eCuvettePosition_16mm)
        return decfloat("13.6");
    return opticalPath.m_currentPathLength;
}

decfloat storedValue(const std::string& text)
{
    if (text.find("NaN") != std::string::npos)
        return notANumber();
    return util::color::numberFromText(text.substr(0, text.find('[')));
}

ColourEvaluation::ColourEvaluation(const ColourInputs& inputs, SampleResults& results)
    : ColourSample(results), m_inputs(inputs), m_files(inputs.standardsFolder)
{
}

decfloat ColourEvaluation::overridden(const decfloat& value, int number) const
{
    if (!m_inputs.resultOverride.enabled || number < 1 || number > context::ResultOverride::kTexts)
        return value;
    util::calc::ScopedDecimalContext guard;
    return decfloat(m_inputs.resultOverride.texts[static_cast<std::size_t>(number - 1)]);
}

void ColourEvaluation::storeStage(int ownScale, const std::vector<ColourColumn>& columns,
                                  std::vector<std::vector<decfloat>>& values, ColourStorage storage,
                                  int firstPair, decfloat (*extra)(const decfloat&))
{
    const bool own = scale() == ownScale;
    const bool limits = limitsOn();
    const std::string unit = resultUnit();
    std::size_t c = 0;
    for (const ColourColumn& column : columns) {
        std::vector<decfloat>& entries = values[c];
        const int pair = firstPair + static_cast<int>(c++);
        if (!entries.empty())
            entries.front() = overridden(entries.front(), pair);
        std::vector<std::string> texts;
        for (decfloat& value : entries) {
            if (own) {
                if (extra)
                    value = extra(value);
                value.rescale(-column.decimals);
            }
            texts.emplace_back();
            getLimitMark(texts.back(), limits, value, lowerLimit(pair), upperLimit(pair), column.decimals,
                         unit, own);
        }
        if (storage == ColourStorage::kList)
            results().setTexts(column.key, texts);
        else if (!texts.empty())
            results().setText(column.key, texts.front());
    }
}

const std::vector<util::color::Tristimulus>& ColourEvaluation::tristimulus(int spectra)
{
    if (m_spectra == spectra)
        return m_tristimulus;
    std::vector<std::string> texts;
    results().getTexts("TransmittanceResults", texts);
    std::vector<decfloat> transmittances;
    transmittances.reserve(texts.size());
    {
        util::calc::ScopedDecimalContext guard;
        for (const std::string& text : texts)
            transmittances.emplace_back(text);
    }
    int normalization = -1;
    results().getInt("ColorNormalization", normalization);
    const util::color::WavelengthGrid grid(m_inputs.wavePath.m_minWavelength,
                                           m_inputs.wavePath.m_maxWavelength, m_inputs.wavePath.m_step);
    const std::vector<util::color::Tristimulus> sums = util::color::tristimulusOfSpectra(
        m_files.tristimulusTable(), grid, transmittances, spectra,
        spectralPathLength(m_inputs.opticalPath, normalization), m_inputs.illuminant, m_inputs.observer);

    std::vector<std::vector<decfloat>> values(3);
    for (const util::color::Tristimulus& t : sums) {
        values[0].push_back(t.X);
        values[1].push_back(t.Y);
        values[2].push_back(t.Z);
    }
    storeStage(eColorScale_tv, {{"TristimulusX", 3}, {"TristimulusY", 3}, {"TristimulusZ", 3}}, values,
               ColourStorage::kList);
    m_tristimulus.assign(values[0].size(), {});
    for (std::size_t j = 0; j < m_tristimulus.size(); ++j)
        m_tristimulus[j] = {values[0][j], values[1][j], values[2][j]};
    m_spectra = spectra;
    return m_tristimulus;
}

const util::color::Chromaticity& ColourEvaluation::chromaticity()
{
    if (m_chromaticity)
        return *m_chromaticity;
    const util::color::Chromaticity xyz = util::color::chromaticity(tristimulus(kOneSpectrum).front());
    auto values = stageColumns({xyz.x, xyz.y, xyz.z});
    storeStage(eColorScale_chromaticity, {{"ChromaticityX", 4}, {"ChromaticityY", 4}, {"ChromaticityZ", 4}},
               values, ColourStorage::kSingle);
    m_chromaticity = util::color::Chromaticity{values[0][0], values[1][0], values[2][0]};
    return *m_chromaticity;
}

const util::color::FilterTransmittances& ColourEvaluation::filterTransmittances()
{
    if (m_transmittances)
        return *m_transmittances;
    const util::color::FilterTransmittances t =
        util::color::filterTransmittances(tristimulus(kOneSpectrum).front());
    auto values = stageColumns({t.Tx, t.Ty, t.Tz});
    storeStage(eColorScale_txtytz, {{"Tx", 1}, {"Ty", 1}, {"Tz", 1}}, values, ColourStorage::kSingle);
    m_transmittances = util::color::FilterTransmittances{values[0][0], values[1][0], values[2][0]};
    return *m_transmittances;
}

const decfloat& ColourEvaluation::astm()
{
    if (m_astm)
        return *m_astm;
    decfloat value = overridden(util::color::astmColor(tristimulus(kOneSpectrum).front()), 1);
    if (scale() == eColorScale_astm)
        value.rescale(-1);
    // The mark carries the value in the scale's half units, always rounded to
    // its decimal; "RealASTM" keeps the value itself.
    decfloat shown = util::color::astmHalfUnits(value);
    std::string text;
    getLimitMark(text, limitsOn(), shown, lowerLimit(1), upperLimit(1), 1, resultUnit(), true);
    results().setText("ASTM", text);
    results().setDecimal("RealASTM", value);
    m_astm = value;
    return *m_astm;
}

const std::vector<util::color::CieLab>& ColourEvaluation::cieLab(int sets)
{
    if (m_labSets == sets)
        return m_lab;
    const std::vector<util::color::Tristimulus>& sums = tristimulus(sets);
    const util::color::WhitePoint white =
        m_files.whitePoints().whitePoint(m_inputs.illuminant, m_inputs.observer);
    std::vector<std::vector<decfloat>> values(4);
    for (const util::color::Tristimulus& t : sums) {
        const util::color::CieLab lab = util::color::cieLab(t, white);
        values[0].push_back(lab.L);
        values[1].push_back(lab.a);
        values[2].push_back(lab.b);
        values[3].push_back(lab.C);
    }
    storeStage(eColorScale_cielab, {{"ColorLserise", 2}, {"Colora", 1}, {"Colorb", 1}, {"Cab", 2}}, values,
               ColourStorage::kList);
    m_lab.assign(values[0].size(), {});
    for (std::size_t i = 0; i < m_lab.size(); ++i)
        m_lab[i] = {values[0][i], values[1][i], values[2][i], values[3][i]};
    m_labSets = sets;
    return m_lab;
}

const util::color::CieLuv& ColourEvaluation::cieLuv()
{
    if (m_luv)
        return *m_luv;
    const util::color::Chromaticity& xyz = chromaticity();
    const decfloat Y = tristimulus(kOneSpectrum).front().Y;
    const util::color::WhitePoint white =
        m_files.whitePoints().whitePoint(m_inputs.illuminant, m_inputs.observer);
    const util::color::CieLuv luv = util::color::cieLuv(xyz.x, xyz.y, Y, white);
    auto values = stageColumns({luv.L, luv.u, luv.v, luv.C, luv.s});
    storeStage(eColorScale_cieluv, {{"ColorL", 2}, {"Coloru", 1}, {"Colorv", 1}, {"Cuv", 2}, {"Suv", 3}},
               values, ColourStorage::kSingle);
    m_luv = util::color::CieLuv{values[0][0], values[1][0], values[2][0], values[3][0], values[4][0]};
    return *m_luv;
}

const util::color::ColorDifference& ColourEvaluation::colorDifference()
{
    if (m_difference)
        return *m_difference;
    // Reference first, sample second.
    const std::vector<util::color::CieLab>& lab = cieLab(
        MethodHelper::getMeasurementCount(eAnalysisTypeid_AnalysisType_Color, eColorScale_ciecolordiff));
    util::color::ColorDifference d{notANumber(), notANumber(), notANumber(), notANumber(), notANumber()};
    if (lab.size() >= 2)
        d = util::color::colorDifference(lab[0], lab[1]);
    auto values = stageColumns({d.dL, d.da, d.db, d.dC, d.dE});
    storeStage(eColorScale_ciecolordiff,
               {{"ColordetaL", 2}, {"Colordetaa", 2}, {"Colordetab", 2}, {"DetaCab", 2}, {"DetaEab", 2}},
               values, ColourStorage::kSingle);
    m_difference =
        util::color::ColorDifference{values[0][0], values[1][0], values[2][0], values[3][0], values[4][0]};
    return *m_difference;
}

template <typename Compute>
const decfloat& ColourEvaluation::singleValue(std::optional<decfloat>& kept, int ownScale,
                                              const ColourColumn& column, int pair, Compute compute)
{
    if (!kept) {
        auto values = stageColumns({compute()});
        storeStage(ownScale, {column}, values, ColourStorage::kSingle, pair);
        kept = values[0][0];
    }
    return *kept;
}

const decfloat& ColourEvaluation::hueAngle()
{
    return singleValue(m_hue, eColorScale_oivwine, {"ColorHab10", 2}, 5, [this] {
        const util::color::CieLab& lab = cieLab(kOneSpectrum).front();
        return util::color::hueAngle(lab.a, lab.b);
    });
}

const decfloat& ColourEvaluation::yellowness()
{
    return singleValue(m_yellowness, eColorScale_yellowness, {"Yellowness", 1}, 1, [this] {
        return util::color::yellownessIndex(tristimulus(kOneSpectrum).front(), m_inputs.illuminant,
                                            m_inputs.observer);
    });
}

const decfloat& ColourEvaluation::hazen()
{
    return singleValue(m_hazen, eColorScale_hazen, {"Hazen", 0}, 1,
                       [this] { return util::color::hazenColor(yellowness()); });
}

const decfloat& ColourEvaluation::gardner()
{
    return singleValue(m_gardner, eColorScale_gardner, {"Gardner", 1}, 1, [this] {
        const util::color::Chromaticity& xyz = chromaticity();
        return util::color::gardnerColor(xyz.x, xyz.y, m_files.gardnerStandards());
    });
}

const decfloat& ColourEvaluation::saybolt()
{
    if (m_saybolt)
        return *m_saybolt;
    const util::color::CieLab& lab = cieLab(kOneSpectrum).front();
    decfloat value = overridden(util::color::sayboltColor(lab.L, lab.a, lab.b), 1);
    if (scale() == eColorScale_saybolt)
        value.rescale(0);
    // The number falls as the colour deepens: the lower limit is the larger one.
    std::string text;
    getLimitMarkReversed(text, limitsOn(), value, lowerLimit(1), upperLimit(1), 0, resultUnit());
    results().setText("ColorS", text);
    m_saybolt = value;
    return *m_saybolt;
}

ColourOutput::ColourOutput(int scale, SampleResults& results, ScreenReport& screen)
    : ColourSample(results), m_scale(scale), m_screen(screen)
{
    int observer = eObserver_2;
    results.getInt("Observer", observer);
    m_tenDegrees = observer == eObserver_10;
}

bool ColourOutput::storedText(const char* key, ColourStorage storage, std::string& text) const
{
    if (storage == ColourStorage::kSingle)
        return results().getText(key, text);
    std::vector<std::string> texts;
    if (!results().getTexts(key, texts))
        return false;
    text = texts.front();
    return true;
}

QString ColourOutput::addValueRow(const char* key, ColourStorage storage, int decimals, int index,
                                  const QString& label, const std::string& unit,
                                  std::optional<decfloat> value, bool writeBack)
{
    std::string stored;
    const bool found = storedText(key, storage, stored);
    decfloat shown = value ? *value : found ? storedValue(stored) : notANumber();
    shown.rescale(-decimals);
    QString display;
    getColorResultText(display, m_scale, limitsOn(), unit, shown, index, lowerLimit(index),
                       upperLimit(index));
    m_rows.append(label + QLatin1Char(',') + display);
    if (!found || stored.find('[') == std::string::npos)
        return QString();
    QString composed;
    composeResultText(stored, display, composed);
    if (writeBack) {
        if (storage == ColourStorage::kList)
            results().setTexts(key, {composed.toStdString()});
        else
            results().setText(key, composed.toStdString());
    }
    return composed;
}

void ColourOutput::finish()
{
    m_screen.results = m_rows;
}

} // namespace calculation
} // namespace method
