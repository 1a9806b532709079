// The printout of a colour analysis (type 4): the rows of the sample's
// colour scale (30 scales), in the long form after the spectrum table for
// the scales evaluated from a spectrum, then the result limits, the limit
// rows, the norm and, for the colour difference, its spectrum. A display
// also collects the spectrum's points.

#include "PrintoutSection.h"

#include "core/decfloat.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QString>
#include <QStringList>

#include <array>

namespace protocolservice::component {

using translator::UVTranslator;
using util::NonTranslationStr;
using namespace printout;

namespace {

constexpr int kScaleCount = 30;
constexpr int kColourDifference = 5;
constexpr int kSaybolt = 21;
constexpr int kTenDegrees = 1;

// Limit pairs of each scale, by scale value (0 and values outside 1 to 30: none).
constexpr std::array<int, kScaleCount + 1> kLimitPairs = {0, 1, 2, 1, 3, 5, 4, 5, 1, 3, 1, 1, 2, 1, 1, 1,
                                                          5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1};

bool opensWithSpectrum(int scale)
{
    for (int s : {3, 4, 6, 7, 11, 13, 16, 21, 26, 27, 30})
        if (s == scale)
            return true;
    return false;
}

bool hasNorm(int scale)
{
    return scale != 12 && (scale < 22 || scale > 25);
}

// The value of a Color 410 row: the number part, the unit's name, then
// the stored bracket text in brackets.
std::string color410(const std::string& stored, const char* unit)
{
    const std::size_t open = stored.find('[');
    const std::string number = stored.substr(0, open);
    const std::size_t lastOpen = stored.rfind('[');
    const std::size_t from = lastOpen == std::string::npos ? 0 : lastOpen + 1;
    const std::size_t close = stored.rfind(']');
    const std::string bracket =
        close != std::string::npos && close >= from ? stored.substr(from, close - from) : stored.substr(from);
    return number + unit + " [" + bracket + "]";
}

// A hue with "°": "12.3 °" stays; "12.3 ° x" (three parts once the degree
// signs are gone) becomes "12.3 [°] x".
std::string degreeRule(const std::string& stored)
{
    const QString text = QString::fromStdString(stored);
    if (!text.contains(QStringLiteral("°")))
        return stored;
    const QStringList parts = QString(text).remove(QStringLiteral("°")).split(QLatin1Char(' '));
    if (parts.size() <= 2)
        return stored;
    return (parts[0] + QStringLiteral(" [°] ") + parts[2]).toStdString();
}

class ColourRows
{
public:
    ColourRows(ProtocolService& service, const PrintoutResults& results, PrintoutSection& section,
               PrintoutPoints* points)
        : m_service(service), m_results(results), m_section(section), m_points(points)
    {
    }

    void row(const std::string& label, const std::string& value) { m_section.add(label, value); }
    void row(texts::Getter label, const std::string& value) { row(texts::tr(label), value); }
    // Text of a result: with unit mode 1 a blank and the unit follow a number.
    std::string text(const std::string& key, std::uint32_t unitMode = 1) const
    {
        return m_results.text(key, unitMode);
    }
    std::string entryOf(const std::string& group, std::size_t i) const
    {
        return entry(m_results.texts(group), i);
    }
    int observer() const { return m_results.value("Observer", -1); }

    void illuminant()
    {
        row(&UVTranslator::getIlluminantStr,
            enumName(&util::EnumStringConverter::getEIlluminantStr, m_results.value("Illuminant", -1)));
    }
    void observerRow()
    {
        row(&UVTranslator::getObserverStr, enumName(&util::EnumStringConverter::getEObserverStr, observer()));
    }
    void wavelengthRange()
    {
        row(&UVTranslator::getColorLamdaminStr, text("MinWavelength"));
        row(&UVTranslator::getColorLamdamaxStr, text("MaxWavelength"));
    }
    // Illuminant and observer, with the wavelength range when asked.
    void conditions(bool withRange)
    {
        illuminant();
        observerRow();
        if (withRange)
            wavelengthRange();
    }
    void lambdaMeasure() { row(&UVTranslator::getResultLamadaMeasureStr, text("LamdaMeas")); }
    void absorbanceAt(const char* nm, std::size_t i)
    {
        row(texts::tr(&UVTranslator::getAbsorbanceAtTextStr) + nm, entryOf("AbsorbanceResults", i));
    }

