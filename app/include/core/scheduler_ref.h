#pragma once
// The pointer through which a proxy names its call scheduler.

namespace core {

class mfcall_scheduler;

class scheduler_ref
{
public:
    scheduler_ref() = default;
    explicit scheduler_ref(mfcall_scheduler* scheduler) : m_scheduler(scheduler) {}

    void set(mfcall_scheduler* scheduler) { m_scheduler = scheduler; }
    mfcall_scheduler* get() const { return m_scheduler; }

private:
    mfcall_scheduler* m_scheduler = nullptr; // not owned
};

// Base part of every active proxy.
class proxy_base
{
public:
    proxy_base() = default;
    explicit proxy_base(mfcall_scheduler* scheduler) : m_schedulerRef(scheduler) {}

    scheduler_ref& schedulerRef() { return m_schedulerRef; }
    const scheduler_ref& schedulerRef() const { return m_schedulerRef; }

protected:
    scheduler_ref m_schedulerRef;
};

} // namespace core
