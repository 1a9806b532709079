#pragma once
// The job service: the active component on "JobServiceScheduler" that owns
// every job. It keeps three job queues (ids 0 to 2, each with its own
// "jobThread"), creates jobs through its job factory, moves each job through
// its states by job signals, starts the front job of each active queue,
// relays job messages, reports every change to its plug-ins, the jobs'
// observers and waiters, and terminates every job at shutdown.
//
// Every operation runs on the service's thread, one at a time; the service
// has no lock. Jobs reach it only through their queues and the internal
// proxy.
//
// Run state: 0 stopped, 1 changing (start-up or shutdown), 2 running. Jobs
// created in run state 1 before systemStarted wait for the first scheduling
// pass.
//
// Shutdown: queued jobs are dropped, running ones get Terminate; the
// shutdown step completes when every job has reported Terminated, at the
// latest after 10 x 500 ms, while the jobs' own requests go on being served.
// systemShutdown names every job still listed.

#include "core/mfcall_request.h"
#include "coreex/CActiveComponent.h"
#include "job/IJobStateObserver.h"
#include "job/component/JobServiceProxy.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace job {
class AbstractJob;
class JobFactory;
} // namespace job

namespace job::component {

class IJobServicePlugin;
class JobListEntry;
class JobServiceProxyProvider;
class TJobList;

class JobService : public coreex::CActiveComponent
{
public:
    static constexpr std::uint16_t kQueueCount = 3;
    static constexpr std::uint32_t kShutdownTries = 10;
    static constexpr std::uint32_t kShutdownTryMs = 500;

    enum RunState : std::uint32_t
    {
        eRunStateStopped = 0,
        eRunStateChanging = 1,
        eRunStateRunning = 2,
    };

    explicit JobService(JobServiceProxyProvider* provider);
    ~JobService() override;

    // Called on the service's thread right after the end's line of a running
    // job it terminates, with that job and its state; an empty hook ends that.
    using TerminatingHook = std::function<void(const job::AbstractJob&, job::EJobState)>;
    static void setTerminatingHookForTesting(TerminatingHook hook);

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    // Drops the queued jobs and sends Terminate to the others; the proxy's
    // shutdown request then waits (shutdownWaitOver) without blocking the thread.
    void systemShutdownInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // The proxy operations; outputs last. The virtual ones may be replaced by
    // test stand-ins.
    void registerJobFactoryImpl(const std::shared_ptr<job::JobFactory>& factory, EJobServiceStatus& status);
    void suspendJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status);
    void resumeJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status);
    virtual void terminateJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status);
    void continueBlockedJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status);
    void terminateJobsByQueueIdImpl(const std::uint16_t& queueId, EJobServiceStatus& status);
    void suspendJobsImpl(EJobServiceStatus& status);
    void terminateJobsImpl(EJobServiceStatus& status);
    void resumeJobsImpl(EJobServiceStatus& status);
    virtual void registerJobStateObserverImpl(const job::JobStateObserverPtr& observer,
                                              const std::uint64_t& jobId, EJobServiceStatus& status);
    virtual void deregisterJobStateObserverImpl(const job::JobStateObserverPtr& observer,
                                                const std::uint64_t& jobId, EJobServiceStatus& status);
    virtual void sendJobMessageImpl(const std::uint64_t& jobId, const std::uint16_t& messageId,
                                    const std::shared_ptr<job::IJobMessagePayload>& payload,
                                    EJobServiceStatus& status);
    void suspendQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status);
    void resumeQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status);
    void interruptJobQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status);
    void interruptAllJobQueuesImpl(EJobServiceStatus& status);
    void resumeInterruptedJobQueueImpl(const std::uint16_t& queueId, EJobServiceStatus& status);
    void moveJobInQueueRelatedToJobImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                        const std::uint64_t& relatedJobId, EJobServiceStatus& status);
    void moveJobInQueueImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                            const std::uint32_t& position, EJobServiceStatus& status);
    void moveJobImpl(const std::uint64_t& jobId, const std::int16_t& position, EJobServiceStatus& status);
    void beginEditJobQueueEntryImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                    EJobServiceStatus& status);
    void endEditJobQueueEntryImpl(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                  EJobServiceStatus& status);
    void setMaxJobsImpl(const std::uint32_t& limit, EJobServiceStatus& status);
    void createJobImpl(const std::uint16_t& jobType, const std::shared_ptr<job::IJobExecutionTarget>& target,
                       const std::shared_ptr<job::JobUserContext>& userContext,
                       JobServiceProxy::ScreateJob& result);
    void syncWithJobStateImpl(const std::uint64_t& jobId, const job::EJobState& state,
                              JobServiceProxy::SsyncWithJobState& result);
    void syncWithQueueStateImpl(const std::uint16_t& queueId, const job::EJobQueueState& state,
                                JobServiceProxy::SsyncWithQueueState& result);
    virtual void getJobsImpl(const std::uint16_t& queueId, JobServiceProxy::SgetJobs& result);
    virtual void getJobStateImpl(const std::uint64_t& jobId, JobServiceProxy::SgetJobState& result);
    void getJobQueueStateImpl(const std::uint16_t& queueId, JobServiceProxy::SgetJobQueueState& result);
    void setPriorityImpl(const std::uint64_t& jobId, const std::uint16_t& priority, bool& result);
    // Internal proxy.
    void processPendingJobSignalImpl(const std::uint64_t& jobId, long& unused);
    void dispatchPendingJobMessagesImpl(const std::uint64_t& jobId, long& unused);

    // Runs the signal through the entry's state machine and acts on the
    // answer; false when the state machine refused it.
    bool processJobSignal(const std::shared_ptr<JobListEntry>& entry, job::EJobSignal signal);
    // Called by a queue whose state changed.
    void onQueueStateChanged(TJobList& queue, job::EJobQueueState oldState, job::EJobQueueState newState);

    // The shutdown wait: over when no job is listed or the time is up. The
    // listener is reactivated when the last job leaves.
    bool shutdownWaitOver() const;
    // Names each job still listed when the wait is over: it ran to its bound.
    void logJobsOutlastingTheWait() const;
    void setShutdownListener(const core::future_listener& listener) { m_shutdownListener = listener; }

    RunState getRunState() const { return m_runState; }

    // Tests: called on the service's thread in each state change of a job,
    // once the observers to be told have been taken and before the first is
    // called. Set before the service starts.
    using NotifyHook = std::function<void(std::uint64_t jobId, job::EJobState state)>;
    void setNotifyHookForTesting(NotifyHook hook) { m_notifyHook = std::move(hook); }

    TJobList* findQueue(std::uint16_t queueId) const;

