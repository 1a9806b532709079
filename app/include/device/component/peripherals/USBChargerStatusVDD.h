#pragma once
// Whether the USB device port is connected to a host: the USB observer
// connects the name "usbcharger1" while the USB device controller is
// configured. The component takes the names listed under "USBChargerStatus"
// and hands the device name back as the resource name; it publishes no
// resource (so "USBCHARGERSTATUS", class 1, type 21, never exists).

#include "coreex/CPassiveComponent.h"
#include "device/component/DeviceProxy.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/IDeviceConnect.h"
#include "resource/ProxyFamily.h"

#include <mutex>
#include <string>
#include <vector>

namespace device::component {

class USBChargerStatusDelegate : public device::TrivialDeviceDelegate
{
public:
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }
};

namespace USBChargerStatusProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(USBChargerStatusDelegate);
}
class USBChargerStatusProxy
    : public DEVICE_PROXY_BASE(USBChargerStatusDelegate, USBChargerStatusProxy_namespace)
{
};

class USBChargerStatusVDD : public coreex::CPassiveComponent, public IDeviceConnect
{
public:
    static constexpr const char* kResourceName = "USBCHARGERSTATUS";

    explicit USBChargerStatusVDD(USBChargerStatusVDDProxyProvider* provider);

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    std::uint16_t getResourceType() override { return 21; }
    bool connect(const std::string& device, std::string& resourceName) override;
    bool disconnect(const std::string& device, std::string& resourceName) override;

private:
    USBChargerStatusVDDProxyProvider* m_provider;
    USBChargerStatusDelegate m_delegate;
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(USBChargerStatusProxy, device::component::USBChargerStatusProxy, 21)
