#include "core/mfcall_scheduler.h"

namespace core {

mfcall_scheduler::mfcall_scheduler(const std::string& description) : runnable(description) {}

mfcall_scheduler::~mfcall_scheduler()
{
    stop();
    // Requests of a scheduler that never ran are deleted unexecuted.
    std::lock_guard<std::mutex> lock(m_mutex);
    while (mfcall_request* r = m_first) {
        m_first = r->m_next;
        delete r;
    }
    m_last = &m_first;
    m_pending = 0;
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

int32_t mfcall_scheduler::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (mfcall_request* request = m_first) {
            m_first = request->m_next;
            if (m_first == nullptr)
                m_last = &m_first;
            --m_pending;
            lock.unlock();
            request->m_next = nullptr;
            if (request->m_key == 0) {
                request->m_key = m_nextKey;
                m_nextKey = m_nextKey == 0xFFFFFFFFu ? 1 : m_nextKey + 1;
            }
            request->execute();
            delete request;
            lock.lock();
            continue;
        }
        if (m_stop)
            return 0;
        m_condition.wait(lock);
    }
}

} // namespace core
