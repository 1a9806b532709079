#pragma once
// The barcode readers' client side: one BarcodeReaderProxy per reader
// (resources "Hand_BCR", "BuiltIn_BCR", "BuiltInHID_BCR", class 1, type 15),
// each with its own delegate over the reader's adapter.

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

namespace device::component {

// The reader adapters.
class IBarcodeReaderSlot
{
public:
    virtual ~IBarcodeReaderSlot() = default;
    virtual bool setTimeout(std::int16_t timeout) = 0;
    virtual bool readBarcode(std::string& code) = 0;
    virtual bool enableCentering(bool enable) = 0;
    virtual bool setCenter(std::int16_t top, std::int16_t bottom, std::int16_t left, std::int16_t right) = 0;
    virtual bool flushBuffers() = 0;
};

namespace BarcodeReaderProxy_namespace {
struct SreadBarcode
{
    std::string barcode;
    bool success = false;
};
} // namespace BarcodeReaderProxy_namespace

class BarcodeReaderDelegate : public device::TrivialDeviceDelegate
{
public:
    BarcodeReaderDelegate(IBarcodeReaderSlot* reader, std::string deviceName)
        : m_reader(reader), m_deviceName(std::move(deviceName))
    {
    }
    const std::string& deviceName() const { return m_deviceName; }

    void setTimeoutImpl(std::int16_t& timeout, bool& result) { result = m_reader->setTimeout(timeout); }
    void readBarcodeImpl(BarcodeReaderProxy_namespace::SreadBarcode& result)
    {
        result.success = m_reader->readBarcode(result.barcode);
    }
    void enableCenteringImpl(bool& enable, bool& result) { result = m_reader->enableCentering(enable); }
    void setCenterImpl(std::int16_t& top, std::int16_t& bottom, std::int16_t& left, std::int16_t& right,
                       bool& result)
    {
        result = m_reader->setCenter(top, bottom, left, right);
    }
    void flushBuffersImpl(bool& result) { result = m_reader->flushBuffers(); }
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    IBarcodeReaderSlot* m_reader; // not owned
    std::string m_deviceName;
};

namespace BarcodeReaderProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(BarcodeReaderDelegate);
COREEX_VALUE_REQUEST(setTimeout, BarcodeReaderDelegate, bool, std::int16_t);
COREEX_VALUE_REQUEST(readBarcode, BarcodeReaderDelegate, SreadBarcode);
COREEX_VALUE_REQUEST(enableCentering, BarcodeReaderDelegate, bool, bool);
COREEX_VALUE_REQUEST(setCenter, BarcodeReaderDelegate, bool, std::int16_t, std::int16_t, std::int16_t,
                     std::int16_t);
COREEX_VALUE_REQUEST(flushBuffers, BarcodeReaderDelegate, bool);
} // namespace BarcodeReaderProxy_namespace

class BarcodeReaderProxy : public DEVICE_PROXY_BASE(BarcodeReaderDelegate, BarcodeReaderProxy_namespace)
{
public:
    using SreadBarcode = BarcodeReaderProxy_namespace::SreadBarcode;

    core::future<bool> setTimeout(const std::int16_t& timeout)
    {
        return call<BarcodeReaderProxy_namespace::CsetTimeoutMethodRequest>("setTimeout", timeout);
    }
    core::future<SreadBarcode> readBarcode()
    {
        return call<BarcodeReaderProxy_namespace::CreadBarcodeMethodRequest>("readBarcode");
    }
    core::future<bool> enableCentering(const bool& enable)
    {
        return call<BarcodeReaderProxy_namespace::CenableCenteringMethodRequest>("enableCentering", enable);
    }
    core::future<bool> setCenter(const std::int16_t& top, const std::int16_t& bottom,
                                 const std::int16_t& left, const std::int16_t& right)
    {
        return call<BarcodeReaderProxy_namespace::CsetCenterMethodRequest>("setCenter", top, bottom, left,
                                                                           right);
    }
    core::future<bool> flushBuffers()
    {
        return call<BarcodeReaderProxy_namespace::CflushBuffersMethodRequest>("flushBuffers");
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(BarcodeReaderProxy, device::component::BarcodeReaderProxy, 15)
