#include "context/scanquantcolour/ScanParametersContext.h"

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
#include "resource/component/ResourceServiceProxy.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/MethodSlotIds.h"

namespace context {

namespace scanparameters_detail {

using namespace parameterfields;

const Choice kScanSpeed[] = {{5, &UVTranslator::getEScanSpeed_LowStr},
                             {3, &UVTranslator::getEScanSpeed_MediumStr},
                             {1, &UVTranslator::getEScanSpeed_HighStr}};
const Choice kScanUnit[] = {{1, &UVTranslator::getEUnit_absorbanceStr},
                            {2, &UVTranslator::getEUnit_transmittanceStr}};
const Choice kPeakValley[] = {{0, &UVTranslator::getEPeakValleyType_NoStr},
                              {1, &UVTranslator::getEPeakValleyType_PeakStr},
                              {2, &UVTranslator::getEPeakValleyType_ValleyStr},
                              {3, &UVTranslator::getEPeakValleyType_BothStr}};
const Choice kSensitivity[] = {{0, &UVTranslator::getESensitivity_LowStr},
                               {1, &UVTranslator::getESensitivity_HighStr},
                               {2, &UVTranslator::getESensitivity_OwnStr}};

// Threshold and prominence of each sensitivity.
struct Preset
{
    const char* threshold;
    const char* prominence;
};
const Preset kPresets[] = {{"20", "3"}, {"5", "2"}, {"20", "3"}};

// The keyboard's start: the number the row shows, or the stored value.
decfloat startValue(const QString& shown, const decfloat& stored)
{
    const std::optional<double> number = numberOf(shown.section(QLatin1Char(' '), 0, 0), QString());
    return number ? decfloat(*number) : stored;
}

// The wavelength rows: their values keep to the instrument's step.
bool scanWavelengthRow(const QString& label)
{
    const UVTranslator& tr = UVTranslator::current();
    return label == tr.getMinWavelengthStr() || label == tr.getMaxWavelengthStr() ||
           label == tr.getDectMinStr() || label == tr.getDectMaxStr();
}

} // namespace scanparameters_detail

using namespace scanparameters_detail;

ScanParametersContext::ScanParametersContext(hmi::ContextManager* contextManager, int slotIndex)
    : ScanParametersContext(contextManager, util::methodSlotIdMap(2).value(slotIndex).toStdString())
{
}

ScanParametersContext::ScanParametersContext(hmi::ContextManager* contextManager, const std::string& methodId)
    : MethodParameterContext(QString::fromLatin1(kPage), contextManager, 2, methodId)
{
    loadMethodSteps();
}

ScanParametersContext::~ScanParametersContext() = default;

bool ScanParametersContext::hasMethod() const
{
    return m_methodSession.isActive() && m_titleHandle.getCopy() && m_sampleHandle.getCopy() &&
           m_wavePathHandle.getCopy() && m_opticalPathHandle.getCopy() && m_scanHandle.getCopy() &&
           m_peakValleyHandle.getCopy() && m_reportHandle.getCopy() && m_blankHandle.getCopy();
}

void ScanParametersContext::takeSteps(const method::MFNode& root)
{
    take(m_wavePathHandle, root);
    take(m_scanHandle, root);
    take(m_peakValleyHandle, root);
}

void ScanParametersContext::commitSteps()
{
    m_wavePathHandle.commit();
    m_scanHandle.commit();
    m_peakValleyHandle.commit();
}

// Also before every restart: fresh copies of the stored method, and the
// next start is a new one.
void ScanParametersContext::loadMethodSteps()
{
    loadSteps();
    const UVTranslator& tr = UVTranslator::current();
    m_keyboardSetters = {
        {tr.getMethodNameStr(), &ScanParametersContext::setMethodNameValue},
        {tr.getIDStr(), &ScanParametersContext::setIdNameValue},
        {tr.getMethodBarcodeStr(), &ScanParametersContext::setMethodBarcodeValue},
        {tr.getMinWavelengthStr(), &ScanParametersContext::setMinWaveLengthValue},
        {tr.getMaxWavelengthStr(), &ScanParametersContext::setMaxWaveLengthValue},
        {tr.getThresholdStr(), &ScanParametersContext::setThresholdValue},
        {tr.getProminenceStr(), &ScanParametersContext::setProminenceValue},
        {tr.getDectMinStr(), &ScanParametersContext::setDetectMinValue},
        {tr.getDectMaxStr(), &ScanParametersContext::setDetectMaxValue},
    };
    m_restartBlank = false;
    clearRun();
}

bool ScanParametersContext::storeNumber(decfloat* field, const QString& text, const QString& unit, double lowest,
                                        double highest, Signal changed)
{
    const std::optional<double> value = numberOf(text, unit);
    if (field == nullptr || !value || *value < lowest || *value > highest || decfloat(*value) == *field)
        return false;
    *field = oneDecimal(*value);
    stamp();
    Q_EMIT(this->*changed)();
    return true;
}

// Properties ---------------------------------------------------------------------

bool ScanParametersContext::startBtnEnabled() const
{
    if (!m_wavePathHandle.getCopy())
        return false;
    const MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    return ContextHelper::isRangeMultipleOfStep(wave.m_minWavelength, wave.m_maxWavelength, wave.m_step);
}

QString ScanParametersContext::exportToUsbValue() const
{
    return choiceText(kPrintout, fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB));
}

