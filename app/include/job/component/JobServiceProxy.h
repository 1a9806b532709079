#pragma once
// The proxies of the job service. Every operation queues a request on
// "JobServiceScheduler" and returns a future that the service thread sets.
//
// Unlike a plain active proxy, a request that the stopped scheduler refuses
// is answered at once: status 4 (not running), no job id, an empty list, a
// priority answer false, an internal request completed; the life-cycle steps
// answer false. No caller waits for ever on a stopped job service.

#include "coreex/CActiveProxy.h"
#include "coreex/CProxyComp.h"
#include "job/IJobStateObserver.h"
#include "job/JobMessage.h"
#include "job/JobState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace job {
class IJobExecutionTarget;
class JobFactory;
class JobUserContext;
} // namespace job

namespace job::component {

class JobService;

// What the job service answers; it never answers 0.
enum EJobServiceStatus : std::uint32_t
{
    eJobServiceStatusOk = 1,
    eJobServiceStatusNotDone = 2,
    eJobServiceStatusNotFound = 3,
    eJobServiceStatusNotRunning = 4,
    eJobServiceStatusFailed = 5,
    eJobServiceStatusRejected = 6,
    eJobServiceStatusJobLimitReached = 7,
};

class JobServiceProxy : public coreex::CActiveProxy
{
public:
    struct ScreateJob
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        std::uint64_t jobId = 0; // 0 unless the status is 1
    };
    struct SgetJobs
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        std::vector<std::uint64_t> jobIds; // in queue order
    };
    struct SgetJobState
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        job::EJobState jobState = job::eJobStateUnknown; // only with status 1
    };
    struct SgetJobQueueState
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        job::EJobQueueState queueState = job::eJobQueueStateRunning; // only with status 1
    };
    // The nested future becomes ready with the awaited state (never unless
    // the status is 1).
    struct SsyncWithJobState
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        core::future<job::EJobState> jobStateReached;
    };
    struct SsyncWithQueueState
    {
        EJobServiceStatus status = eJobServiceStatusNotRunning;
        core::future<job::EJobQueueState> queueStateReached;
    };

    using Status = core::future<EJobServiceStatus>;
    using Payload = std::shared_ptr<job::IJobMessagePayload>;

    JobServiceProxy(core::mfcall_scheduler* scheduler, JobService* service);

    core::future<bool> systemStartInProgress() override;
    core::future<bool> systemStarted() override;
    // Completes once every job has reported Terminated, or after 5 s; the
    // service serves the jobs' requests meanwhile.
    core::future<bool> systemShutdownInProgress() override;
    core::future<bool> systemShutdown() override;

    Status registerJobFactory(const std::shared_ptr<job::JobFactory>& factory);
    Status suspendJob(const std::uint64_t& jobId);
    Status resumeJob(const std::uint64_t& jobId);
    Status terminateJob(const std::uint64_t& jobId);
    Status terminateJobsByQueueId(const std::uint16_t& queueId);
    Status suspendJobs();
    Status terminateJobs();
    Status resumeJobs();
    // From then on the service calls the observer on its own thread with each
    // new state of the job, until the observer is deregistered. The service
    // holds a share of it for as long as it may call it (IJobStateObserver.h).
    Status registerJobStateObserver(const job::JobStateObserverPtr& observer, const std::uint64_t& jobId);
    Status deregisterJobStateObserver(const job::JobStateObserverPtr& observer, const std::uint64_t& jobId);
    Status sendJobMessage(const std::uint64_t& jobId, const std::uint16_t& messageId, const Payload& payload);
    Status suspendQueue(const std::uint16_t& queueId);
    Status resumeQueue(const std::uint16_t& queueId);
    Status interruptJobQueue(const std::uint16_t& queueId);
    Status interruptAllJobQueues();
    Status resumeInterruptedJobQueue(const std::uint16_t& queueId);
    Status continueBlockedJob(const std::uint64_t& jobId);
    Status moveJobInQueueRelatedToJob(const std::uint16_t& queueId, const std::uint64_t& jobId,
                                      const std::uint64_t& relatedJobId);
    Status moveJobInQueue(const std::uint16_t& queueId, const std::uint64_t& jobId,
                          const std::uint32_t& position);
    Status beginEditJobQueueEntry(const std::uint16_t& queueId, const std::uint64_t& jobId);
    Status endEditJobQueueEntry(const std::uint16_t& queueId, const std::uint64_t& jobId);
    Status moveJob(const std::uint64_t& jobId, const std::int16_t& position);
    Status setMaxJobs(const std::uint32_t& limit);
    core::future<ScreateJob> createJob(const std::uint16_t& jobType,
                                       const std::shared_ptr<job::IJobExecutionTarget>& target,
                                       const std::shared_ptr<job::JobUserContext>& userContext);
    core::future<SsyncWithJobState> syncWithJobState(const std::uint64_t& jobId, const job::EJobState& state);
    core::future<SsyncWithQueueState> syncWithQueueState(const std::uint16_t& queueId,
                                                         const job::EJobQueueState& state);
    core::future<SgetJobs> getJobs(const std::uint16_t& queueId);
    core::future<SgetJobState> getJobState(const std::uint64_t& jobId);
    core::future<SgetJobQueueState> getJobQueueState(const std::uint16_t& queueId);
    core::future<bool> setPriority(const std::uint64_t& jobId, const std::uint16_t& priority);

private:
    JobService* m_service; // not owned
};

// How a running job asks the service to take what it left in its outgoing
// queues; the futures only tell that the request has run.
class JobServiceInternalProxy : public coreex::CActiveProxy
{
public:
    JobServiceInternalProxy(core::mfcall_scheduler* scheduler, JobService* service);

    core::future<long> processPendingJobSignal(const std::uint64_t& jobId);
    core::future<long> dispatchPendingJobMessages(const std::uint64_t& jobId);

private:
    JobService* m_service; // not owned
};

// Kept by the service handler; takes part in nothing else.
COREEX_LIFECYCLE_PROXY(JobServiceLifeCycleProxy, coreex::CActiveProxy);

} // namespace job::component
