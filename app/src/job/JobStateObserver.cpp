#include "job/JobStateObserver.h"

namespace job {

void JobStateObserver::bind(std::uint64_t jobId, std::uint32_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobId = jobId;
    m_handle = handle;
    m_bound = true;
    if (!m_detached && m_notify)
        for (const std::int32_t methodState : m_kept)
            m_notify(m_handle, methodState);
    m_kept.clear();
}

void JobStateObserver::detach()
{
    // Under the lock: a notice under way ends first.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_detached = true;
}

std::uint64_t JobStateObserver::jobId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobId;
}

std::uint32_t JobStateObserver::handle() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handle;
}

void JobStateObserver::onJobStateChanged(EJobState state)
{
    m_told = true;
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
    // Under the lock: states reach the PC in the order the job had them.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bound)
        m_kept.push_back(methodState);
    else if (!m_detached && m_notify)
        m_notify(m_handle, methodState);
}

} // namespace job
