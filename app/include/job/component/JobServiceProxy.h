#pragma once
// Client proxy of the job service; its life-cycle steps and queries are
// queued on "JobServiceScheduler".

#include "coreex/CActiveProxy.h"

#include <cstdint>
#include <vector>

namespace job::component {

class JobService;

class JobServiceProxy : public coreex::CActiveProxy
{
public:
    JobServiceProxy(core::mfcall_scheduler* scheduler, JobService* service);

    core::future<std::vector<std::uint64_t>> getJobs(const std::uint16_t& selector);

private:
    JobService* m_service; // not owned
};

// The job service's own proxy, handed to it through its provider.
COREEX_LIFECYCLE_PROXY(JobServiceInternalProxy, coreex::CActiveProxy);

} // namespace job::component
