#include "core/mfcall_scheduler.h"

#include <chrono>
#include <vector>

namespace core {

namespace detail_scheduler {

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace detail_scheduler

bool mfcall_reactivation_request::post(mfcall_scheduler* scheduler, uint32_t key)
{
    return scheduler != nullptr && scheduler->post(new mfcall_reactivation_request(key));
}

mfcall_scheduler::mfcall_scheduler(const std::string& description) : runnable(description) {}

mfcall_scheduler::~mfcall_scheduler()
{
    stop();
    // Requests of a scheduler that never ran are deleted unexecuted.
    std::vector<mfcall_request*> left;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (mfcall_request* r = m_first; r != nullptr; r = r->m_next)
            left.push_back(r);
        m_first = nullptr;
        m_last = &m_first;
        m_pending = 0;
        for (auto& entry : m_parked)
            left.push_back(entry.second);
        m_parked.clear();
        m_deadlines.clear();
    }
    for (mfcall_request* r : left)
        delete r;
}

bool mfcall_scheduler::start()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return false;
    }
    return m_thread.start(this);
}

bool mfcall_scheduler::post(mfcall_request* request)
{
    if (request == nullptr)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stop) {
        lock.unlock();
        delete request;
        return false;
    }
    const bool wasEmpty = m_first == nullptr;
    request->m_next = nullptr;
    *m_last = request;
    m_last = &request->m_next;
    ++m_pending;
    if (wasEmpty)
        m_condition.notify_one();
    return true;
}

bool mfcall_scheduler::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_condition.notify_one();
    }
    if (isCurrentThread())
        return false;
    return m_thread.join(-1);
}

bool mfcall_scheduler::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stop;
}

uint32_t mfcall_scheduler::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

bool mfcall_scheduler::isCurrentThread() const { return core::thread::currentRunnable() == this; }

void mfcall_scheduler::cancel(uint32_t key)
{
    mfcall_request* request = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        request = unparkLocked(key);
    }
    delete request;
}

mfcall_request* mfcall_scheduler::unparkLocked(uint32_t key)
{
    auto it = m_parked.find(key);
    if (it == m_parked.end())
        return nullptr;
    mfcall_request* request = it->second;
    m_parked.erase(it);
    if (request->m_hasDeadline) {
        // A stale entry would run the request early after a later parking.
        auto range = m_deadlines.equal_range(request->m_deadline);
        for (auto d = range.first; d != range.second; ++d) {
            if (d->second == key) {
                m_deadlines.erase(d);
                break;
            }
        }
    }
    return request;
}

void mfcall_scheduler::runRequest(mfcall_request* request)
{
    if (request->m_key == 0) {
        request->m_key = m_nextKey;
        m_nextKey = m_nextKey == 0xFFFFFFFFu ? 1 : m_nextKey + 1;
    }
    request->m_owner = this;
    request->m_keep = false;
    request->m_hasDeadline = false;
    request->execute();
    if (!request->m_keep) {
        delete request;
        return;
    }
    request->m_keep = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_parked[request->m_key] = request;
    if (request->m_hasDeadline)
        m_deadlines.emplace(request->m_deadline, request->m_key);
}

bool mfcall_scheduler::runFirstLocked(std::unique_lock<std::mutex>& lock)
{
    mfcall_request* request = m_first;
    if (request == nullptr)
        return false;
    m_first = request->m_next;
    if (m_first == nullptr)
        m_last = &m_first;
    --m_pending;
    request->m_next = nullptr;
    if (request->m_reactivation) {
        mfcall_request* parked = unparkLocked(request->m_key);
        lock.unlock();
        delete request;
        if (parked != nullptr)
            runRequest(parked);
    } else {
        lock.unlock();
        runRequest(request);
    }
    lock.lock();
    return true;
}

uint32_t mfcall_scheduler::runPendingForTesting()
{
    uint32_t count = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (runFirstLocked(lock))
        ++count;
    return count;
}

int32_t mfcall_scheduler::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (runFirstLocked(lock))
            continue;
        if (m_stop)
            break;
        if (m_deadlines.empty()) {
            m_condition.wait(lock);
            continue;
        }
        const int64_t earliest = m_deadlines.begin()->first;
        if (detail_scheduler::steadyNowNs() < earliest) {
            // Judged on the monotonic clock only; any post wakes the worker
            // and the FIFO goes first.
            m_condition.wait_until(lock, std::chrono::steady_clock::time_point(std::chrono::nanoseconds(earliest)));
            continue;
        }
        const uint32_t key = m_deadlines.begin()->second;
        mfcall_request* due = unparkLocked(key);
        if (due == nullptr) {
            m_deadlines.erase(m_deadlines.begin());
            continue;
        }
        lock.unlock();
        runRequest(due);
        lock.lock();
    }
    std::vector<mfcall_request*> parked;
    for (auto& entry : m_parked)
        parked.push_back(entry.second);
    m_parked.clear();
    m_deadlines.clear();
    lock.unlock();
    for (mfcall_request* r : parked)
        delete r;
    return 0;
}

} // namespace core
