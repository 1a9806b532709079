#include "core/timerscheduler.h"

#include "core/future_waiter.h"
#include "core/timer.h"

#include <chrono>

namespace core {

timerscheduler::timerscheduler() : runnable("t-scheduler") {}

timerscheduler::timerscheduler(const char* name) : runnable(name != nullptr ? name : "") {}

timerscheduler::~timerscheduler() { stop(); }

bool timerscheduler::start() { return start(kPriorityTimer); }

bool timerscheduler::start(int32_t priority)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = false;
    }
    const bool started = m_thread.start(this);
    if (m_thread.getPriority() != priority)
        m_thread.setPriority(priority);
    return started;
}

void timerscheduler::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_condition.notify_all();
    }
    m_thread.join(-1);
}

bool timerscheduler::add(timer* t, uint32_t milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    t->m_period = milliseconds;
    t->m_expired = 0;
    ++t->m_arming;
    if (m_stop)
        return false;
    if (t->m_backLink != nullptr)
        unlinkLocked(t); // re-armed: its links must not be used twice
    insertLocked(t, tick_count_ms() + milliseconds);
    return true;
}

void timerscheduler::remove(timer* t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    t->m_expired = 0;
    t->m_period = 0;
    ++t->m_arming;
    if (t->m_backLink != nullptr)
        unlinkLocked(t);
}

void timerscheduler::pause(timer* t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (t->m_backLink == nullptr)
        return;
    const uint32_t now = tick_count_ms();
    t->m_remaining = t->m_deadline > now ? t->m_deadline - now : 0;
    ++t->m_arming;
    unlinkLocked(t);
}

void timerscheduler::resume(timer* t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (t->m_backLink == nullptr && !m_stop)
        insertLocked(t, tick_count_ms() + t->m_remaining);
    t->m_remaining = 0;
}

bool timerscheduler::contains(const timer* t) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return t->m_backLink != nullptr;
}

uint32_t timerscheduler::remaining(const timer* t) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (t->m_remaining != 0)
        return t->m_remaining;
    const uint32_t left = t->m_deadline - tick_count_ms();
    return left > t->m_period.load() ? 0 : left;
}

void timerscheduler::setExpiryHookForTesting(std::function<void(timer*)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (hook)
        m_expiryHook = std::make_shared<const std::function<void(timer*)>>(std::move(hook));
    else
        m_expiryHook.reset();
}

void timerscheduler::insertLocked(timer* t, uint32_t deadline)
{
    t->m_deadline = deadline;
    timer** link = &m_first;
    // Ordered by signed distance, so that deadlines on both sides of the
    // 32-bit wrap of the tick count keep their true order.
    while (*link != nullptr && static_cast<int32_t>((*link)->m_deadline - deadline) <= 0)
        link = &(*link)->m_next;
    t->m_next = *link;
    t->m_backLink = link;
    if (t->m_next != nullptr)
        t->m_next->m_backLink = &t->m_next;
    else
        m_last = &t->m_next;
    *link = t;
    m_condition.notify_one();
}

void timerscheduler::unlinkLocked(timer* t)
{
    *t->m_backLink = t->m_next;
    if (t->m_next != nullptr)
        t->m_next->m_backLink = t->m_backLink;
    else
        m_last = t->m_backLink;
    t->m_next = nullptr;
    t->m_backLink = nullptr;
}

int32_t timerscheduler::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_first == nullptr) {
            if (m_stop)
                return 0;
            m_condition.wait(lock);
            continue;
        }
        if (m_stop)
            return 0;
        timer* t = m_first;
        const int32_t d = static_cast<int32_t>(t->m_deadline - tick_count_ms());
        if (d > 0) {
            // Any insertion or removal wakes the thread and the list is
            // examined again at once.
            m_condition.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(d));
            continue;
        }
        unlinkLocked(t);
        // Counted and told under the mutex, so that a stop or start on
        // another thread comes wholly before or wholly after the expiry.
        t->m_expired.fetch_add(1);
        if (t->m_waiter.load() != nullptr) {
            std::lock_guard<std::mutex> guard(future_waiter::attachmentMutex());
            if (future_waiter* w = t->m_waiter.load())
                w->notify();
        }
        // Read before the callback, which may end a timer that is not
        // periodic: such a timer is not touched after it.
        const uint32_t arming = t->m_arming;
        const bool autoDelete = t->m_autoDelete;
        const bool periodic = t->m_periodic;
        const auto hook = m_expiryHook;
        lock.unlock();
        if (hook)
            (*hook)(t);
        if (t->m_callback != nullptr)
            t->m_callback->onTimerExpired();
        if (autoDelete) {
            t->stop();
            delete t;
            lock.lock();
            continue;
        }
        lock.lock();
        // Only an arming nobody has touched since is re-armed.
        if (periodic && !m_stop && t->m_backLink == nullptr && t->m_arming == arming)
            insertLocked(t, t->m_deadline + t->m_period.load());
    }
}

} // namespace core
