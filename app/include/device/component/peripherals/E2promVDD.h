#pragma once
// The EEPROM chip as a device: forwards reads and writes to the "E2prom"
// driver and publishes "E2PROM" while it starts.

#include "coreex/CActiveComponent.h"
#include "device/AbstractE2promDriver.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/peripherals/E2promProxy.h"

#include <memory>

namespace device::component {

class E2promVDD : public coreex::CActiveComponent, public IE2promSlot
{
public:
    static constexpr const char* kResourceName = "E2PROM";

    explicit E2promVDD(E2promVDDProxyProvider* provider);
    ~E2promVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // False without a driver.
    bool read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) override;
    bool write(std::uint32_t offset, const std::uint8_t* data, std::uint32_t length) override;

private:
    E2promVDDProxyProvider* m_provider;
    E2promDelegate m_delegate;
    std::shared_ptr<AbstractE2promDriver> m_driver;
};

} // namespace device::component