private:
    std::shared_ptr<JobListEntry> findEntry(std::uint64_t jobId) const;
    // findEntry, with a log line when there is none.
    std::shared_ptr<JobListEntry> resolveJobListEntry(std::uint64_t jobId) const;
    void signalJob(std::uint64_t jobId, job::EJobSignal signal, EJobServiceStatus& status);
    // Every entry of every queue, queue by queue, until one refuses.
    bool signalAllQueues(job::EJobSignal signal);
    void stateChanged(const std::shared_ptr<JobListEntry>& entry, job::EJobState oldState,
                      job::EJobState newState);
    void schedulingPass(bool advance);
    bool deliver(const job::JobMessage& message);
    // Moves the job's entry before the given one (end: null); the successor id.
    std::uint64_t moveEntry(TJobList& queue, const std::shared_ptr<JobListEntry>& entry,
                            const std::shared_ptr<JobListEntry>& before);
    void notifyMoved(std::uint16_t queueId, std::uint64_t jobId, std::uint64_t successorId);
    // False, with status 4, outside run state 2.
    bool requireRunning(EJobServiceStatus& status) const;
    // The queue; null with the given status when there is none.
    TJobList* requireQueue(std::uint16_t queueId, EJobServiceStatus& status, EJobServiceStatus missing) const;
    // requireRunning, then requireQueue.
    TJobList* requireRunningQueue(std::uint16_t queueId, EJobServiceStatus& status,
                                  EJobServiceStatus missing) const;
    // The job's entry; null with status 3 (and the look-up line) when there is none.
    std::shared_ptr<JobListEntry> requireEntry(std::uint64_t jobId, EJobServiceStatus& status) const;
    // requireRunning, then requireEntry.
    std::shared_ptr<JobListEntry> requireRunningEntry(std::uint64_t jobId, EJobServiceStatus& status) const;
    std::size_t listedJobCount() const;

    JobServiceProxyProvider* m_provider;                // not owned
    std::atomic<RunState> m_runState{eRunStateStopped}; // read by other threads for diagnostics
    std::int64_t m_lastJobId = 0;
    std::shared_ptr<job::JobFactory> m_factory;
    std::vector<std::unique_ptr<TJobList>> m_queues;
    std::uint32_t m_maxJobs = 0;
    std::chrono::steady_clock::time_point m_shutdownDeadline;
    bool m_shuttingDown = false; // from systemShutdownInProgress on: no job is made any more
    core::future_listener m_shutdownListener;
    NotifyHook m_notifyHook;
};

} // namespace job::component
