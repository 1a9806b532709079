#pragma once
// The USB observer's plug-in: mirrors the device states that the observer
// reports to the screens, as cached flags and Qt signals (which may be
// emitted from the observer's threads). One instance exists while the program
// runs, reachable through g_usbObserverPlugin.
//
// Resource type 14 is the line printer, 15 the barcode readers ("Hand_BCR"
// the hand reader, the others the built-in reader), 19 the USB stick and 21
// the USB charger status, which follows the USB device port's controller: the
// PC cable plugged or pulled (usbGadgetStatusChanged). A stick event also gives the system information
// the stick's mount path and, unless the remote service runs, its disk
// readiness.

#include "coreex/CProxyProvider.h"
#include "device/component/peripherals/USBObserverVDD.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace resource::component {
class ResourceServiceProxy;
}

namespace device::component {

// Provider of the USB observer plug-in (number 22): it keeps the resource
// service proxy and hands out none.
class USBObserverPluginTfwProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 22;
    explicit USBObserverPluginTfwProxyProvider(coreex::CServiceHandler* handler)
        : coreex::CProxyProvider(handler, kNumber)
    {
    }

    COREEX_PROVIDER_STORE(ResourceServiceProxy, resource::component::ResourceServiceProxy)
};

class USBObserverPluginTfw : public QObject, public IDeviceObserverPlugin
{
    Q_OBJECT
public:
    explicit USBObserverPluginTfw(USBObserverPluginTfwProxyProvider* provider = nullptr);
    ~USBObserverPluginTfw() override;

    void deviceStateChanged(const DeviceStateEvent& event) override;

    bool getLinePrinterStatus() const { return m_linePrinter; }
    bool getUsbMemoryStickStatus() const { return m_usbMemoryStick; }
    bool getBarcodeReaderStatus() const { return m_barcodeReader; }
    bool getChargerStatus() const { return m_charger; }
    // Logs a failure line on "ALWAYS" when the built-in reader is not connected.
    bool getInnerBarcodeRdStatus() const;
    void setUsbMemoryStickStatus(bool status);
    // The control panel's switches: the flags alone, no signal.
    void setInnerBarcodeRdFlag(bool status) { m_innerBarcodeRd = status; }
    void setLinePrinterFlag(bool status) { m_linePrinter = status; }

Q_SIGNALS:
    void linePrinterStatusChanged(bool status);
    void usbMemoryStickStatusChanged(bool status);
    void barcodeReaderStatusChanged(bool status);
    void innerBarcodeRdStatusChanged(bool status);
    void chargerStatusChanged(bool status);
    void usbGadgetStatusChanged(bool status);
    void usbDeviceStatusChanged();

private:
    // The stick's mount path and disk readiness for the system information.
    void tellSystemInfoAboutStick(bool connected);

    std::atomic<bool> m_linePrinter{false};
    std::atomic<bool> m_usbMemoryStick{false};
    std::atomic<bool> m_barcodeReader{false};
    std::atomic<bool> m_innerBarcodeRd{false};
    std::atomic<bool> m_charger{false};
};

extern USBObserverPluginTfw* g_usbObserverPlugin;

} // namespace device::component
