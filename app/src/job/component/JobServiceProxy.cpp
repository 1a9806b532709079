#include "job/component/JobServiceProxy.h"

#include "coreex/MethodRequest.h"
#include "job/component/JobService.h"

namespace job::component {

namespace JobServiceProxy_namespace {
COREEX_VALUE_REQUEST(getJobs, JobService, std::vector<std::uint64_t>, std::uint16_t);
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

} // namespace job::component
