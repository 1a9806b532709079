#pragma once
// The USB memory stick: mounted when the USB observer connects it, published
// as "USBMEMORYSTICK" (class 1, type 19) while it is mounted, unmounted and
// withdrawn when it goes. One stick at a time.
//
// Mount points: "/var/volatile/usb/<device>" on the instrument (mount and
// umount through the process runner); on a host the stick is the folder
// <dev-root>/usb/<device> that the observer's folder source watches, and the
// runner withholds mount and umount.

#include "coreex/CPassiveComponent.h"
#include "device/component/DeviceProxy.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/IDeviceConnect.h"
#include "resource/ProxyFamily.h"

#include <mutex>
#include <string>
#include <vector>

namespace device::component {

class USBMemoryStickDelegate : public device::TrivialDeviceDelegate
{
public:
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }
};

namespace USBMemoryStickProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(USBMemoryStickDelegate);
}
class USBMemoryStickProxy : public DEVICE_PROXY_BASE(USBMemoryStickDelegate, USBMemoryStickProxy_namespace)
{
};

class USBMemoryStickVDD : public coreex::CPassiveComponent, public IDeviceConnect
{
public:
    static constexpr const char* kResourceName = "USBMEMORYSTICK";

    explicit USBMemoryStickVDD(USBMemoryStickVDDProxyProvider* provider);
    ~USBMemoryStickVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    std::uint16_t getResourceType() override { return 19; }
    bool connect(const std::string& device, std::string& resourceName) override;
    bool disconnect(const std::string& device, std::string& resourceName) override;

    // The mounted stick's folder; empty when none is mounted.
    static std::string mountPoint();
    static std::string mountPointOf(const std::string& device);

private:
    bool registerDevice();
    void unregisterDevice();

    USBMemoryStickVDDProxyProvider* m_provider;
    USBMemoryStickDelegate m_delegate;
    std::mutex m_mutex;
    std::string m_device;
    static std::mutex s_mountMutex;
    static std::string s_mountPoint;
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(USBMemoryStickProxy, device::component::USBMemoryStickProxy, 19)
