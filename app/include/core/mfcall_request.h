#pragma once
// A method call queued on a core::mfcall_scheduler.

#include <cstdint>

namespace core {

class mfcall_scheduler;

// Base of every method-call request. The scheduler owns a posted request,
// executes it once on its thread and deletes it; the request's destructor
// releases its future handle and argument copies.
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

private:
    friend class mfcall_scheduler;
    mfcall_request* m_next = nullptr;
    uint32_t m_key = 0;
};

} // namespace core
