#include "context/scanquantcolour/ColorParametersContext.h"

#include "context/shared/ContextHelper.h"
#include "context/parameters/ParameterFields.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "util/ColorStandards.h"
#include "util/EnumStringConverter.h"
#include "util/MethodSlotIds.h"
#include "util/NonTranslationStr.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>

namespace context {

namespace colorparameters_detail {

using namespace parameterfields;
using util::NonTranslationStr;

using FixedText = QString (*)();
struct FixedChoice
{
    int code;
    FixedText text;
};

const FixedChoice kIlluminants[] = {{0, &NonTranslationStr::getEIlluminant_AStr},
                                    {1, &NonTranslationStr::getEIlluminant_D65Str},
                                    {2, &NonTranslationStr::getEIlluminant_CStr}};
const FixedChoice kObservers[] = {{0, &NonTranslationStr::getEObserver_2Str},
                                  {1, &NonTranslationStr::getEObserver_10Str}};
const FixedChoice kWeightClasses[] = {{0, &NonTranslationStr::getSampleSizeType_5g},
                                      {1, &NonTranslationStr::getSampleSizeType_10g},
                                      {2, &NonTranslationStr::getSampleSizeType_20g}};

template <size_t N> QString fixedTextOf(const FixedChoice (&choices)[N], int code)
{
    for (const FixedChoice& choice : choices)
        if (choice.code == code)
            return choice.text();
    return QString();
}
template <size_t N> int fixedCodeOf(const FixedChoice (&choices)[N], const QString& text)
{
    for (const FixedChoice& choice : choices)
        if (choice.text() == text)
            return choice.code;
    return -1;
}

// The scan steps: code, text, step in nm.
struct StepChoice
{
    int code;
    const char* text;
    const char* step;
};
// The whole text as a finite number; false otherwise.
bool wholeNumberOf(const QString& text, double& value)
{
    const std::optional<double> read = numberOf(text, QString());
    if (!read)
        return false;
    value = *read;
    return true;
}

// The leading number of a row text ("+30" gives 30, "1.000 g" 1); false
// without one.
bool leadingNumberOf(const QString& text, double& value)
{
    const std::string s = text.trimmed().toStdString();
    char* end = nullptr;
    const double read = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

const StepChoice kSteps[] = {{0, "1 nm", "1.0"}, {1, "5 nm", "5.0"}, {2, "10 nm", "10.0"}};

// One result of a scale: its limit labels, decimals, allowed range and
// default limits.
struct ScaleResult
{
    TextGetter lower;
    TextGetter upper;
    int decimals;
    const char* minimum;
    const char* maximum;
    const char* lowerDefault;
    const char* upperDefault;
};

// Illuminant and observer of a scale.
enum class Lighting
{
    Free,        // the user's
    FixedC2,     // C and 2°, not to be changed
    DefaultC2,   // C and 2° with each new scale
    FixedD65_10, // D65 and 10°, not to be changed
};

struct Scale
{
    bool spectral;
    const char* wavelengths[3]; // fixed wavelengths, null when fewer
    const char* measure;        // the measurement wavelength, or null
    Lighting lighting;
    int results;
    ScaleResult result[ColorParametersContext::kResults];
};

using T = UVTranslator;
#define COLOR_LIMITS(part) &T::getColor_LowerLimit_##part##_Str, &T::getColor_UpperLimit_##part##_Str

// Rows 1 to 30 by EColorScale value; row 0 unused.
const Scale kScales[31] = {
    {},
    /* 1 AV */ {false, {"350.0"}, "350.0", Lighting::Free, 1, {{COLOR_LIMITS(AV), 1, "0", "200", "0.0", "200.0"}}},
    /* 2 ASBC */
    {false,
     {"430.0", "700.0"},
     "430.0",
     Lighting::Free,
     2,
     {{COLOR_LIMITS(SRM), 1, "0", "50", "0.0", "50.0"}, {COLOR_LIMITS(EBC), 1, "0", "300", "0.0", "300.0"}}},
    /* 3 ASTM */ {true, {}, nullptr, Lighting::FixedC2, 1, {{COLOR_LIMITS(ASTM), 1, "0.5", "8", "0.5", "8.0"}}},
    /* 4 chromaticity */
    {true,
     {},
     nullptr,
     Lighting::DefaultC2,
     3,
     {{COLOR_LIMITS(x), 4, "-100", "100", "0.000", "1.000"},
      {COLOR_LIMITS(y), 4, "-100", "100", "0.000", "1.000"},
      {COLOR_LIMITS(z), 4, "-100", "100", "0.000", "1.000"}}},
    /* 5 CIE colour difference */
    {true,
     {},
     nullptr,
     Lighting::DefaultC2,
     5,
     {{COLOR_LIMITS(detaL), 2, "-200", "200", "-200.00", "200.00"},
      {COLOR_LIMITS(detaa), 2, "-200", "200", "-200.00", "200.00"},
      {COLOR_LIMITS(detab), 2, "-200", "200", "-200.00", "200.00"},
      {COLOR_LIMITS(detaCab), 2, "-200", "200", "-200.00", "200.00"},
      {COLOR_LIMITS(detaEab), 2, "0", "200", "0.00", "200.00"}}},
    /* 6 CIELAB */
    {true,
     {},
     nullptr,
     Lighting::DefaultC2,
     4,
     {{COLOR_LIMITS(L), 2, "0", "105", "0.00", "105.00"},
      {COLOR_LIMITS(a), 1, "-180", "180", "-180.0", "180.0"},
      {COLOR_LIMITS(b), 1, "-180", "180", "-180.0", "180.0"},
      {COLOR_LIMITS(Cab), 2, "0", "300", "0.00", "300.00"}}},
    /* 7 CIELUV */
    {true,
     {},
     nullptr,
     Lighting::DefaultC2,
     5,
     {{COLOR_LIMITS(L), 2, "0", "105", "0.00", "105.00"},
      {COLOR_LIMITS(u), 1, "-180", "180", "-180.0", "180.0"},
      {COLOR_LIMITS(v), 1, "-180", "180", "-180.0", "180.0"},
      {COLOR_LIMITS(Cuv), 2, "0", "300", "0.00", "300.00"},
      {COLOR_LIMITS(Suv), 3, "0", "200", "0.000", "200.000"}}},
    /* 8 Color 410 */
    {false, {"410.0"}, "410.0", Lighting::Free, 1, {{COLOR_LIMITS(Color410), 0, "2", "2500", "2", "2500"}}},
    /* 9 Color EN 7887 */
    {false,
     {"436.0", "525.0", "620.0"},
     nullptr,
     Lighting::Free,
     3,
     {{COLOR_LIMITS(Alpha436), 1, "0.1", "250", "0.1", "250.0"},
      {COLOR_LIMITS(Alpha525), 1, "0.1", "250", "0.1", "250.0"},
      {COLOR_LIMITS(Alpha620), 1, "0.1", "250", "0.1", "250.0"}}},
    /* 10 EBC */ {false, {"430.0"}, "430.0", Lighting::Free, 1, {{COLOR_LIMITS(EBC), 1, "0", "300", "0.0", "300.0"}}},
    /* 11 Gardner */
    {true, {}, nullptr, Lighting::FixedC2, 1, {{COLOR_LIMITS(Gardner), 1, "0", "18", "0.0", "18.0"}}},
    /* 12 Glories */
    {false,
     {"420.0", "520.0", "620.0"},
     nullptr,
     Lighting::Free,
     2,
     {{COLOR_LIMITS(I), 3, "0", "10", "0.000", "10.000"}, {COLOR_LIMITS(T), 2, "0", "2.5", "0.00", "2.50"}}},
    /* 13 Hazen */ {true, {}, nullptr, Lighting::FixedC2, 1, {{COLOR_LIMITS(APHA), 0, "0", "500", "0", "500"}}},
    /* 14 Hess-Ives */
    {false,
     {"464.0", "530.0", "638.0"},
     nullptr,
     Lighting::Free,
     1,
     {{COLOR_LIMITS(HI), 1, "0", "400", "0.0", "400.0"}}},
    /* 15 iodine */ {false, {"445.0"}, "445.0", Lighting::Free, 1, {{COLOR_LIMITS(ICN), 0, "0", "55", "0", "55"}}},
    /* 16 OIV wine */
    {true,
     {},
     nullptr,
     Lighting::FixedD65_10,
     5,
     {{COLOR_LIMITS(L10), 2, "0", "105", "0.00", "105.00"},
      {COLOR_LIMITS(a10), 2, "-180", "180", "-180.00", "180.00"},
      {COLOR_LIMITS(b10), 2, "-180", "180", "-180.00", "180.00"},
      {COLOR_LIMITS(Cab10), 2, "0", "300", "0.00", "300.00"},
      {COLOR_LIMITS(Hab10), 2, "0", "360", "0.00", "360.00"}}},
    /* 17 SAC µ(254) corr. */
    {false,
     {"254.0", "550.0"},
     "254.0",
     Lighting::Free,
     1,
     {{COLOR_LIMITS(SACMuon254Corr), 1, "0.1", "250", "0.1", "250.0"}}},
    /* 18 SAC µ(254) */
    {false, {"254.0"}, "254.0", Lighting::Free, 1, {{COLOR_LIMITS(SACMuon254), 1, "0.1", "250", "0.1", "250.0"}}},
    /* 19 SAC α(254) */
    {false, {"254.0"}, "254.0", Lighting::Free, 1, {{COLOR_LIMITS(SACAlpha254), 1, "0.1", "250", "0.1", "250.0"}}},
    /* 20 SAC α(436) */
    {false, {"436.0"}, "436.0", Lighting::Free, 1, {{COLOR_LIMITS(SACAlpha436), 1, "0.1", "250", "0.1", "250.0"}}},
    /* 21 Saybolt: a descending range */
    {true, {}, nullptr, Lighting::FixedC2, 1, {{COLOR_LIMITS(Saybolt), 0, "30", "-16", "30", "-16"}}},
    /* 22 sugar GS1-7 */
    {false, {"420.0"}, "420.0", Lighting::Free, 1, {{COLOR_LIMITS(Sugar), 0, "0", "50000", "0", "50000"}}},
    /* 23 sugar GS2-10 */
    {false, {"420.0"}, "420.0", Lighting::Free, 1, {{COLOR_LIMITS(Sugar), 0, "0", "50", "0", "50"}}},
    /* 24 sugar GS2-9 */
    {false, {"420.0"}, "420.0", Lighting::Free, 1, {{COLOR_LIMITS(Sugar), 0, "0", "600", "0", "600"}}},
    /* 25 sugar GS9-8 */
    {false, {"420.0"}, "420.0", Lighting::Free, 1, {{COLOR_LIMITS(Sugar), 0, "0", "20000", "0", "20000"}}},
    /* 26 tristimulus */
    {true,
     {},
     nullptr,
     Lighting::DefaultC2,
     3,
     {{COLOR_LIMITS(X), 3, "-100", "999", "0.000", "100.000"},
      {COLOR_LIMITS(Y), 3, "-100", "999", "0.000", "100.000"},
      {COLOR_LIMITS(Z), 3, "-100", "999", "0.000", "100.000"}}},
    /* 27 Tx, Ty, Tz */
    {true,
     {},
     nullptr,
     Lighting::FixedC2,
     3,
     {{COLOR_LIMITS(Tx), 1, "0", "150", "0.0", "150.0"},
      {COLOR_LIMITS(Ty), 1, "0", "150", "0.0", "150.0"},
      {COLOR_LIMITS(Tz), 1, "0", "150", "0.0", "150.0"}}},
    /* 28 UV 254 */
    {false, {"254.0"}, "254.0", Lighting::Free, 1, {{COLOR_LIMITS(UV254), 3, "0", "3", "0.000", "3.000"}}},
    /* 29 UV organic constituents */
    {false, {"254.0"}, "254.0", Lighting::Free, 1, {{COLOR_LIMITS(OrgConst), 3, "0", "1", "0.000", "1.000"}}},
    /* 30 yellowness */ {true, {}, nullptr, Lighting::DefaultC2, 1, {{COLOR_LIMITS(YI), 1, "0", "100", "0.0", "100.0"}}},
};
#undef COLOR_LIMITS

const Scale* scaleOf(int scale)
{
    return scale >= 1 && scale <= 30 ? &kScales[scale] : nullptr;
}

constexpr int kSaybolt = 21;
constexpr int kOivWine = 16;
constexpr int kColor410 = 8;
constexpr int kAnisidine = 1;
constexpr int kSugarWeightClasses = 25;

decfloat roundedTo(const decfloat& value, int decimals)
{
    return rescaled(value, -decimals);
}

// A number with at most 6 significant digits and no trailing zeros.
QString shortNumber(const decfloat& value)
{
    return QString::number(value.toDouble(), 'g', 6);
}

// The wavelength rows: their values keep to the instrument's step.
bool colourWavelengthRow(const QString& label)
{
    const UVTranslator& tr = UVTranslator::current();
    return label == tr.getMinWavelengthStr() || label == tr.getMaxWavelengthStr();
}

} // namespace colorparameters_detail

using namespace colorparameters_detail;

ColorParametersContext::ColorParametersContext(hmi::ContextManager* contextManager, int slotIndex)
    : ColorParametersContext(contextManager, util::methodSlotId(4, slotIndex).toStdString())
{
}

ColorParametersContext::ColorParametersContext(hmi::ContextManager* contextManager, const std::string& methodId)
    : MethodParameterContext(QString::fromLatin1(kPage), contextManager, 4, methodId)
{
    for (auto& range : m_resultLimitRanges)
        range = {decfloat(0), decfloat(0)};
    initFromMethod();
}

ColorParametersContext::~ColorParametersContext() = default;

void ColorParametersContext::takeSteps(const method::MFNode& root)
{
    take(m_colorHandle, root);
    take(m_wavePathHandle, root);
    take(m_photometricHandle, root);
    take(m_scanHandle, root);
    take(m_calculationHandle, root);
}

void ColorParametersContext::commitSteps()
{
    m_colorHandle.commit();
    m_photometricHandle.commit();
    m_scanHandle.commit();
    m_wavePathHandle.commit();
    m_calculationHandle.commit();
}

void ColorParametersContext::addMeasuringStep(int scaleValue)
{
    if (!m_methodSession.isActive() || !m_colorHandle.getStep())
        return;
    method::MFNode& root = *m_methodSession.getMethod().getRoot();
    const auto indexOf = [&root](const std::shared_ptr<method::MFNode>& step) {
        for (std::uint32_t i = 0; i < root.getChildCount(); ++i)
            if (root.getChild(i) == step)
                return static_cast<std::int64_t>(i);
        return std::int64_t{-1};
    };
    // Next to the other measuring step, else after the colour step.
    const auto add = [&](auto& handle, const auto& other, bool before) {
        using Step = std::decay_t<decltype(*handle.getCopy())>;
        if (handle.getStep())
            return;
        auto step = std::make_shared<Step>();
        std::int64_t at = indexOf(other.getStep());
        at = at >= 0 ? at + (before ? 0 : 1) : indexOf(m_colorHandle.getStep()) + 1;
        if (at > 0 && root.insertChild(step, static_cast<std::uint32_t>(at)))
            handle.assign(step);
    };
    switch (MethodHelper::getMeasurementTypeOfColorScale(scaleValue)) {
    case eMeasurementType_Scan:
        add(m_scanHandle, m_photometricHandle, false);
        break;
    case eMeasurementType_Photo:
        add(m_photometricHandle, m_scanHandle, true);
        break;
    default:
        break;
    }
}

void ColorParametersContext::initFromMethod()
{
    loadSteps();
    if (m_methodSession.isActive() && m_colorHandle.getCopy()) {
        addMeasuringStep(scale());
        initColorScaleParameters(scale());
        if (!m_colorHandle.getCopy()->getRecord().m_result_limits)
            resetColorScaleLimits(scale());
    }
    const UVTranslator& tr = UVTranslator::current();
    m_keyboardSetters = {
        {tr.getMethodNameStr(), &ColorParametersContext::setMethodNameValue},
        {tr.getIDStr(), &ColorParametersContext::setIdNameValue},
        {tr.getMethodBarcodeStr(), &ColorParametersContext::setMethodBarcodeValue},
        {tr.getSampleWeightStr(), &ColorParametersContext::setSampleWeightValue},
        {tr.getReferencePathStr(), &ColorParametersContext::setColorReferencePathValue},
        {tr.getDilutionfStr(), &ColorParametersContext::setColorDilutionfactorValue},
        {tr.getAStr(), &ColorParametersContext::setColoraValue},
        {tr.getRDSStr(), &ColorParametersContext::setColorRdsValue},
        {tr.getMinWavelengthStr(), &ColorParametersContext::setColorMinWavelengthValue},
        {tr.getMaxWavelengthStr(), &ColorParametersContext::setColorMaxWavelengthValue},
    };
    m_blankRestart = false;
    clearRun();
}

void ColorParametersContext::storeNumber(decfloat* field, const QString& text, int decimals, Signal changed)
{
    double number = 0.0;
    if (field == nullptr || !wholeNumberOf(text, number))
        return;
    const decfloat entered(number);
    if (entered == *field)
        return;
    *field = decimals >= 0 ? roundedTo(entered, decimals) : entered;
    stamp();
    Q_EMIT(this->*changed)();
}

int ColorParametersContext::scale() const
{
    return m_colorHandle.getCopy() ? static_cast<int>(m_colorHandle.getCopy()->getRecord().m_colorScale) : 0;
}

int ColorParametersContext::resultCount() const
{
    const Scale* row = scaleOf(scale());
    return row != nullptr ? row->results : 0;
}

// Method table ---------------------------------------------------------------------

QString ColorParametersContext::exportToUsbValue() const
{
    return choiceText(kPrintout, fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB));
}

void ColorParametersContext::setExportToUsbValue(const QString& value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB), codeOf(kPrintout, value),
              &ColorParametersContext::exportToUsbValueChanged);
}

