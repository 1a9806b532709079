#include "job/component/JobServiceProxy.h"

#include "coreex/LifeCycleRequests.h"
#include "coreex/MethodRequest.h"
#include "job/component/JobService.h"

#include <algorithm>
#include <chrono>

namespace job::component {

namespace JobServiceProxy_namespace {
using Factory = std::shared_ptr<job::JobFactory>;
using Observer = job::JobStateObserverPtr;
using Payload = std::shared_ptr<job::IJobMessagePayload>;
using Target = std::shared_ptr<job::IJobExecutionTarget>;
using UserContext = std::shared_ptr<job::JobUserContext>;
using Status = EJobServiceStatus;
COREEX_VALUE_REQUEST(registerJobFactory, JobService, Status, Factory);
COREEX_VALUE_REQUEST(suspendJob, JobService, Status, std::uint64_t);
COREEX_VALUE_REQUEST(resumeJob, JobService, Status, std::uint64_t);
COREEX_VALUE_REQUEST(terminateJob, JobService, Status, std::uint64_t);
COREEX_VALUE_REQUEST(terminateJobsByQueueId, JobService, Status, std::uint16_t);
COREEX_VALUE_REQUEST(suspendJobs, JobService, Status);
COREEX_VALUE_REQUEST(terminateJobs, JobService, Status);
COREEX_VALUE_REQUEST(resumeJobs, JobService, Status);
COREEX_VALUE_REQUEST(registerJobStateObserver, JobService, Status, Observer, std::uint64_t);
COREEX_VALUE_REQUEST(deregisterJobStateObserver, JobService, Status, Observer, std::uint64_t);
COREEX_VALUE_REQUEST(sendJobMessage, JobService, Status, std::uint64_t, std::uint16_t, Payload);
COREEX_VALUE_REQUEST(suspendQueue, JobService, Status, std::uint16_t);
COREEX_VALUE_REQUEST(resumeQueue, JobService, Status, std::uint16_t);
COREEX_VALUE_REQUEST(interruptJobQueue, JobService, Status, std::uint16_t);
COREEX_VALUE_REQUEST(interruptAllJobQueues, JobService, Status);
COREEX_VALUE_REQUEST(resumeInterruptedJobQueue, JobService, Status, std::uint16_t);
COREEX_VALUE_REQUEST(continueBlockedJob, JobService, Status, std::uint64_t);
COREEX_VALUE_REQUEST(moveJobInQueueRelatedToJob, JobService, Status, std::uint16_t, std::uint64_t,
                     std::uint64_t);
COREEX_VALUE_REQUEST(moveJobInQueue, JobService, Status, std::uint16_t, std::uint64_t, std::uint32_t);
COREEX_VALUE_REQUEST(beginEditJobQueueEntry, JobService, Status, std::uint16_t, std::uint64_t);
COREEX_VALUE_REQUEST(endEditJobQueueEntry, JobService, Status, std::uint16_t, std::uint64_t);
COREEX_VALUE_REQUEST(moveJob, JobService, Status, std::uint64_t, std::int16_t);
COREEX_VALUE_REQUEST(setMaxJobs, JobService, Status, std::uint32_t);
COREEX_VALUE_REQUEST(createJob, JobService, JobServiceProxy::ScreateJob, std::uint16_t, Target, UserContext);
COREEX_VALUE_REQUEST(syncWithJobState, JobService, JobServiceProxy::SsyncWithJobState, std::uint64_t,
                     job::EJobState);
COREEX_VALUE_REQUEST(syncWithQueueState, JobService, JobServiceProxy::SsyncWithQueueState, std::uint16_t,
                     job::EJobQueueState);
COREEX_VALUE_REQUEST(getJobs, JobService, JobServiceProxy::SgetJobs, std::uint16_t);
COREEX_VALUE_REQUEST(getJobState, JobService, JobServiceProxy::SgetJobState, std::uint64_t);
COREEX_VALUE_REQUEST(getJobQueueState, JobService, JobServiceProxy::SgetJobQueueState, std::uint16_t);
COREEX_VALUE_REQUEST(setPriority, JobService, bool, std::uint64_t, std::uint16_t);

// The shutdown step: starts the shutdown, then stays parked with the
// scheduler, which serves the jobs' requests meanwhile, until every job has
// left or the time is up; a job leaving last reactivates it.
class CsystemShutdownInProgressMethodRequest : public core::mfcall_request
{
public:
    using result_type = bool;

    CsystemShutdownInProgressMethodRequest(JobService* target, const core::future<bool>& result)
        : m_target(target), m_result(result)
    {
    }

