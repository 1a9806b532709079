#include "device/component/peripherals/USBObserverPluginTfw.h"

#include "core/log.h"
#include "device/component/peripherals/USBMemoryStickVDD.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"

namespace device::component {

USBObserverPluginTfw* g_usbObserverPlugin = nullptr;

USBObserverPluginTfw::USBObserverPluginTfw(USBObserverPluginTfwProxyProvider*)
{
    g_usbObserverPlugin = this;
}

USBObserverPluginTfw::~USBObserverPluginTfw()
{
    if (g_usbObserverPlugin == this)
        g_usbObserverPlugin = nullptr;
}

bool USBObserverPluginTfw::getInnerBarcodeRdStatus() const
{
    const bool status = m_innerBarcodeRd;
    if (!status)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Get inner barcode reader state failed!! FILE: %d, LINE: %d",
                 0, __LINE__);
    return status;
}

void USBObserverPluginTfw::setUsbMemoryStickStatus(bool status)
{
    m_usbMemoryStick = status;
    Q_EMIT usbDeviceStatusChanged();
    Q_EMIT usbMemoryStickStatusChanged(status);
}

void USBObserverPluginTfw::tellSystemInfoAboutStick(bool connected)
{
    // The stick component has mounted the stick before it reports it, and
    // forgotten the mount point before it reports it gone.
    const std::string path = USBMemoryStickVDD::mountPoint();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    info->setRootPath(path);
    if (g_ApplicationMode == 2)
        return;
    info->setUsbDiskReady(false);
    if (connected) {
        std::uint32_t type = 0;
        std::uint64_t total = 0;
        std::uint64_t available = 0;
        info->getDiskInformation(path, type, total, available);
    }
}

void USBObserverPluginTfw::deviceStateChanged(const DeviceStateEvent& event)
{
    switch (event.resourceType) {
    case 14:
        m_linePrinter = event.connected;
        Q_EMIT usbDeviceStatusChanged();
        Q_EMIT linePrinterStatusChanged(event.connected);
        break;
    case 15:
        if (event.resourceName == "Hand_BCR") {
            m_barcodeReader = event.connected;
            Q_EMIT barcodeReaderStatusChanged(event.connected);
        } else {
            m_innerBarcodeRd = event.connected;
            Q_EMIT innerBarcodeRdStatusChanged(event.connected);
        }
        Q_EMIT usbDeviceStatusChanged();
        break;
    case 19:
        tellSystemInfoAboutStick(event.connected);
        setUsbMemoryStickStatus(event.connected);
        break;
    case 21:
        m_charger = event.connected;
        Q_EMIT chargerStatusChanged(event.connected);
        Q_EMIT usbGadgetStatusChanged(event.connected);
        break;
    default:
        break;
    }
}

} // namespace device::component
