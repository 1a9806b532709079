#pragma once
// Lets one thread sleep until any of several futures is set or any of
// several timers fires.
//
//   core::future_waiter w;
//   w.attach(resultFuture);
//   w.attachTimer(&timeoutTimer);
//   while (w.wait(1000)) { if (resultFuture.readyAndNotRead()) ...; if (timeoutTimer.takeExpired()) ...; }
//
// Contract:
// - Every event (a set of an attached rep, attaching a rep that is already
//   set or a timer that has already fired, notify(), the expiry of an
//   attached timer) sets the signalled flag; wait() clears it. Several events
//   before a wait() collapse into one true result.
// - wait() judges its deadline on the monotonic clock only.
// - Lock order: a rep's mutex before the waiter's mutex. A waiter never holds
//   two waiter mutexes at once, so moving reps or timers between waiters on
//   different threads cannot deadlock.
// - Destroying a waiter leaves its reps and timers unattached and usable;
//   destroying the last handle of an attached rep (or an attached timer)
//   removes it from the waiter without signalling it. Both may happen on
//   different threads at the same time.

#include "core/future.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace core {

class timer;

class future_waiter
{
public:
    future_waiter();
    ~future_waiter();

    future_waiter(const future_waiter&) = delete;
    future_waiter& operator=(const future_waiter&) = delete;

    void attach(future_rep_base* rep);
    void detach(future_rep_base* rep);
    template <typename T>
    void attach(const future<T>& f)
    {
        attach(f.rep());
    }
    template <typename T>
    void detach(const future<T>& f)
    {
        detach(f.rep());
    }

    void attachTimer(timer* t);
    void detachTimer(timer* t);

    void notify();
    // True when signalled before the deadline (also by an earlier event).
    bool wait(uint32_t timeoutMs);

    // Serialises the destruction of attached reps and timers with the
    // destruction of their waiter and with timer notifications.
    static std::mutex& attachmentMutex();

private:
    friend class future_rep_base;
    friend class timerscheduler;

    // Under the waiter mutex only: removes the rep from the list.
    void unlink(future_rep_base* rep);

    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled = false;
    future_rep_base* m_firstRep = nullptr;
    future_rep_base** m_lastRep = &m_firstRep;
    timer* m_firstTimer = nullptr;
    timer** m_lastTimer = &m_firstTimer;
};

} // namespace core