QString ColorParametersContext::sampleWeightValue() const
{
    return m_sampleHandle.getCopy()
               ? QString::fromStdString(roundedTo(m_sampleHandle.getCopy()->getRecord().m_sampleSize, 3).toString()) +
                     QStringLiteral(" g")
               : QString();
}

void ColorParametersContext::setSampleWeightValue(const QString& value)
{
    storeNumber(fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleSize), value, 3,
                &ColorParametersContext::sampleWeightValueChanged);
}

QString ColorParametersContext::sampleWeightListValue() const
{
    const auto* field = fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleSizeType);
    if (field == nullptr)
        return QString();
    const QString text = fixedTextOf(kWeightClasses, static_cast<int>(*field));
    return text.isEmpty() ? fixedTextOf(kWeightClasses, 0) : text;
}

void ColorParametersContext::setSampleWeightListValue(const QString& value)
{
    storeCode(fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleSizeType), fixedCodeOf(kWeightClasses, value),
              &ColorParametersContext::sampleWeightListValueChanged);
}

// Colour table ---------------------------------------------------------------------

QString ColorParametersContext::colorScaleValue()
{
    const int current = scale();
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (scaleOf(current) == nullptr || converter == nullptr)
        return QString();
    setColorScaleLimitNames(current);
    return converter->getEColorScaleStr(current);
}

