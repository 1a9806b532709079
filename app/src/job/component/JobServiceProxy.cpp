#include "job/component/JobServiceProxy.h"

#include "coreex/MethodRequest.h"
#include "job/component/JobService.h"

namespace job::component {

namespace JobServiceProxy_namespace {
COREEX_VALUE_REQUEST(getJobs, JobService, std::vector<std::uint64_t>, std::uint16_t);
COREEX_VALUE_REQUEST(getJobState, JobService, JobServiceProxy::SgetJobState, std::uint64_t);
COREEX_VALUE_REQUEST(sendJobMessage, JobService, EJobServiceStatus, std::uint64_t, std::uint16_t,
                     std::shared_ptr<job::IJobMessagePayload>);
COREEX_VALUE_REQUEST(terminateJob, JobService, EJobServiceStatus, std::uint64_t);
COREEX_VALUE_REQUEST(registerJobStateObserver, JobService, EJobServiceStatus, job::IJobStateObserver*,
                     std::uint64_t);
COREEX_VALUE_REQUEST(deregisterJobStateObserver, JobService, EJobServiceStatus, job::IJobStateObserver*,
                     std::uint64_t);
} // namespace JobServiceProxy_namespace

JobServiceProxy::JobServiceProxy(core::mfcall_scheduler* scheduler, JobService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<std::vector<std::uint64_t>> JobServiceProxy::getJobs(const std::uint16_t& selector)
{
    return coreex::postRequest<JobServiceProxy_namespace::CgetJobsMethodRequest>(scheduler(), m_service,
                                                                                 selector);
}

core::future<JobServiceProxy::SgetJobState> JobServiceProxy::getJobState(const std::uint64_t& jobId)
{
    return coreex::postRequest<JobServiceProxy_namespace::CgetJobStateMethodRequest>(scheduler(), m_service,
                                                                                     jobId);
}

core::future<EJobServiceStatus>
JobServiceProxy::sendJobMessage(const std::uint64_t& jobId, const std::uint16_t& messageId,
                                const std::shared_ptr<job::IJobMessagePayload>& payload)
{
    return coreex::postRequest<JobServiceProxy_namespace::CsendJobMessageMethodRequest>(
        scheduler(), m_service, jobId, messageId, payload);
}

core::future<EJobServiceStatus> JobServiceProxy::terminateJob(const std::uint64_t& jobId)
{
    return coreex::postRequest<JobServiceProxy_namespace::CterminateJobMethodRequest>(scheduler(), m_service,
                                                                                      jobId);
}

core::future<EJobServiceStatus>
JobServiceProxy::registerJobStateObserver(job::IJobStateObserver* const& observer, const std::uint64_t& jobId)
{
    return coreex::postRequest<JobServiceProxy_namespace::CregisterJobStateObserverMethodRequest>(
        scheduler(), m_service, observer, jobId);
}

core::future<EJobServiceStatus>
JobServiceProxy::deregisterJobStateObserver(job::IJobStateObserver* const& observer,
                                            const std::uint64_t& jobId)
{
    return coreex::postRequest<JobServiceProxy_namespace::CderegisterJobStateObserverMethodRequest>(
        scheduler(), m_service, observer, jobId);
}

} // namespace job::component
