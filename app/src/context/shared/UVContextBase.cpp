#include "context/shared/UVContextBase.h"

#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobMessage.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_Title.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>

namespace context {

namespace uvcontextbase_detail {

// How long the job service may take to take a message before the screen
// counts it as not delivered.
constexpr std::uint32_t kDeliveryWaitMs = 30000;
// The click lock ends at the latest this long after it was set.
constexpr int kClickLockMs = 10000;

std::atomic<std::uint64_t> g_clickLockGeneration{0};

QString cuvetteText(int position)
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    return converter != nullptr ? converter->getECuvettePositionStr(position) : QString();
}

// The colour scale's measuring kind: 1 fixed wavelengths, 2 a scan.
int measurementTypeOfColorScale(int scale)
{
    return ContextHelper::getColorScaleMeasureMode(scale);
}

template <typename Step> std::shared_ptr<method::MFNode> findStep(resource::MethodEditSession& session)
{
    std::shared_ptr<method::MFNode> step;
    if (!session.isActive())
        return step;
    MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, step);
    return step;
}

// The blank stored for the position is usable; the working copy of the
// blank step is marked for measuring again when not.
bool checkStoredBlank(method::MFStepHandle<method::MF_Blank>& blankStep, int cuvettePosition,
                      const std::string* relatedFactor)
{
    if (!blankStep.getCopy())
        return false;
    MFBlankRecord& record = blankStep.getCopy()->getRecord();
    const int slot = method::savedblanks::slotOfCuvettePosition(cuvettePosition);
    bool valid = false;
    if (slot < 1) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent,
                 "UVContextBase::getBlankByOpticalpath error, cuvetteposition=%d\n", cuvettePosition);
    } else {
        // A save time that is no date-time counts as expired.
        const QString saved = QString::fromStdString(method::savedblanks::savedTime(record, slot));
        const bool readable = QDateTime::fromString(saved, QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid();
        // Saved as local wall-clock time: compared with the local wall clock.
        valid = readable &&
                method::savedblanks::isValid(record, slot, relatedFactor ? *relatedFactor : std::string(),
                                             core::datetime(true), relatedFactor != nullptr);
    }
    record.m_remeasureBlank = !valid;
    return valid;
}

} // namespace uvcontextbase_detail

using namespace uvcontextbase_detail;

UVContextBase::UVContextBase(const QString& qmlPage, hmi::ContextManager* manager,
                             resource::MethodEditSession methodSession)
    : ContextBase(qmlPage, manager),
      m_proxyProvider(manager != nullptr ? manager->getProxyProvider() : nullptr),
      m_generalSettingsSession("GeneralSettings"), m_spectroSettingSession("SpectroSetting"),
      m_methodSession(std::move(methodSession))
{
    loadMethod();
}

UVContextBase::~UVContextBase() = default;

void UVContextBase::loadMethod()
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    if (resources == nullptr)
        return;
    if (!m_methodSession.isActive())
        resources->requestSession(m_methodSession);
    resources->requestSession(m_generalSettingsSession);
    if (m_generalSettingsSession.isActive())
        m_promptForBlank = m_generalSettingsSession.getRecord().m_prompforBlank;
    resources->releaseSession(m_generalSettingsSession);
    if (!m_methodSession.isActive())
        return;

    method::MFStepHandle<method::MF_Title> title(findStep<method::MF_Title>(m_methodSession));
    if (title.getCopy()) {
        const MFTitleRecord& record = title.getCopy()->getRecord();
        m_methodId = record.method_id;
        m_analysisType = record.m_analysisType;
        m_titleText = QString::fromStdString(record.m_method_title);
    }
    m_colorScale = 0;
    switch (m_analysisType) {
    case 1:
    case 3:
        m_measurementType = 1;
        break;
    case 2:
        m_measurementType = 2;
        break;
    case 4: {
        method::MFStepHandle<method::MF_Color> color(findStep<method::MF_Color>(m_methodSession));
        if (color.getCopy())
            m_colorScale = color.getCopy()->getRecord().m_colorScale;
        m_measurementType = measurementTypeOfColorScale(m_colorScale);
        break;
    }
    case 5:
        m_measurementType = 1;
        m_promptForBlank = true;
        break;
    case 6:
    case 11:
        m_measurementType = 2;
        m_promptForBlank = true;
        break;
    case 7:
    case 8:
    case 10:
    case 12:
    case 13:
        m_measurementType = 1;
        m_promptForBlank = true;
        break;
    default:
        break;
    }
    if (m_analysisType == 5) {
        m_titleText.clear();
        method::MFStepHandle<method::MF_Tervalin> test(findStep<method::MF_Tervalin>(m_methodSession));
        if (test.getCopy()) {
            const MFTervalinRecord& record = test.getCopy()->getRecord();
            QString article = QString::number(record.m_articalNo);
            if (!article.isEmpty())
                article.insert(1, QLatin1Char('.'));
            m_titleText = ContextHelper::testNameShown(record.m_entityName) + QStringLiteral(" - ") + article;
            m_testNumber = static_cast<int>(record.m_entityNo);
            m_testLotNo = QString::fromStdString(record.m_LotNo);
        }
    }
    if (m_analysisType == 18 || m_analysisType == 19)
        return;
    m_wavePathStep.assign(findStep<method::MF_WavePath>(m_methodSession));
    m_blankStep.assign(findStep<method::MF_Blank>(m_methodSession));
    m_sampleStep.assign(findStep<method::MF_Sample>(m_methodSession));
    method::MFStepHandle<method::MF_OpticalPath> path(findStep<method::MF_OpticalPath>(m_methodSession));
    if (path.getCopy()) {
        m_pathType = path.getCopy()->getRecord().m_pathLengthType;
        m_cuvettePos = cuvetteText(path.getCopy()->getRecord().m_cuvettePosition);
    }
}

