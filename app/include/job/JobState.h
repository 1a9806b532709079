#pragma once
// The states a job passes through, as its state machine reports them.

#include <cstdint>

namespace job {

enum EJobState : std::uint32_t
{
    eJobStateUnknown = 0,
    eJobStateCreated = 1,
    eJobStateQueued = 2,
    eJobStateStartPending = 3,
    eJobStateWaitingForLockedResources = 4,
    eJobStateBlockedDueToNotConnectedResources = 5,
    eJobStateStarted = 6,
    eJobStateHoldBetweenSequences = 7,
    eJobStateInterrupted = 8,
    eJobStateSuspendPending = 9,
    eJobStateSuspended = 10,
    eJobStateResumePending = 11,
    eJobStateResumed = 12,
    eJobStateWaitForFinishedConfirmation = 13,
    eJobStateTerminatePending = 14,
    eJobStateTerminated = 15,
    eJobStateAborted = 16,
    eJobStateRemoved = 17,
};

} // namespace job