void ColorParametersContext::setColorScaleValue(const QString& value)
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    if (!m_colorHandle.getCopy() || converter == nullptr)
        return;
    int chosen = -1;
    for (int candidate = 1; candidate <= 30 && chosen < 0; ++candidate)
        if (converter->getEColorScaleStr(candidate) == value)
            chosen = candidate;
    if (chosen < 0 || chosen == scale())
        return;
    setCode(m_colorHandle.getCopy()->getRecord().m_colorScale, chosen);
    stamp();
    Q_EMIT colorScaleValueChanged();
    addMeasuringStep(chosen);
    applyColorScaleDefaults(chosen);
    resetColorScaleLimits(chosen);
    setColorResultLimitationValue(UVTranslator::current().getBoolNoStr());
}

QString ColorParametersContext::colorIlluminantValue() const
{
    const auto* field = fieldOf(m_colorHandle, &MFColorRecord::m_illuminant);
    return field != nullptr ? fixedTextOf(kIlluminants, static_cast<int>(*field)) : QString();
}

void ColorParametersContext::setColorIlluminantValue(const QString& value)
{
    storeCode(fieldOf(m_colorHandle, &MFColorRecord::m_illuminant), fixedCodeOf(kIlluminants, value),
              &ColorParametersContext::colorIlluminantValueChanged);
}

