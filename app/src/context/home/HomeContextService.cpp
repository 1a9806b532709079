// The home screen's remote service mode: entering it on the first remote
// command, the screens of the service methods, and its two exits.

#include "context/home/HomeContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/service/ServiceHomeContext.h"
#include "context/service/ServiceMethodScreen.h"
#include "context/service/ServiceTestScreens.h"
#include "context/setupmenu/OnlineScreenAdjustmentContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/JobMessagePayloads.h"
#include "model/HomeModel.h"
#include "remoteservice/CommandSet.h"
#include "resource/MethodSessions.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"

#include <QTimer>

#include <algorithm>
#include <cstring>

namespace context {

namespace homeservice_detail {

constexpr const char* kServiceHome = "ServiceHome";
// The pauses of the exits: after an operation-test screen was ended, after
// the user stop of each job, after all jobs were stopped.
constexpr int kScreenEndPauseMs = 100;
constexpr int kJobStopPauseMs = 200;
constexpr int kJobsStoppedPauseMs = 1000;
// The longest wait for each answer of the job service.
constexpr std::uint32_t kJobServiceWaitMs = 10000;

bool isOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

bool isPerformanceTest(const std::string& code)
{
    return isOneOf(code, {"601", "701", "801", "A01", "B01", "C01"});
}

void setFirstCommandPending(bool pending)
{
    if (remoteservice::CommandSet* link = g_CommandSet)
        link->setFirstHeskCommandFlag(pending ? 1 : 0);
}

template <typename Screen>
ServiceTestContext* makeServiceTestScreen(hmi::ContextManager* manager, const std::string& code)
{
    return new Screen(manager, code);
}

// The test screen of a code, null for a code without one.
ServiceTestContext* makeTestScreen(hmi::ContextManager* manager, const std::string& code)
{
    struct Screen
    {
        const char* code;
        ServiceTestContext* (*make)(hmi::ContextManager*, const std::string&);
    };
    static const Screen kScreens[] = {
        {"O01", &makeServiceTestScreen<ServiceUSBATestContext>},
        {"O06", &makeServiceTestScreen<ServiceUSBBTestContext>},
        {"O02", &makeServiceTestScreen<ServiceQRReaderTestContext>},
        {"O03", &makeServiceTestScreen<ServiceLidTestContext>},
        {"O04", &makeServiceTestScreen<ServiceCuvetteTestContext>},
        {"O05", &makeServiceTestScreen<ServiceInitialTestContext>},
        {"P01", &makeServiceTestScreen<ServiceDiagnosisContext>},
        {"Q01", &makeServiceTestScreen<ServiceInstrumentHistoryContext>},
    };
    for (const Screen& screen : kScreens)
        if (code == screen.code)
            return screen.make(manager, code);
    return nullptr;
}

} // namespace homeservice_detail

using namespace homeservice_detail;

void HomeContext::startService()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)", __func__, __LINE__);
    cancelSingleInteractions(m_serviceInfoPopupId);
    if (!m_isInitialized) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) machine startup not complete.", __func__,
                 __LINE__);
        refuseServiceStart();
        return;
    }
    if (m_isKVISMachineSpecialTipVisible || setup::ScreenSaver::instance()->m_lampOff) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) need to close warmup pop.", __func__,
                 __LINE__);
        setFirstCommandPending(true);
        handleUserOperation();
        if (!g_HomeMainScreenVisible)
            popupServiceInfo();
        return;
    }
    if (!g_HomeMainScreenVisible || m_serviceLeaving) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) 1 start service failed", __func__,
                 __LINE__);
        refuseServiceStart();
        return;
    }
    if (getIsServiceStarted()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) 3 start service failed", __func__,
                 __LINE__);
        setFirstCommandPending(true);
        return;
    }
    cancelAllInteractions();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) on home screen and start service.", __func__,
             __LINE__);
    const bool ok = goServiceHomeScreen();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) start service success:%s", __func__, __LINE__,
             ok ? "true" : "false");
    if (ok) {
        handleUserOperation();
        g_ApplicationMode = 2;
        ContextHelper::setBacklightLevel(8);
        setIsServiceStarted(true);
        setFirstCommandPending(false);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)start Service succeed.", __func__,
                 __LINE__);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) 2 start service failed", __func__, __LINE__);
    setFirstCommandPending(true);
    m_model->goHomeOccur();
    setHomeMainScreenVisible(true);
    HeskContextManager::instance().removeContext(kServiceHome);
}

void HomeContext::refuseServiceStart()
{
    setFirstCommandPending(true);
    handleUserOperation();
    popupServiceInfo();
}

