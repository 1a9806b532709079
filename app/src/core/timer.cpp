#include "core/timer.h"

#include "core/future_waiter.h"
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
    if (m_scheduler != nullptr)
        return m_scheduler->add(this, milliseconds);
    m_period = milliseconds;
    m_expired = 0;
    return false;
}

void timer::stop()
{
    if (m_scheduler != nullptr) {
        m_scheduler->remove(this);
        return;
    }
    m_expired = 0;
    m_period = 0;
}

bool timer::isRunning() const
{
    return m_scheduler != nullptr && m_scheduler->contains(this);
}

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
    return m_scheduler != nullptr ? m_scheduler->remaining(this) : 0;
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

} // namespace core