QString ColorParametersContext::colorObserverValue() const
{
    const auto* field = fieldOf(m_colorHandle, &MFColorRecord::m_observer);
    return field != nullptr ? fixedTextOf(kObservers, static_cast<int>(*field)) : QString();
}

void ColorParametersContext::setColorObserverValue(const QString& value)
{
    storeCode(fieldOf(m_colorHandle, &MFColorRecord::m_observer), fixedCodeOf(kObservers, value),
              &ColorParametersContext::colorObserverValueChanged);
}

QString ColorParametersContext::colorReferencePathValue() const
{
    const auto* field = fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_referencePathLength);
    return field != nullptr ? shortNumber(*field) : QString();
}

void ColorParametersContext::setColorReferencePathValue(const QString& value)
{
    storeNumber(fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_referencePathLength), value, -1,
                &ColorParametersContext::colorReferencePathValueChanged);
}

QString ColorParametersContext::colorStepValue() const
{
    const auto* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_colorStep);
    if (field == nullptr)
        return QString();
    for (const StepChoice& step : kSteps)
        if (step.code == static_cast<int>(*field))
            return QString::fromUtf8(step.text);
    return QString::fromUtf8(kSteps[1].text);
}

void ColorParametersContext::setColorStepValue(const QString& value)
{
    auto* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_colorStep);
    const StepChoice* chosen = nullptr;
    for (const StepChoice& step : kSteps)
        if (value == QString::fromUtf8(step.text))
            chosen = &step;
    if (field == nullptr || chosen == nullptr || static_cast<int>(*field) == chosen->code)
        return;
    setCode(*field, chosen->code);
    m_wavePathHandle.getCopy()->getRecord().m_step = decfloat(chosen->step);
    stamp();
    Q_EMIT colorStepValueChanged();
}

QString ColorParametersContext::colorWavelengthRangeValue() const
{
    if (!m_wavePathHandle.getCopy())
        return QString();
    const MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    return QString::fromStdString(roundedTo(wave.m_minWavelength, 1).toString()) + QStringLiteral(" - ") +
           QString::fromStdString(roundedTo(wave.m_maxWavelength, 1).toString()) + QStringLiteral(" nm");
}

void ColorParametersContext::setColorWavelengthRangeValue(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(' '));
    double minimum = 0.0;
    double maximum = 0.0;
    if (!m_wavePathHandle.getCopy() || parts.size() < 3 || !wholeNumberOf(parts.at(0), minimum) ||
        !wholeNumberOf(parts.at(2), maximum))
        return;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    wave.m_minWavelength = roundedTo(decfloat(minimum), 1);
    wave.m_maxWavelength = roundedTo(decfloat(maximum), 1);
    stamp();
    Q_EMIT colorWavelengthRangeValueChanged();
}

QString ColorParametersContext::colorMinWavelengthValue() const
{
    const auto* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_minWavelength);
    return field != nullptr ? shortNumber(*field) + QStringLiteral(" nm") : QString();
}

void ColorParametersContext::setColorMinWavelengthValue(const QString& value)
{
    storeNumber(fieldOf(m_wavePathHandle, &MFWavePathRecord::m_minWavelength), value, 1,
                &ColorParametersContext::colorMinWavelengthValueChanged);
}

