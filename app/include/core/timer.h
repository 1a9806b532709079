#pragma once
// Millisecond timers driven by their owner's core::timerscheduler.
//
// A timer expires once, the given time after start(): the scheduler's thread
// counts the expiry, notifies an attached core::future_waiter and calls the
// callback. The callback runs on the timer thread without the scheduler's
// lock, so it may stop and re-start timers, its own included.
//
// Threads:
// - start(), stop(), pause() and resume() may be called from any thread, also
//   on one timer from two threads at once; each takes effect whole under the
//   scheduler's lock, and the last one wins. start() of a running timer
//   re-arms it.
// - Counting an expiry and notifying the waiter happen under that lock too:
//   once stop() or start() has returned, an expiry of the earlier arming no
//   longer counts and no longer wakes the waiter.
// - The callback is called after the lock is let go: a callback already due
//   when another thread stops the timer still runs once. An owner whose
//   callback re-starts the timer guards its callback and its stop with a
//   mutex of its own and a flag the callback looks at.
// - A timer must not be destroyed while its scheduler may be expiring it:
//   stop the scheduler first, or stop the timer on the timer thread.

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
    uint32_t period() const { return m_period.load(); }

private:
    friend class timerscheduler;
    friend class future_waiter;

    // Written under the scheduler's lock.
    std::atomic<uint32_t> m_period{0};
    uint32_t m_deadline = 0;
    uint32_t m_remaining = 0;
    uint32_t m_arming = 0; // counts start(), stop() and pause(): tells an earlier arming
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
