#pragma once
// The job service: an active component on "JobServiceScheduler" that runs
// methods as jobs. In this build it runs no jobs yet: it takes part in the
// life cycle and answers its queries with an empty job list.

#include "coreex/CActiveComponent.h"

#include <cstdint>
#include <vector>

namespace job::component {

class JobServiceProxyProvider;

class JobService : public coreex::CActiveComponent
{
public:
    explicit JobService(JobServiceProxyProvider* provider);

    // The ids of the existing jobs that the selector picks; none here.
    void getJobsImpl(const std::uint16_t& selector, std::vector<std::uint64_t>& jobs);

private:
    JobServiceProxyProvider* m_provider; // not owned
};

} // namespace job::component
