#pragma once
// A method call queued on a core::mfcall_scheduler.

#include <cstdint>

namespace core {

class mfcall_scheduler;

// Names a parked request: setting a future with this listener posts a
// reactivation of that request to its scheduler.
struct future_listener
{
    mfcall_scheduler* scheduler = nullptr;
    uint32_t key = 0;
};

// Base of every method-call request. The scheduler owns a posted request,
// executes it on its thread and deletes it; the request's destructor
// releases its future handle and argument copies.
//
// A request may ask, from execute(), to stay with its scheduler after the
// run: keepUntil() parks it until a monotonic deadline, keepParked() until
// a reactivation (mfcall_reactivation_request, or a future whose listener
// names it). Every request of the program runs once.
class mfcall_request
{
public:
    mfcall_request() = default;
    virtual ~mfcall_request() = default;

    mfcall_request(const mfcall_request&) = delete;
    mfcall_request& operator=(const mfcall_request&) = delete;

    // Runs the call; the result is not used.
    virtual bool execute() { return false; }

    // Number given by the scheduler when it first executes the request
    // (1, 2, ...; 0 is never given).
    uint32_t key() const { return m_key; }
    bool isReactivation() const { return m_reactivation; }

protected:
    // From execute(): run again once the monotonic clock (nanoseconds of
    // std::chrono::steady_clock) reaches the deadline, or earlier when reactivated.
    void keepUntil(int64_t steadyDeadlineNs)
    {
        m_keep = true;
        m_hasDeadline = true;
        m_deadline = steadyDeadlineNs;
    }
    // From execute(): run again when reactivated.
    void keepParked() { m_keep = true; }
    // A listener that reactivates this request (valid inside execute()).
    future_listener listener() const { return future_listener{m_owner, m_key}; }

    bool m_reactivation = false;
    uint32_t m_key = 0;

private:
    friend class mfcall_scheduler;
    bool m_keep = false;
    bool m_hasDeadline = false;
    int64_t m_deadline = 0;
    mfcall_request* m_next = nullptr;
    mfcall_scheduler* m_owner = nullptr;
};

// Wakes the parked request with its key; executing it does nothing.
class mfcall_reactivation_request : public mfcall_request
{
public:
    explicit mfcall_reactivation_request(uint32_t key)
    {
        m_reactivation = true;
        m_key = key;
    }
    // Posts a reactivation of the key; the result of the post.
    static bool post(mfcall_scheduler* scheduler, uint32_t key);
};

} // namespace core
