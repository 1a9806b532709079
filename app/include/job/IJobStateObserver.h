#pragma once
// Interface of the observers that follow one job's states through the job
// service: registered for a job id, called on the job service's thread with
// the job's state at registration and each new state until deregistered, and
// with every queue state change.
//
// The service shares the ownership of every observer it may call: the job's
// entry holds one from its registration to its deregistration or the job's
// removal, and each notification holds the ones it calls until it has called
// them. An owner lets go of its own share whenever it likes, also before its
// deregistration was answered; the observer goes when the last share goes.

#include "job/JobState.h"

#include <cstdint>
#include <memory>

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

using JobStateObserverPtr = std::shared_ptr<IJobStateObserver>;

} // namespace job
