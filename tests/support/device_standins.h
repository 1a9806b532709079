#pragma once
// Devices without hardware: the buzzer and the line printer published under
// their resource names with slots that record what they are asked, each
// served by its own scheduler, for the object's lifetime.

#include "core/mfcall_scheduler.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/USBObserverProxy.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// What a slot was asked, in order.
class CallRecord
{
public:
    void add(std::string call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Records "beep <on> <off> <repetitions> <volume>" and "click".
class RecordingBuzzer : public device::component::IBuzzerSlot, public CallRecord
{
public:
    bool beep(const std::uint32_t& onMs, const std::uint32_t& offMs, const std::uint32_t& repetitions,
              const std::uint32_t& volume) override
    {
        add("beep " + std::to_string(onMs) + " " + std::to_string(offMs) + " " + std::to_string(repetitions) +
            " " + std::to_string(volume));
        return true;
    }
    bool click() override
    {
        add("click");
        return true;
    }
};

// Records "open", "close" and "text <text>"; a thermal printer that answers.
class RecordingLinePrinter : public device::component::ILinePrinterSlot, public CallRecord
{
public:
    bool open() override
    {
        add("open");
        return true;
    }
    bool close() override
    {
        add("close");
        return true;
    }
    bool printText(const std::string& text) override
    {
        add("text " + text);
        return true;
    }
    bool printFramebuffer(const core::FrameBuffer&) override
    {
        add("image");
        return true;
    }
    device::component::EStatus getStatus() override { return device::component::EStatus(); }
    bool getSerialNumber(std::string& serialNumber) override
    {
        serialNumber = "standin";
        return true;
    }
    bool getFirmwareVersion(std::string& version) override
    {
        version = "1.0";
        return true;
    }
    device::component::ELinePrinterType getPrinterType() override
    {
        return device::component::ELinePrinterType();
    }
    bool setCodePage(std::uint32_t) override { return true; }
};

// A USB observer without devices: what an export leases while it writes to
// the stick.
class IdleUsbAdapter : public device::component::IUSBVDDAdapterSlot
{
public:
    bool registerDevice(device::component::IDeviceConnect*, const std::string&) override { return true; }
    bool connect(const std::string&) override { return true; }
    bool disconnect(const std::string&) override { return true; }
};

// The slot's proxy published under the name through the resource service;
// withdrawn, and the scheduler stopped, when the object goes. The device
// proxy handlers must be registered.
template <typename Slot, typename Delegate, typename Proxy, typename AddSession, typename DelSession>
class PublishedDevice
{
public:
    PublishedDevice(resource::component::ResourceServiceProxy& service, const std::string& name)
        : m_service(service), m_name(name)
    {
        EXPECT_TRUE(m_scheduler.start());
        auto proxy = std::make_shared<Proxy>();
        m_delegate.initProxy(*proxy, name, &m_scheduler);
        EXPECT_TRUE((device::component::publishDeviceProxy<AddSession>(service, name, proxy))) << name;
    }
    ~PublishedDevice()
    {
        device::component::withdrawDeviceProxy<DelSession>(m_service, m_name);
        m_scheduler.stop();
    }
    PublishedDevice(const PublishedDevice&) = delete;
    PublishedDevice& operator=(const PublishedDevice&) = delete;

    Slot slot;

private:
    resource::component::ResourceServiceProxy& m_service;
    std::string m_name;
    core::mfcall_scheduler m_scheduler{"StandInDeviceScheduler"};
    Delegate m_delegate{&slot};
};

using StandInBuzzer =
    PublishedDevice<RecordingBuzzer, device::component::BuzzerDelegate, device::component::BuzzerProxy,
                    resource::BuzzerProxy_AddSession, resource::BuzzerProxy_DelSession>;
using StandInLinePrinter =
    PublishedDevice<RecordingLinePrinter, device::component::LinePrinterDelegate,
                    device::component::LinePrinterProxy, resource::LinePrinterProxy_AddSession,
                    resource::LinePrinterProxy_DelSession>;
using StandInUsbObserver =
    PublishedDevice<IdleUsbAdapter, device::component::USBObserverDelegate,
                    device::component::USBObserverProxy, resource::USBObserverProxy_AddSession,
                    resource::USBObserverProxy_DelSession>;

} // namespace testsupport