    // One row per measured wavelength, labelled with one decimal; the
    // transmittance as stored ("--" where the list is shorter).
    void spectrumRows()
    {
        const std::vector<std::string> wavelengths = m_results.texts("Wavelengths");
        const std::vector<std::string> values = m_results.texts("TransmittanceResults");
        for (std::size_t i = 0; i < wavelengths.size(); ++i) {
            const std::string label = wavelengthLabel(wavelengths[i]);
            const std::string value = entry(values, i);
            row(label, value);
            if (m_points != nullptr)
                m_points->emplace_back(leadingDouble(label), leadingDouble(value));
        }
    }

    void spectrumTable()
    {
        m_service.addSpectrumSection(true);
        spectrumRows();
    }

    // The rows of a scale in the chosen form.
    void scaleRows(int scale, bool longForm);
    // Result limits, limit rows, norm and the colour difference's spectrum.
    void longFormEnd(int scale);

private:
    void fixedWavelengthRows(int scale, bool longForm);
    void spectrumScaleRows(int scale, bool longForm);
    void laterScaleRows(int scale, bool longForm);

    ProtocolService& m_service;
    const PrintoutResults& m_results;
    PrintoutSection& m_section;
    PrintoutPoints* m_points;
};

void ColourRows::scaleRows(int scale, bool longForm)
{
    if (longForm && opensWithSpectrum(scale))
        spectrumTable();
    const bool ten = observer() == kTenDegrees;
    auto fixed = [ten](QString (*plain)(), QString (*tenDegrees)()) {
        return commaLabel(ten ? tenDegrees() : plain());
    };
    switch (scale) {
    case 1: { // anisidine value: A0 is the second reading, A1 the third, A2 the first
        const std::string absorbance = texts::tr(&UVTranslator::getAbsorbanceStr) + " ";
        row(absorbance + NonTranslationStr::getA0Str().toStdString(), entryOf("AbsorbanceResults", 1) + " A");
        row(absorbance + NonTranslationStr::getA1Str().toStdString(), entryOf("AbsorbanceResults", 2) + " A");
        row(absorbance + NonTranslationStr::getA2Str().toStdString(), entryOf("AbsorbanceResults", 0) + " A");
        row(&UVTranslator::getSampleWeightStr, text("SampleWeight"));
        row(&UVTranslator::getResultAnisidineStr, text("AnisidineValue"));
        if (longForm)
            lambdaMeasure();
        break;
    }
    case 2: // ASBC
        row(&UVTranslator::getResultBeerColorStr, text("BeerColor"));
        row(&UVTranslator::getResultEbcColorStr, text("EBCColor"));
        row(&UVTranslator::getResultTurbidityCheckStr, text("TurbidityCheck", 0));
        row(&UVTranslator::getDilutionfStr, text("DilutionFactor", 0));
        if (longForm) {
            lambdaMeasure();
            row(&UVTranslator::getAbsorbanceStr, text("AbsorbanceResults", 0));
        }
        break;
    case 3: // ASTM color
        row(&UVTranslator::getEColorScale_astmStr, text("ASTM"));
        if (longForm)
            conditions(true);
        break;
    case 4: // chromaticity
        row(ten ? &UVTranslator::getResultChromaticityX10Str : &UVTranslator::getResultChromaticityXStr,
            text("ChromaticityX"));
        row(ten ? &UVTranslator::getResultChromaticityY10Str : &UVTranslator::getResultChromaticityYStr,
            text("ChromaticityY"));
        row(ten ? &UVTranslator::getResultChromaticityZ10Str : &UVTranslator::getResultChromaticityZStr,
            text("ChromaticityZ"));
        conditions(longForm);
        break;
    case kColourDifference:
        row(fixed(&NonTranslationStr::getDeltaLStarStr, &NonTranslationStr::getDeltaLStar10Str),
            text("ColordetaL"));
        row(fixed(&NonTranslationStr::getDeltaAStarStr, &NonTranslationStr::getDeltaAStar10Str),
            text("Colordetaa"));
        row(fixed(&NonTranslationStr::getDeltaBStarStr, &NonTranslationStr::getDeltaBStar10Str),
            text("Colordetab"));
        row(fixed(&NonTranslationStr::getDeltaCStarAbStr, &NonTranslationStr::getDeltaCStarAb10Str),
            text("DetaCab"));
        row(fixed(&NonTranslationStr::getDeltaEStarAbStr, &NonTranslationStr::getDeltaEStarAb10Str),
            text("DetaEab"));
        conditions(longForm);
        break;
    case 6: // CIELAB: the first results of the groups, as stored
        row(fixed(&NonTranslationStr::getLStarStr, &NonTranslationStr::getLStar10Str),
            entryOf("ColorLserise", 0));
        row(fixed(&NonTranslationStr::getAStarStr, &NonTranslationStr::getAStar10Str), entryOf("Colora", 0));
        row(fixed(&NonTranslationStr::getBStarStr, &NonTranslationStr::getBStar10Str), entryOf("Colorb", 0));
        row(fixed(&NonTranslationStr::getCStarAbStr, &NonTranslationStr::getCStarAb10Str), entryOf("Cab", 0));
        conditions(longForm);
        break;
    case 7: // CIELUV
        row(fixed(&NonTranslationStr::getLStarStr, &NonTranslationStr::getLStar10Str), text("ColorL"));
        row(fixed(&NonTranslationStr::getUStarStr, &NonTranslationStr::getUStar10Str), text("Coloru"));
        row(fixed(&NonTranslationStr::getVStarStr, &NonTranslationStr::getVStar10Str), text("Colorv"));
        row(fixed(&NonTranslationStr::getCStarUvStr, &NonTranslationStr::getCStarUv10Str), text("Cuv"));
        row(fixed(&NonTranslationStr::getSStarUvStr, &NonTranslationStr::getSStarUv10Str), text("Suv"));
        conditions(longForm);
        break;
    case 8: { // Color 410, in three names of its unit
        const std::string stored = text("Color410");
        for (const char* unit : {"[mg l⁻¹ Pt]", "[mg/l Pt/Co]", "[CU]"})
            row(&UVTranslator::getEColorScale_color410Str, color410(stored, unit));
        if (longForm) {
            lambdaMeasure();
            row(&UVTranslator::getAbsorbanceStr, text("AbsorbanceResults", 0));
        }
        break;
    }
    case 11:
    case 13:
    case 16:
        spectrumScaleRows(scale, longForm);
        break;
    default:
        if (scale >= 9 && scale <= 20)
            fixedWavelengthRows(scale, longForm);
        else if (scale >= 21 && scale <= kScaleCount)
            laterScaleRows(scale, longForm);
        break;
    }
}

void ColourRows::fixedWavelengthRows(int scale, bool longForm)
{
    // Three absorbances or none: another count leaves the three rows empty.
    auto threeAbsorbances = [this](const std::vector<std::string>& labels) {
        const std::vector<std::string> absorbances = m_results.texts("AbsorbanceResults");
        for (std::size_t i = 0; i < 3; ++i) {
            row(texts::tr(&UVTranslator::getAbsorbanceStr) + " " + labels[i],
                absorbances.size() == 3 ? absorbances[i] : std::string());
        }
    };
    const std::vector<std::string> lambdas = {"λ 1", "λ 2", "λ 3"};
    // The SAC scales: one result row, then λ measure and the absorbance at 254 or 436 nm.
    struct Sac
    {
        int scale;
        texts::Getter label;
        const char* key;
        const char* nm;
    };
    static const Sac kSac[] = {
        {18, &UVTranslator::getEColorScale_sacu254Str, "SACMuon254", " 254 nm"},
        {19, &UVTranslator::getEColorScale_saca254Str, "SACAlpha254", " 254 nm"},
        {20, &UVTranslator::getEColorScale_saca436Str, "SACAlpha436", " 436 nm"},
    };
    for (const Sac& sac : kSac) {
        if (sac.scale != scale)
            continue;
        row(sac.label, text(sac.key));
        if (longForm) {
            lambdaMeasure();
            absorbanceAt(sac.nm, 0);
        }
        return;
    }
    switch (scale) {
    case 9: // Color EN 7887
        row("α(436)", text("Alpha436"));
        row("α(525)", text("Alpha525"));
        row("α(620)", text("Alpha620"));
        if (longForm) {
            for (std::size_t i = 0; i < 3; ++i)
                row(lambdas[i], text("Wavelength" + std::to_string(i + 1)));
            threeAbsorbances(lambdas);
        }
        break;
    case 10: // EBC
        row(&UVTranslator::getResultEbcColorStr, text("EBCColor"));
        row(&UVTranslator::getDilutionfStr, text("DilutionFactor", 0));
        if (longForm) {
            lambdaMeasure();
            row(&UVTranslator::getAbsorbanceStr, text("AbsorbanceResults", 0));
        }
        break;
    case 12: // Glories
        row(NonTranslationStr::getIStr().toStdString(), text("ColorCalculate_I"));
        row(NonTranslationStr::getTStr().toStdString(), text("ColorCalculate_T"));
        if (longForm) {
            for (std::size_t i = 0; i < 3; ++i)
                row(lambdas[i], text("Wavelength" + std::to_string(i + 1)));
            threeAbsorbances(lambdas);
        }
        break;
    case 14: // Hess-Ives
        row(&UVTranslator::getColorResult_Hessive_HIStr, text("ColorHI"));
        if (longForm) {
            absorbanceAt(" 464 nm", 0);
            absorbanceAt(" 530 nm", 1);
            absorbanceAt(" 638 nm", 2);
        }
        break;
    case 15: // iodine colour number: λ measure with its unit attached
        row(&UVTranslator::getEColorScale_iodineStr, text("Iodine", 0));
        if (longForm) {
            row(&UVTranslator::getResultLamadaMeasureStr, text("LamdaMeas", 2));
            absorbanceAt(" 445 nm", 0);
        }
        break;
    case 17: // SAC µ(254) corr.
        row(&UVTranslator::getEColorScale_sacu254corrStr, text("SACMuon254Corr"));
        if (longForm) {
            lambdaMeasure();
            absorbanceAt(" 254 nm", 0);
            absorbanceAt(" 550 nm", 1);
        }
        break;
    default:
        break;
    }
}

void ColourRows::spectrumScaleRows(int scale, bool longForm)
{
    switch (scale) {
    case 11: // Gardner
        row(&UVTranslator::getEColorScale_gardnerStr, text("Gardner", 0));
        if (longForm)
            wavelengthRange();
        break;
    case 13: // Hazen
        row(&UVTranslator::get1037HazenAphaPtcoStr, text("Hazen"));
        if (longForm)
            conditions(true);
        break;
    case 16: // OIV CIELab wine colour, always under the 10° observer
        row(NonTranslationStr::getLStar10Str().toStdString(), entryOf("ColorLserise", 0));
        row(NonTranslationStr::getAStar10Str().toStdString(), text("Colora"));
        row(NonTranslationStr::getBStar10Str().toStdString(), text("Colorb"));
        row(commaLabel(NonTranslationStr::getCStarAb10Str()), text("Cab"));
        row(commaLabel(NonTranslationStr::getHab10Str()), degreeRule(text("ColorHab10")));
        conditions(longForm);
        break;
    default:
        break;
    }
}

void ColourRows::laterScaleRows(int scale, bool longForm)
{
    switch (scale) {
    case kSaybolt:
        row(NonTranslationStr::getSStr().toStdString(), text("ColorS"));
        if (longForm)
            conditions(true);
        break;
    case 22:
    case 23:
    case 24:
    case 25: { // sugar colours
        static const texts::Getter kNames[] = {
            &UVTranslator::getEColorScale_sugar137Str, &UVTranslator::getEColorScale_sugar2310Str,
            &UVTranslator::getEColorScale_sugar239Str, &UVTranslator::getEColorScale_sugar91238Str};
        static const char* const kKeys[] = {"SugarGS137", "SugarGS2310", "SugarGS239", "SugarGS91238"};
        if (scale == 25)
            row(&UVTranslator::getSampleWeightStr, text("SampleWeightType"));
        else
            row(&UVTranslator::getRDSStr, text("RDS"));
        row(kNames[scale - 22], text(kKeys[scale - 22]));
        if (longForm) {
            lambdaMeasure();
            row(&UVTranslator::getAbsorbanceStr, text("AbsorbanceResults", 0));
        }
        break;
    }
    case 26: { // tristimulus values
        const bool ten = observer() == kTenDegrees;
        row(ten ? &UVTranslator::getResultTristimulusX10Str : &UVTranslator::getResultTristimulusXStr,
            entryOf("TristimulusX", 0));
        row(ten ? &UVTranslator::getResultTristimulusY10Str : &UVTranslator::getResultTristimulusYStr,
            entryOf("TristimulusY", 0));
        row(ten ? &UVTranslator::getResultTristimulusZ10Str : &UVTranslator::getResultTristimulusZStr,
            entryOf("TristimulusZ", 0));
        if (longForm) {
            wavelengthRange();
        } else {
            illuminant();
            observerRow();
        }
        break;
    }
    case 27:
        row(NonTranslationStr::getTxStr().toStdString(), text("Tx"));
        row(NonTranslationStr::getTyStr().toStdString(), text("Ty"));
        row(NonTranslationStr::getTzStr().toStdString(), text("Tz"));
        if (longForm)
            conditions(true);
        break;
    case 28:
    case 29: // UV absorbance at 254 nm, of organic constituents
        if (scale == 28)
            row(&UVTranslator::getUvabs254ResUiNameStr, text("UVAbs254"));
        else
            row(&UVTranslator::getEColorScale_orgconstStr, text("UVAbsOrgConst"));
        row(&UVTranslator::getDilutionfStr, text("DilutionFactor", 0));
        if (longForm) {
            row(&UVTranslator::getResultLamadaMeasureStr, text(scale == 28 ? "LamdaMeas" : "Wavelength1"));
            absorbanceAt(" 254 nm", 0);
        }
        break;
    case 30: // yellowness index
        row(&UVTranslator::getResultYellowIndexStr, text("Yellowness"));
        conditions(longForm);
        break;
    default:
        break;
    }
}

void ColourRows::longFormEnd(int scale)
{
    // A result-limits switch that is missing or no number is off.
    const bool limits = leadingInt(text("ResultLimits", 0)) != 0;
    row(&UVTranslator::getResultLimitStr, texts::yesNo(limits));
    const bool known = scale >= 1 && scale <= kScaleCount;
    if (limits && known) {
        for (int k = 1; k <= kLimitPairs[scale]; ++k) {
            const std::string n = std::to_string(k);
            for (const char* side : {"Lowerlimit", "Upperlimit"}) {
                std::string value = text(side + n, 0);
                // Saybolt's positive limits carry their sign; a text that is no number keeps its text.
                if (scale == kSaybolt && decfloat(0) < decfloat(leadingDouble(value)))
                    value = "+" + value;
                row(text(std::string(side) + n + "_Name", 0), value);
            }
        }
    }
    if (!known || hasNorm(scale))
        row(&UVTranslator::getColorNormStr, text("Norm", 0));
    if (scale == kColourDifference) {
        row(&UVTranslator::getSpectrumStr, std::string());
        row(texts::tr(&UVTranslator::getWavelengthStr) + " [nm]",
            texts::tr(&UVTranslator::getTransmittanceStr) + " [%]");
        spectrumRows();
    }
}

} // namespace

void ProtocolService::addColorPrintout(bool longForm, PrintoutPoints& points, bool collectPoints)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    PrintoutSection section(*this);
    ColourRows rows(*this, results, section, collectPoints ? &points : nullptr);
    // A scale that is missing or no number reads 0: no scale rows.
    const int scale = leadingInt(results.text("ColorScale"));
    rows.scaleRows(scale, longForm);
    if (longForm)
        rows.longFormEnd(scale);
    section.close();
}

} // namespace protocolservice::component
