#include "job/component/JobService.h"

#include "job/component/JobServiceProxyProvider.h"

namespace job::component {

JobService::JobService(JobServiceProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

void JobService::getJobsImpl(const std::uint16_t& /*selector*/, std::vector<std::uint64_t>& jobs)
{
    jobs.clear();
}

} // namespace job::component
