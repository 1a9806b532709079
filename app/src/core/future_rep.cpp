#include "core/future_rep.h"

#include "core/future_waiter.h"
#include "core/mfcall_scheduler.h"

namespace core {

future_rep_base::~future_rep_base()
{
    if (m_waiter.load() == nullptr)
        return;
    // The waiter may be going away on another thread at this moment; the
    // attachment mutex keeps it alive until the rep is out of its list.
    std::lock_guard<std::mutex> guard(future_waiter::attachmentMutex());
    if (future_waiter* w = m_waiter.load())
        w->unlink(this);
}

void future_rep_base::addRef()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_count.store(m_count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void future_rep_base::release()
{
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int32_t count = m_count.load(std::memory_order_relaxed);
        last = count == 0;
        if (!last)
            m_count.store(count - 1, std::memory_order_relaxed);
    }
    if (last)
        delete this;
}

void future_rep_base::setListener(const future_listener& listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener = listener;
}

void future_rep_base::notifyListener()
{
    if (m_listener.scheduler != nullptr)
        mfcall_reactivation_request::post(m_listener.scheduler, m_listener.key);
}

void future_rep_base::notifyWaiter()
{
    if (future_waiter* w = m_waiter.load())
        w->notify();
}

} // namespace core
