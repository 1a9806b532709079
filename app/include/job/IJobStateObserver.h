#pragma once
// Interface of the observers that follow one job's states through the job
// service: registered for a job id, called on the job service's thread with
// the job's state at registration and each new state until deregistered, and
// with every queue state change.

#include "job/JobState.h"

#include <cstdint>

namespace job {

class IJobStateObserver
{
public:
    virtual ~IJobStateObserver() = default;
    virtual void onJobStateChanged(EJobState state) = 0;
    // firstJobId is the queue's front job or 0; nothing by default.
    virtual void onQueueStateChanged(std::uint16_t /*queueId*/, EJobQueueState /*oldState*/,
                                     EJobQueueState /*newState*/, std::uint64_t /*firstJobId*/)
    {
    }
};

} // namespace job