QString UVContextBase::pageTitle() const
{
    if (m_analysisType == 5)
        return m_titleText;
    if (m_analysisType == 18)
        return translator::UVTranslator::current().getAdjustSystembaselineTitleStr();
    if (m_analysisType == 19)
        return translator::UVTranslator::current().getAdjustDarkcurrentTitleStr();
    return ContextHelper::getScreenTitle(m_analysisType, m_titleText);
}

bool UVContextBase::isShowForwardButtonForTutorial() const
{
    return setup::SystemInfo::instance()->m_isTutorialActive;
}

// Adaptors ---------------------------------------------------------------------

void UVContextBase::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    std::uint64_t none = 0;
    m_jobId.compare_exchange_strong(none, jobId);

    const auto* blank = qobject_cast<ContextInterfaceMeasureBlank*>(&adaptor);
    const bool spectro = qobject_cast<ContextInterfaceMeasureSpectro*>(&adaptor) != nullptr;
    const bool adjust = qobject_cast<ContextInterfaceMeasureAdjust*>(&adaptor) != nullptr;
    const bool codedBlank =
        blank != nullptr && blank->screen() == ContextInterfaceMeasureBlank::Screen::CodedTest;
    const auto queued = Qt::QueuedConnection;

    connect(&adaptor, &CContext::signal_lid_detected, this, &UVContextBase::setLidCloseStatus, queued);
    connect(&adaptor, &CContext::signal_lid_status_changed, this, &UVContextBase::lidCloseStatusChanged,
            queued);
    connect(&adaptor, &CContext::signal_cuvette_pos, this, &UVContextBase::setOpticalPath, queued);
    connect(
        &adaptor, &CContext::signal_measurement_finished, this,
        [this](int index) { measurement_done(static_cast<TUInt8>(index)); }, queued);
    if (!adjust)
        connect(&adaptor, &CContext::signal_cuvette_pos_changed, this, &UVContextBase::opticalPathChanged,
                queued);
    if (spectro)
        connect(&adaptor, &CContext::onlySignal_lid_detected, this, &UVContextBase::onlySetLidCloseStatus,
                queued);
    if (blank != nullptr) {
        connect(&adaptor, &CContext::signal_before_blank_cuvette_pos_recheck, this,
                &UVContextBase::beforeBlankOpticalPathRecheck, queued);
        connect(&adaptor, &CContext::signal_before_blank_cuvette_pos_changed, this,
                &UVContextBase::beforeBlankOpticalPathChanged, queued);
    }
    if (blank != nullptr || spectro)
        connect(&adaptor, &CContext::signal_barcodeInfo, this, &UVContextBase::setScanBarcodeInfo, queued);
    if ((blank != nullptr && !codedBlank) || (!spectro && !adjust && blank == nullptr))
        connect(&adaptor, &CContext::signal_stopButtonEnable, this, &UVContextBase::setStopButtonEnable,
                queued);
    if (blank != nullptr && !codedBlank)
        connect(&adaptor, &CContext::signal_set_wavelength_value, this, &UVContextBase::setPromptWavelength,
                queued);
    if (blank != nullptr || spectro)
        connect(&adaptor, &CContext::signal_set_sampleId_value, this, &UVContextBase::setPromptSampleID,
                queued);
}

void UVContextBase::setFollowUpScreen(ContextBase* screen)
{
    std::lock_guard<std::mutex> lock(m_followUpMutex);
    m_followUp = screen;
}

ContextBase* UVContextBase::followUpScreen() const
{
    std::lock_guard<std::mutex> lock(m_followUpMutex);
    return m_followUp.data();
}

// Job messages -------------------------------------------------------------------

