#include "context/photometric/PhotometricParametersContext.h"

#include "context/shared/ContextHelper.h"
#include "context/parameters/ParameterFields.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/MethodSlotIds.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace context {

namespace photometricparameters_detail {

using namespace parameterfields;

const Choice kUnit[] = {{1, &UVTranslator::getEUnit_absorbanceStr},
                        {2, &UVTranslator::getEUnit_transmittanceStr},
                        {3, &UVTranslator::getEUnit_bothStr}};

} // namespace photometricparameters_detail

using namespace photometricparameters_detail;

PhotometricParametersContext::PhotometricParametersContext(hmi::ContextManager* contextManager, int slotIndex)
    : PhotometricParametersContext(contextManager, util::methodSlotId(1, slotIndex).toStdString())
{
}

PhotometricParametersContext::PhotometricParametersContext(hmi::ContextManager* contextManager,
                                                           const std::string& methodId)
    : MethodParameterContext(QString::fromLatin1(kPage), contextManager, 1, methodId)
{
    initFromMethod();
}

PhotometricParametersContext::~PhotometricParametersContext() = default;

void PhotometricParametersContext::takeSteps(const method::MFNode& root)
{
    take(m_wavePathHandle, root);
    take(m_photometricHandle, root);
}

void PhotometricParametersContext::commitSteps()
{
    m_wavePathHandle.commit();
    m_photometricHandle.commit();
}

void PhotometricParametersContext::initFromMethod()
{
    loadSteps();
    const UVTranslator& tr = UVTranslator::current();
    m_keyboardSetters = {
        {tr.getMethodNameStr(), &PhotometricParametersContext::setMethodNameValue},
        {tr.getIDStr(), &PhotometricParametersContext::setIdNameValue},
        {tr.getMethodBarcodeStr(), &PhotometricParametersContext::setMethodBarcodeValue},
        {tr.getLambdaCorrStr(), &PhotometricParametersContext::setCorrValue},
    };
    const Setter wavelengths[] = {&PhotometricParametersContext::setWaveLength1Value,
                                  &PhotometricParametersContext::setWaveLength2Value,
                                  &PhotometricParametersContext::setWaveLength3Value,
                                  &PhotometricParametersContext::setWaveLength4Value,
                                  &PhotometricParametersContext::setWaveLength5Value};
    for (int number = 1; number <= 5; ++number)
        m_keyboardSetters.insert(wavelengthLabel(number), wavelengths[number - 1]);
    m_blankRestart = false;
    clearRun();
}

// Properties ---------------------------------------------------------------------

int PhotometricParametersContext::exportToUsbValue() const
{
    const auto* field = fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB);
    return field != nullptr ? static_cast<int>(*field) : 0;
}

void PhotometricParametersContext::setExportToUsbValue(int value)
{
    storeCode(fieldOf(m_reportHandle, &MFReportRecord::m_exportToUSB), value >= 0 && value <= 2 ? value : -1,
              &PhotometricParametersContext::exportToUsbValueChanged);
}

QString PhotometricParametersContext::photometricUnitValue() const
{
    return choiceText(kUnit, fieldOf(m_photometricHandle, &MFPhotometricRecord::m_unit));
}

void PhotometricParametersContext::setPhotometricUnitValue(const QString& value)
{
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_unit), codeOf(kUnit, value),
              &PhotometricParametersContext::photometricUnitValueChanged);
}

QString PhotometricParametersContext::promptForWavelengthsValue() const
{
    return m_wavePathHandle.getCopy() ? textOf(kYesNo, m_wavePathHandle.getCopy()->getRecord().m_prompWavelength)
                                      : QString();
}

void PhotometricParametersContext::setPromptForWavelengthsValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_wavePathHandle.getCopy() && code >= 0)
        store(m_wavePathHandle.getCopy()->getRecord().m_prompWavelength, code == 1,
              &PhotometricParametersContext::promptForWavelengthsValueChanged);
}

QString PhotometricParametersContext::waveLengthsValue() const
{
    return m_wavePathHandle.getCopy() ? QString::number(m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum)
                                      : QString();
}

void PhotometricParametersContext::setWaveLengthsValue(const QString& value)
{
    int count = 0;
    if (!m_wavePathHandle.getCopy() || !integerOf(value, 1, 5, count))
        return;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    if (wave.m_wavelengthNum == count)
        return;
    wave.m_wavelengthNum = static_cast<std::int16_t>(count);
    wave.m_wavelength1Active = true;
    wave.m_wavelength2Active = count >= 2;
    wave.m_wavelength3Active = count >= 3;
    wave.m_wavelength4Active = count >= 4;
    wave.m_wavelength5Active = count >= 5;
    stamp();
    Q_EMIT waveLengthsValueChanged();
}

