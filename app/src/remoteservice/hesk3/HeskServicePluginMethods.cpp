// The remote service's method runs: a remote method name names a stored
// service method and the screen that shows it; the method runs as a job of
// the job service with that screen as its user context.

#include "context/service/ServiceMethodScreen.h"
#include "context/shared/ContextBase.h"
#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "context/shared/UVContextBase.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/InteractionController.h"
#include "job/JobStarter.h"
#include "job/JobUserContext.h"
#include "job/component/JobServiceProxy.h"
#include "methods/JobMessagePayloads.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/hesk3/HeskFileTable.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"

#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace hesk3::component {

namespace {

using MethodGroup = HeskServicePlugin::MethodGroup;

struct RemoteMethod
{
    const char* name;
    const char* code;
    MethodGroup group;
};

// The PC's method names, the service codes of their methods and screens.
constexpr RemoteMethod kRemoteMethods[] = {
    {"VORTLAKPTWA", "601", MethodGroup::performanceTest},
    {"VORTLAKPTPA", "701", MethodGroup::performanceTest},
    {"VORTLAKPTPN", "801", MethodGroup::performanceTest},
    {"VORTLAKPTDF", "A01", MethodGroup::performanceTest},
    {"VORTLAKPTBF", "B01", MethodGroup::performanceTest},
    {"VORTLAKPTSL", "C01", MethodGroup::performanceTest},
    {"VORTLAKAdjDC", "Z01", MethodGroup::adjustment},
    {"VORTLAKAdjBL", "Y01", MethodGroup::adjustment},
    {"VORTLAKOTUSA", "O01", MethodGroup::operationTest},
    {"VORTLAKOTUSB", "O06", MethodGroup::operationTest},
    {"VORTLAKOTBCR", "O02", MethodGroup::operationTest},
    {"VORTLAKOTLid", "O03", MethodGroup::operationTest},
    {"VORTLAKOTHol", "O04", MethodGroup::operationTest},
    {"VORTLAKOTIni", "O05", MethodGroup::operationTest},
    {"VORTLAKOTDia", "P01", MethodGroup::diagnosis},
    {"VORTLAKEXHis", "Q01", MethodGroup::history},
};

constexpr char kDarkCurrentCode[] = "Z01";

// The screen stack a method of the group leaves behind.
int stackAfter(MethodGroup group)
{
    return group == MethodGroup::performanceTest ? 5 : group == MethodGroup::adjustment ? 3 : 0;
}

// The operation tests whose screen leaves on a cancel, and whether the job
// is then told the user stopped.
struct CancelAction
{
    const char* code;
    bool leaveScreen;
    bool userStop;
};
constexpr CancelAction kCancelActions[] = {
    {"601", false, true}, {"701", false, true}, {"801", false, true}, {"A01", false, true},
    {"B01", false, true}, {"C01", false, true}, {"O01", true, true},  {"O02", true, true},
    {"O03", true, true},  {"O04", true, true},  {"O06", true, false},
};
// Methods a PC cannot cancel.
constexpr const char* kUncancellable[] = {"O05", "Y01", "Z01", "Q01", "P01"};

// Runs fn in the thread of the screens (the GUI thread) and waits until it
// ran, at most the time given; false when it did not run in time. It may
// still run later (so fn holds nothing of the caller's stack), and late then
// runs after it, there: what the wait gave up on is undone. The screens are
// let go before the wait, so their shutdown never waits for it; once they
// are gone, fn does not run. The shutdown latch ends the wait at once: the
// GUI thread serves no call once its event loop is over.
bool runInThreadOf(hmi::component::HmiHandle<hmi::ContextManager> screens, std::function<void()> fn,
                   std::uint32_t limitMs, const char* what, std::function<void()> late = {})
{
    if (!screens)
        return false;
    if (QThread::currentThread() == screens->thread()) {
        screens.reset();
        fn();
        return true;
    }
    struct Done
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool ran = false;
        bool abandoned = false;
    };
    const auto done = std::make_shared<Done>();
    QMetaObject::invokeMethod(
        screens.get(),
        [done, fn = std::move(fn), late = std::move(late)] {
            fn();
            {
                std::lock_guard<std::mutex> lock(done->mutex);
                if (!done->abandoned) {
                    done->ran = true;
                    done->cv.notify_all();
                    return;
                }
            }
            if (late)
                late();
        },
        Qt::QueuedConnection);
    screens.reset();
    const auto end =
        core::shutdown_latch::wait_for(done->mutex, done->cv, limitMs, "HeskServicePlugin::guiThreadWait",
                                       [&] { return done->ran; });
    if (end == core::shutdown_latch::wait_end::ready)
        return true;
    {
        std::lock_guard<std::mutex> lock(done->mutex);
        if (done->ran)
            return true;
        done->abandoned = true;
    }
    if (end == core::shutdown_latch::wait_end::cut)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "HeskServicePlugin::%s the wait for the GUI thread cut short by the shutdown", what);
    else
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "HeskServicePlugin::%s the GUI thread did not take the call in %u ms", what, limitMs);
    return false;
}

