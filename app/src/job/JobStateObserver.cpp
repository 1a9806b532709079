#include "job/JobStateObserver.h"

namespace job {

void JobStateObserver::onJobStateChanged(EJobState state)
{
    std::int32_t methodState = kMethodNull;
    switch (state) {
    case eJobStateCreated:
    case eJobStateQueued:
    case eJobStateStartPending:
    case eJobStateWaitingForLockedResources:
    case eJobStateBlockedDueToNotConnectedResources:
        methodState = kMethodEnabled;
        break;
    case eJobStateStarted:
        methodState = kMethodRunning;
        break;
    case eJobStateRemoved:
        methodState = kMethodDone;
        break;
    case eJobStateTerminatePending:
    case eJobStateAborted:
        m_abort = 1;
        return;
    case eJobStateHoldBetweenSequences:
    case eJobStateInterrupted:
    case eJobStateSuspendPending:
    case eJobStateSuspended:
    case eJobStateResumePending:
    case eJobStateResumed:
    case eJobStateTerminated:
        return;
    case eJobStateWaitForFinishedConfirmation:
    case eJobStateUnknown:
    default:
        break;
    }
    if (!m_detached && m_notify)
        m_notify(m_handle, methodState);
}

} // namespace job
