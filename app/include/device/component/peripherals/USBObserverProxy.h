#pragma once
// The USB observer's client side: USBObserverProxy (resource "USBObserver",
// class 1, type 13), through which device components register their device
// names and the control panel forces a connection. It has no reset, suspend
// or resume.

#include "device/component/DeviceProxy.h"
#include "device/component/IDeviceConnect.h"
#include "resource/ProxyFamily.h"

namespace device::component {

class IUSBVDDAdapterSlot
{
public:
    virtual ~IUSBVDDAdapterSlot() = default;
    virtual bool registerDevice(IDeviceConnect* device, const std::string& name) = 0;
    virtual bool connect(const std::string& name) = 0;
    virtual bool disconnect(const std::string& name) = 0;
};

class USBObserverDelegate
{
public:
    explicit USBObserverDelegate(IUSBVDDAdapterSlot* adapter) : m_adapter(adapter) {}
    virtual ~USBObserverDelegate() = default;
    virtual void resetImpl(bool& result) { result = true; }
    virtual void suspendImpl(bool& result) { result = true; }
    virtual void resumeImpl(bool& result) { result = true; }
    virtual void detachImpl() {}
    virtual void fillMetaData(const std::string&, coreex::MetaData&) {}

    void registerDeviceImpl(IDeviceConnect*& device, std::string& name, bool& result)
    {
        result = m_adapter->registerDevice(device, name);
    }
    void forceConnectImpl(std::string& name, bool& result) { result = m_adapter->connect(name); }
    void forceDisconnectImpl(std::string& name, bool& result) { result = m_adapter->disconnect(name); }
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    IUSBVDDAdapterSlot* m_adapter; // not owned
};

namespace USBObserverProxy_namespace {
COREEX_VALUE_REQUEST(registerDevice, USBObserverDelegate, bool, IDeviceConnect*, std::string);
COREEX_VALUE_REQUEST(forceConnect, USBObserverDelegate, bool, std::string);
COREEX_VALUE_REQUEST(forceDisconnect, USBObserverDelegate, bool, std::string);
} // namespace USBObserverProxy_namespace

class USBObserverProxy : public BoundDeviceProxy<USBObserverDelegate>
{
public:
    // The device object must outlive the observer (components live for the
    // program's lifetime).
    core::future<bool> registerDevice(IDeviceConnect* const& device, const std::string& name)
    {
        return call<USBObserverProxy_namespace::CregisterDeviceMethodRequest>("registerDevice", device, name);
    }
    core::future<bool> forceConnect(const std::string& name)
    {
        return call<USBObserverProxy_namespace::CforceConnectMethodRequest>("forceConnect", name);
    }
    core::future<bool> forceDisconnect(const std::string& name)
    {
        return call<USBObserverProxy_namespace::CforceDisconnectMethodRequest>("forceDisconnect", name);
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(USBObserverProxy, device::component::USBObserverProxy, 13)