// A pause of a cancel, which gives the screens their time; a shutdown has no
// use for it and cuts it short.
void cancelPause(std::uint32_t ms)
{
    if (!core::shutdown_latch::sleep(ms, "HeskServicePlugin::cancelPause"))
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "HeskServicePlugin::cancelMethod pause cut short by the shutdown");
}

// The service screen registered under the code, if it is one.
context::ServiceMethodScreen* serviceScreen(const std::string& code)
{
    return dynamic_cast<context::ServiceMethodScreen*>(
        context::HeskContextManager::instance().findContext(code));
}

// In the GUI thread: the screen opened for a start that was refused leaves
// again with its lease on the method, so the next start finds the stack and
// the method as they were.
void withdrawScreen(hmi::ContextManager* manager, const std::string& code)
{
    auto& registry = context::HeskContextManager::instance();
    context::ContextBase* screen = registry.findContext(code);
    if (screen == nullptr)
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) screen of %s withdrawn.",
             "executeMethod", __LINE__, code.c_str());
    registry.removeContext(code);
    if (auto* test = dynamic_cast<context::ServiceMethodScreen*>(screen)) {
        test->leave(true); // releases its lease and pops itself
        return;
    }
    if (auto* measuring = dynamic_cast<context::UVContextBase*>(screen))
        measuring->releaseMethodSession();
    manager->popContext(screen);
}

} // namespace

const char* HeskServicePlugin::serviceCode(const std::string& method)
{
    for (const RemoteMethod& remote : kRemoteMethods)
        if (method == remote.name)
            return remote.code;
    return "";
}

HeskServicePlugin::MethodGroup HeskServicePlugin::groupOf(const std::string& code)
{
    for (const RemoteMethod& remote : kRemoteMethods)
        if (code == remote.code)
            return remote.group;
    return MethodGroup::none;
}

hmi::component::HmiHandle<hmi::ContextManager> HeskServicePlugin::screens() const
{
    const auto hmi = m_provider != nullptr ? m_provider->getHmiProxy() : nullptr;
    return hmi ? hmi->getContextManager() : nullptr;
}

bool HeskServicePlugin::jobState(std::uint64_t jobId, std::int32_t& state)
{
    const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr;
    job::component::JobServiceProxy::SgetJobState answer;
    if (!jobs || !jobs->getJobState(jobId).get(answer, kJobServiceWaitMs)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) no job state of %llu",
                       __func__, __LINE__, static_cast<unsigned long long>(jobId));
        return false;
    }
    state = methodStateOf(answer.status == job::component::eJobServiceStatusOk, answer.jobState);
    return true;
}

std::int32_t HeskServicePlugin::methodStateOf(bool known, job::EJobState state)
{
    if (!known)
        return qdhesk3::kDone;
    if (state >= job::eJobStateCreated && state <= job::eJobStateBlockedDueToNotConnectedResources)
        return qdhesk3::kEnabled;
    if (state >= job::eJobStateStarted && state <= job::eJobStateResumed)
        return qdhesk3::kRunning;
    if (state >= job::eJobStateTerminatePending && state <= job::eJobStateRemoved)
        return qdhesk3::kDone;
    return qdhesk3::kNull;
}

bool HeskServicePlugin::currentJobRuns()
{
    std::int32_t state = qdhesk3::kNull;
    return m_jobs.count(m_currentJobId) != 0 && getMethodState(m_currentJobId & 0xFFFFFFFFu, state) &&
           (state == qdhesk3::kEnabled || state == qdhesk3::kRunning);
}

void HeskServicePlugin::resetScreenStack()
{
    auto screens = this->screens();
    if (!screens)
        return;
    const int expected = stackAfter(groupOf(m_lastMethodCode));
    hmi::ContextManager* manager = screens.get(); // used in the GUI thread only
    runInThreadOf(
        std::move(screens),
        [manager, expected] {
            const int size = static_cast<int>(manager->getContextStack().size());
            CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) current all_context_size: %d",
                     "executeMethod", __LINE__, size);
            if (expected == 0)
                return;
            if (size != 1 && size != expected)
                CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) unexpected context size.",
                         "executeMethod", __LINE__);
            for (int pops = size - 1; pops > 0; --pops)
                manager->popContext(nullptr);
        },
        kGuiWaitMs, "executeMethod");
}

