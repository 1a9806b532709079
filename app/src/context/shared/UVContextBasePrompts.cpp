// UVContextBase: the wavelength and sample-ID prompts of a running method
// and a test kit's barcode read while a measuring screen is shown.

#include "context/shared/UVContextBase.h"

#include "context/shared/BarcodeEvent.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "context/testkits/TestKitDefinition.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "importexport/WatertestMethodLookup.h"
#include "methods/JobMessagePayloads.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/KeyboardInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QTimer>

namespace context {

namespace uvcontextbase_prompts_detail {

// The sample identifier's longest text.
constexpr int kSampleIdLength = 20;
constexpr std::int32_t kBarcodePopupPriority = 300;

decfloat& wavelengthOf(MFWavePathRecord& record, int number)
{
    switch (number) {
    case 1:
        return record.m_wavelength1;
    case 2:
        return record.m_wavelength2;
    case 3:
        return record.m_wavelength3;
    case 4:
        return record.m_wavelength4;
    default:
        return record.m_wavelength5;
    }
}

// A decimal with one digit after the point.
decfloat oneDecimal(const decfloat& value)
{
    return decfloat(QString::number(value.toDouble(), 'f', 1).toStdString());
}

} // namespace uvcontextbase_prompts_detail

using namespace uvcontextbase_prompts_detail;

// Wavelengths ----------------------------------------------------------------------

void UVContextBase::setPromptWavelength()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QString labels[] = {tr.getWavelength1Str(), tr.getWavelength2Str(), tr.getWavelength3Str(),
                              tr.getWavelength4Str(), tr.getWavelength5Str()};
    m_wavelengthPrompts.clear();
    for (int index = 0; index < 5; ++index)
        m_wavelengthPrompts.insert(index, WavelengthPrompt{labels[index], [this, index](const QString& text) {
                                                               setWavelength(index + 1, text);
                                                           }});
    m_interactionController = interactionController();
    if (!m_wavePathStep.getCopy()) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent,
                 "UVContextBase::setPromptWavelength without wave-path step\n");
        return;
    }
    promptEnterWaveLength(m_wavePathStep.getCopy()->getRecord().m_wavelengthNum);
}

void UVContextBase::promptEnterWaveLength(int count)
{
    if (!m_wavePathStep.getCopy())
        return;
    MFWavePathRecord& record = m_wavePathStep.getCopy()->getRecord();
    m_wavelengthsLeft = count;
    const int index = record.m_wavelengthNum - count;
    const QString label = m_wavelengthPrompts.value(index).label;
    // The start value: the stored wavelength whose label this is.
    decfloat start(0);
    for (auto it = m_wavelengthPrompts.cbegin(); it != m_wavelengthPrompts.cend(); ++it) {
        if (!label.isEmpty() && it.value().label == label) {
            start = wavelengthOf(record, it.key() + 1);
            break;
        }
    }
    m_promptWavelength = oneDecimal(start);
    const decfloat minimum =
        oneDecimal(decfloat(static_cast<int>(g_InstrumentType.wavelengthLowerLimit() / 10)));
    const decfloat maximum =
        oneDecimal(decfloat(static_cast<int>(g_InstrumentType.wavelengthUpperLimit() / 10)));
    auto* keyboard = new model::BrelantisKeyboardModel(this, nullptr, label, &m_promptWavelength, minimum,
                                                       maximum, 1, false, QStringLiteral("nm"));
    keyboard->m_interactionController = m_interactionController;
    keyboard->setStep(ContextHelper::wavelengthStep());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardEnded, this,
            [this, count, keyboard](model::KeyboardInteractionModel::KeyboardResult& result) {
                keyboard->deleteLater();
                wavelengthKeyboardAnswered(count, result.result, result.value);
            });
    keyboard->showTextKeyboard(false, false, false);
}

void UVContextBase::wavelengthKeyboardAnswered(int count, int result, const QString& text)
{
    if (result != model::KeyboardInteractionModel::KeyboardResult_Ok) {
        // Cancelled, or the keyboard ended otherwise: the method stops.
        stopByUser();
        return;
    }
    if (!m_wavePathStep.getCopy())
        return;
    const int index = m_wavePathStep.getCopy()->getRecord().m_wavelengthNum - count;
    const auto prompt = m_wavelengthPrompts.constFind(index);
    if (prompt != m_wavelengthPrompts.cend() && prompt.value().setter)
        prompt.value().setter(
            ContextHelper::roundToWavelengthStepText(text, ContextHelper::wavelengthStep()));
    m_wavelengthsLeft -= 1;
    if (m_wavelengthsLeft > 0) {
        promptEnterWaveLength(m_wavelengthsLeft);
        return;
    }
    const bool remeasure = m_blankStep.getCopy() && m_blankStep.getCopy()->getRecord().m_remeasureBlank;
    if (!remeasure) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent, "Show Waiting Popup::%s (LINE: %d)", __func__, __LINE__);
        showWavelengthWaiting();
    }
    if (m_methodSession.isActive())
        m_methodSession.commit();
    sendJobMessage(kWavelengthsEntered);
}

void UVContextBase::setWavelength(int number, const QString& text)
{
    if (!m_wavePathStep.getCopy())
        return;
    const decfloat value(text.toStdString());
    decfloat& stored = wavelengthOf(m_wavePathStep.getCopy()->getRecord(), number);
    if (stored == value)
        return;
    stored = value;
    if (m_blankStep.getCopy()) {
        m_blankStep.getCopy()->getRecord().m_remeasureBlank = true;
        m_blankRequired = true;
        m_blankStep.commit();
    }
    m_wavePathStep.commit();
}

