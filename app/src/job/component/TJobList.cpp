#include "job/component/TJobList.h"

#include "job/component/JobListEntry.h"
#include "job/component/JobService.h"

#include <algorithm>

namespace job::component {

TJobList::TJobList(JobService* owner, std::uint16_t queueId) : m_queueId(queueId), m_owner(owner) {}

TJobList::~TJobList()
{
    m_entries.clear();
    m_waiters.clear();
    JobThreadRunner::release(std::move(m_runner));
}

std::shared_ptr<JobListEntry> TJobList::front() const
{
    return m_entries.empty() ? nullptr : m_entries.front();
}

std::uint64_t TJobList::frontJobId() const
{
    return m_entries.empty() ? 0 : m_entries.front()->getJobId();
}

std::shared_ptr<JobListEntry> TJobList::find(std::uint64_t jobId) const
{
    for (const auto& entry : m_entries)
        if (entry->getJobId() == jobId)
            return entry;
    return nullptr;
}

bool TJobList::remove(const std::shared_ptr<JobListEntry>& entry)
{
    const job::EJobState state = entry->getState();
    if (state != job::eJobStateQueued && state != job::eJobStateRemoved)
        return false;
    m_entries.remove(entry);
    return true;
}

void TJobList::getJobIds(std::vector<std::uint64_t>& ids) const
{
    for (const auto& entry : m_entries)
        ids.push_back(entry->getJobId());
}

void TJobList::runEntry(const JobListEntry& entry)
{
    m_runner->assign(entry.getJob());
}

void TJobList::giveUp(const JobListEntry& entry)
{
    m_runner->giveUp(entry.getJob());
}

void TJobList::setState(job::EJobQueueState state)
{
    const job::EJobQueueState old = m_state;
    auto reached = [state](const StateWaiter& w) { return state == kReleaseWaiters || w.awaited == state; };
    for (StateWaiter& waiter : m_waiters)
        if (reached(waiter))
            waiter.reached.set(state);
    m_waiters.erase(std::remove_if(m_waiters.begin(), m_waiters.end(), reached), m_waiters.end());
    m_state = state;
    if (m_owner != nullptr)
        m_owner->onQueueStateChanged(*this, old, state);
}

void TJobList::schedule(bool advance)
{
    if (m_state == job::eJobQueueStateSuspendPending) {
        if (!advance)
            return;
        setState(job::eJobQueueStateSuspended);
    }
    if (m_state == job::eJobQueueStateResumePending && advance)
        setState(job::eJobQueueStateRunning);
    if (m_interrupted && m_entries.empty() && m_state == job::eJobQueueStateSuspended)
        setState(job::eJobQueueStateRunning);
    const std::shared_ptr<JobListEntry> first = front();
    if (m_state == job::eJobQueueStateRunning && first && first->getState() == job::eJobStateQueued &&
        m_owner != nullptr)
        m_owner->processJobSignal(first, job::eJobSignalStart);
}

bool TJobList::signalAll(job::EJobSignal signal)
{
    if (signal == job::eJobSignalTerminate) {
        std::vector<std::uint64_t> ids;
        getJobIds(ids);
        for (const std::uint64_t id : ids) {
            EJobServiceStatus ignored = eJobServiceStatusOk;
            m_owner->terminateJobImpl(id, ignored);
        }
        return true;
    }
    const EntryList entries = m_entries; // a signal may remove its entry
    for (const auto& entry : entries)
        if (!m_owner->processJobSignal(entry, signal))
            return false;
    return true;
}

void TJobList::addStateWaiter(job::EJobQueueState awaited, const core::future<job::EJobQueueState>& reached)
{
    m_waiters.push_back(StateWaiter{awaited, reached});
}

} // namespace job::component
