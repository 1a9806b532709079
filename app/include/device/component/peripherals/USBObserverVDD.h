#pragma once
// The USB observer: keeps the device names that the hot-plugged device
// components registered, connects and disconnects those components as USB
// devices come and go, and reports each change to its plug-ins.
//
// Its adapter's event thread ("USBObserver", woken by its event source) takes
// the events of the source: at start the devices present, then added and
// removed devices, and the USB device controller's state, which connects or
// disconnects the name "usbcharger1". A device whose name begins with "sd" is
// connected only when it is a block device on the USB bus: a system disk is
// never mounted, unmounted or published.
//
// The events end as the shutdown begins: no component is connected or
// disconnected once one of them may have taken its own shutdown step.

#include "coreex/CActiveComponent.h"
#include "coreex/CComponentPlugin.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/EventWorker.h"
#include "device/component/peripherals/USBObserverProxy.h"
#include "device/component/peripherals/UsbEventSource.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace device::component {

struct DeviceStateEvent
{
    std::uint16_t resourceType = 0;
    std::string resourceName;
    bool connected = false;
};

// What the observer's plug-ins receive.
class IDeviceObserverPlugin : public coreex::CComponentPlugin
{
public:
    virtual void deviceStateChanged(const DeviceStateEvent& event) = 0;
};

class USBObserverVDD;

class USBObserverVDDAdapter : public IUSBVDDAdapterSlot
{
public:
    USBObserverVDDAdapter(USBObserverVDD& component, std::unique_ptr<IUsbEventSource> source);
    ~USBObserverVDDAdapter() override;

    bool registerDevice(IDeviceConnect* device, const std::string& name) override;
    bool connect(const std::string& name) override;
    bool disconnect(const std::string& name) override;

    void startEvents();
    void stopEvents();
    bool eventsRunning() const { return m_worker.isRunning(); }
    // One pass of the event thread.
    void eventStep();

private:
    struct Registration
    {
        std::string name;
        IDeviceConnect* device;
        std::int32_t connections;
    };
    static bool matches(const Registration& registration, const std::string& name);

    USBObserverVDD& m_component;
    std::unique_ptr<IUsbEventSource> m_source;
    std::recursive_mutex m_mutex;
    std::vector<Registration> m_registrations;
    EventWorker m_worker;
    bool m_started = false;
    bool m_udc = false;
};

class USBObserverVDD : public coreex::CActiveComponent
{
public:
    static constexpr const char* kResourceName = "USBObserver";
    static constexpr const char* kChargerName = "usbcharger1";

    // Without a source, the source of this build.
    explicit USBObserverVDD(USBObserverVDDProxyProvider* provider,
                            std::unique_ptr<IUsbEventSource> source = nullptr);
    ~USBObserverVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    // Ends the events (joins their thread).
    void systemShutdownInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Tells every attached plug-in.
    void report(std::uint16_t resourceType, const std::string& resourceName, bool connected);

    USBObserverVDDAdapter& adapter() { return m_adapter; }

private:
    USBObserverVDDProxyProvider* m_provider;
    USBObserverVDDAdapter m_adapter;
    USBObserverDelegate m_delegate;
    std::mutex m_pluginMutex;
};

} // namespace device::component
