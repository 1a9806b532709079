#pragma once
// Watches the lid line (line 2 of its GPIO chip) every 100 ms on a timer
// thread of its own and delivers each change of level into the armed
// SgetlidStatus future. A change nobody armed a future for is offered again
// on every tick until one is armed; while the hold is set, a change to 0 is
// held back (so that opening the lid does not interrupt a stop). When the lid
// line goes to a nonzero level, the protocol's data monitor is stopped.

#include "core/future.h"
#include "core/timer.h"
#include "core/timerscheduler.h"
#include "device/AbstractGpioDriver.h"
#include "device/component/cell/MeasureCellProxyResults.h"

#include <memory>
#include <mutex>

namespace device {
class MeasureCellProtocol;
}

namespace device::component {

class LidMonitorCallback : public core::timer_callback
{
public:
    static constexpr uint32_t kLine = 2;
    static constexpr uint32_t kPeriodMs = 100;

    LidMonitorCallback(std::shared_ptr<device::AbstractGpioDriver> driver,
                       device::MeasureCellProtocol* protocol);
    ~LidMonitorCallback() override;

    void expired();
    void onTimerExpired() override { expired(); }

    void start();
    void stop();
    // The level: read from the line while stopped, the one held while running.
    uint8_t getStatus();
    void setFuture(const core::future<SgetlidStatus>& future);
    void setHold(bool hold);
    void setProtocol(device::MeasureCellProtocol* protocol);

private:
    uint8_t readLine(uint8_t fallback);

    device::MeasureCellProtocol* m_protocol;
    core::future<SgetlidStatus> m_future;
    std::shared_ptr<device::AbstractGpioDriver> m_driver;
    core::timerscheduler m_scheduler;
    core::timer m_timer;
    uint8_t m_stopped = 1;
    uint8_t m_level = 1;
    uint8_t m_hold = 0;
    std::mutex m_mutex;
};

} // namespace device::component