QString ColorParametersContext::colorMaxWavelengthValue() const
{
    const auto* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_maxWavelength);
    return field != nullptr ? shortNumber(*field) + QStringLiteral(" nm") : QString();
}

void ColorParametersContext::setColorMaxWavelengthValue(const QString& value)
{
    storeNumber(fieldOf(m_wavePathHandle, &MFWavePathRecord::m_maxWavelength), value, 1,
                &ColorParametersContext::colorMaxWavelengthValueChanged);
}

QString ColorParametersContext::colorDilutionfactorValue() const
{
    const auto* field = fieldOf(m_colorHandle, &MFColorRecord::m_dilutionfactor);
    return field != nullptr ? QString::fromStdString(field->toString()) : QString();
}

void ColorParametersContext::setColorDilutionfactorValue(const QString& value)
{
    storeNumber(fieldOf(m_colorHandle, &MFColorRecord::m_dilutionfactor), value, 3,
                &ColorParametersContext::colorDilutionfactorValueChanged);
}

QString ColorParametersContext::coloraValue() const
{
    const auto* field = fieldOf(m_colorHandle, &MFColorRecord::m_a);
    return field != nullptr ? QString::fromStdString(roundedTo(*field, 8).toString()) : QString();
}

void ColorParametersContext::setColoraValue(const QString& value)
{
    decfloat* field = fieldOf(m_colorHandle, &MFColorRecord::m_a);
    double number = 0.0;
    // Read as a decimal text, not through a double, once it is a number.
    if (field == nullptr || !wholeNumberOf(value, number) || value.trimmed().toStdString() == field->toString())
        return;
    *field = roundedTo(decfloat(value.trimmed().toStdString()), 8);
    stamp();
    Q_EMIT coloraValueChanged();
}

QString ColorParametersContext::colorUnitValue() const
{
    return m_colorHandle.getCopy() ? QString::fromStdString(m_colorHandle.getCopy()->getRecord().m_result_unit)
                                   : QString();
}

void ColorParametersContext::setColorUnitValue(const QString& value)
{
    if (m_colorHandle.getCopy())
        store(m_colorHandle.getCopy()->getRecord().m_result_unit, value.toStdString(),
              &ColorParametersContext::colorUnitValueChanged);
}

QString ColorParametersContext::colorRdsValue() const
{
    const auto* field = fieldOf(m_colorHandle, &MFColorRecord::m_rds);
    return field != nullptr ? QString::fromStdString(roundedTo(*field, 3).toString()) : QString();
}

void ColorParametersContext::setColorRdsValue(const QString& value)
{
    storeNumber(fieldOf(m_colorHandle, &MFColorRecord::m_rds), value, 3, &ColorParametersContext::colorRdsValueChanged);
}

QString ColorParametersContext::colorNormalizationValue() const
{
    return m_colorHandle.getCopy() ? textOf(kYesNo, m_colorHandle.getCopy()->getRecord().m_normalization ? 1 : 0)
                                   : QString();
}

void ColorParametersContext::setColorNormalizationValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (!m_colorHandle.getCopy() || code < 0)
        return;
    m_colorHandle.getCopy()->getRecord().m_normalization = code == 1;
    stamp();
    Q_EMIT colorNormalizationValueChanged();
}

QString ColorParametersContext::colorResultLimitationValue() const
{
    return m_colorHandle.getCopy() ? textOf(kYesNo, m_colorHandle.getCopy()->getRecord().m_result_limits ? 1 : 0)
                                   : QString();
}

void ColorParametersContext::setColorResultLimitationValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (!m_colorHandle.getCopy() || code < 0)
        return;
    bool& limits = m_colorHandle.getCopy()->getRecord().m_result_limits;
    if (limits != (code == 1)) {
        limits = code == 1;
        stamp();
    }
    Q_EMIT colorResultLimitationValueChanged();
}

// Result limits ---------------------------------------------------------------------

bool ColorParametersContext::resultFields(int result, ResultFields& fields) const
{
    if (!m_colorHandle.getCopy() || result < 1 || result > kResults)
        return false;
    MFColorRecord& r = m_colorHandle.getCopy()->getRecord();
    const ResultFields all[kResults] = {
        {&r.m_result_1_decimal, &r.m_result_1_lowerlimit_name, &r.m_result_1_upperlimit_name, &r.m_result_1_lowerlimit,
         &r.m_result_1_upperlimit},
        {&r.m_result_2_decimal, &r.m_result_2_lowerlimit_name, &r.m_result_2_upperlimit_name, &r.m_result_2_lowerlimit,
         &r.m_result_2_upperlimit},
        {&r.m_result_3_decimal, &r.m_result_3_lowerlimit_name, &r.m_result_3_upperlimit_name, &r.m_result_3_lowerlimit,
         &r.m_result_3_upperlimit},
        {&r.m_result_4_decimal, &r.m_result_4_lowerlimit_name, &r.m_result_4_upperlimit_name, &r.m_result_4_lowerlimit,
         &r.m_result_4_upperlimit},
        {&r.m_result_5_decimal, &r.m_result_5_lowerlimit_name, &r.m_result_5_upperlimit_name, &r.m_result_5_lowerlimit,
         &r.m_result_5_upperlimit},
    };
    fields = all[result - 1];
    return true;
}

QString ColorParametersContext::limitName(int result, bool upper) const
{
    ResultFields fields{};
    if (!resultFields(result, fields))
        return QString();
    return QString::fromStdString(upper ? *fields.upperName : *fields.lowerName);
}

QString ColorParametersContext::limitText(int result, bool upper) const
{
    ResultFields fields{};
    if (!resultFields(result, fields))
        return QString();
    decfloat value = upper ? *fields.upper : *fields.lower;
    if (scale() == kOivWine)
        value = roundedTo(value, 2);
    QString text = QString::fromStdString(value.toString());
    if (scale() == kSaybolt && result == 1 && decfloat(0) < value)
        text.prepend(QLatin1Char('+'));
    return text;
}

