#pragma once
// The peripheral microcontroller: a passive component on its own serial line
// ("SerialPeripheralUc", 115200 8N1) that owns the EEPROM delegate and
// publishes "RES_EEPROM" while it starts, when its line is open.
//
// Its worker thread identifies the microcontroller: it sends "ID?\r\n" and
// takes the first answer line (up to 500 ms) as the identification, asking
// again every second until one comes. It also watches the line, sleeping
// until it ends once the microcontroller is identified: a line that hangs up
// is logged once and closed, reopened at most once a second once its node is
// there, and the microcontroller is identified anew once it opens again.

#include "coreex/CPassiveComponent.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/EventWorker.h"
#include "device/component/SerialLineWatch.h"

#include <memory>
#include <mutex>
#include <string>

namespace device::component {

class PeripheralUcVDD : public coreex::CPassiveComponent
{
public:
    static constexpr const char* kResourceName = "RES_EEPROM";

    explicit PeripheralUcVDD(PeripheralUcVDDProxyProvider* provider);
    ~PeripheralUcVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownInProgressImpl(bool& ok) override;

    // The identification the microcontroller gave; empty until it answered.
    std::string identification() const;
    EepromDelegate& eepromDelegate() { return m_eeprom; }

private:
    bool openLine();
    // One pass of the worker; what it waits for until the next.
    WaitFor identifyStep();
    static constexpr int kAskAgainMs = 1000;

    PeripheralUcVDDProxyProvider* m_provider;
    EepromDelegate m_eeprom;
    std::shared_ptr<AbstractSerialDriver> m_serial;
    SerialLineWatch m_line{"PeripheralUcVDD"}; // the worker's thread
    EventWorker m_worker;
    mutable std::mutex m_mutex;
    std::string m_identification;
};

} // namespace device::component
