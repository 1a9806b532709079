#pragma once
// The job service on its own scheduler thread with a recording plug-in and
// test job types whose run() follows a script.

#include "core/log.h"
#include "core/mfcall_scheduler.h"
#include "job/AbstractJob.h"
#include "job/IJobStateObserver.h"
#include "job/JobExecutionContext.h"
#include "job/JobExecutionTarget.h"
#include "job/JobFactory.h"
#include "job/JobServiceProxies.h"
#include "job/JobStarter.h"
#include "job/JobUserContext.h"
#include "job/component/IJobServicePlugin.h"
#include "job/component/JobService.h"
#include "job/component/JobServiceProxy.h"
#include "job/component/JobServiceProxyProvider.h"
#include "support/event_wait.h"
#include "support/logcapture.h"
#include "support/periph_rig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace jobtest {

using job::component::EJobServiceStatus;
using job::component::JobServiceProxy;
using periphtest::eventually;

// Answers and job states the tests wait for: the one bound of every event wait.
constexpr std::uint32_t kWait = testsupport::kEventWaitMs;

template <typename T> T await(const core::future<T>& future, std::uint32_t ms = kWait)
{
    T value{};
    EXPECT_TRUE(future.get(value, ms)) << "no answer from the job service";
    return value;
}

// The clock the job starter judges its requests' bound on, for the object's
// life: it stands until stepped (or moved at a read given beforehand), and
// counts the reads since the last step.
class SteppedStartClock
{
public:
    SteppedStartClock()
    {
        s_ms = 1000;
        s_reads = 0;
        s_moveAt = 0;
        job::JobStarter::setClockForTesting(&read);
    }
    ~SteppedStartClock() { job::JobStarter::setClockForTesting(nullptr); }
    SteppedStartClock(const SteppedStartClock&) = delete;
    SteppedStartClock& operator=(const SteppedStartClock&) = delete;

    void step(std::uint64_t ms)
    {
        s_ms += ms;
        s_reads = 0;
        s_moveAt = 0;
    }
    // The clock's read-th read from now (1 the next) finds it moved by ms:
    // for a reader that sleeps on the time it reads.
    void moveAtRead(int read, std::uint64_t ms)
    {
        s_moveBy = ms;
        s_moveAt = s_reads + read;
    }
    int reads() const { return s_reads; }

private:
    static std::uint64_t read()
    {
        if (++s_reads == s_moveAt)
            s_ms += s_moveBy;
        return s_ms;
    }
    static inline std::atomic<std::uint64_t> s_ms{0};
    static inline std::atomic<int> s_reads{0};
    static inline std::atomic<int> s_moveAt{0};
    static inline std::atomic<std::uint64_t> s_moveBy{0};
};

// What a channel writes while the object lives, taken through the log file:
// standard output stays with the test, so that a check failing before the
// capture is read prints its message.
class LogCapture
{
public:
    explicit LogCapture(core::log::channel& channel) : m_capture(channel, "job-log") {}

    // Everything written so far.
    std::string text() const { return m_capture.text(); }

private:
    testsupport::ChannelLogCapture m_capture;
};

class AppLog : public LogCapture
{
public:
    AppLog() : LogCapture(core::log::log_channel_APP()) {}
};

class AlwaysLog : public LogCapture
{
public:
    AlwaysLog() : LogCapture(core::log::log_channel_ALWAYS()) {}
};

// A job whose run() is a script; it records the signals it takes.
class ScriptedJob : public job::AbstractJob
{
public:
    using Script = std::function<void(ScriptedJob&)>;

    ScriptedJob(std::uint64_t id, std::uint16_t type, Script script)
        : AbstractJob(id, type), m_script(std::move(script))
    {
    }

    int32_t run() override
    {
        m_ran = true;
        if (m_script)
            m_script(*this);
        return 0;
    }

    // The next incoming signal, recorded; Unknown after the time-out.
    job::EJobSignal takeSignal(std::uint32_t ms = kNoLimit)
    {
        job::EJobSignal signal = job::eJobSignalUnknown;
        if (getJobFutures().signalsIn->get(signal, ms)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_signals.push_back(signal);
        }
        return signal;
    }
    std::vector<job::EJobSignal> signals()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_signals;
    }
    bool ran() const { return m_ran; }