void ColorParametersContext::setLimit(int result, bool upper, const QString& text)
{
    ResultFields fields{};
    double number = 0.0;
    if (!resultFields(result, fields) || !leadingNumberOf(text, number))
        return;
    (upper ? *fields.upper : *fields.lower) = roundedTo(decfloat(number), static_cast<int>(*fields.decimals));
    stamp();
    switch (result * 2 + (upper ? 1 : 0)) {
    case 2:
        Q_EMIT result1LowLimitValueChanged();
        break;
    case 3:
        Q_EMIT result1HighLimitValueChanged();
        break;
    case 4:
        Q_EMIT result2LowLimitValueChanged();
        break;
    case 5:
        Q_EMIT result2HighLimitValueChanged();
        break;
    case 6:
        Q_EMIT result3LowLimitValueChanged();
        break;
    case 7:
        Q_EMIT result3HighLimitValueChanged();
        break;
    case 8:
        Q_EMIT result4LowLimitValueChanged();
        break;
    case 9:
        Q_EMIT result4HighLimitValueChanged();
        break;
    case 10:
        Q_EMIT result5LowLimitValueChanged();
        break;
    default:
        Q_EMIT result5HighLimitValueChanged();
        break;
    }
}

bool ColorParametersContext::limitRow(const QString& label, int& result, bool& upper) const
{
    for (int k = 1; k <= kResults; ++k)
        for (const bool isUpper : {false, true})
            if (label == limitName(k, isUpper) && !label.isEmpty()) {
                result = k;
                upper = isUpper;
                return true;
            }
    return false;
}

// Scale tables ----------------------------------------------------------------------

void ColorParametersContext::initColorScaleParameters(int scaleValue)
{
    const Scale* row = scaleOf(scaleValue);
    if (row == nullptr)
        return;
    if (row->spectral) {
        if (m_scanHandle.getCopy())
            m_scanHandle.getCopy()->getRecord().m_scanSpeed = eScanSpeed_Medium;
    } else if (m_wavePathHandle.getCopy()) {
        MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
        decfloat* fields[] = {&wave.m_wavelength1, &wave.m_wavelength2, &wave.m_wavelength3};
        std::int16_t count = 0;
        for (int i = 0; i < 3 && row->wavelengths[i] != nullptr; ++i, ++count)
            *fields[i] = decfloat(row->wavelengths[i]);
        if (row->measure != nullptr)
            wave.m_lamdaMeasure = decfloat(row->measure);
        wave.m_wavelengthNum = count;
    }
    if (row->lighting == Lighting::FixedC2) {
        setColorIlluminantValue(NonTranslationStr::getEIlluminant_CStr());
        setColorObserverValue(NonTranslationStr::getEObserver_2Str());
    } else if (row->lighting == Lighting::FixedD65_10) {
        setColorIlluminantValue(NonTranslationStr::getEIlluminant_D65Str());
        setColorObserverValue(NonTranslationStr::getEObserver_10Str());
    }
    for (int k = 1; k <= row->results; ++k) {
        const ScaleResult& result = row->result[k - 1];
        ResultFields fields{};
        if (resultFields(k, fields))
            setCode(*fields.decimals, result.decimals);
        m_resultLimitRanges[static_cast<size_t>(k - 1)] = {decfloat(result.minimum), decfloat(result.maximum)};
    }
}

void ColorParametersContext::applyColorScaleDefaults(int scaleValue)
{
    const Scale* row = scaleOf(scaleValue);
    if (row == nullptr)
        return;
    initColorScaleParameters(scaleValue);
    if (row->spectral) {
        setColorStepValue(QStringLiteral("5 nm"));
        setColorNormalizationValue(UVTranslator::current().getBoolYesStr());
        setColorWavelengthRangeValue(NonTranslationStr::getColorWavelengthRange_1Str());
    }
    if (row->lighting == Lighting::DefaultC2) {
        setColorIlluminantValue(NonTranslationStr::getEIlluminant_CStr());
        setColorObserverValue(NonTranslationStr::getEObserver_2Str());
    }
    switch (scaleValue) {
    case 1:
        setSampleWeightValue(QStringLiteral("0.001"));
        break;
    case 2:
    case 10:
    case 28:
    case 29:
        setColorDilutionfactorValue(QStringLiteral("1.000"));
        break;
    case kColor410:
        setColorUnitValue(QStringLiteral("mg l⁻¹ Pt"));
        setColoraValue(QStringLiteral("0.00005400"));
        break;
    case 22:
    case 23:
    case 24:
        setColorRdsValue(QStringLiteral("30.000"));
        break;
    default:
        break;
    }
}

void ColorParametersContext::resetColorScaleLimits(int scaleValue)
{
    if (const Scale* row = scaleOf(scaleValue)) {
        for (int k = 1; k <= row->results; ++k) {
            const ScaleResult& result = row->result[k - 1];
            setLimit(k, false, QString::fromLatin1(result.lowerDefault));
            setLimit(k, true, QString::fromLatin1(result.upperDefault));
        }
        setColorScaleLimitNames(scaleValue);
    }
    Q_EMIT result1HighLimitNameChanged();
    Q_EMIT result2HighLimitNameChanged();
    Q_EMIT result3HighLimitNameChanged();
    Q_EMIT result4HighLimitNameChanged();
    Q_EMIT result5HighLimitNameChanged();
    Q_EMIT result1LowLimitNameChanged();
    Q_EMIT result2LowLimitNameChanged();
    Q_EMIT result3LowLimitNameChanged();
    Q_EMIT result4LowLimitNameChanged();
    Q_EMIT result5LowLimitNameChanged();
}

void ColorParametersContext::setColorScaleLimitNames(int scaleValue)
{
    const Scale* row = scaleOf(scaleValue);
    if (row == nullptr)
        return;
    const UVTranslator& tr = UVTranslator::current();
    for (int k = 1; k <= row->results; ++k) {
        ResultFields fields{};
        if (!resultFields(k, fields))
            return;
        *fields.lowerName = (tr.*row->result[k - 1].lower)().toStdString();
        *fields.upperName = (tr.*row->result[k - 1].upper)().toStdString();
    }
}