bool HeskServicePlugin::importFor(const std::string& code)
{
    const MethodGroup group = groupOf(code);
    if (group == MethodGroup::performanceTest && !importServiceTool(code)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) importServiceTool failed.",
                       "executeMethod", __LINE__);
        return false;
    }
    if (group == MethodGroup::diagnosis && !importServiceDiagnosisTool(code)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) importServiceDiagnosisTool failed.", "executeMethod",
                       __LINE__);
        return false;
    }
    return true;
}

context::ContextBase* HeskServicePlugin::openScreen(const std::string& code)
{
    auto& registry = context::HeskContextManager::instance();
    auto screens = this->screens();
    if (!screens)
        return registry.findContext(code);
    hmi::ContextManager* manager = screens.get(); // used in the GUI thread only
    Q_EMIT manager->processEvent(
        std::make_shared<context::ServiceEvent>(context::ServiceEvent::kExecuteMethod, code));
    // The home screen opens the screen when the GUI thread takes the event,
    // however busy that thread is: the answer waits for it, bounded as every
    // wait for the GUI thread. A screen that comes after the wait gave up is
    // withdrawn there, as the PC was told the start failed.
    if (!runInThreadOf(
            std::move(screens), [] {}, m_screenWaitMs, "executeMethod",
            [manager, code] { withdrawScreen(manager, code); }))
        return nullptr;
    return registry.findContext(code);
}

bool HeskServicePlugin::executeMethod(const std::string& method, const std::string& /*comment*/,
                                      const job::JobStateObserverPtr& observer, std::uint64_t& jobId)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d)", __func__, __LINE__);
    const std::string code = serviceCode(method);
    if (code == kDarkCurrentCode && g_InstrumentType == 2) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) Dark current is only avaliable on Kova VIS.", __func__,
                       __LINE__);
        return false;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) last method: %s , current method: %s",
             __func__, __LINE__, m_lastMethodCode.c_str(), code.c_str());
    if (code.empty()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) Do not find method.",
                       __func__, __LINE__);
        return false;
    }
    if (currentJobRuns()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) Job(%d) running.", __func__,
                       __LINE__, static_cast<int>(m_currentJobId));
        return false;
    }
    const auto resources = this->resources();
    const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr;
    if (!resources || !jobs) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) no services.", __func__,
                       __LINE__);
        return false;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) current service_context_size: %d",
             __func__, __LINE__, static_cast<int>(context::HeskContextManager::instance().size()));
    resetScreenStack();
    if (!importFor(code))
        return false;

    method::Method copy;
    {
        resource::MethodEditSession session(code);
        resources->requestSession(session);
        if (!session.isActive()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "HeskServicePlugin::%s(%d) session is not Active. method not found: %s", __func__,
                           __LINE__, code.c_str());
            return false;
        }
        copy = session.getMethod();
        resources->releaseSession(session);
    }

    context::HeskContextManager::instance().removeContext(code);
    context::ContextBase* screen = openScreen(code);
    if (screen == nullptr) {
        m_lastMethodCode.clear();
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) not find contextBase.",
                       __func__, __LINE__);
        return false;
    }
    m_lastMethodCode = code;

    coreex::MetaData metadata;
    const std::uint64_t created =
        job::JobStarter(jobs).start(copy, MethodHelper::getAnalysisType(copy), metadata,
                                    job::JobUserContext::kRackModeTemporary, screen, observer);
    if (created == 0) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) job create failed.",
                       __func__, __LINE__);
        if (auto screens = this->screens()) {
            hmi::ContextManager* manager = screens.get(); // used in the GUI thread only
            runInThreadOf(
                std::move(screens), [manager, code] { withdrawScreen(manager, code); }, kGuiWaitMs,
                "executeMethod");
        }
        return false;
    }
    jobId = created;
    m_currentJobId = created;
    m_jobs.emplace(created, std::make_unique<std::uint64_t>(created));

    // The screen learns its job in the GUI thread, where it can close: it is
    // looked up there again.
    if (auto screens = this->screens())
        runInThreadOf(
            std::move(screens),
            [code, created] {
                if (context::ServiceMethodScreen* shown = serviceScreen(code))
                    shown->setServiceJobId(created);
            },
            kGuiWaitMs, "executeMethod");
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) Create method(%s) succeed.", __func__,
             __LINE__, code.c_str());
    return true;
}