private:
    Script m_script;
    std::mutex m_mutex;
    std::vector<job::EJobSignal> m_signals;
    std::atomic<bool> m_ran{false};
};

// Reports Started, takes signals until Terminate, reports Terminated.
inline void runUntilTerminate(ScriptedJob& job)
{
    job.signalStarted();
    while (job.takeSignal() != job::eJobSignalTerminate) {
    }
    job.signalTerminated();
}

// The message ids a job took, in order (read from any thread).
class MessageLog
{
public:
    void add(std::uint16_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.push_back(id);
    }
    std::vector<std::uint16_t> ids() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint16_t> m_ids;
};

// Reports Started, keeps every message it takes in the log until it is
// stopped, reports Terminated.
inline ScriptedJob::Script listeningScript(std::shared_ptr<MessageLog> log)
{
    return [log](ScriptedJob& job) {
        job.signalStarted();
        job::JobMessage message;
        while (job.receiveJobMessage(message, true, 0xFFFFFFFF))
            log->add(message.getMessageId());
        job.signalTerminated();
    };
}

class RecordingPlugin : public job::component::IJobServicePlugin
{
public:
    // Hands each job the proxy set, when one is given.
    bool prepareJob(job::AbstractJob& job) override
    {
        if (job::JobExecutionContext* context = proxies != nullptr ? job.getExecutionContext() : nullptr)
            context->setServiceProxies(proxies);
        return !reject;
    }
    void onJobStatusChanged(const job::component::JobStatusEvent& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
    }
    void onJobQueueStatusChanged(const job::component::JobQueueStatusEvent& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queueEvents.push_back(event);
    }
    void onJobMovedInQueue(std::uint16_t, std::uint64_t jobId, std::uint64_t successor) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_moves.emplace_back(jobId, successor);
    }
    void onJobQueuesInterrupted(std::uint32_t) override {}
    void onBeginEditJobQueueEntry(std::uint16_t, std::uint64_t, job::EJobState,
                                  std::shared_ptr<job::AbstractJob>&) override
    {
    }

    std::vector<job::EJobState> states(std::uint64_t jobId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<job::EJobState> states;
        for (const auto& e : m_events)
            if (e._job_id == jobId)
                states.push_back(e._new_state);
        return states;
    }
    bool reached(std::uint64_t jobId, job::EJobState state)
    {
        const auto list = states(jobId);
        return std::find(list.begin(), list.end(), state) != list.end();
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> moves()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_moves;
    }

    std::atomic<bool> reject{false};
    job::JobServiceProxies* proxies = nullptr;

private:
    std::mutex m_mutex;
    std::vector<job::component::JobStatusEvent> m_events;
    std::vector<job::component::JobQueueStatusEvent> m_queueEvents;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_moves;
};

class RecordingObserver : public job::IJobStateObserver
{
public:
    void onJobStateChanged(job::EJobState state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
    }
    void onQueueStateChanged(std::uint16_t queueId, job::EJobQueueState, job::EJobQueueState newState,
                             std::uint64_t) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queueStates.emplace_back(queueId, newState);
    }
    std::vector<job::EJobState> states()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    std::vector<std::pair<std::uint16_t, job::EJobQueueState>> queueStates()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_queueStates;
    }

private:
    std::mutex m_mutex;
    std::vector<job::EJobState> m_states;
    std::vector<std::pair<std::uint16_t, job::EJobQueueState>> m_queueStates;
};

// The job service that also keeps every job message sent to it, in order,
// whether or not the job still runs (read from any thread).
class MessageSpyingJobService : public job::component::JobService
{
public:
    using JobService::JobService;

    std::vector<std::pair<std::uint64_t, std::uint16_t>> sentMessages() const
    {
        std::lock_guard<std::mutex> lock(m_sentMutex);
        return m_sent;
    }
    // The message ids sent to the job, in order.
    std::vector<std::uint16_t> sentTo(std::uint64_t jobId) const
    {
        std::vector<std::uint16_t> ids;
        for (const auto& sent : sentMessages())
            if (sent.first == jobId)
                ids.push_back(sent.second);
        return ids;
    }

protected:
    void sendJobMessageImpl(const std::uint64_t& jobId, const std::uint16_t& messageId,
                            const std::shared_ptr<job::IJobMessagePayload>& payload,
                            job::component::EJobServiceStatus& status) override
    {
        {
            std::lock_guard<std::mutex> lock(m_sentMutex);
            m_sent.emplace_back(jobId, messageId);
        }
        JobService::sendJobMessageImpl(jobId, messageId, payload, status);
    }

private:
    mutable std::mutex m_sentMutex;
    std::vector<std::pair<std::uint64_t, std::uint16_t>> m_sent;
};

