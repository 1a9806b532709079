#pragma once
// The states a job passes through, the signals that move it, and the states
// of a job queue. Each enumeration is listed once; its value names are also
// the texts of the job service's log lines.

#include "coreex/EnumNames.h"

#include <cstdint>

namespace job {

#define JOB_STATE_LIST(X)                                                                                    \
    X(eJobStateUnknown)                                                                                      \
    X(eJobStateCreated)                                                                                      \
    X(eJobStateQueued)                                                                                       \
    X(eJobStateStartPending)                                                                                 \
    X(eJobStateWaitingForLockedResources)                                                                    \
    X(eJobStateBlockedDueToNotConnectedResources)                                                            \
    X(eJobStateStarted)                                                                                      \
    X(eJobStateHoldBetweenSequences)                                                                         \
    X(eJobStateInterrupted)                                                                                  \
    X(eJobStateSuspendPending)                                                                               \
    X(eJobStateSuspended)                                                                                    \
    X(eJobStateResumePending)                                                                                \
    X(eJobStateResumed)                                                                                      \
    X(eJobStateWaitForFinishedConfirmation)                                                                  \
    X(eJobStateTerminatePending)                                                                             \
    X(eJobStateTerminated)                                                                                   \
    X(eJobStateAborted)                                                                                      \
    X(eJobStateRemoved)

#define JOB_SIGNAL_LIST(X)                                                                                   \
    X(eJobSignalUnknown)                                                                                     \
    X(eJobSignalQueue)                                                                                       \
    X(eJobSignalStart)                                                                                       \
    X(eJobSignalStarted)                                                                                     \
    X(eJobSignalSuspend)                                                                                     \
    X(eJobSignalSuspended)                                                                                   \
    X(eJobSignalInterrupt)                                                                                   \
    X(eJobSignalInterruptImmediately)                                                                        \
    X(eJobSignalInterrupted)                                                                                 \
    X(eJobSignalResume)                                                                                      \
    X(eJobSignalResumed)                                                                                     \
    X(eJobSignalTerminate)                                                                                   \
    X(eJobSignalTerminated)                                                                                  \
    X(eJobSignalRemove)                                                                                      \
    X(eJobSignalMissingResources)                                                                            \
    X(eJobSignalBlockedDueToNotConnectedResources)                                                           \
    X(eJobSignalWaitingForLockedResources)                                                                   \
    X(eJobSignalContinueBlocked)                                                                             \
    X(eJobSignalResumeInterrupted)                                                                           \
    X(eJobSignalHoldBetweenSequences)                                                                        \
    X(eJobSignalWaitForFinishedConfirmation)

#define JOB_ENUMERATOR(NAME) NAME,

// Values 0 to 17 in list order.
enum EJobState : std::uint32_t
{
    JOB_STATE_LIST(JOB_ENUMERATOR)
};

// Values 0 to 20 in list order.
enum EJobSignal : std::uint32_t
{
    JOB_SIGNAL_LIST(JOB_ENUMERATOR)
};

#undef JOB_ENUMERATOR

// 1 and 3 are asked for and taken at the next advancing scheduling pass; 5
// has no setter and completes every waiter of a queue that reaches it.
enum EJobQueueState : std::uint32_t
{
    eJobQueueStateSuspendPending = 1,
    eJobQueueStateSuspended = 2,
    eJobQueueStateResumePending = 3,
    eJobQueueStateRunning = 4,
};

// The enumerator text of a value; "?" outside the list.
const char* jobStateName(std::uint32_t state);
const char* jobSignalName(std::uint32_t signal);

// Signals the job service passes on to the job itself, accepted or not.
bool isSignalForJob(EJobSignal signal);

} // namespace job

COREEX_ENUM_NAMES(job::EJobState)
COREEX_ENUM_NAMES(job::EJobSignal)
