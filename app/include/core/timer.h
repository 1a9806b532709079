#pragma once
// Millisecond timers driven by their owner's core::timerscheduler.
//
// A timer expires once, the given time after start(): the scheduler's thread
// counts the expiry, calls the callback and notifies an attached
// core::future_waiter. The callback runs on the timer thread without the
// scheduler's lock, so it may stop and re-start timers, its own included.
// A timer must not be destroyed while its scheduler may be expiring it:
// stop the scheduler first, or stop the timer on the timer thread.

#include <atomic>
#include <cstdint>

namespace core {

class timerscheduler;
class future_waiter;

class timer_callback
{
public:
    virtual void onTimerExpired() = 0;
    virtual ~timer_callback() = default;
};

class timer
{
public:
    timer(timerscheduler* scheduler, timer_callback* callback = nullptr);
    virtual ~timer();

    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    // False when the scheduler is stopped. A running timer is re-armed.
    bool start(uint32_t milliseconds);
    void stop();
    bool isRunning() const;
    bool isExpired() const { return m_expired.load() != 0; }
    bool takeExpired() { return m_expired.exchange(0) != 0; }
    bool consumeExpiry();
    // Time left; 0 when the deadline has passed.
    uint32_t remaining() const;
    void pause();
    void resume();
    void setAutoDelete(bool on) { m_autoDelete = on; }
    void setPeriodic(bool on) { m_periodic = on; }
    uint32_t period() const { return m_period; }

    // Counts the expiry and calls the callback; called by the timer loop.
    void expire();

private:
    friend class timerscheduler;
    friend class future_waiter;

    uint32_t m_period = 0;
    uint32_t m_deadline = 0;
    uint32_t m_remaining = 0;
    std::atomic<uint32_t> m_expired{0};
    bool m_autoDelete = false;
    bool m_periodic = false;
    timerscheduler* m_scheduler;
    timer_callback* m_callback;
    std::atomic<future_waiter*> m_waiter{nullptr};
    timer* m_next = nullptr;
    timer** m_backLink = nullptr;
    timer* m_waiterNext = nullptr;
    timer** m_waiterBackLink = nullptr;
};

} // namespace core
