#pragma once
// The firmware update of the measuring cell's sub-board, outside any job:
// a runnable with a thread of its own that asks the cell for one update step
// after the other (reset, update mode, file information, one step per data
// package, reconnection) and reports the steps done of how many to the
// progress screen after each step; the last step is the one whose count
// reaches the number of steps.
//
//   method::MF_SubboardFwUpdate task([provider] { return provider->getResourceServiceProxy(); });
//   task.start(&progressScreen);      // GUI thread
//   ...                               // the screen sees 1 ... n+4 of n+4
//
// The cell is leased only while a step is asked for. A refused lease, a step
// whose result carries an error, no result within the step time-out, or a
// board that after its last step does not answer as its firmware does (left
// in its boot loader) end the task with the screen's failure report. Once the shutdown has begun
// (the shutdown latch) the task's wait ends at once and it ends, logging the
// update cut short, with no report to the screen; the cell begins no step
// asked for after the end. The optical unit stays in its boot loader and the
// next start offers the update again; but once the board holds the whole
// image, the task notes the update's completion due, and the next start
// completes it (setup::OpticalUnitUpdate). Destroying the
// task ends its thread and joins it.

#include "core/future.h"
#include "core/future_waiter.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "device/component/cell/MeasureCellProxy.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace context {
class SubboardFwUpdateProgress;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace method {

class MF_SubboardFwUpdate : public core::runnable
{
public:
    using Resources = std::function<std::shared_ptr<resource::component::ResourceServiceProxy>()>;
    // How long a step may take before the update is given up.
    static constexpr std::uint32_t kStepTimeoutMs = 60000;
    static constexpr std::int32_t kPriority = 23;

    explicit MF_SubboardFwUpdate(Resources resources, std::uint32_t stepTimeoutMs = kStepTimeoutMs);
    ~MF_SubboardFwUpdate() override;

    // Asks for the first step and starts the thread (GUI thread). Without the
    // cell the failure is reported at once and no thread runs.
    void start(context::SubboardFwUpdateProgress* progress);
    int32_t run() override;

private:
    using Step = core::future<device::component::MeasureCellProxy::SsubboardFWUpdate>;

    // Leases the cell, asks for the next step and releases the cell; false
    // when the cell could not be leased.
    bool requestStep();
    // The board answers as its firmware does (its serial number read).
    bool boardRunsFirmware();
    void fail(const char* why);
    // The shutdown has begun: no further step.
    void cutShort();
    // The last step done, the board holds the whole image: only its boot
    // remains, and the update's completion is due (the progress screen's,
    // or a later start's when the end cuts it).
    bool imageWhole() const { return m_steps != 0 && m_done + 1 >= m_steps; }

    Resources m_resources;
    std::uint32_t m_stepTimeoutMs;
    context::SubboardFwUpdateProgress* m_pContext = nullptr;
    Step m_step;
    core::future<bool> m_quit;
    core::future_waiter m_waiter;
    core::thread m_thread;
    std::atomic<bool> m_stop{false};
    // The last step result read: steps done of how many.
    std::uint32_t m_done = 0;
    std::uint32_t m_steps = 0;
    std::mutex m_mutex;
};

} // namespace method