bool HomeContext::goServiceHomeScreen()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d)", __func__, __LINE__);
    auto* home = new ServiceHomeContext(contextManager());
    if (contextManager() != nullptr)
        contextManager()->pushContext(home);
    connect(home, &ServiceHomeContext::goHome, m_model, &model::HomeModel::goHomeOccur);
    setHomeMainScreenVisible(false);
    HeskContextManager::instance().addContext(kServiceHome, home);
    const bool ok = home->startRemoteService();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) complete.", __func__, __LINE__);
    return ok;
}

void HomeContext::handleExecuteServiceMethodEvent(std::shared_ptr<context::AbstractEvent> event)
{
    const auto* service = dynamic_cast<const ServiceEvent*>(event.get());
    if (service == nullptr || contextManager() == nullptr || m_proxyProvider == nullptr)
        return;
    const std::string id = service->getEventText();
    auto& registry = HeskContextManager::instance();
    const auto resources = m_proxyProvider->getResourceServiceProxy();
    const auto leased = [&](resource::MethodEditSession& session) {
        if (resources)
            resources->requestSession(session);
        if (!session.isActive())
            CORE_LOG(ALWAYS, core::log::kLevelFlow, "HomeContext::%s(%d) session is not Active.", __func__,
                     __LINE__);
        return session.isActive();
    };
    ContextBase* shown = nullptr;
    if (isOneOf(id, {"Z01", "Y01"})) {
        resource::MethodEditSession session(id);
        if (!leased(session))
            return;
        auto* screen = new OnlineScreenAdjustmentContext(contextManager(), session);
        screen->setIsServiceMode(true);
        shown = screen;
    } else if (isPerformanceTest(id)) {
        // The remote service copied the tool values into the method already.
        resource::MethodEditSession session(id);
        if (!leased(session))
            return;
        auto* screen = new OnlineScreenPerformanceTestBlankContext(contextManager(), session);
        screen->setIsServiceMode(true);
        screen->setLidCloseStatus(ContextHelper::getLidCloseStatus(resources), true);
        shown = screen;
    } else {
        ServiceTestContext* screen = makeTestScreen(contextManager(), id);
        if (screen == nullptr)
            return;
        auto* diagnosis = qobject_cast<ServiceDiagnosisContext*>(screen);
        if (diagnosis != nullptr && !diagnosis->isParmetersCheckPass()) {
            diagnosis->onContextPop();
            delete diagnosis;
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) DIAGNOSIS parameters error.",
                     __func__, __LINE__);
            return;
        }
        shown = screen;
    }
    registry.addContext(id, shown);
    contextManager()->pushContext(shown);
}

void HomeContext::handleStopServiceEvent(std::shared_ptr<context::AbstractEvent>)
{
    // Service mode is left once: a stop that comes while it is being left
    // (the remote service closing on the worker) has nothing to do.
    if (getIsServiceStarted() && !m_serviceLeaving)
        stopService_normal_exit();
}

bool HomeContext::serviceMethodInterrupted(const std::string& code) const
{
    return setup::ScreenSaver::instance()->m_jobRunning && isOneOf(code, {"Z01", "Y01", "O05", "P01"});
}

void HomeContext::stopInterruptedService(bool cable)
{
    // The remote service's request thread may be waiting for this thread: it
    // is closed on the worker, and the restart popup answers the close.
    m_serviceLeaving = true;
    const auto hesk = m_proxyProvider != nullptr ? m_proxyProvider->getHeskServiceProxy() : nullptr;
    onServiceWorker(
        [hesk] {
            if (hesk)
                hesk->close();
        },
        [this, cable] {
            setIsServiceStarted(false);
            setFirstCommandPending(false);
            cancelAllInteractions();
            if (cable)
                empty_service_folder();
            m_serviceLeaving = false;
            popupRestartInstrument();
        });
}

void HomeContext::stopService_normal_exit()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) normal leave service and close session.",
             __func__, __LINE__);
    if (m_serviceLeaving)
        return;
    std::string id;
    HeskContextManager::instance().firstRunning(id);
    if (serviceMethodInterrupted(id)) {
        stopInterruptedService(false);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) check if still exists service context.",
             __func__, __LINE__);
    m_serviceLeaving = true;
    endServiceScreen([this] { closeServiceMode(false); });
}

void HomeContext::stopService_disconnect_cable(bool state)
{
    if (state)
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) unplug USB-B port.", __func__, __LINE__);
    if (m_serviceLeaving)
        return;
    std::string id;
    HeskContextManager::instance().firstRunning(id);
    if (serviceMethodInterrupted(id)) {
        stopInterruptedService(true);
        return;
    }
    m_serviceLeaving = true;
    const auto jobs = m_proxyProvider != nullptr ? m_proxyProvider->getJobServiceProxy() : nullptr;
    auto jobIds = std::make_shared<std::vector<std::uint64_t>>();
    // The job service answers on its own thread: the waits run on the worker.
    onServiceWorker(
        [jobs, jobIds] {
            job::component::JobServiceProxy::SgetJobs list;
            if (!jobs || !jobs->getJobs(0).get(list, kJobServiceWaitMs)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) no job list.",
                         "stopService_disconnect_cable", __LINE__);
                return;
            }
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) %d job(s) to stop, status %d.",
                     "stopService_disconnect_cable", __LINE__, static_cast<int>(list.jobIds.size()),
                     static_cast<int>(list.status));
            for (std::uint64_t job : list.jobIds) {
                job::component::JobServiceProxy::SgetJobState state;
                jobs->getJobState(job).get(state, kJobServiceWaitMs);
                jobIds->push_back(job);
            }
        },
        [this, jobIds] { stopServiceJobs(jobIds, 0); });
}