void ScanParametersContext::setExportToUsbValue(const QString& value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB), codeOf(kPrintout, value),
              &ScanParametersContext::exportToUsbValueChanged);
}

QString ScanParametersContext::minWaveLengthValue() const
{
    const decfloat* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_minWavelength);
    return field != nullptr ? wavelengthText(*field) : QString();
}

void ScanParametersContext::setMinWaveLengthValue(const QString& value)
{
    if (storeNumber(fieldOf(m_wavePathHandle, &MFWavePathRecord::m_minWavelength), value, QStringLiteral("nm"), 0.0,
                    100000.0, &ScanParametersContext::minWaveLengthValueChanged))
        setDetectMinValue(value);
}

QString ScanParametersContext::maxWaveLengthValue() const
{
    const decfloat* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_maxWavelength);
    return field != nullptr ? wavelengthText(*field) : QString();
}

void ScanParametersContext::setMaxWaveLengthValue(const QString& value)
{
    if (storeNumber(fieldOf(m_wavePathHandle, &MFWavePathRecord::m_maxWavelength), value, QStringLiteral("nm"), 0.0,
                    100000.0, &ScanParametersContext::maxWaveLengthValueChanged))
        setDetectMaxValue(value);
}

QString ScanParametersContext::scanSpeedValue() const
{
    return choiceText(kScanSpeed, fieldOf(m_scanHandle, &MFScanRecord::m_scanSpeed));
}

void ScanParametersContext::setScanSpeedValue(const QString& value)
{
    storeCode(fieldOf(m_scanHandle, &MFScanRecord::m_scanSpeed), codeOf(kScanSpeed, value),
              &ScanParametersContext::scanSpeedValueChanged);
}

QString ScanParametersContext::step_nmValue() const
{
    const decfloat* field = fieldOf(m_wavePathHandle, &MFWavePathRecord::m_step);
    return field != nullptr ? wavelengthText(*field) : QString();
}

// The text up to its first blank ("0.5 nm" gives 0.5); a step of a tenth
// of a nanometre at least.
void ScanParametersContext::setStep_nmValue(const QString& value)
{
    storeNumber(fieldOf(m_wavePathHandle, &MFWavePathRecord::m_step), value.trimmed().section(QLatin1Char(' '), 0, 0),
                QString(), 0.1, 1000.0, &ScanParametersContext::step_nmValueChanged);
}

QString ScanParametersContext::scanUnitValue() const
{
    return choiceText(kScanUnit, fieldOf(m_scanHandle, &MFScanRecord::m_unit));
}

// The fixed unit texts, or the translated ones the page's list shows.
void ScanParametersContext::setScanUnitValue(const QString& value)
{
    int code = codeOf(kScanUnit, value);
    if (value == QLatin1String("A"))
        code = 1;
    else if (value == QLatin1String("%T"))
        code = 2;
    storeCode(fieldOf(m_scanHandle, &MFScanRecord::m_unit), code, &ScanParametersContext::scanUnitValueChanged);
}

