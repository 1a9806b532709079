#pragma once
// Watches the cuvette-position line (line 1 of its GPIO chip) on a timer
// thread of its own: 50 ms after start, then every 500 ms. On a change it
// asks the cell for the holder position ("RSCT", through the adapter) and
// delivers it into the armed ScuvettePosChanged future; a position nobody
// took, or one not asked for because a stream owned the line, is read and
// offered again on every later tick.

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

class MeasureCellVDDAdapter;

class CuvetteMonitorCallback : public core::timer_callback
{
public:
    static constexpr uint32_t kLine = 1;
    static constexpr uint32_t kFirstMs = 50;
    static constexpr uint32_t kPeriodMs = 500;

    CuvetteMonitorCallback(std::shared_ptr<device::AbstractGpioDriver> driver,
                           device::MeasureCellProtocol* protocol, MeasureCellVDDAdapter* adapter);
    ~CuvetteMonitorCallback() override;

    void expired();
    void onTimerExpired() override { expired(); }

    void start();
    void stop();
    void setFuture(const core::future<ScuvettePosChanged>& future);
    void setProtocol(device::MeasureCellProtocol* protocol);

private:
    bool deliverPosition(const char* prefix);

    device::MeasureCellProtocol* m_protocol;
    MeasureCellVDDAdapter* m_adapter;
    core::future<ScuvettePosChanged> m_future;
    std::shared_ptr<device::AbstractGpioDriver> m_driver;
    core::timerscheduler m_scheduler;
    core::timer m_timer;
    uint8_t m_stopped = 1;
    uint8_t m_level = 0;
    uint8_t m_pending = 0;
    std::mutex m_mutex;
};

} // namespace device::component
