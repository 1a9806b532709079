#include "job/component/JobListEntry.h"

#include "job/AbstractJob.h"
#include "job/component/TJobList.h"

namespace job::component {

namespace joblistentry_detail {

using namespace job;

struct Transition
{
    EJobState state;
    EJobSignal signal;
    EJobState next; // the state itself: accepted without a change
};

// Every signal a state accepts; all others are refused.
constexpr Transition kTransitions[] = {
    {eJobStateCreated, eJobSignalQueue, eJobStateQueued},

    {eJobStateQueued, eJobSignalStart, eJobStateStartPending},
    {eJobStateQueued, eJobSignalTerminate, eJobStateTerminated},
    {eJobStateQueued, eJobSignalResumeInterrupted, eJobStateQueued},

    {eJobStateStartPending, eJobSignalStarted, eJobStateStarted},
    {eJobStateStartPending, eJobSignalMissingResources, eJobStateAborted},
    {eJobStateStartPending, eJobSignalWaitingForLockedResources, eJobStateWaitingForLockedResources},
    {eJobStateStartPending, eJobSignalBlockedDueToNotConnectedResources,
     eJobStateBlockedDueToNotConnectedResources},
    {eJobStateStartPending, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateStartPending, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateWaitingForLockedResources, eJobSignalStarted, eJobStateStarted},
    {eJobStateWaitingForLockedResources, eJobSignalBlockedDueToNotConnectedResources,
     eJobStateBlockedDueToNotConnectedResources},
    {eJobStateWaitingForLockedResources, eJobSignalMissingResources, eJobStateAborted},
    {eJobStateWaitingForLockedResources, eJobSignalInterrupt, eJobStateInterrupted},
    {eJobStateWaitingForLockedResources, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateWaitingForLockedResources, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateWaitingForLockedResources, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateWaitingForLockedResources, eJobSignalTerminated, eJobStateTerminated},
    {eJobStateWaitingForLockedResources, eJobSignalWaitingForLockedResources,
     eJobStateWaitingForLockedResources},

    {eJobStateBlockedDueToNotConnectedResources, eJobSignalStarted, eJobStateStarted},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalMissingResources, eJobStateAborted},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalWaitingForLockedResources,
     eJobStateWaitingForLockedResources},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalInterrupt, eJobStateInterrupted},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateBlockedDueToNotConnectedResources, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateStarted, eJobSignalSuspend, eJobStateSuspendPending},
    {eJobStateStarted, eJobSignalHoldBetweenSequences, eJobStateHoldBetweenSequences},
    {eJobStateStarted, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateStarted, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateStarted, eJobSignalMissingResources, eJobStateAborted},
    {eJobStateStarted, eJobSignalWaitingForLockedResources, eJobStateWaitingForLockedResources},
    {eJobStateStarted, eJobSignalWaitForFinishedConfirmation, eJobStateWaitForFinishedConfirmation},
    {eJobStateStarted, eJobSignalBlockedDueToNotConnectedResources,
     eJobStateBlockedDueToNotConnectedResources},
    {eJobStateStarted, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateStarted, eJobSignalTerminated, eJobStateTerminated},
    {eJobStateStarted, eJobSignalStarted, eJobStateStarted},
    {eJobStateStarted, eJobSignalResumeInterrupted, eJobStateStarted},

    {eJobStateHoldBetweenSequences, eJobSignalStarted, eJobStateStarted},
    {eJobStateHoldBetweenSequences, eJobSignalSuspend, eJobStateSuspendPending},
    {eJobStateHoldBetweenSequences, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateHoldBetweenSequences, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateHoldBetweenSequences, eJobSignalWaitForFinishedConfirmation,
     eJobStateWaitForFinishedConfirmation},
    {eJobStateHoldBetweenSequences, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateHoldBetweenSequences, eJobSignalTerminated, eJobStateTerminated},
    {eJobStateHoldBetweenSequences, eJobSignalHoldBetweenSequences, eJobStateHoldBetweenSequences},

    {eJobStateInterrupted, eJobSignalResumeInterrupted, eJobStateStarted},
    {eJobStateInterrupted, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateInterrupted, eJobSignalTerminated, eJobStateTerminated},
    {eJobStateInterrupted, eJobSignalInterrupt, eJobStateInterrupted},
    {eJobStateInterrupted, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateInterrupted, eJobSignalInterrupted, eJobStateInterrupted},

    {eJobStateSuspendPending, eJobSignalSuspended, eJobStateSuspended},
    {eJobStateSuspendPending, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateSuspendPending, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateSuspendPending, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateSuspendPending, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateSuspended, eJobSignalResume, eJobStateResumePending},
    {eJobStateSuspended, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateSuspended, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateSuspended, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateSuspended, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateResumePending, eJobSignalResumed, eJobStateStarted},
    {eJobStateResumePending, eJobSignalInterruptImmediately, eJobStateInterrupted},
    {eJobStateResumePending, eJobSignalInterrupted, eJobStateInterrupted},
    {eJobStateResumePending, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateResumePending, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateWaitForFinishedConfirmation, eJobSignalTerminate, eJobStateTerminatePending},
    {eJobStateWaitForFinishedConfirmation, eJobSignalTerminated, eJobStateTerminated},
    {eJobStateWaitForFinishedConfirmation, eJobSignalInterrupt, eJobStateWaitForFinishedConfirmation},
    {eJobStateWaitForFinishedConfirmation, eJobSignalInterrupted, eJobStateWaitForFinishedConfirmation},
    {eJobStateWaitForFinishedConfirmation, eJobSignalResumeInterrupted, eJobStateWaitForFinishedConfirmation},
    {eJobStateWaitForFinishedConfirmation, eJobSignalWaitForFinishedConfirmation,
     eJobStateWaitForFinishedConfirmation},

    {eJobStateTerminatePending, eJobSignalTerminated, eJobStateTerminated},

    {eJobStateTerminated, eJobSignalRemove, eJobStateRemoved},

    {eJobStateAborted, eJobSignalTerminated, eJobStateTerminated},
};

} // namespace joblistentry_detail

bool nextJobState(job::EJobState state, job::EJobSignal signal, job::EJobState& next)
{
    for (const auto& t : joblistentry_detail::kTransitions) {
        if (t.state == state && t.signal == signal) {
            next = t.next;
            return true;
        }
    }
    next = state;
    return false;
}

namespace joblistentry_detail {

// A second handle on one of the job's queues.
template <typename T> core::future<T> share(const core::future<T>* queue)
{
    return queue != nullptr ? *queue : core::future<T>();
}

} // namespace joblistentry_detail

JobListEntry::JobListEntry(const std::shared_ptr<job::AbstractJob>& job, TJobList* queue)
    : m_job(job), m_queue(queue)
{
    const job::JobFutures futures = job->getJobFutures();
    m_signalsOut = joblistentry_detail::share(futures.signalsOut);
    m_signalsIn = joblistentry_detail::share(futures.signalsIn);
    m_messagesOut = joblistentry_detail::share(futures.messagesOut);
    m_messagesIn = joblistentry_detail::share(futures.messagesIn);
}

JobListEntry::~JobListEntry() = default;

std::uint64_t JobListEntry::getJobId() const
{
    return m_job->getJobId();
}

std::uint16_t JobListEntry::getQueueId() const
{
    return m_queue != nullptr ? m_queue->getId() : 0;
}

bool JobListEntry::processSignal(job::EJobSignal signal, job::EJobState& oldState, job::EJobState& newState)
{
    oldState = m_state;
    const bool accepted = nextJobState(m_state, signal, newState);
    m_state = newState;
    return accepted;
}

} // namespace job::component