// The job service with its proxies on a running scheduler and a factory whose
// type 7 makes a ScriptedJob running the rig's script.
class ServiceRig
{
public:
    static constexpr std::uint16_t kScripted = 7;

    ServiceRig()
    {
        provider.setJobServiceProxy(proxy);
        provider.setJobServiceInternalProxy(internal);
        service.attachPlugin(&plugin);
        factory->registerCreator(kScripted, [this](std::uint64_t id) {
            auto created = std::make_shared<ScriptedJob>(id, kScripted, script);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs[id] = created;
            return created;
        });
        scheduler.start();
        EXPECT_EQ(await(proxy->registerJobFactory(factory)), job::component::eJobServiceStatusOk);
    }
    ~ServiceRig()
    {
        if (!scheduler.isStopped() && service.getRunState() == job::component::JobService::eRunStateRunning)
            shutdown();
        scheduler.stop();
    }

    void start()
    {
        EXPECT_TRUE(await(proxy->systemStartInProgress()));
        EXPECT_TRUE(await(proxy->systemStarted()));
    }
    void shutdown()
    {
        EXPECT_TRUE(await(proxy->systemShutdownInProgress()));
        EXPECT_TRUE(await(proxy->systemShutdown()));
    }

    JobServiceProxy::ScreateJob create(std::uint16_t type = kScripted, std::uint16_t queue = 0,
                                       bool counted = true)
    {
        auto target =
            std::make_shared<job::JobExecutionTarget>(method::Method(), sample::SampleList(), counted);
        auto user = std::make_shared<job::JobUserContext>(queue, "rig", 0);
        return await(proxy->createJob(type, target, user));
    }
    std::uint64_t createOk(std::uint16_t queue = 0)
    {
        const auto created = create(kScripted, queue);
        EXPECT_EQ(created.status, job::component::eJobServiceStatusOk);
        return created.jobId;
    }
    std::shared_ptr<ScriptedJob> job(std::uint64_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_jobs[id];
    }
    // A job that records every message it takes until it is stopped; its id.
    std::uint64_t createListening()
    {
        auto log = std::make_shared<MessageLog>();
        script = listeningScript(log);
        const std::uint64_t id = createOk();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_logs[id] = log;
        return id;
    }
    // The message ids a listening job took so far.
    std::vector<std::uint16_t> taken(std::uint64_t id) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_logs.find(id);
        return found != m_logs.end() ? found->second->ids() : std::vector<std::uint16_t>{};
    }
    job::EJobState state(std::uint64_t id) { return await(proxy->getJobState(id)).jobState; }
    bool reaches(std::uint64_t id, job::EJobState state, int waitMs = kWait)
    {
        return eventually([&] { return plugin.reached(id, state); }, waitMs);
    }

    core::mfcall_scheduler scheduler{"JobService_Scheduler"};
    job::component::JobServiceProxyProvider provider{nullptr};
    MessageSpyingJobService service{&provider};
    std::shared_ptr<JobServiceProxy> proxy = std::make_shared<JobServiceProxy>(&scheduler, &service);
    std::shared_ptr<job::component::JobServiceInternalProxy> internal =
        std::make_shared<job::component::JobServiceInternalProxy>(&scheduler, &service);
    RecordingPlugin plugin;
    std::shared_ptr<job::JobFactory> factory = std::make_shared<job::JobFactory>();
    ScriptedJob::Script script = runUntilTerminate;

private:
    mutable std::mutex m_mutex;
    std::map<std::uint64_t, std::shared_ptr<ScriptedJob>> m_jobs;
    std::map<std::uint64_t, std::shared_ptr<MessageLog>> m_logs;
};

} // namespace jobtest
