#pragma once
// A request that holds a scheduler's thread until released: what a device
// whose queue does not move looks like to its callers.

#include "core/mfcall_request.h"
#include "core/mfcall_scheduler.h"

#include <future>
#include <utility>

namespace testsupport {

class HoldingRequest : public core::mfcall_request
{
public:
    explicit HoldingRequest(std::shared_future<void> release) : m_release(std::move(release)) {}
    bool execute() override
    {
        m_release.wait();
        return true;
    }

private:
    std::shared_future<void> m_release;
};

// Holds a scheduler's thread from its making until release() or its end:
// what is posted meanwhile waits behind it.
class SchedulerHold
{
public:
    explicit SchedulerHold(core::mfcall_scheduler& scheduler)
        : m_posted(scheduler.post(new HoldingRequest(m_release.get_future().share())))
    {
    }
    ~SchedulerHold() { release(); }
    SchedulerHold(const SchedulerHold&) = delete;
    SchedulerHold& operator=(const SchedulerHold&) = delete;

    bool posted() const { return m_posted; }
    void release()
    {
        if (!m_released) {
            m_released = true;
            m_release.set_value();
        }
    }

private:
    std::promise<void> m_release;
    bool m_posted;
    bool m_released = false;
};

} // namespace testsupport