bool ColorParametersContext::startBtnEnabled()
{
    if (!m_wavePathHandle.getCopy())
        return false;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    const int code = static_cast<int>(wave.m_colorStep);
    wave.m_step = decfloat(code == 2 ? "10.0" : code == 1 ? "5.0" : "1.0");
    return ContextHelper::isRangeMultipleOfStep(wave.m_minWavelength, wave.m_maxWavelength, wave.m_step);
}

bool ColorParametersContext::isKUVInstrument() const
{
    return g_InstrumentType.type() == 2;
}

// Keyboards --------------------------------------------------------------------------

void ColorParametersContext::showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue)
{
    const UVTranslator& tr = UVTranslator::current();
    m_barcodeInputAllowed = false;
    m_keyboardButtonName = buttonName;
    if (!m_colorHandle.getCopy() || !m_wavePathHandle.getCopy())
        return;
    model::BrelantisKeyboardModel* keyboard = nullptr;
    bool reversed = false;
    if (buttonName == tr.getMethodNameStr() || buttonName == tr.getIDStr() || buttonName == tr.getMethodBarcodeStr()) {
        if (model::BrelantisKeyboardModel* previous = currentKeyboard())
            previous->deleteLater();
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 20);
        m_barcodeInputAllowed = buttonName == tr.getIDStr();
        connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
                &ColorParametersContext::keyboardResponse);
        keyboard->showTextKeyboard(false, false, false);
        return;
    }
    const MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    struct Row
    {
        QString label;
        decfloat minimum;
        decfloat maximum;
        int decimals;
        QString unit;
        // The value the row stands for: offered when the row's text begins
        // with no number.
        const decfloat* stored;
    };
    const QString nm = QStringLiteral("nm");
    const Row rows[] = {
        {tr.getMinWavelengthStr(), decfloat(360), roundedTo(wave.m_maxWavelength, 0), 0, nm, &wave.m_minWavelength},
        {tr.getMaxWavelengthStr(), roundedTo(wave.m_minWavelength, 0), decfloat(830), 0, nm, &wave.m_maxWavelength},
        {tr.getReferencePathStr(), decfloat("0.01"), decfloat("5.0"), 2, QString(),
         fieldOf(m_opticalPathHandle, &MFOpticalPathRecord::m_referencePathLength)},
        {tr.getSampleWeightStr(), decfloat("0.001"), decfloat("9.0"), 3, QStringLiteral("g"),
         fieldOf(m_sampleHandle, &MFSampleRecord::m_sampleSize)},
        {tr.getDilutionfStr(), decfloat("1.0"), decfloat("100.0"), 3, QString(),
         fieldOf(m_colorHandle, &MFColorRecord::m_dilutionfactor)},
        {tr.getAStr(), decfloat(0), decfloat(1), 8, QString(), fieldOf(m_colorHandle, &MFColorRecord::m_a)},
        {tr.getRDSStr(), decfloat("0.0"), decfloat("100.0"), 3, QString(),
         fieldOf(m_colorHandle, &MFColorRecord::m_rds)},
    };
    const Row* chosen = nullptr;
    for (const Row& row : rows)
        if (chosen == nullptr && buttonName == row.label)
            chosen = &row;
    Row limitRowBounds;
    int result = 0;
    bool upper = false;
    if (chosen == nullptr && limitRow(buttonName, result, upper)) {
        ResultFields fields{};
        resultFields(result, fields);
        const int decimals = static_cast<int>(*fields.decimals);
        auto& range = m_resultLimitRanges[static_cast<size_t>(result - 1)];
        // The bound taken from the range is kept rounded in the range itself.
        if (upper)
            range.second = roundedTo(range.second, decimals);
        else
            range.first = roundedTo(range.first, decimals);
        limitRowBounds = {buttonName,
                          upper ? *fields.lower : range.first,
                          upper ? range.second : *fields.upper,
                          decimals,
                          QString(),
                          upper ? fields.upper : fields.lower};
        reversed = scale() == kSaybolt && result == 1;
        if (reversed && limitRowBounds.maximum < limitRowBounds.minimum)
            std::swap(limitRowBounds.minimum, limitRowBounds.maximum);
        chosen = &limitRowBounds;
    }
    if (chosen == nullptr)
        return;
    double offered = 0.0;
    if (chosen->label == tr.getAStr()) {
        if (wholeNumberOf(buttonValue, offered))
            m_keyboardNumber = roundedTo(decfloat(buttonValue.trimmed().toStdString()), 8);
        else
            m_keyboardNumber = roundedTo(*chosen->stored, 8);
    } else if (leadingNumberOf(buttonValue, offered)) {
        m_keyboardNumber = roundedTo(decfloat(offered), chosen->decimals);
    } else {
        // No number to offer in the row: the stored value.
        m_keyboardNumber = roundedTo(chosen->stored != nullptr ? *chosen->stored : chosen->minimum, chosen->decimals);
    }
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    keyboard = createNumericKeyboard(buttonName, &m_keyboardNumber, chosen->minimum, chosen->maximum,
                                     chosen->decimals, true, chosen->unit);
    if (colourWavelengthRow(buttonName))
        keyboard->setStep(ContextHelper::wavelengthStep());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &ColorParametersContext::keyboardResponse);
    if (reversed) {
        keyboard->setSignedLimits(true);
        keyboard->showTextKeyboard(false, true, false);
    } else {
        keyboard->showNumericKeyboard();
    }
}

void ColorParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const UVTranslator& tr = UVTranslator::current();
    if (m_keyboardButtonName == tr.getMethodBarcodeStr()) {
        const QString text = result.value;
        const QString label = m_keyboardButtonName;
        checkMethodBarcode(
            text, [this] { return methodBarcodeValue(); },
            [this, label](const QString& accepted) { acceptKeyboardText(label, accepted); },
            [this, label](const QString& refused) { showStringKeyboardInteraction(label, refused); });
        return;
    }
    acceptKeyboardText(m_keyboardButtonName, result.value);
}