QString ScanParametersContext::peaksValleysValue() const
{
    return choiceText(kPeakValley, fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_peakvalleyType));
}

void ScanParametersContext::setPeaksValleysValue(const QString& value)
{
    storeCode(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_peakvalleyType), codeOf(kPeakValley, value),
              &ScanParametersContext::peaksValleysValueChanged);
}

QString ScanParametersContext::sensitivityValue() const
{
    return choiceText(kSensitivity, fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_sensitivity));
}

// Every choice sets its threshold and prominence again, also an unchanged
// one: "Own" starts from 20 and 3.
void ScanParametersContext::setSensitivityValue(const QString& value)
{
    const int code = codeOf(kSensitivity, value);
    if (code < 0 || !m_peakValleyHandle.getCopy())
        return;
    setThresholdValue(QString::fromLatin1(kPresets[code].threshold));
    setProminenceValue(QString::fromLatin1(kPresets[code].prominence));
    storeCode(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_sensitivity), code,
              &ScanParametersContext::sensitivityValueChanged);
}

QString ScanParametersContext::thresholdValue() const
{
    const std::int16_t* field = fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_threshold);
    return field != nullptr ? QString::number(*field) + QStringLiteral(" %") : QString();
}

void ScanParametersContext::setThresholdValue(const QString& value)
{
    QString text = value.trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text = text.chopped(1);
    int threshold = 0;
    if (integerOf(text, 0, 100, threshold))
        storeCode(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_threshold), threshold,
                  &ScanParametersContext::thresholdValueChanged);
}

QString ScanParametersContext::prominenceValue() const
{
    const decfloat* field = fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_prominence);
    return field != nullptr ? QString::fromStdString(rescaled(*field, -1).toString()) : QString();
}

void ScanParametersContext::setProminenceValue(const QString& value)
{
    storeNumber(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_prominence), value, QString(), 1.0, 10.0,
                &ScanParametersContext::prominenceValueChanged);
}

QString ScanParametersContext::detectMinValue() const
{
    const decfloat* field = fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_minDetect);
    return field != nullptr ? wavelengthText(*field) : QString();
}

void ScanParametersContext::setDetectMinValue(const QString& value)
{
    storeNumber(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_minDetect), value, QStringLiteral("nm"), 0.0,
                100000.0, &ScanParametersContext::detectMinValueChanged);
}

QString ScanParametersContext::detectMaxValue() const
{
    const decfloat* field = fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_maxDetect);
    return field != nullptr ? wavelengthText(*field) : QString();
}

void ScanParametersContext::setDetectMaxValue(const QString& value)
{
    storeNumber(fieldOf(m_peakValleyHandle, &MFPeakValleyRecord::m_maxDetect), value, QStringLiteral("nm"), 0.0,
                100000.0, &ScanParametersContext::detectMaxValueChanged);
}

// Keyboards ----------------------------------------------------------------------

