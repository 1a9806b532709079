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

void JobService::getJobStateImpl(const std::uint64_t& /*jobId*/, JobServiceProxy::SgetJobState& state)
{
    state = JobServiceProxy::SgetJobState{};
}

void JobService::sendJobMessageImpl(const std::uint64_t& /*jobId*/, const std::uint16_t& /*messageId*/,
                                    const std::shared_ptr<job::IJobMessagePayload>& /*payload*/,
                                    EJobServiceStatus& status)
{
    status = eJobServiceStatusNotFound;
}

void JobService::terminateJobImpl(const std::uint64_t& /*jobId*/, EJobServiceStatus& status)
{
    status = eJobServiceStatusNotFound;
}

void JobService::registerJobStateObserverImpl(job::IJobStateObserver* const& /*observer*/,
                                              const std::uint64_t& /*jobId*/, EJobServiceStatus& status)
{
    status = eJobServiceStatusNotFound;
}

void JobService::deregisterJobStateObserverImpl(job::IJobStateObserver* const& /*observer*/,
                                                const std::uint64_t& /*jobId*/, EJobServiceStatus& status)
{
    status = eJobServiceStatusNotFound;
}

} // namespace job::component