void ColorParametersContext::acceptKeyboardText(const QString& label, const QString& text)
{
    QString value = text;
    if (colourWavelengthRow(label))
        value = ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep());
    const auto setter = m_keyboardSetters.constFind(label);
    if (setter != m_keyboardSetters.constEnd() && *setter != nullptr)
        (this->*(*setter))(value);
    int result = 0;
    bool upper = false;
    if (limitRow(label, result, upper))
        setLimit(result, upper, value);
}

// Start ------------------------------------------------------------------------------

void ColorParametersContext::startButtonEvent()
{
    setup::ScreenSaver::instance()->stop();
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr)) {
        setIsWaittingShow(false);
        return;
    }
    if (!hasMethod()) {
        setIsWaittingShow(false);
        const UVTranslator& tr = UVTranslator::current();
        showPopup(1, 5, tr.get1126NoMethodAvailablePopTitleStr(), tr.get1127NoMethodAvailableContentStr());
        return;
    }
    const int current = scale();
    if (m_photometricHandle.getCopy())
        setCode(m_photometricHandle.getCopy()->getRecord().m_unit, ContextHelper::getColorScaleUnit(current));
    MFColorRecord& color = m_colorHandle.getCopy()->getRecord();
    if (const ColorStandard* standard = findColorStandard(current)) {
        // The whole unit text: ASBC keeps its SRM and its EBC unit.
        if (current != kColor410)
            color.m_result_unit = standard->units;
        color.m_result_name = standard->name;
        color.m_result_norm = standard->norm;
    }
    if (current == kAnisidine || (current >= 22 && current <= kSugarWeightClasses)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ColorParametersContext::%s(%d) enable all clicks.",
                 "startButtonEvent", __LINE__);
        g_AllClicksDisabled = 0;
        setIsWaittingShow(false);
        askStartValue(current);
        return;
    }
    startMeasurement();
}

void ColorParametersContext::askStartValue(int scaleValue)
{
    const UVTranslator& tr = UVTranslator::current();
    if (scaleValue == kSugarWeightClasses) {
        auto popup = std::make_unique<model::OkCancelPopupInteractionModel>(25, tr.getSampleWeightStr(),
                                                                            tr.getSampleWeightPromptStr());
        popup->setSampleFactor1Text(NonTranslationStr::getSampleSizeType_5g());
        popup->setSampleFactor2Text(NonTranslationStr::getSampleSizeType_10g());
        popup->setSampleFactor3Text(NonTranslationStr::getSampleSizeType_20g());
        QPointer<ColorParametersContext> self(this);
        connect(popup.get(), &model::OkCancelPopupInteractionModel::interaction_response, this, [self](int answer) {
            if (!self)
                return;
            using M = model::OkCancelPopupInteractionModel;
            const int classes[] = {M::Selection1, M::Selection2, M::Selection3};
            for (int i = 0; i < 3; ++i)
                if (answer == classes[i]) {
                    self->setSampleWeightListValue(fixedTextOf(kWeightClasses, i));
                    self->startMeasurement();
                }
        });
        popups::beep(*this, 1);
        popups::start(*this, std::move(popup));
        return;
    }
    const bool weight = scaleValue == kAnisidine;
    if (!weight && (scaleValue < 22 || scaleValue > 24))
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    m_keyboardNumber = weight ? roundedTo(m_sampleHandle.getCopy() ? m_sampleHandle.getCopy()->getRecord().m_sampleSize
                                                                  : decfloat(0),
                                          3)
                              : roundedTo(m_colorHandle.getCopy()->getRecord().m_rds, 3);
    model::BrelantisKeyboardModel* keyboard =
        weight ? createNumericKeyboard(tr.getSampleWeightStr(), &m_keyboardNumber, decfloat("0.001"), decfloat("9.0"),
                                       3, true, QStringLiteral("g"))
               : createNumericKeyboard(tr.getRDSStr(), &m_keyboardNumber, decfloat("0.0"), decfloat("100.0"), 3,
                                       true, QString());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            [this, weight](model::KeyboardInteractionModel::KeyboardResult& result) {
                if (result.result == model::KeyboardInteractionModel::KeyboardResult_Ok) {
                    if (result.value.isEmpty())
                        return;
                    if (weight)
                        setSampleWeightValueByStartDirect(result.value);
                    else
                        setColorRdsValue(result.value);
                    startMeasurement();
                } else if (result.result == model::KeyboardInteractionModel::KeyboardResult_Cancel) {
                    if (!saveParameters())
                        showStoreRefused();
                    if (g_ApplicationMode == 0 && g_JobActivity == 1)
                        setup::ScreenSaver::instance()->start();
                    Q_EMIT goHome();
                }
            });
    keyboard->showTextKeyboard(true, false, true);
}

void ColorParametersContext::openResultLimits()
{
    if (!m_colorHandle.getCopy() || m_colorHandle.getCopy()->getRecord().m_result_limits)
        return;
    const int count = resultCount();
    for (int k = 1; k <= count; ++k) {
        ResultFields fields{};
        if (!resultFields(k, fields))
            continue;
        *fields.lower = m_resultLimitRanges[static_cast<size_t>(k - 1)].first;
        *fields.upper = m_resultLimitRanges[static_cast<size_t>(k - 1)].second;
    }
}

void ColorParametersContext::startMeasurement()
{
    if (!m_methodSession.isActive())
        return;
    RunStart start = methodRun(4, kCellErrorSub, &MethodHelper::setColorLatestMethodId);
    // The limits of a method without limits are opened to the full ranges
    // before each store of the start.
    start.save = [this] {
        openResultLimits();
        return saveParameters();
    };
    start.forceBlank = m_blankRestart;
    startRun(start);
}

void ColorParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    initFromMethod();
    if (isCuvetteRestart)
        startMeasurement();
    else
        startButtonEvent();
}

void ColorParametersContext::restartBlankButtonEvent()
{
    initFromMethod();
    m_blankRestart = true;
    startMeasurement();
}

void ColorParametersContext::resultBlankCloseButtonEvent()
{
    initFromMethod();
    startMeasurement();
}

} // namespace context