void ScanParametersContext::showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue)
{
    const UVTranslator& tr = UVTranslator::current();
    m_barcodeInputAllowed = false;
    m_currentButtonName = buttonName;
    if (buttonName == tr.getMethodNameStr() || buttonName == tr.getIDStr() || buttonName == tr.getMethodBarcodeStr()) {
        if (model::BrelantisKeyboardModel* previous = currentKeyboard())
            previous->deleteLater();
        m_keyboardText = buttonValue.toStdString();
        model::BrelantisKeyboardModel* keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 20);
        m_barcodeInputAllowed = buttonName == tr.getIDStr();
        connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
                &ScanParametersContext::keyboardResponse);
        keyboard->showTextKeyboard(false, false, false);
        return;
    }
    if (!m_wavePathHandle.getCopy() || !m_peakValleyHandle.getCopy())
        return;
    const MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    const MFPeakValleyRecord& peaks = m_peakValleyHandle.getCopy()->getRecord();
    struct Limits
    {
        decfloat stored;
        decfloat minimum;
        decfloat maximum;
        int decimals;
        QString unit;
    };
    const QString nm = QStringLiteral("nm");
    const decfloat half("0.5");
    Limits limits;
    if (buttonName == tr.getMinWavelengthStr())
        limits = {wave.m_minWavelength, wavelengthLimit(g_InstrumentType.wavelengthLowerLimit()),
                  wave.m_maxWavelength - half, 1, nm};
    else if (buttonName == tr.getMaxWavelengthStr())
        limits = {wave.m_maxWavelength, wave.m_minWavelength + half,
                  wavelengthLimit(g_InstrumentType.wavelengthUpperLimit()), 1, nm};
    else if (buttonName == tr.getDectMinStr())
        limits = {peaks.m_minDetect, wave.m_minWavelength, peaks.m_maxDetect, 1, nm};
    else if (buttonName == tr.getDectMaxStr())
        limits = {peaks.m_maxDetect, peaks.m_minDetect, wave.m_maxWavelength, 1, nm};
    else if (buttonName == tr.getThresholdStr())
        limits = {decfloat(static_cast<int>(peaks.m_threshold)), decfloat(0), decfloat(100), 0, QString()};
    else if (buttonName == tr.getProminenceStr())
        limits = {peaks.m_prominence, decfloat("1.0"), decfloat("10.0"), 1, QString()};
    else
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    m_keyboardNumber = rescaled(startValue(buttonValue, limits.stored), -limits.decimals);
    model::BrelantisKeyboardModel* keyboard =
        createNumericKeyboard(buttonName, &m_keyboardNumber, rescaled(limits.minimum, -limits.decimals),
                              rescaled(limits.maximum, -limits.decimals), limits.decimals, true, limits.unit);
    if (scanWavelengthRow(buttonName))
        keyboard->setStep(ContextHelper::wavelengthStep());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &ScanParametersContext::keyboardResponse);
    keyboard->showNumericKeyboard();
}

void ScanParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const UVTranslator& tr = UVTranslator::current();
    if (m_currentButtonName != tr.getMethodBarcodeStr()) {
        acceptKeyboardText(m_currentButtonName, result.value);
        return;
    }
    const QString label = m_currentButtonName;
    checkMethodBarcode(
        result.value, [this] { return methodBarcodeValue(); },
        [this, label](const QString& free) { acceptKeyboardText(label, free); },
        [this, label](const QString& refused) { showStringKeyboardInteraction(label, refused); });
}

void ScanParametersContext::acceptKeyboardText(const QString& label, const QString& text)
{
    QString value = text;
    if (scanWavelengthRow(label))
        value = ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep());
    const auto setter = m_keyboardSetters.constFind(label);
    if (setter != m_keyboardSetters.constEnd() && *setter != nullptr)
        (this->*(*setter))(value);
}

// Start ---------------------------------------------------------------------------

void ScanParametersContext::startButtonEvent(bool)
{
    if (runningJobId() != 0 || startPending())
        return;
    if (!hasMethod()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ScanParametersContext::%s(%d) method %s incomplete, no start",
                 "startButtonEvent", __LINE__, methodId().c_str());
        setIsWaittingShow(false);
        return;
    }
    setup::ScreenSaver::instance()->stop();
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    const auto hmiProxy = hmi != nullptr ? hmi->getHmiProxy() : nullptr;
    if (ContextHelper::popupInitFailedRequireRestart(hmiProxy)) {
        setIsWaittingShow(false);
        return;
    }
    if (!startBtnEnabled()) {
        setIsWaittingShow(false);
        popups::beep(*this, 1);
        ContextHelper::popupWavelengthStepNotValid(hmiProxy, false);
        setIsEditModeEnter(true);
        return;
    }
    startMethodRun(2, kCellErrorSub, m_restartBlank, &MethodHelper::setScanLatestMethodId);
}

void ScanParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    loadMethodSteps();
    startButtonEvent(isCuvetteRestart);
}

void ScanParametersContext::restartBlankButtonEvent()
{
    loadMethodSteps();
    m_restartBlank = true;
    startButtonEvent(false);
}

void ScanParametersContext::resultBlankCloseButtonEvent()
{
    loadMethodSteps();
    startButtonEvent(false);
}

} // namespace context
