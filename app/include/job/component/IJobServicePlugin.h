#pragma once
// Plug-in interface of the job service: asked about every new job and told of
// every job and queue state change, on the job service's thread, in
// attachment order. A plug-in that blocks blocks the service.

#include "coreex/CComponentPlugin.h"
#include "coreex/MetaData.h"
#include "job/JobState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace job {
class AbstractJob;
}

namespace job::component {

struct JobStatusEvent
{
    std::uint64_t _job_id = 0;
    std::uint16_t _job_type = 0;
    std::uint16_t _queue_id = 0;
    std::string _job_name;
    coreex::MetaData _meta_data; // of the job's user context
    job::EJobState _old_state = job::eJobStateUnknown;
    job::EJobState _new_state = job::eJobStateUnknown;
    job::EJobQueueState _queue_state = job::eJobQueueStateRunning;
};

struct JobQueueStatusEvent
{
    std::uint16_t _queue_id = 0;
    job::EJobQueueState _old_state = job::eJobQueueStateRunning;
    job::EJobQueueState _new_state = job::eJobQueueStateRunning;
    std::uint64_t _job_id = 0; // the queue's front job, 0 when empty
};

class IJobServicePlugin : public coreex::CComponentPlugin
{
public:
    // Every new job before it is queued; false rejects it.
    virtual bool prepareJob(job::AbstractJob& job) = 0;
    virtual void onJobStatusChanged(const JobStatusEvent& event) = 0;
    virtual void onJobQueueStatusChanged(const JobQueueStatusEvent& event) = 0;
    // successorJobId 0: the job is now last.
    virtual void onJobMovedInQueue(std::uint16_t queueId, std::uint64_t jobId,
                                   std::uint64_t successorJobId) = 0;
    virtual void onJobQueuesInterrupted(std::uint32_t count) = 0;
    // job is empty (and state 0) when the job is not in that queue.
    virtual void onBeginEditJobQueueEntry(std::uint16_t queueId, std::uint64_t jobId, job::EJobState state,
                                          std::shared_ptr<job::AbstractJob>& job) = 0;
};

} // namespace job::component
