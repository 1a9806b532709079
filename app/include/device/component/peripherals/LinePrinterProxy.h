#pragma once
// The line printer's client side: LinePrinterProxy (resource "Line_Printer",
// class 1, type 14, present while the printer is connected), its requests,
// its delegate and the printer slot the delegate calls.

#include "core/FrameBuffer.h"
#include "device/component/DeviceProxy.h"
#include "device/component/peripherals/ILinePrinterFunctions.h"
#include "resource/ProxyFamily.h"

#include <cstring>

namespace device::component {

// A printer image: 144 pixels wide, 4 bytes per pixel, every byte 0xFF (white).
class LinePrinterFrameBuffer : public core::FrameBuffer
{
public:
    explicit LinePrinterFrameBuffer(std::uint16_t height = 0) : core::FrameBuffer(144, height, 4)
    {
        if (byteSize() != 0)
            std::memset(data(), 0xFF, byteSize());
    }
};

class ILinePrinterSlot : public ILinePrinterFunctions
{
public:
    virtual bool open() = 0;
    virtual bool close() = 0;
};

namespace LinePrinterProxy_namespace {
struct SgetSerialNumber
{
    std::string serialNumber;
    bool success = false;
};
struct SgetFirmwareVersion
{
    std::string firmwareVersion;
    bool success = false;
};
} // namespace LinePrinterProxy_namespace

class LinePrinterDelegate : public device::TrivialDeviceDelegate
{
public:
    explicit LinePrinterDelegate(ILinePrinterSlot* slot) : m_slot(slot) {}

    void openImpl(bool& result) { result = m_slot->open(); }
    void closeImpl(bool& result)
    {
        m_slot->close();
        result = true;
    }
    void printTextImpl(std::string& text, bool& result) { result = m_slot->printText(text); }
    // The request holds its own copy of the image.
    void printFramebufferImpl(LinePrinterFrameBuffer& image, bool& result)
    {
        result = m_slot->printFramebuffer(image);
    }
    void getStatusImpl(EStatus& status) { status = m_slot->getStatus(); }
    void getPrinterTypeImpl(ELinePrinterType& type) { type = m_slot->getPrinterType(); }
    void getSerialNumberImpl(LinePrinterProxy_namespace::SgetSerialNumber& result)
    {
        result.success = m_slot->getSerialNumber(result.serialNumber);
    }
    void getFirmwareVersionImpl(LinePrinterProxy_namespace::SgetFirmwareVersion& result)
    {
        result.success = m_slot->getFirmwareVersion(result.firmwareVersion);
    }
    void setCodePageImpl(std::uint32_t& selector, bool& result) { result = m_slot->setCodePage(selector); }
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    ILinePrinterSlot* m_slot; // not owned
};

namespace LinePrinterProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(LinePrinterDelegate);
COREEX_VALUE_REQUEST(open, LinePrinterDelegate, bool);
COREEX_VALUE_REQUEST(close, LinePrinterDelegate, bool);
COREEX_VALUE_REQUEST(printText, LinePrinterDelegate, bool, std::string);
COREEX_VALUE_REQUEST(printFramebuffer, LinePrinterDelegate, bool, LinePrinterFrameBuffer);
COREEX_VALUE_REQUEST(getStatus, LinePrinterDelegate, EStatus);
COREEX_VALUE_REQUEST(getPrinterType, LinePrinterDelegate, ELinePrinterType);
COREEX_VALUE_REQUEST(getSerialNumber, LinePrinterDelegate, SgetSerialNumber);
COREEX_VALUE_REQUEST(getFirmwareVersion, LinePrinterDelegate, SgetFirmwareVersion);
COREEX_VALUE_REQUEST(setCodePage, LinePrinterDelegate, bool, std::uint32_t);
} // namespace LinePrinterProxy_namespace

class LinePrinterProxy : public DEVICE_PROXY_BASE(LinePrinterDelegate, LinePrinterProxy_namespace)
{
public:
    using SgetSerialNumber = LinePrinterProxy_namespace::SgetSerialNumber;
    using SgetFirmwareVersion = LinePrinterProxy_namespace::SgetFirmwareVersion;

#define LINE_PRINTER_QUEUED(OP, RESULT, PARAMS, ...)                                                         \
    core::future<RESULT> OP PARAMS                                                                           \
    {                                                                                                        \
        return call<LinePrinterProxy_namespace::C##OP##MethodRequest>(#OP __VA_OPT__(, ) __VA_ARGS__);       \
    }
    LINE_PRINTER_QUEUED(open, bool, ())
    LINE_PRINTER_QUEUED(close, bool, ())
    LINE_PRINTER_QUEUED(printText, bool, (const std::string& text), text)
    LINE_PRINTER_QUEUED(printFramebuffer, bool, (const LinePrinterFrameBuffer& image), image)
    LINE_PRINTER_QUEUED(getStatus, EStatus, ())
    LINE_PRINTER_QUEUED(getPrinterType, ELinePrinterType, ())
    LINE_PRINTER_QUEUED(getSerialNumber, SgetSerialNumber, ())
    LINE_PRINTER_QUEUED(getFirmwareVersion, SgetFirmwareVersion, ())
    LINE_PRINTER_QUEUED(setCodePage, bool, (const std::uint32_t& selector), selector)
#undef LINE_PRINTER_QUEUED
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(LinePrinterProxy, device::component::LinePrinterProxy, 14)