bool HeskServicePlugin::getMethodState(std::uint64_t jobId, std::int32_t& state)
{
    if (m_jobs.count(jobId) == 0)
        return false;
    return jobState(jobId, state);
}

bool HeskServicePlugin::getMethodProgress(std::uint64_t jobId, std::string& message)
{
    message = "no method running";
    if (m_jobs.count(jobId) == 0 ||
        context::HeskContextManager::instance().findContext(m_lastMethodCode) == nullptr)
        return false;
    message = "unused param";
    return true;
}

bool HeskServicePlugin::getMethodResults(std::uint64_t /*jobId*/, std::vector<std::string>& results)
{
    std::string folder;
    getFilesystemPath(qdhesk3::kResults, folder);
    HeskFileTable::list(folder, results);
    for (const std::string& name : results)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) result file:%s", __func__, __LINE__,
                 name.c_str());
    return true;
}

bool HeskServicePlugin::getMethodError()
{
    return true;
}

bool HeskServicePlugin::getQueuedMethods(std::vector<std::uint32_t>& ids)
{
    for (const auto& job : m_jobs)
        ids.push_back(static_cast<std::uint32_t>(job.first & 0xFFFFFFFFu));
    return true;
}

bool HeskServicePlugin::cancelMethod(std::uint64_t jobId)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d)", __func__, __LINE__);
    if (!currentJobRuns())
        return true;
    for (const char* code : kUncancellable)
        if (m_lastMethodCode == code)
            return false;
    const auto hmi = m_provider != nullptr ? m_provider->getHmiProxy() : nullptr;
    if (const auto popups = hmi ? hmi->getInteractionController() : nullptr)
        Q_EMIT popups->cancelAllInteractions();
    cancelPause(kCancelPopupsMs);

    const CancelAction* action = nullptr;
    for (const CancelAction& candidate : kCancelActions)
        if (m_lastMethodCode == candidate.code)
            action = &candidate;
    if (action == nullptr) {
        cancelPause(kCancelSettleMs);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s done", __func__);
        return true;
    }
    if (action->leaveScreen) {
        auto screens = this->screens();
        if (serviceScreen(m_lastMethodCode) == nullptr || !screens)
            return true;
        const std::string code = m_lastMethodCode;
        runInThreadOf(
            std::move(screens),
            [code] {
                if (context::ServiceMethodScreen* shown = serviceScreen(code))
                    shown->leave(true);
            },
            kGuiWaitMs, "cancelMethod");
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) send user_stop signal", __func__,
                 __LINE__);
    }
    if (action->userStop) {
        const auto jobs = m_provider->getJobServiceProxy();
        if (jobs)
            jobs->sendJobMessage(jobId, method::JobMessageUserStop::kMessageId,
                                 std::make_shared<method::JobMessageUserStop>());
    }
    cancelPause(kCancelSettleMs);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s done", __func__);
    return true;
}

bool HeskServicePlugin::cleanupMethod(std::uint64_t jobId)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d)", __func__, __LINE__);
    if (m_jobs.count(jobId) == 0)
        return false;
    const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr;
    job::component::JobServiceProxy::SgetJobState answer;
    job::component::EJobServiceStatus terminated = job::component::eJobServiceStatusOk;
    if (!jobs || !jobs->getJobState(jobId).get(answer, kJobServiceWaitMs) ||
        (answer.status == job::component::eJobServiceStatusOk &&
         !jobs->terminateJob(jobId).get(terminated, kJobServiceWaitMs))) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) the job service did not answer", __func__, __LINE__);
        return false;
    }
    m_jobs.erase(jobId);
    cleanFolder(qdhesk3::kResults);
    cleanFolder(qdhesk3::kImport);
    return true;
}

bool HeskServicePlugin::onFileTransfer(const std::string& fileName, std::uint32_t totalSize,
                                       std::uint32_t transferred)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) onFileTransfer(%s).", __func__,
             __LINE__, m_lastMethodCode.c_str());
    const std::uint64_t percent =
        totalSize == 0 ? 0 : static_cast<std::uint64_t>(transferred) * 100 / totalSize;
    CORE_LOG(HESK3, core::log::kLevelFlow, "%s %llu%%", fileName.c_str(),
             static_cast<unsigned long long>(percent));
    return context::HeskContextManager::instance().findContext(kServiceHome) != nullptr;
}

} // namespace hesk3::component
