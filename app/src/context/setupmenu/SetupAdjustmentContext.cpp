#include "context/setupmenu/SetupAdjustmentContext.h"

#include "context/shared/ContextHelper.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "context/parameters/ParameterContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobStarter.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QPointer>

namespace context {

namespace setupadjustment_detail {

using Popup = model::OkCancelPopupInteractionModel;
constexpr int kAnalysisSystembaseline = 18;
constexpr int kAnalysisDarkcurrent = 19;
constexpr int kMeasurementScan = 2;
constexpr int kMeasurementPhoto = 1;

} // namespace setupadjustment_detail

using namespace setupadjustment_detail;
using translator::UVTranslator;

SetupAdjustmentContext::SetupAdjustmentContext(hmi::ContextManager* contextManager)
    : ParameterContext(QStringLiteral("Setup_Adjustment.qml"), contextManager), core::runnable("noname"),
      m_settings("AdjustmentSetting")
{
    connect(this, &SetupAdjustmentContext::signalStartMeasurement, this,
            &SetupAdjustmentContext::startBlankMeasurement);
}

SetupAdjustmentContext::~SetupAdjustmentContext()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = Answer::Stop;
    }
    m_wake.notify_all();
    m_worker.join(-1);
}

void SetupAdjustmentContext::onContextPush()
{
    if (m_settings.acquire(projectResources(contextManager())))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupAdjustmentContext::  m_currentSession is active");
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupAdjustmentContext::  m_currentSession is not active");
    Q_EMIT adjustmentChanged();
}

void SetupAdjustmentContext::onContextPop()
{
    m_settings.release(projectResources(contextManager()), true);
}

void SetupAdjustmentContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

void SetupAdjustmentContext::goHomeButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goHome();
}

QString SetupAdjustmentContext::adjustment() const
{
    const UVTranslator& tr = UVTranslator::current();
    switch (adjustmentType()) {
    case eAdjustment_Systembaseline:
        return tr.getAdjustment_SystembaselineStr();
    case eAdjustment_Darkcurrent:
        return tr.getAdjustment_DarkcurrentStr();
    default:
        return QString();
    }
}

void SetupAdjustmentContext::setAdjustment(const QString& value)
{
    const UVTranslator& tr = UVTranslator::current();
    EAdjustment type = adjustmentType();
    if (value == tr.getAdjustment_SystembaselineStr())
        type = eAdjustment_Systembaseline;
    else if (value == tr.getAdjustment_DarkcurrentStr())
        type = eAdjustment_Darkcurrent;
    if (type == adjustmentType())
        return;
    m_settings.record().m_adjustmenttype = type;
    Q_EMIT adjustmentChanged();
}

void SetupAdjustmentContext::setIsShowPrompt(bool)
{
    Q_EMIT isShowPromptChanged();
}

int SetupAdjustmentContext::measurementType() const
{
    return adjustmentType() == eAdjustment_Darkcurrent ? kMeasurementPhoto : kMeasurementScan;
}

int SetupAdjustmentContext::analysisType() const
{
    return adjustmentType() == eAdjustment_Darkcurrent ? kAnalysisDarkcurrent : kAnalysisSystembaseline;
}

QString SetupAdjustmentContext::pageTitle() const
{
    const UVTranslator& tr = UVTranslator::current();
    return adjustmentType() == eAdjustment_Darkcurrent ? tr.getAdjustDarkcurrentTitleStr()
                                                       : tr.getAdjustSystembaselineTitleStr();
}

int SetupAdjustmentContext::getInstrumentType() const
{
    return static_cast<int>(g_InstrumentType.type());
}

void SetupAdjustmentContext::startButtonEvent()
{
    hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
    if (g_isInitFailed)
        popups::beep(*this, device::component::eBeepError);
    if (hmi != nullptr && ContextHelper::popupInitFailedRequireRestart(hmi->getHmiProxy()))
        return;
    if (m_workerRunning)
        return;
    // The previous worker has ended: the join does not wait.
    m_worker.join(-1);
    m_workerRunning = true;
    if (!m_worker.start(this))
        m_workerRunning = false;
}

std::int32_t SetupAdjustmentContext::run()
{
    for (;;) {
        std::uint64_t round = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_answer == Answer::Stop)
                break;
            m_answer = Answer::None;
            round = ++m_round;
        }
        QMetaObject::invokeMethod(
            this, [this, round] { showChamberPopup(round); }, Qt::QueuedConnection);
        Answer answered = Answer::None;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_answer != Answer::None; });
            answered = m_answer;
        }
        if (answered != Answer::Continue)
            break;
        if (readCuvettePosition() != 0) {
            // Queued: the job starts in the GUI thread, not at all once the
            // screen is gone.
            Q_EMIT signalStartMeasurement();
            break;
        }
        // No holder in place: the popup comes again, and the clicks with it.
        g_AllClicksDisabled = 0;
    }
    m_workerRunning = false;
    return 0;
}