decfloat* PhotometricParametersContext::wavelengthField(int number) const
{
    if (!m_wavePathHandle.getCopy())
        return nullptr;
    MFWavePathRecord& wave = m_wavePathHandle.getCopy()->getRecord();
    decfloat* const fields[] = {&wave.m_lamdaCorrect, &wave.m_wavelength1, &wave.m_wavelength2,
                                &wave.m_wavelength3,  &wave.m_wavelength4, &wave.m_wavelength5};
    return number >= 0 && number <= 5 ? fields[number] : nullptr;
}

QString PhotometricParametersContext::wavelengthText(int number) const
{
    const decfloat* field = wavelengthField(number);
    return field != nullptr ? parameterfields::wavelengthText(*field) : QString();
}

void PhotometricParametersContext::setWavelength(int number, const QString& text)
{
    decfloat* field = wavelengthField(number);
    const std::optional<double> value = wavelengthOf(text);
    if (field == nullptr || !value)
        return;
    const decfloat entered(*value);
    if (entered == *field)
        return;
    *field = oneDecimal(*value);
    stamp();
    switch (number) {
    case 0:
        Q_EMIT corrValueChanged();
        break;
    case 1:
        Q_EMIT waveLength1ValueChanged();
        break;
    case 2:
        Q_EMIT waveLength2ValueChanged();
        break;
    case 3:
        Q_EMIT waveLength3ValueChanged();
        break;
    case 4:
        Q_EMIT waveLength4ValueChanged();
        break;
    default:
        Q_EMIT waveLength5ValueChanged();
        break;
    }
}

QString PhotometricParametersContext::photometricBackgroundCorrValue() const
{
    return m_wavePathHandle.getCopy() ? textOf(kYesNo, m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect)
                                      : QString();
}

void PhotometricParametersContext::setPhotometricBackgroundCorrValue(const QString& value)
{
    const int code = codeOf(kYesNo, value);
    if (m_wavePathHandle.getCopy() && code >= 0)
        store(m_wavePathHandle.getCopy()->getRecord().m_backgroundCorrect, code == 1,
              &PhotometricParametersContext::photometricBackgroundCorrValueChanged);
}

QString PhotometricParametersContext::decimals_A_Value() const
{
    return numberText(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsA));
}

void PhotometricParametersContext::setDecimals_A_Value(const QString& value)
{
    int decimals = -1;
    integerOf(value, 0, 4, decimals);
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsA), decimals,
              &PhotometricParametersContext::decimals_A_ValueChanged);
}

QString PhotometricParametersContext::decimals_T_Value() const
{
    return numberText(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsT));
}

void PhotometricParametersContext::setDecimals_T_Value(const QString& value)
{
    int decimals = -1;
    integerOf(value, 0, 4, decimals);
    storeCode(fieldOf(m_photometricHandle, &MFPhotometricRecord::m_decimalsT), decimals,
              &PhotometricParametersContext::decimals_T_ValueChanged);
}

// Keyboards ----------------------------------------------------------------------

QString PhotometricParametersContext::wavelengthLabel(int number) const
{
    const UVTranslator& tr = UVTranslator::current();
    switch (number) {
    case 0:
        return tr.getLambdaCorrStr();
    case 1:
        return tr.getWavelength1Str();
    case 2:
        return tr.getWavelength2Str();
    case 3:
        return tr.getWavelength3Str();
    case 4:
        return tr.getWavelength4Str();
    case 5:
        return tr.getWavelength5Str();
    default:
        return QString();
    }
}

void PhotometricParametersContext::showStringKeyboardInteraction(const QString& buttonName,
                                                                 const QString& buttonValue)
{
    const UVTranslator& tr = UVTranslator::current();
    m_barcodeInputAllowed = false;
    m_keyboardButtonName = buttonName;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard = nullptr;
    bool numeric = false;
    if (buttonName == tr.getMethodNameStr() || buttonName == tr.getIDStr() || buttonName == tr.getMethodBarcodeStr()) {
        m_keyboardText = buttonValue.toStdString();
        keyboard = createTextKeyboard(buttonName, &m_keyboardText, 0, 20);
        m_barcodeInputAllowed = buttonName == tr.getIDStr();
    } else {
        bool wavelength = false;
        for (int number = 0; number <= 5 && !wavelength; ++number)
            wavelength = buttonName == wavelengthLabel(number);
        if (!wavelength)
            return;
        m_keyboardNumber = oneDecimal(leadingNumber(buttonValue));
        keyboard = createNumericKeyboard(buttonName, &m_keyboardNumber,
                                         wavelengthLimit(g_InstrumentType.wavelengthLowerLimit()),
                                         wavelengthLimit(g_InstrumentType.wavelengthUpperLimit()), 1, true,
                                         QStringLiteral("nm"));
        keyboard->setStep(ContextHelper::wavelengthStep());
        numeric = true;
    }
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &PhotometricParametersContext::keyboardResponse);
    if (numeric)
        keyboard->showNumericKeyboard();
    else
        keyboard->showTextKeyboard(false, false, false);
}

void PhotometricParametersContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const UVTranslator& tr = UVTranslator::current();
    if (m_keyboardButtonName == tr.getMethodBarcodeStr()) {
        checkBarcode(result.value);
        return;
    }
    acceptKeyboardText(m_keyboardButtonName, result.value);
}

void PhotometricParametersContext::acceptKeyboardText(const QString& label, const QString& text)
{
    QString value = text;
    for (int number = 0; number <= 5; ++number)
        if (label == wavelengthLabel(number))
            value = ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep());
    const auto setter = m_keyboardSetters.constFind(label);
    if (setter != m_keyboardSetters.constEnd() && *setter != nullptr)
        (this->*(*setter))(value);
}

void PhotometricParametersContext::checkBarcode(const QString& text)
{
    const QString label = m_keyboardButtonName;
    checkMethodBarcode(
        text, [this] { return methodBarcodeValue(); },
        [this](const QString& free) { acceptKeyboardText(UVTranslator::current().getMethodBarcodeStr(), free); },
        [this, label](const QString& refused) { showStringKeyboardInteraction(label, refused); });
}

// Start ---------------------------------------------------------------------------

void PhotometricParametersContext::startButtonEvent()
{
    setup::ScreenSaver::instance()->stop();
    if (g_isInitFailed)
        popups::beep(*this, 3);
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr)) {
        setIsWaittingShow(false);
        return;
    }
    if (!m_wavePathHandle.getCopy() || !m_wavePathHandle.getCopy()->getRecord().m_prompWavelength) {
        startBlankAndSampleMeasurement(false);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "PhotometricParametersContext::%s(%d) enable all clicks.",
             "startButtonEvent", __LINE__);
    g_AllClicksDisabled = 0;
    setIsWaittingShow(false);
    promptNextWavelength(m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum);
}

void PhotometricParametersContext::promptNextWavelength(int remaining)
{
    m_promptRemaining = remaining;
    const int count = m_wavePathHandle.getCopy() ? m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum : 0;
    const int number = count - remaining + 1;
    const decfloat* field = number >= 1 ? wavelengthField(number) : nullptr;
    if (field == nullptr)
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    m_keyboardNumber = rescaled(*field, -1);
    model::BrelantisKeyboardModel* keyboard = createNumericKeyboard(
        wavelengthLabel(number), &m_keyboardNumber, wavelengthLimit(g_InstrumentType.wavelengthLowerLimit()),
        wavelengthLimit(g_InstrumentType.wavelengthUpperLimit()), 1, true, QStringLiteral("nm"));
    keyboard->setStep(ContextHelper::wavelengthStep());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            [this, remaining](model::KeyboardInteractionModel::KeyboardResult& result) {
                promptAnswered(remaining, result.result, result.value);
            });
    keyboard->showTextKeyboard(true, false, true);
}

void PhotometricParametersContext::promptAnswered(int remaining, int result, const QString& text)
{
    if (result == model::KeyboardInteractionModel::KeyboardResult_Ok) {
        const int count = m_wavePathHandle.getCopy() ? m_wavePathHandle.getCopy()->getRecord().m_wavelengthNum : 0;
        setWavelength(count - remaining + 1,
                      ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep()));
        m_promptRemaining = remaining - 1;
        if (m_promptRemaining >= 1)
            promptNextWavelength(m_promptRemaining);
        else
            startBlankAndSampleMeasurement(false);
    } else if (result == model::KeyboardInteractionModel::KeyboardResult_Cancel) {
        m_promptRemaining = 0;
        if (!saveParameters())
            showStoreRefused();
        if (g_ApplicationMode == 0 && g_JobActivity == 1)
            setup::ScreenSaver::instance()->start();
        Q_EMIT goHome();
    }
}

void PhotometricParametersContext::startBlankAndSampleMeasurement(bool)
{
    startMethodRun(1, kCellErrorSub, m_blankRestart, &MethodHelper::setPhotometricLatestMethodId);
}

void PhotometricParametersContext::restartButtonEvent(bool isCuvetteRestart)
{
    initFromMethod();
    if (isCuvetteRestart)
        startBlankAndSampleMeasurement(true);
    else
        startButtonEvent();
}

void PhotometricParametersContext::restartBlankButtonEvent()
{
    initFromMethod();
    m_blankRestart = true;
    startBlankAndSampleMeasurement(false);
}

void PhotometricParametersContext::resultBlankCloseButtonEvent()
{
    initFromMethod();
    startBlankAndSampleMeasurement(false);
}

void PhotometricParametersContext::showWaitingPopupWithHome(bool show)
{
    if (show)
        showWaitingPopupGoingHome();
}

} // namespace context
