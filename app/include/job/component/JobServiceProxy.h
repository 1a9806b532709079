#pragma once
// Client proxy of the job service; its life-cycle steps and queries are
// queued on "JobServiceScheduler".

#include "coreex/CActiveProxy.h"
#include "job/IJobStateObserver.h"
#include "job/JobMessage.h"
#include "job/JobState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace job::component {

class JobService;

// What the job service answers to a request; it never answers 0.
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
    struct SgetJobState
    {
        EJobServiceStatus status = eJobServiceStatusNotDone;
        job::EJobState jobState = job::eJobStateUnknown; // only with status 1
    };

    JobServiceProxy(core::mfcall_scheduler* scheduler, JobService* service);

    core::future<std::vector<std::uint64_t>> getJobs(const std::uint16_t& selector);
    core::future<SgetJobState> getJobState(const std::uint64_t& jobId);
    core::future<EJobServiceStatus> sendJobMessage(const std::uint64_t& jobId, const std::uint16_t& messageId,
                                                   const std::shared_ptr<job::IJobMessagePayload>& payload);
    core::future<EJobServiceStatus> terminateJob(const std::uint64_t& jobId);
    // From then on the job service calls the observer on its own thread
    // with each new state of the job, until the observer is deregistered.
    core::future<EJobServiceStatus> registerJobStateObserver(job::IJobStateObserver* const& observer,
                                                             const std::uint64_t& jobId);
    core::future<EJobServiceStatus> deregisterJobStateObserver(job::IJobStateObserver* const& observer,
                                                               const std::uint64_t& jobId);

private:
    JobService* m_service; // not owned
};

// The job service's own proxy, handed to it through its provider.
COREEX_LIFECYCLE_PROXY(JobServiceInternalProxy, coreex::CActiveProxy);

} // namespace job::component