void SetupAdjustmentContext::answer(std::uint64_t round, Answer value)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (round == 0 || round != m_round || m_answer != Answer::None)
            return;
        m_answer = value;
    }
    m_wake.notify_all();
}

void SetupAdjustmentContext::popupChamberCheck()
{
    showChamberPopup(0);
}

void SetupAdjustmentContext::showChamberPopup(std::uint64_t round)
{
    const UVTranslator& tr = UVTranslator::current();
    popups::beep(*this, device::component::eBeepInformation);
    auto popup =
        std::make_unique<Popup>(9, tr.getCheckchamberTitleStr(), tr.getAdjustCheckchamberPopInfo513Str());
    connect(this, &SetupAdjustmentContext::closeCheckChamberPopUp, popup.get(), &Popup::setBclosePopUp);
    QPointer<SetupAdjustmentContext> screen(this);
    connect(
        popup.get(), &Popup::interaction_response, popup.get(),
        [screen, round](int result) {
            if (!screen || round == 0)
                return;
            if (result == Popup::Continue) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupAdjustmentContext::%s(%d) disable all clicks.",
                         "popupChamberCheck", __LINE__);
                g_AllClicksDisabled = 1;
                screen->answer(round, Answer::Continue);
            } else {
                screen->answer(round, Answer::Withdrawn);
            }
        },
        Qt::DirectConnection);
    // A popup that goes without the user's answer ends the waiting worker.
    connect(popup.get(), &QObject::destroyed, this, [this, round] { answer(round, Answer::Withdrawn); });
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupAdjustmentContext::%s(%d) enable all clicks.",
             "popupChamberCheck", __LINE__);
    g_AllClicksDisabled = 0;
    if (popups::start(*this, std::move(popup)) < 0)
        answer(round, Answer::Withdrawn);
}

std::uint8_t SetupAdjustmentContext::readCuvettePosition() const
{
    const auto resources = projectResources(contextManager());
    device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> cell(resources.get(),
                                                                                   "RES_MEASURECELL");
    const auto proxy = cell.isActive() ? cell.proxy() : nullptr;
    if (!proxy)
        return 0;
    bool ok = true;
    std::uint8_t position = 0;
    proxy->getCuvettePos(ok, position);
    return ok ? position : 0;
}

void SetupAdjustmentContext::endStart()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupAdjustmentContext::%s(%d) enable all clicks.",
             "startBlankMeasurement", __LINE__);
    g_AllClicksDisabled = 0;
}

void SetupAdjustmentContext::startBlankMeasurement()
{
    const EAdjustment type = adjustmentType();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    if ((type != eAdjustment_Systembaseline && type != eAdjustment_Darkcurrent) || provider == nullptr) {
        endStart();
        return;
    }
    const bool darkCurrent = type == eAdjustment_Darkcurrent;
    const auto resources = provider->getResourceServiceProxy();
    resource::MethodEditSession method(darkCurrent ? "Z01" : "Y01");
    if (resources)
        resources->requestSession(method);
    std::uint64_t jobId = 0;
    auto* online = new OnlineScreenAdjustmentContext(
        contextManager(), resource::MethodEditSession(darkCurrent ? "Z01" : "Y01"));
    if (method.isActive()) {
        coreex::MetaData metadata;
        job::JobStarter starter(provider->getJobServiceProxy());
        jobId =
            starter.start(method.getMethod(), darkCurrent ? kAnalysisDarkcurrent : kAnalysisSystembaseline,
                          metadata, 2, online);
        resources->releaseSession(method);
    }
    endStart();
    if (jobId == 0) {
        delete online;
        showError(kSystemErrorGroup, kJobNotCreatedSub);
        return;
    }
    connect(online, &OnlineScreenAdjustmentContext::goHome, this, &SetupAdjustmentContext::goHome);
    connect(online, &OnlineScreenAdjustmentContext::signalPopupChamberCheck, this,
            &SetupAdjustmentContext::popupChamberCheck);
    online->setJobId(jobId);
    online->setIsServiceMode(false);
    if (contextManager() != nullptr)
        contextManager()->pushContext(online);
}

} // namespace context
