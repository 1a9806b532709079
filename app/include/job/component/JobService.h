#pragma once
// The job service: an active component on "JobServiceScheduler" that runs
// methods as jobs. In this build it runs no jobs yet: it takes part in the
// life cycle and answers every job query as for a job it does not know. The
// queries are virtual so that a stand-in with jobs can take its place.

#include "coreex/CActiveComponent.h"
#include "job/component/JobServiceProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace job::component {

class JobServiceProxyProvider;

class JobService : public coreex::CActiveComponent
{
public:
    explicit JobService(JobServiceProxyProvider* provider);

    // The ids of the existing jobs that the selector picks; none here.
    virtual void getJobsImpl(const std::uint16_t& selector, std::vector<std::uint64_t>& jobs);
    // No such job: status 2.
    virtual void getJobStateImpl(const std::uint64_t& jobId, JobServiceProxy::SgetJobState& state);
    // No such job: status 3.
    virtual void sendJobMessageImpl(const std::uint64_t& jobId, const std::uint16_t& messageId,
                                    const std::shared_ptr<job::IJobMessagePayload>& payload,
                                    EJobServiceStatus& status);
    virtual void terminateJobImpl(const std::uint64_t& jobId, EJobServiceStatus& status);
    // No such job: status 3.
    virtual void registerJobStateObserverImpl(job::IJobStateObserver* const& observer,
                                              const std::uint64_t& jobId, EJobServiceStatus& status);
    virtual void deregisterJobStateObserverImpl(job::IJobStateObserver* const& observer,
                                                const std::uint64_t& jobId, EJobServiceStatus& status);

private:
    JobServiceProxyProvider* m_provider; // not owned
};

} // namespace job::component
