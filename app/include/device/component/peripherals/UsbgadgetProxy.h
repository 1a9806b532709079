#pragma once
// The USB device port's client side: UsbgadgetProxy (resource
// "DeviceUsbGadget", class 1, type 2049). Buffer, flush and line-parameter
// operations are queued; the open state, raw transfers, command fetching and
// replies are direct calls in the caller's thread.
//
// Received command lines and telegrams wait in the port's queue in arrival
// order. The holder of the lease takes the oldest with nextInput(); the read
// operations then look at that one input until the next nextInput().

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"
#include "util/FICommand.h"
#include "util/PcCommand.h"

#include <mutex>

namespace device::component {

class UsbgadgetVDD;

enum class PcInputKind
{
    None,
    Line,
    Telegram,
};

class UsbgadgetDelegate : public device::TrivialDeviceDelegate
{
public:
    explicit UsbgadgetDelegate(UsbgadgetVDD* component) : m_component(component) {}

    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

    void isOpenImpl(bool& open);
    void setCommParametersImpl(std::uint32_t& baud, std::uint32_t& dataBits, std::uint32_t& parity,
                               std::uint32_t& stopBits, std::uint32_t& flowControl, bool& result);
    void setCommTimeoutsImpl(std::uint32_t& readConstant, std::uint32_t& readPerByte,
                             std::uint32_t& writeConstant, std::uint32_t& writePerByte, bool& result);
    void drainWriteBufferImpl(bool& result);
    void flushInputBufferImpl(bool& result);
    void flushOutputBufferImpl(bool& result);
    void flushIOBuffersImpl(bool& result);
    void readImpl(void* buffer, std::uint32_t& length, bool& ok);
    void writeImpl(const void* const& data, std::uint32_t& length, bool& ok);
    // Takes the oldest waiting input as the current one; None (the current
    // one cleared) when nothing waits.
    void nextInputImpl(PcInputKind& kind);
    // The current line's command field ("@ABCD" of "@ABCD<1>", "CN" of "CN").
    void getUSBCommandStrImpl(std::string& command);
    // The current line parsed as a PC-software or final-inspection command.
    void readPCCommandImpl(PcCommand& command);
    void readFICommandImpl(FICommand& command);
    // The current telegram, binary.
    void readHESKCommandImpl(std::string& telegram);
    // A failed send sets 7/72; one dropped while the PC is known not to read
    // leaves the record alone (the failed send that found it was reported).
    void sendStringImpl(std::string& reply, errorhandling::ErrInfo& err);

private:
    UsbgadgetVDD* m_component; // not owned
    std::mutex m_mutex;
    std::string m_line;
    std::string m_telegram;
};

namespace UsbgadgetProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(UsbgadgetDelegate);
COREEX_VALUE_REQUEST(drainWriteBuffer, UsbgadgetDelegate, bool);
COREEX_VALUE_REQUEST(flushInputBuffer, UsbgadgetDelegate, bool);
COREEX_VALUE_REQUEST(flushOutputBuffer, UsbgadgetDelegate, bool);
COREEX_VALUE_REQUEST(flushIOBuffers, UsbgadgetDelegate, bool);
COREEX_VALUE_REQUEST(setCommParameters, UsbgadgetDelegate, bool, std::uint32_t, std::uint32_t, std::uint32_t,
                     std::uint32_t, std::uint32_t);
COREEX_VALUE_REQUEST(setCommTimeouts, UsbgadgetDelegate, bool, std::uint32_t, std::uint32_t, std::uint32_t,
                     std::uint32_t);
} // namespace UsbgadgetProxy_namespace

class UsbgadgetProxy : public DEVICE_PROXY_BASE(UsbgadgetDelegate, UsbgadgetProxy_namespace)
{
public:
    core::future<bool> drainWriteBuffer()
    {
        return call<UsbgadgetProxy_namespace::CdrainWriteBufferMethodRequest>("drainWriteBuffer");
    }
    core::future<bool> flushInputBuffer()
    {
        return call<UsbgadgetProxy_namespace::CflushInputBufferMethodRequest>("flushInputBuffer");
    }
    core::future<bool> flushOutputBuffer()
    {
        return call<UsbgadgetProxy_namespace::CflushOutputBufferMethodRequest>("flushOutputBuffer");
    }
    core::future<bool> flushIOBuffers()
    {
        return call<UsbgadgetProxy_namespace::CflushIOBuffersMethodRequest>("flushIOBuffers");
    }
    core::future<bool> setCommParameters(const std::uint32_t& baud, const std::uint32_t& dataBits,
                                         const std::uint32_t& parity, const std::uint32_t& stopBits,
                                         const std::uint32_t& flowControl)
    {
        return call<UsbgadgetProxy_namespace::CsetCommParametersMethodRequest>(
            "setCommParameters", baud, dataBits, parity, stopBits, flowControl);
    }
    core::future<bool> setCommTimeouts(const std::uint32_t& readConstant, const std::uint32_t& readPerByte,
                                       const std::uint32_t& writeConstant, const std::uint32_t& writePerByte)
    {
        return call<UsbgadgetProxy_namespace::CsetCommTimeoutsMethodRequest>(
            "setCommTimeouts", readConstant, readPerByte, writeConstant, writePerByte);
    }

    void isOpen(bool& open)
    {
        open = false;
        if (direct(__func__))
            m_delegate->isOpenImpl(open);
    }
    void read(void* buffer, std::uint32_t& length, bool& ok)
    {
        ok = false;
        if (direct(__func__))
            m_delegate->readImpl(buffer, length, ok);
    }
    void write(const void* const& data, std::uint32_t& length, bool& ok)
    {
        ok = false;
        if (direct(__func__))
            m_delegate->writeImpl(data, length, ok);
    }
    void nextInput(PcInputKind& kind)
    {
        kind = PcInputKind::None;
        if (direct(__func__))
            m_delegate->nextInputImpl(kind);
    }
    void getUSBCommandStr(std::string& command)
    {
        if (direct(__func__))
            m_delegate->getUSBCommandStrImpl(command);
    }
    void readPCCommand(PcCommand& command)
    {
        if (direct(__func__))
            m_delegate->readPCCommandImpl(command);
    }
    void readFICommand(FICommand& command)
    {
        if (direct(__func__))
            m_delegate->readFICommandImpl(command);
    }
    void readHESKCommand(std::string& telegram)
    {
        if (direct(__func__))
            m_delegate->readHESKCommandImpl(telegram);
    }
    void sendString(std::string& reply, errorhandling::ErrInfo& err)
    {
        if (direct(__func__))
            m_delegate->sendStringImpl(reply, err);
        else
            err.SetErrInfo(errorhandling::errFinalInspectionConnection, 72);
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(UsbgadgetProxy, device::component::UsbgadgetProxy, 2049)
