#pragma once
// The thread that expires a set of timers.
//
// Contract:
// - Timers expire in deadline order; equal deadlines in the order they were
//   started. Callbacks run on this thread, one at a time.
// - Deadlines are judged on the monotonic clock (core::tick_count_ms); a
//   wall-clock jump changes nothing.
// - A timer added while the thread waits is examined at once, so a timer
//   inserted ahead of the awaited one expires on time.
// - After stop(), add() refuses timers until start() is called again.
// - Every field of a timer that its start, stop, pause and resume change is
//   written under this scheduler's mutex, which the timer thread holds while
//   it counts an expiry and notifies the timer's waiter (lock order: this
//   mutex, then the waiters' attachment mutex, then a waiter's mutex).

#include "core/runnable.h"
#include "core/thread.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace core {

class timer;

class timerscheduler : public runnable
{
public:
    timerscheduler();                      // named "t-scheduler"
    explicit timerscheduler(const char* name);
    ~timerscheduler() override;

    // Starts the thread and gives it priority 21 (or the given one).
    bool start();
    bool start(int32_t priority);
    void stop();

    bool add(timer* t, uint32_t milliseconds);
    void remove(timer* t);
    void pause(timer* t);
    void resume(timer* t);
    bool contains(const timer* t) const;
    uint32_t remaining(const timer* t) const;

    int32_t run() override;

    // Tests: called on the timer thread for each expiry as soon as the lock
    // is let go, before the callback; empty for none.
    void setExpiryHookForTesting(std::function<void(timer*)> hook);

private:
    void insertLocked(timer* t, uint32_t deadline);
    void unlinkLocked(timer* t);

    core::thread m_thread;
    bool m_stop = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    timer* m_first = nullptr;
    timer** m_last = &m_first;
    std::shared_ptr<const std::function<void(timer*)>> m_expiryHook; // under m_mutex
};

} // namespace core
