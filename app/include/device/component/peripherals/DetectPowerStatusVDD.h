#pragma once
// Power-off detection: watches the power-off input of the "PowerOffDet_GpioChip"
// driver every 500 ms on its own thread and answers the held power-status
// future once the input has read low (active) on more than six consecutive
// checks; a high reading starts the count again. powerShutDown drives the
// power-off output to 1.
//
// Chosen here: input line 10 (low = power-off requested), output line 11.
// On a host a missing level file of the input would read low; the component
// then writes "1" (power good) first, so a host never sees a power failure it
// did not ask for.

#include "coreex/CActiveComponent.h"
#include "device/AbstractGpioDriver.h"
#include "device/component/peripherals/DetectPowerStatusProxy.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/EventWorker.h"

#include <memory>
#include <mutex>
#include <optional>

namespace device::component {

class DetectPowerStatusVDD : public coreex::CActiveComponent
{
public:
    static constexpr const char* kResourceName = "RES_DETECTPOWER";
    static constexpr std::uint32_t kInputLine = 10;
    static constexpr std::uint32_t kOutputLine = 11;
    static constexpr std::uint32_t kCheckPeriodMs = 500;
    // The request counts after more than this many low readings in a row.
    static constexpr std::uint32_t kLowReadings = 6;

    // A period of 0 starts no worker: the owner calls check() itself.
    explicit DetectPowerStatusVDD(DetectPowerStatusVDDProxyProvider* provider,
                                  std::uint32_t periodMs = kCheckPeriodMs);
    ~DetectPowerStatusVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    void holdPowerStatusFuture(core::future<DetectPowerStatusProxy::SgetPowerStatus> result);
    void powerShutDown();
    // One check of the input (the worker's step).
    void check();

private:
    DetectPowerStatusVDDProxyProvider* m_provider;
    DetectPowerStatusDelegate m_delegate;
    std::uint32_t m_periodMs;
    std::shared_ptr<AbstractGpioDriver> m_gpio;
    EventWorker m_worker;
    std::mutex m_mutex;
    std::optional<core::future<DetectPowerStatusProxy::SgetPowerStatus>> m_pending;
    std::uint32_t m_lowCount = 0;
};

} // namespace device::component
