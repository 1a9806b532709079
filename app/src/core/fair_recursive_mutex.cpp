#include "core/fair_recursive_mutex.h"

namespace core {

void fair_recursive_mutex::lock()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> guard(m_mutex);
    if (m_depth > 0 && m_owner == self) {
        ++m_depth;
        return;
    }
    const std::uint64_t ticket = m_nextTicket++;
    m_turn.wait(guard, [&] { return m_serving == ticket; });
    m_owner = self;
    m_depth = 1;
}

bool fair_recursive_mutex::try_lock()
{
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_depth > 0 && m_owner == self) {
        ++m_depth;
        return true;
    }
    // Free, and nobody queued: the next ticket is served at once.
    if (m_depth > 0 || m_serving != m_nextTicket)
        return false;
    ++m_nextTicket;
    m_owner = self;
    m_depth = 1;
    return true;
}

void fair_recursive_mutex::unlock()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (--m_depth > 0)
            return;
        m_owner = std::thread::id();
        ++m_serving;
    }
    // Every waiter looks; only the one holding the served ticket goes on.
    m_turn.notify_all();
}

std::size_t fair_recursive_mutex::waitingForTesting()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const std::uint64_t queued = m_nextTicket - m_serving;
    return static_cast<std::size_t>(m_depth > 0 ? queued - 1 : queued);
}

} // namespace core
