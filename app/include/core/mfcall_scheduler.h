#pragma once
// A named call queue with its worker thread.
//
// Contract:
// - post() may be called from any thread, also from a request running on
//   this scheduler. It never runs the request on the spot: requests run one
//   at a time, in posting order, on the scheduler's thread. Posting never
//   waits for a running request (the queue lock is not held while a request
//   executes) and a request posted while another runs is never lost.
// - stop() lets the worker execute every request queued before the stop and
//   then ends the thread; a request posted after the stop is deleted at once
//   (post() returns false) and its caller's future is never set.
// - stop() called from a request on the scheduler's own thread only sets
//   the flag (joining itself would deadlock); the thread ends after that
//   request.
// - A scheduler is not restarted after stop(). Requests still parked then
//   are deleted unexecuted.
// - Parked requests (see mfcall_request::keepUntil) run again when their
//   monotonic deadline is reached and the FIFO is empty, or at the place of
//   their reactivation request in the FIFO.

#include "core/mfcall_request.h"
#include "core/runnable.h"
#include "core/thread.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace core {

class mfcall_scheduler : public runnable
{
public:
    // The description is the runnable name and the thread name (first 15
    // characters in the operating system).
    explicit mfcall_scheduler(const std::string& description);
    ~mfcall_scheduler() override;

    // Starts the worker thread (done by the service handler).
    bool start();
    // Takes ownership of the request.
    bool post(mfcall_request* request);
    bool stop();
    bool isStopped() const;

    // Deletes the parked request with the key, unexecuted.
    void cancel(uint32_t key);

    // Requests waiting to run (tests and diagnostics).
    uint32_t pendingCount() const;
    // True on the scheduler's own thread.
    bool isCurrentThread() const;

    // Test double: on a scheduler whose thread is not started, runs the
    // queued requests (and those they post) on the calling thread; the count run.
    uint32_t runPendingForTesting();

    // Key given to the next request executed without one.
    void setNextKeyForTesting(uint32_t key) { m_nextKey = key; }

    int32_t run() override;

private:
    void runRequest(mfcall_request* request);
    // Takes and runs the first queued request; false when the FIFO is empty.
    bool runFirstLocked(std::unique_lock<std::mutex>& lock);
    // Under the mutex: takes the parked request with the key out, with its deadline entry.
    mfcall_request* unparkLocked(uint32_t key);

    core::thread m_thread;
    bool m_stop = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    uint32_t m_nextKey = 1;
    mfcall_request* m_first = nullptr;
    mfcall_request** m_last = &m_first;
    uint32_t m_pending = 0;
    std::map<uint32_t, mfcall_request*> m_parked;
    std::multimap<int64_t, uint32_t> m_deadlines;
};

} // namespace core
