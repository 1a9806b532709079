#pragma once
// The built-in serial barcode reader's client side: SerialBarcodeRdProxy
// (resource "RES_SERIALBARCODERD", class 1, type 2061).

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

#include <vector>

namespace device::component {

class SerialBarcodeRdVDD;

namespace SerialBarcodeRdProxy_namespace {
struct SgetScanCode
{
    std::vector<std::uint8_t> scanCode;
    errorhandling::ErrInfo errInfo;
};
} // namespace SerialBarcodeRdProxy_namespace

class SerialBarcodeRdDelegate : public device::InertDeviceDelegate
{
public:
    explicit SerialBarcodeRdDelegate(SerialBarcodeRdVDD* component) : m_component(component) {}

    void getScanCodeImpl(core::future<SerialBarcodeRdProxy_namespace::SgetScanCode> result);
    void startAutoScanImpl(errorhandling::ErrInfo& err);
    void stopAutoScanImpl(errorhandling::ErrInfo& err);
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    SerialBarcodeRdVDD* m_component; // not owned
};

namespace SerialBarcodeRdProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(SerialBarcodeRdDelegate);
COREEX_FUTURE_REQUEST(getScanCode, SerialBarcodeRdDelegate, SgetScanCode);
} // namespace SerialBarcodeRdProxy_namespace

class SerialBarcodeRdProxy : public DEVICE_PROXY_BASE(SerialBarcodeRdDelegate, SerialBarcodeRdProxy_namespace)
{
public:
    using SgetScanCode = SerialBarcodeRdProxy_namespace::SgetScanCode;

    // Set with the next code the reader sends; a later call replaces it.
    core::future<SgetScanCode> getScanCode()
    {
        return call<SerialBarcodeRdProxy_namespace::CgetScanCodeMethodRequest>("getScanCode");
    }
    void startAutoScan(errorhandling::ErrInfo& err)
    {
        if (direct(__func__))
            m_delegate->startAutoScanImpl(err);
    }
    void stopAutoScan(errorhandling::ErrInfo& err)
    {
        if (direct(__func__))
            m_delegate->stopAutoScanImpl(err);
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(SerialBarcodeRdProxy, device::component::SerialBarcodeRdProxy, 2061)
