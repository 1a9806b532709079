#pragma once
// The line printer: registers the ports listed under "PrinterPort" with the
// USB observer while it starts, publishes "Line_Printer" when the observer
// connects a port whose printer answers, and withdraws it when it goes (one
// still leased then stays, does not open, and serves the printer once it is
// back).
// The adapter drives the printer over LinePrinterActiveDriver with the
// printer model chosen from the identification.

#include "coreex/CActiveComponent.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/IDeviceConnect.h"
#include "device/component/peripherals/LinePrinterActiveDriver.h"
#include "device/component/peripherals/LinePrinterProxy.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace device::component {

class LinePrinterVDDAdapter : public ILinePrinterSlot
{
public:
    explicit LinePrinterVDDAdapter(LinePrinterVDDProxyProvider* provider) : m_provider(provider) {}
    ~LinePrinterVDDAdapter() override;

    // Refuses while a device is stored; opens the port, asks for the
    // identification up to three times, stores the name when the printer
    // answered, closes the port again.
    bool checkConnection(const std::string& device);
    void forgetConnection();

    bool open() override;
    bool close() override;
    // Without a printer model (no successful open) these answer false, an
    // empty text, status 0 or type 0.
    bool printText(const std::string& text) override;
    bool printFramebuffer(const core::FrameBuffer& image) override;
    EStatus getStatus() override;
    bool getSerialNumber(std::string& serialNumber) override;
    bool getFirmwareVersion(std::string& version) override;
    ELinePrinterType getPrinterType() override;
    bool setCodePage(std::uint32_t selector) override;

    // The model for an identification; empty for none and other printers.
    static std::shared_ptr<ILinePrinterFunctions> createPrinterModel(ELinePrinterType type,
                                                                     LinePrinterProtocol* protocol);

private:
    LinePrinterVDDProxyProvider* m_provider;
    LinePrinterActiveDriver m_driver;
    std::mutex m_mutex;
    std::string m_device;
    std::shared_ptr<ILinePrinterFunctions> m_model;
};

class LinePrinterVDD : public coreex::CActiveComponent, public IDeviceConnect
{
public:
    static constexpr const char* kResourceName = "Line_Printer";

    explicit LinePrinterVDD(LinePrinterVDDProxyProvider* provider);
    ~LinePrinterVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    std::uint16_t getResourceType() override { return 14; }
    bool connect(const std::string& device, std::string& resourceName) override;
    bool disconnect(const std::string& device, std::string& resourceName) override;

private:
    LinePrinterVDDProxyProvider* m_provider;
    LinePrinterVDDAdapter m_adapter;
    LinePrinterDelegate m_delegate;
    std::mutex m_registrationMutex;
    std::vector<std::string> m_names;
    bool m_connected = false; // a printer answered on one of the names
    bool m_published = false; // "Line_Printer" is in the resource service
};

} // namespace device::component
