#pragma once
// One job queue of the job service: its entries in order (the front one is
// the one that runs), its state, its waiters, its interrupted and editing
// flags, and its worker thread. Used on the job service's thread only; only
// the front entry is ever started, so a queue runs one job at a time.

#include "core/future.h"
#include "job/JobState.h"
#include "job/component/JobThreadRunner.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace job::component {

class JobListEntry;
class JobService;

class TJobList
{
public:
    struct StateWaiter
    {
        job::EJobQueueState awaited;
        core::future<job::EJobQueueState> reached;
    };
    using EntryList = std::list<std::shared_ptr<JobListEntry>>;

    // The state that completes every waiter; no operation sets it.
    static constexpr job::EJobQueueState kReleaseWaiters = static_cast<job::EJobQueueState>(5);

    TJobList(JobService* owner, std::uint16_t queueId);
    // Drops entries and waiters, then stops the thread (waiting for a running
    // job, unless it is one given up on).
    ~TJobList();

    TJobList(const TJobList&) = delete;
    TJobList& operator=(const TJobList&) = delete;

    std::uint16_t getId() const { return m_queueId; }
    job::EJobQueueState getState() const { return m_state; }

    EntryList& entries() { return m_entries; }
    std::shared_ptr<JobListEntry> front() const;
    std::uint64_t frontJobId() const;
    std::shared_ptr<JobListEntry> find(std::uint64_t jobId) const;
    void pushBack(const std::shared_ptr<JobListEntry>& entry) { m_entries.push_back(entry); }
    // Only entries that are Queued or Removed.
    bool remove(const std::shared_ptr<JobListEntry>& entry);
    void getJobIds(std::vector<std::uint64_t>& ids) const;

    void runEntry(const JobListEntry& entry);
    // The service waits no longer for the entry's job (shutdown).
    void giveUp(const JobListEntry& entry);
    bool setPriority(std::int32_t priority) { return m_runner->setPriority(priority); }

    // Completes the waiters for the new state (every waiter for state 5),
    // stores it and tells the owner's plug-ins and observers.
    void setState(job::EJobQueueState state);
    void requestSuspend() { setState(job::eJobQueueStateSuspendPending); }
    void requestResume() { setState(job::eJobQueueStateResumePending); }
    // One scheduling pass: pending states are taken with advance, an empty
    // interrupted queue runs again, and a running queue starts its front job
    // when that is Queued.
    void schedule(bool advance);
    // Terminate: every job by id through the service, true. Other signals:
    // each entry in order until one refuses; false then.
    bool signalAll(job::EJobSignal signal);

    // A waiter completes when the queue enters the awaited state.
    void addStateWaiter(job::EJobQueueState awaited, const core::future<job::EJobQueueState>& reached);

    bool isInterrupted() const { return m_interrupted; }
    void setInterrupted() { m_interrupted = true; }
    bool isEditing() const { return m_editing; }
    void setEditing(bool editing) { m_editing = editing; }

private:
    std::unique_ptr<JobThreadRunner> m_runner = std::make_unique<JobThreadRunner>();
    std::uint16_t m_queueId;
    JobService* m_owner; // not owned
    job::EJobQueueState m_state = job::eJobQueueStateRunning;
    std::vector<StateWaiter> m_waiters;
    EntryList m_entries;
    bool m_interrupted = false;
    bool m_editing = false;
};

} // namespace job::component