bool UVContextBase::sendJobMessage(std::uint16_t messageId, std::shared_ptr<job::IJobMessagePayload> payload)
{
    const std::uint64_t job = m_jobId;
    const auto jobs = m_proxyProvider != nullptr ? m_proxyProvider->getJobServiceProxy() : nullptr;
    if (job == 0 || jobs == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::sendJobMessage %d without a job\n",
                 int(messageId));
        return false;
    }
    auto status = jobs->sendJobMessage(job, messageId, payload);
    ContextHelper::answerLater(
        this,
        [status]() {
            job::component::EJobServiceStatus answer = job::component::eJobServiceStatusFailed;
            return status.get(answer, kDeliveryWaitMs) && answer == job::component::eJobServiceStatusOk;
        },
        [this, messageId](bool delivered) {
            if (!delivered) {
                CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::sendJobMessage %d not delivered\n",
                         int(messageId));
                jobMessageNotDelivered(messageId);
            }
        });
    return true;
}

void UVContextBase::stopByUser()
{
    m_userStopped = true;
    sendJobMessage(kUserStop);
}

void UVContextBase::releaseMethodSession()
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    if (resources != nullptr && m_methodSession.isActive())
        resources->releaseSession(m_methodSession);
}

// Click lock ---------------------------------------------------------------------

void UVContextBase::disableAllClicks(const char* function, int line)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::%s(%d) disable all clicks.", function, line);
    g_AllClicksDisabled = 1;
    const std::uint64_t generation = ++g_clickLockGeneration;
    QTimer::singleShot(kClickLockMs, QCoreApplication::instance(), [generation]() {
        if (generation == g_clickLockGeneration && g_AllClicksDisabled) {
            CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase: click lock ended after %d ms\n",
                     kClickLockMs);
            g_AllClicksDisabled = 0;
        }
    });
}

void UVContextBase::enableAllClicks()
{
    ++g_clickLockGeneration;
    g_AllClicksDisabled = 0;
}

void UVContextBase::enableTouch()
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::enableTouch() enable all clicks.");
    enableAllClicks();
}

// Navigation ---------------------------------------------------------------------

void UVContextBase::goBackEvent()
{
    pop();
}

void UVContextBase::restartButtonEvent(bool isCuvetteRestart)
{
    pop();
    Q_EMIT restart(isCuvetteRestart);
}

void UVContextBase::restartBlankButtonEvent()
{
    disableAllClicks(__func__, __LINE__);
    pop();
    Q_EMIT restartBlank();
}

void UVContextBase::resultBlankCloseButtonEvent()
{
    pop();
    Q_EMIT resultBlankClose();
}

void UVContextBase::forwardStepButtonClick()
{
    pop();
    Q_EMIT forwordStep();
}

void UVContextBase::relayForwardStep(UVContextBase* above)
{
    connect(
        above, &UVContextBase::forwordStep, above,
        [self = QPointer<UVContextBase>(this)] {
            if (self == nullptr)
                return;
            if (self->contextManager() != nullptr)
                self->contextManager()->popContext(self);
            Q_EMIT self->forwordStep();
        },
        Qt::DirectConnection);
}

// Properties ---------------------------------------------------------------------

void UVContextBase::setIsShowPrompt(bool showPrompt)
{
    m_showPrompt = showPrompt;
    m_showPromptStartButton = showPrompt && m_lidClosed;
    Q_EMIT isShowPromptChanged();
}

void UVContextBase::setUpdateApplicationChart(bool updateBlankChart)
{
    m_updateApplicationChart = updateBlankChart;
    Q_EMIT updateApplicationChartChanged();
}

void UVContextBase::setStopButtonEnable(bool bStopValue)
{
    if (m_stopButtonEnable == bStopValue)
        return;
    m_stopButtonEnable = bStopValue;
    Q_EMIT stopButtonEnableChanged();
}

void UVContextBase::setIsWaittingShow(bool isWaittingShow)
{
    m_waittingShow = isWaittingShow;
    Q_EMIT isWaittingShowChanged();
}

hmi::InteractionController* UVContextBase::interactionController() const
{
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    const auto hmi = provider != nullptr ? provider->getHmiProxy() : nullptr;
    return hmi ? hmi->getInteractionController().get() : nullptr;
}

// Stored blanks --------------------------------------------------------------------

bool UVContextBase::checkBlankVaild(hmi::component::ProjectHmiPluginProxyProvider*,
                                    method::MFStepHandle<method::MF_Blank>& blankStep, int cuvettePosition,
                                    const std::string& relatedFactor)
{
    CORE_LOG(ALWAYS, core::log::kLevelEvent, "UVContextBase::checkBlankVaild cuvetteposition=%d\n",
             cuvettePosition);
    return checkStoredBlank(blankStep, cuvettePosition, &relatedFactor);
}

bool UVContextBase::getBlankByOpticalpath(hmi::component::ProjectHmiPluginProxyProvider*,
                                          method::MFStepHandle<method::MF_Blank>& blankStep,
                                          int cuvettePosition)
{
    return checkStoredBlank(blankStep, cuvettePosition, nullptr);
}

} // namespace context