    bool execute() override
    {
        if (!m_started) {
            m_started = true;
            bool ok = false;
            m_target->systemShutdownInProgressImpl(ok);
        }
        if (m_target->shutdownWaitOver()) {
            m_target->logJobsOutlastingTheWait();
            m_target->setShutdownListener(core::future_listener());
            m_result.set(true);
            return false;
        }
        m_target->setShutdownListener(listener());
        const auto next =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(JobService::kShutdownTryMs);
        keepUntil(std::chrono::duration_cast<std::chrono::nanoseconds>(next.time_since_epoch()).count());
        return false;
    }

private:
    JobService* m_target;
    core::future<bool> m_result;
    bool m_started = false;
};
} // namespace JobServiceProxy_namespace

namespace JobServiceInternalProxy_namespace {
COREEX_VALUE_REQUEST(processPendingJobSignal, JobService, long, std::uint64_t);
COREEX_VALUE_REQUEST(dispatchPendingJobMessages, JobService, long, std::uint64_t);
} // namespace JobServiceInternalProxy_namespace

namespace jsp = JobServiceProxy_namespace;
using coreex::postRequestOr;

namespace jobserviceproxy_detail {

template <typename S> S refused()
{
    S answer;
    answer.status = eJobServiceStatusNotRunning;
    return answer;
}

} // namespace jobserviceproxy_detail

using jobserviceproxy_detail::refused;
constexpr EJobServiceStatus kRefused = eJobServiceStatusNotRunning;

JobServiceProxy::JobServiceProxy(core::mfcall_scheduler* scheduler, JobService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<bool> JobServiceProxy::systemStartInProgress()
{
    return postRequestOr<coreex::CsystemStartInProgressFutureRequest>(scheduler(), m_component, false);
}

core::future<bool> JobServiceProxy::systemStarted()
{
    return postRequestOr<coreex::CsystemStartedFutureRequest>(scheduler(), m_component, false);
}

core::future<bool> JobServiceProxy::systemShutdownInProgress()
{
    return postRequestOr<jsp::CsystemShutdownInProgressMethodRequest>(scheduler(), m_service, false);
}

core::future<bool> JobServiceProxy::systemShutdown()
{
    return postRequestOr<coreex::CsystemShutdownFutureRequest>(scheduler(), m_component, false);
}

JobServiceProxy::Status JobServiceProxy::registerJobFactory(const std::shared_ptr<job::JobFactory>& factory)
{
    return postRequestOr<jsp::CregisterJobFactoryMethodRequest>(scheduler(), m_service, kRefused, factory);
}

JobServiceProxy::Status JobServiceProxy::suspendJob(const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CsuspendJobMethodRequest>(scheduler(), m_service, kRefused, jobId);
}

JobServiceProxy::Status JobServiceProxy::resumeJob(const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CresumeJobMethodRequest>(scheduler(), m_service, kRefused, jobId);
}

JobServiceProxy::Status JobServiceProxy::terminateJob(const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CterminateJobMethodRequest>(scheduler(), m_service, kRefused, jobId);
}

JobServiceProxy::Status JobServiceProxy::terminateJobsByQueueId(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CterminateJobsByQueueIdMethodRequest>(scheduler(), m_service, kRefused,
                                                                    queueId);
}

JobServiceProxy::Status JobServiceProxy::suspendJobs()
{
    return postRequestOr<jsp::CsuspendJobsMethodRequest>(scheduler(), m_service, kRefused);
}

JobServiceProxy::Status JobServiceProxy::terminateJobs()
{
    return postRequestOr<jsp::CterminateJobsMethodRequest>(scheduler(), m_service, kRefused);
}

JobServiceProxy::Status JobServiceProxy::resumeJobs()
{
    return postRequestOr<jsp::CresumeJobsMethodRequest>(scheduler(), m_service, kRefused);
}

JobServiceProxy::Status JobServiceProxy::registerJobStateObserver(const job::JobStateObserverPtr& observer,
                                                                  const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CregisterJobStateObserverMethodRequest>(scheduler(), m_service, kRefused,
                                                                      observer, jobId);
}

JobServiceProxy::Status JobServiceProxy::deregisterJobStateObserver(const job::JobStateObserverPtr& observer,
                                                                    const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CderegisterJobStateObserverMethodRequest>(scheduler(), m_service, kRefused,
                                                                        observer, jobId);
}

JobServiceProxy::Status JobServiceProxy::sendJobMessage(const std::uint64_t& jobId,
                                                        const std::uint16_t& messageId,
                                                        const Payload& payload)
{
    return postRequestOr<jsp::CsendJobMessageMethodRequest>(scheduler(), m_service, kRefused, jobId,
                                                            messageId, payload);
}

JobServiceProxy::Status JobServiceProxy::suspendQueue(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CsuspendQueueMethodRequest>(scheduler(), m_service, kRefused, queueId);
}

JobServiceProxy::Status JobServiceProxy::resumeQueue(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CresumeQueueMethodRequest>(scheduler(), m_service, kRefused, queueId);
}

JobServiceProxy::Status JobServiceProxy::interruptJobQueue(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CinterruptJobQueueMethodRequest>(scheduler(), m_service, kRefused, queueId);
}

JobServiceProxy::Status JobServiceProxy::interruptAllJobQueues()
{
    return postRequestOr<jsp::CinterruptAllJobQueuesMethodRequest>(scheduler(), m_service, kRefused);
}

JobServiceProxy::Status JobServiceProxy::resumeInterruptedJobQueue(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CresumeInterruptedJobQueueMethodRequest>(scheduler(), m_service, kRefused,
                                                                       queueId);
}

JobServiceProxy::Status JobServiceProxy::continueBlockedJob(const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CcontinueBlockedJobMethodRequest>(scheduler(), m_service, kRefused, jobId);
}

JobServiceProxy::Status JobServiceProxy::moveJobInQueueRelatedToJob(const std::uint16_t& queueId,
                                                                    const std::uint64_t& jobId,
                                                                    const std::uint64_t& relatedJobId)
{
    return postRequestOr<jsp::CmoveJobInQueueRelatedToJobMethodRequest>(scheduler(), m_service, kRefused,
                                                                        queueId, jobId, relatedJobId);
}

JobServiceProxy::Status JobServiceProxy::moveJobInQueue(const std::uint16_t& queueId,
                                                        const std::uint64_t& jobId,
                                                        const std::uint32_t& position)
{
    return postRequestOr<jsp::CmoveJobInQueueMethodRequest>(scheduler(), m_service, kRefused, queueId, jobId,
                                                            position);
}

JobServiceProxy::Status JobServiceProxy::beginEditJobQueueEntry(const std::uint16_t& queueId,
                                                                const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CbeginEditJobQueueEntryMethodRequest>(scheduler(), m_service, kRefused, queueId,
                                                                    jobId);
}

JobServiceProxy::Status JobServiceProxy::endEditJobQueueEntry(const std::uint16_t& queueId,
                                                              const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CendEditJobQueueEntryMethodRequest>(scheduler(), m_service, kRefused, queueId,
                                                                  jobId);
}

JobServiceProxy::Status JobServiceProxy::moveJob(const std::uint64_t& jobId, const std::int16_t& position)
{
    return postRequestOr<jsp::CmoveJobMethodRequest>(scheduler(), m_service, kRefused, jobId, position);
}

JobServiceProxy::Status JobServiceProxy::setMaxJobs(const std::uint32_t& limit)
{
    return postRequestOr<jsp::CsetMaxJobsMethodRequest>(scheduler(), m_service, kRefused, limit);
}

core::future<JobServiceProxy::ScreateJob>
JobServiceProxy::createJob(const std::uint16_t& jobType,
                           const std::shared_ptr<job::IJobExecutionTarget>& target,
                           const std::shared_ptr<job::JobUserContext>& userContext)
{
    return postRequestOr<jsp::CcreateJobMethodRequest>(scheduler(), m_service, refused<ScreateJob>(), jobType,
                                                       target, userContext);
}

core::future<JobServiceProxy::SsyncWithJobState>
JobServiceProxy::syncWithJobState(const std::uint64_t& jobId, const job::EJobState& state)
{
    return postRequestOr<jsp::CsyncWithJobStateMethodRequest>(scheduler(), m_service,
                                                              refused<SsyncWithJobState>(), jobId, state);
}

core::future<JobServiceProxy::SsyncWithQueueState>
JobServiceProxy::syncWithQueueState(const std::uint16_t& queueId, const job::EJobQueueState& state)
{
    return postRequestOr<jsp::CsyncWithQueueStateMethodRequest>(
        scheduler(), m_service, refused<SsyncWithQueueState>(), queueId, state);
}

core::future<JobServiceProxy::SgetJobs> JobServiceProxy::getJobs(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CgetJobsMethodRequest>(scheduler(), m_service, refused<SgetJobs>(), queueId);
}

core::future<JobServiceProxy::SgetJobState> JobServiceProxy::getJobState(const std::uint64_t& jobId)
{
    return postRequestOr<jsp::CgetJobStateMethodRequest>(scheduler(), m_service, refused<SgetJobState>(),
                                                         jobId);
}

core::future<JobServiceProxy::SgetJobQueueState>
JobServiceProxy::getJobQueueState(const std::uint16_t& queueId)
{
    return postRequestOr<jsp::CgetJobQueueStateMethodRequest>(scheduler(), m_service,
                                                              refused<SgetJobQueueState>(), queueId);
}

core::future<bool> JobServiceProxy::setPriority(const std::uint64_t& jobId, const std::uint16_t& priority)
{
    return postRequestOr<jsp::CsetPriorityMethodRequest>(scheduler(), m_service, false, jobId, priority);
}

JobServiceInternalProxy::JobServiceInternalProxy(core::mfcall_scheduler* scheduler, JobService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<long> JobServiceInternalProxy::processPendingJobSignal(const std::uint64_t& jobId)
{
    return postRequestOr<JobServiceInternalProxy_namespace::CprocessPendingJobSignalMethodRequest>(
        scheduler(), m_service, 0L, jobId);
}

core::future<long> JobServiceInternalProxy::dispatchPendingJobMessages(const std::uint64_t& jobId)
{
    return postRequestOr<JobServiceInternalProxy_namespace::CdispatchPendingJobMessagesMethodRequest>(
        scheduler(), m_service, 0L, jobId);
}

} // namespace job::component
