#include "core/timer.h"

#include "core/future_waiter.h"
#include "core/thread.h"
#include "core/timerscheduler.h"

namespace core {

timer::timer(timerscheduler* scheduler, timer_callback* callback) : m_scheduler(scheduler), m_callback(callback) {}

timer::~timer()
{
    stop();
    if (m_waiter.load() != nullptr) {
        std::lock_guard<std::mutex> guard(future_waiter::attachmentMutex());
        if (future_waiter* w = m_waiter.load())
            w->detachTimer(this);
    }
}

bool timer::start(uint32_t milliseconds)
{
    m_period = milliseconds;
    m_expired = 0;
    return m_scheduler != nullptr && m_scheduler->add(this, milliseconds);
}

void timer::stop()
{
    m_expired = 0;
    m_period = 0;
    if (m_scheduler != nullptr)
        m_scheduler->remove(this);
}

bool timer::isRunning() const { return m_scheduler != nullptr && m_scheduler->contains(this); }

bool timer::consumeExpiry()
{
    uint32_t count = m_expired.load();
    while (count != 0) {
        if (m_expired.compare_exchange_weak(count, count - 1))
            return true;
    }
    return false;
}

uint32_t timer::remaining() const
{
    if (m_remaining != 0)
        return m_remaining;
    const uint32_t left = m_deadline - tick_count_ms();
    return left > m_period ? 0 : left;
}

void timer::pause()
{
    if (m_scheduler != nullptr)
        m_scheduler->pause(this);
}

void timer::resume()
{
    if (m_scheduler != nullptr)
        m_scheduler->resume(this);
}

void timer::expire()
{
    m_expired.fetch_add(1);
    if (m_callback != nullptr)
        m_callback->onTimerExpired();
}

} // namespace core