void HomeContext::stopServiceJobs(std::shared_ptr<std::vector<std::uint64_t>> jobIds, std::size_t next)
{
    if (next >= jobIds->size()) {
        QTimer::singleShot(kJobsStoppedPauseMs, this,
                           [this] { endServiceScreen([this] { closeServiceMode(true); }); });
        return;
    }
    const auto jobs = m_proxyProvider != nullptr ? m_proxyProvider->getJobServiceProxy() : nullptr;
    const std::uint64_t job = (*jobIds)[next];
    if (jobs)
        jobs->sendJobMessage(job, method::JobMessageUserStop::kMessageId,
                             std::make_shared<method::JobMessageUserStop>());
    QTimer::singleShot(kJobStopPauseMs, this, [this, jobIds, next, job] {
        if (const auto jobs = m_proxyProvider->getJobServiceProxy()) {
            jobs->sendJobMessage(job, method::JobMessageMeasurementStop::kMessageId,
                                 std::make_shared<method::JobMessageMeasurementStop>());
            jobs->terminateJob(job);
        }
        stopServiceJobs(jobIds, next + 1);
    });
}

void HomeContext::endServiceScreen(std::function<void()> next)
{
    auto& registry = HeskContextManager::instance();
    std::string id;
    ContextBase* screen = registry.firstRunning(id);
    if (screen == nullptr) {
        next();
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) release resource", __func__, __LINE__);
    if (auto* test = dynamic_cast<ServiceMethodScreen*>(screen);
        test != nullptr && !isPerformanceTest(id) && !isOneOf(id, {"Z01", "Y01"})) {
        // The operation tests, the diagnosis and the history leave at once.
        test->leave(true);
        registry.removeContext(id);
        QTimer::singleShot(kScreenEndPauseMs, this, std::move(next));
        return;
    }
    if (auto* measuring = dynamic_cast<UVContextBase*>(screen))
        measuring->releaseMethodSession();
    registry.removeContext(id);
    next();
}

void HomeContext::closeServiceMode(bool cable)
{
    // A PC that opened a new session right after its end keeps the service
    // (and its session); it takes service mode again below. A pulled cable
    // leaves no PC to keep it for. The remote service's thread may be waiting
    // for this thread (a start that opens its screen): it is closed on the
    // worker, and service mode ends here once it has.
    const auto hesk = m_proxyProvider != nullptr ? m_proxyProvider->getHeskServiceProxy() : nullptr;
    auto closed = std::make_shared<bool>(true);
    const auto close = [hesk, cable, closed] {
        if (!hesk)
            return;
        if (cable)
            hesk->close();
        else
            hesk->closeUnlessSession(*closed);
    };
    onServiceWorker(close, [this, cable, closed] { serviceModeClosed(cable, *closed); });
}

void HomeContext::serviceModeClosed(bool cable, bool closed)
{
    setIsServiceStarted(false);
    cancelAllInteractions();
    m_model->goHomeOccur();
    setHomeMainScreenVisible(true);
    HeskContextManager::instance().removeContext(kServiceHome);
    g_ApplicationMode = 0;
    handleUserOperation();
    if (cable)
        empty_service_folder();
    m_serviceLeaving = false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HomeContext::%s(%d) exit service succeed.", "closeServiceMode",
             __LINE__);
    // The next remote-protocol command may start service mode again; one
    // that came meanwhile (or the kept session's PC) starts it at once.
    if (remoteservice::CommandSet* link = g_CommandSet)
        link->rearmFirstHeskCommand(!closed);
}

void HomeContext::onServiceWorker(std::function<void()> work, std::function<void()> answer)
{
    if (!m_serviceWorker)
        m_serviceWorker = std::make_unique<ScreenWorker>(this, [this] { startServiceWork(); });
    m_serviceWork.emplace_back(std::move(work), std::move(answer));
    startServiceWork();
}

// Also told by the worker when a job starts and once its answer has run.
void HomeContext::startServiceWork()
{
    if (m_serviceWork.empty() || m_serviceWorker->busy())
        return;
    auto [work, answer] = std::move(m_serviceWork.front());
    m_serviceWork.pop_front();
    m_serviceWorker->start(std::move(work), std::move(answer));
}

} // namespace context
