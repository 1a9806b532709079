#pragma once
// The job service's record of one job: the job, its queue, its state, second
// handles on the job's four queues, the waiters for its states and its
// observers. Used on the job service's thread only.

#include "core/future.h"
#include "job/IJobStateObserver.h"
#include "job/JobMessage.h"
#include "job/JobState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace job {
class AbstractJob;
} // namespace job

namespace job::component {

class TJobList;

class JobListEntry
{
public:
    struct StateWaiter
    {
        job::EJobState awaited;
        core::future<job::EJobState> reached;
    };

    JobListEntry(const std::shared_ptr<job::AbstractJob>& job, TJobList* queue);
    ~JobListEntry();

    JobListEntry(const JobListEntry&) = delete;
    JobListEntry& operator=(const JobListEntry&) = delete;

    std::shared_ptr<job::AbstractJob> getJob() const { return m_job; }
    std::uint64_t getJobId() const;
    TJobList* getQueue() const { return m_queue; }
    std::uint16_t getQueueId() const;
    job::EJobState getState() const { return m_state; }

    // Runs the signal through the state machine: accepted (also when the
    // state stays), the state before and after.
    bool processSignal(job::EJobSignal signal, job::EJobState& oldState, job::EJobState& newState);

    core::future<job::EJobSignal>& signalsOut() { return m_signalsOut; }
    core::future<job::EJobSignal>& signalsIn() { return m_signalsIn; }
    core::future<job::JobMessage>& messagesOut() { return m_messagesOut; }
    core::future<job::JobMessage>& messagesIn() { return m_messagesIn; }

    std::vector<StateWaiter>& stateWaiters() { return m_waiters; }
    std::vector<job::JobStateObserverPtr>& observers() { return m_observers; }

private:
    core::future<job::EJobSignal> m_signalsOut;
    core::future<job::EJobSignal> m_signalsIn;
    core::future<job::JobMessage> m_messagesOut;
    core::future<job::JobMessage> m_messagesIn;
    std::vector<StateWaiter> m_waiters;
    std::vector<job::JobStateObserverPtr> m_observers; // shared with their owners
    std::shared_ptr<job::AbstractJob> m_job;
    TJobList* m_queue; // not owned
    job::EJobState m_state = job::eJobStateCreated;
};

// The transition table: the state a signal leads to from a state; false
// (next = state) when the state refuses the signal.
bool nextJobState(job::EJobState state, job::EJobSignal signal, job::EJobState& next);

} // namespace job::component