void UVContextBase::showWavelengthWaiting()
{
    auto popup = std::make_unique<model::WaitingPopupInteractionModel>();
    connect(this, &UVContextBase::closeWavelengthInputWaiting, popup.get(),
            &model::ClosablePopupInteractionModel::setBclosePopUp);
    popups::start(*this, std::move(popup));
}

// Sample identifier -------------------------------------------------------------------

void UVContextBase::setPromptSampleID()
{
    if (m_analysisType == 18 || m_analysisType == 19)
        return;
    if (!m_sampleStep.getCopy()) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::setPromptSampleID without sample step\n");
        return;
    }
    m_promptSampleId = m_sampleStep.getCopy()->getRecord().m_sampleID;
    auto* keyboard =
        new model::BrelantisKeyboardModel(this, nullptr, translator::UVTranslator::current().getSampleIDStr(),
                                          &m_promptSampleId, 0, kSampleIdLength, false, false);
    keyboard->m_interactionController = interactionController();
    connect(this, &UVContextBase::closeKeybordInput, keyboard, &model::BrelantisKeyboardModel::closeKeyboard);
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardEnded, this,
            [this, keyboard](model::KeyboardInteractionModel::KeyboardResult& result) {
                keyboard->deleteLater();
                sampleIdKeyboardAnswered(result.result, result.value);
            });
    m_sampleIdKeyboard = keyboard;
    m_sampleIdKeyboardOpen = true;
    if (contextManager() != nullptr)
        connect(contextManager(), &hmi::ContextManager::processEvent, this, &UVContextBase::slotProcessEvent,
                Qt::UniqueConnection);
    keyboard->showTextKeyboard(false, false, false);
}

void UVContextBase::sampleIdKeyboardAnswered(int result, const QString& text)
{
    m_sampleIdKeyboardOpen = false;
    m_sampleIdKeyboard = nullptr;
    if (contextManager() != nullptr)
        disconnect(contextManager(), &hmi::ContextManager::processEvent, this,
                   &UVContextBase::slotProcessEvent);
    if (result != model::KeyboardInteractionModel::KeyboardResult_Ok) {
        stopByUser();
        return;
    }
    if (m_sampleStep.getCopy()) {
        m_sampleStep.getCopy()->getRecord().m_sampleID = text.toStdString();
        m_sampleStep.commit();
    }
    if (m_methodSession.isActive())
        m_methodSession.commit();
    CORE_LOG(ALWAYS, core::log::kLevelEvent,
             "UVContextBase::setPromptSampleID JOB_MESSAGE_CONTEXT_SAMPLEID_OK\n");
    sendJobMessage(kSampleIdOk);
}

void UVContextBase::slotProcessEvent(std::shared_ptr<context::AbstractEvent> event)
{
    if (setup::SystemInfo::instance()->m_isVisLampWarmUp || m_sampleIdKeyboard == nullptr ||
        !m_sampleIdKeyboardOpen || event == nullptr || event->getEventType() != BarcodeEvent::kOtherPageScan)
        return;
    const auto* scan = dynamic_cast<const BarcodeEvent*>(event.get());
    if (scan != nullptr)
        m_sampleIdKeyboard->setBarcodInputValue(QString::fromStdString(scan->barcode()));
}

// Test-kit barcode ----------------------------------------------------------------------

void UVContextBase::setScanBarcodeInfo(QByteArray barcodeInfo)
{
    takeKitCode(barcodeInfo, true);
}

void UVContextBase::internalBarcodeReaderDataReceivedEvent(const QByteArray& values)
{
    takeKitCode(values, false);
}

void UVContextBase::takeKitCode(const QByteArray& barcodeInfo, bool ignoreRunningTest)
{
    // A code the main screen would refuse is not taken here either.
    const std::optional<testkit::KitCode> code = testkit::parseKitCode(barcodeInfo);
    if (!code)
        return;
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::%s(%d)",
             ignoreRunningTest ? "setScanBarcodeInfo" : "internalBarcodeReaderDataReceivedEvent", __LINE__);
    const int number = static_cast<int>(code->testNumber);
    if (ignoreRunningTest && number == m_testNumber && code->lot == m_testLotNo)
        return;
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    ContextHelper::cancelAllInteractions(provider != nullptr ? provider->getHmiProxy() : nullptr);
    auto popup = std::make_unique<model::WaitingPopupInteractionModel>();
    popup->setPriority(kBarcodePopupPriority);
    connect(this, &UVContextBase::closeBarcodeWaitingPopUp, popup.get(),
            &model::ClosablePopupInteractionModel::setBclosePopUp);
    popups::start(*this, std::move(popup));
    m_barcodeInfo = barcodeInfo;

    // The definition files are read away from the GUI thread.
    auto found = std::make_shared<std::pair<QString, bool>>();
    ContextHelper::answerLater(
        this,
        [number, found]() {
            WatertestMethodLookup lookup;
            return !lookup.findRanges(QString::number(number), found->first, found->second, true).isEmpty();
        },
        [this, found](bool known) {
            if (known) {
                m_testFileName = found->first;
                m_testIsCombined = found->second;
                Q_EMIT closeKeybordInput();
                if (m_lidPopupShown)
                    Q_EMIT closeLidPopUp(true);
                if (m_jobId == 0) {
                    newBarcodeStartEvent(m_barcodeInfo, m_testFileName, m_testIsCombined);
                } else {
                    m_barcodeRestartPending = true;
                    sendJobMessage(kUserStop, std::make_shared<method::JobMessageUserStop>());
                }
            }
            Q_EMIT closeBarcodeWaitingPopUp(true);
        });
}

void UVContextBase::newBarcodeStartEvent(QByteArray barcodeInfo, QString fileName, bool isCombine)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::%s(%d)", __func__, __LINE__);
    pop();
    Q_EMIT signal_newBarcodeStart(barcodeInfo, fileName, isCombine);
}

} // namespace context
