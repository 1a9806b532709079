#pragma once
// Interface of the observers that follow one job's states through the job
// service: registered for a job id, called on the job service's thread with
// each new state until deregistered.

#include "job/JobState.h"

namespace job {

class IJobStateObserver
{
public:
    virtual ~IJobStateObserver() = default;
    virtual void onJobStateChanged(EJobState state) = 0;
};

} // namespace job
