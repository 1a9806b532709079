#pragma once
// Handle on a one-shot result that travels between threads.
//
//   core::future<bool> f = proxy->systemStarted();
//   bool ok = false;
//   if (!f.get(ok, 20000)) { /* timed out: the producer never set it */ }
//
// Copies of a handle share the rep; the rep lives until the last handle
// (the caller's or the one inside a method-call request) goes away.

#include "core/future_rep.h"

#include <cstdint>

namespace core {

class future_base
{
public:
    virtual ~future_base() = default;
    // Ready and not yet delivered by a get().
    virtual bool readyAndNotRead() const = 0;
};

template <typename T> class future : public future_base
{
public:
    static constexpr uint32_t kNoLimit = 0xFFFFFFFFu;

    // A fresh, unset rep.
    future() : m_rep(new future_rep<T>()) {}
    // Takes over one counted reference to the given rep (a new rep counts
    // its first handle already).
    explicit future(future_rep<T>* rep) : m_rep(rep) {}

    future(const future& other) : m_rep(other.m_rep) { m_rep->addRef(); }
    future& operator=(const future& other)
    {
        other.m_rep->addRef(); // first, so that self-assignment is safe
        assign(other.m_rep);
        return *this;
    }
    ~future() override { m_rep->release(); }

    // Replaces the rep by one whose reference is already counted for this handle.
    void assign(future_rep<T>* rep)
    {
        future_rep<T>* old = m_rep;
        m_rep = rep;
        old->release();
    }
    // The handle becomes unset again; other holders keep the old rep.
    void renew() { assign(new future_rep<T>()); }

    bool isReady() const { return m_rep->isReady(); }
    bool set(const T& value) const { return m_rep->set(value); }
    bool get(T& out, uint32_t timeoutMs) const { return m_rep->get(out, timeoutMs); }
    T get() const { return m_rep->get(); }
    bool readyAndNotRead() const override { return m_rep->isReady() && !m_rep->isRead(); }
    bool isInUse() const { return m_rep->isInUse(); }

    future_rep<T>* rep() const { return m_rep; }

private:
    future_rep<T>* m_rep;
};

// A handle on a new mailbox rep of the given capacity.
template <typename T>
future<T> make_reset_future(uint32_t capacity = 10, overflow_policy policy = overflow_policy::drop_oldest)
{
    return future<T>(new reset_future_rep<T>(capacity, policy));
}

} // namespace core
