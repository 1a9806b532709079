#include "core/future_waiter.h"

#include "core/timer.h"

namespace core {

std::mutex& future_waiter::attachmentMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

future_waiter::future_waiter() = default;

future_waiter::~future_waiter()
{
    std::lock_guard<std::mutex> guard(attachmentMutex());
    for (;;) {
        future_rep_base* rep = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            rep = m_firstRep;
        }
        if (rep == nullptr)
            break;
        detach(rep); // the rep cannot finish its destruction while the guard is held
    }
    for (;;) {
        timer* t = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            t = m_firstTimer;
        }
        if (t == nullptr)
            break;
        detachTimer(t);
    }
}

void future_waiter::attach(future_rep_base* rep)
{
    std::lock_guard<std::mutex> repLock(rep->m_mutex);
    future_waiter* old = rep->m_waiter.load();
    if (old == this)
        return;
    if (old != nullptr)
        old->unlink(rep); // one waiter mutex at a time
    std::lock_guard<std::mutex> lock(m_mutex);
    rep->m_waiter.store(this);
    if (rep->isReadyUnlocked()) {
        m_signalled = true;
        m_condition.notify_one();
    }
    rep->m_next = nullptr;
    rep->m_backLink = m_lastRep;
    *m_lastRep = rep;
    m_lastRep = &rep->m_next;
}

void future_waiter::detach(future_rep_base* rep)
{
    std::lock_guard<std::mutex> repLock(rep->m_mutex);
    unlink(rep);
}

void future_waiter::unlink(future_rep_base* rep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (rep->m_waiter.load() != this)
        return;
    rep->m_waiter.store(nullptr);
    *rep->m_backLink = rep->m_next;
    if (rep->m_next != nullptr)
        rep->m_next->m_backLink = rep->m_backLink;
    else
        m_lastRep = rep->m_backLink;
    rep->m_next = nullptr;
    rep->m_backLink = nullptr;
}

void future_waiter::attachTimer(timer* t)
{
    future_waiter* old = t->m_waiter.load();
    if (old == this)
        return;
    if (old != nullptr)
        old->detachTimer(t);
    std::lock_guard<std::mutex> lock(m_mutex);
    t->m_waiter.store(this);
    if (t->isExpired()) {
        m_signalled = true;
        m_condition.notify_one();
    }
    t->m_waiterNext = nullptr;
    t->m_waiterBackLink = m_lastTimer;
    *m_lastTimer = t;
    m_lastTimer = &t->m_waiterNext;
}

void future_waiter::detachTimer(timer* t)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (t->m_waiter.load() != this)
        return;
    t->m_waiter.store(nullptr);
    *t->m_waiterBackLink = t->m_waiterNext;
    if (t->m_waiterNext != nullptr)
        t->m_waiterNext->m_waiterBackLink = t->m_waiterBackLink;
    else
        m_lastTimer = t->m_waiterBackLink;
    t->m_waiterNext = nullptr;
    t->m_waiterBackLink = nullptr;
}

void future_waiter::notify()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = true;
    m_condition.notify_one();
}

bool future_waiter::wait(uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(timeoutMs));
    bool signalled = m_signalled;
    while (!signalled) {
        const bool timedOut = m_condition.wait_until(lock, deadline) == std::cv_status::timeout;
        signalled = m_signalled;
        if (timedOut || std::chrono::steady_clock::now() >= deadline)
            break;
    }
    m_signalled = false;
    return signalled;
}

} // namespace core
