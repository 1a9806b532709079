#pragma once
// The EEPROM chip's client side: E2promProxy (resource "E2PROM", class 1,
// type 17). Requests carry copies of the bytes: read answers the bytes in its
// result, write copies them in, so no request ever points into a caller's
// buffer (a caller that gave up waiting cannot be written into).

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

#include <cstdint>
#include <vector>

namespace device::component {

// The chip's size: offset plus length beyond it is refused.
constexpr std::uint32_t kE2promSize = 4096;

class IE2promSlot
{
public:
    virtual ~IE2promSlot() = default;
    virtual bool read(std::uint32_t offset, std::uint8_t* buffer, std::uint32_t length) = 0;
    virtual bool write(std::uint32_t offset, const std::uint8_t* data, std::uint32_t length) = 0;
};

struct E2promReadResult
{
    std::vector<std::uint8_t> data;
    bool success = false;
};

class E2promDelegate : public device::TrivialDeviceDelegate
{
public:
    explicit E2promDelegate(IE2promSlot* slot) : m_slot(slot) {}
    ~E2promDelegate() override { m_slot = nullptr; }

    static bool inRange(std::uint32_t offset, std::uint32_t length)
    {
        return std::uint64_t(offset) + length <= kE2promSize;
    }
    void readImpl(std::uint32_t& offset, std::uint32_t& length, E2promReadResult& result)
    {
        if (m_slot == nullptr || !inRange(offset, length))
            return;
        result.data.assign(length, 0);
        result.success = m_slot->read(offset, result.data.data(), length);
        if (!result.success)
            result.data.clear();
    }
    void writeImpl(std::uint32_t& offset, std::vector<std::uint8_t>& data, bool& result)
    {
        const auto length = static_cast<std::uint32_t>(data.size());
        if (m_slot == nullptr || data.size() > kE2promSize || !inRange(offset, length))
            return;
        result = m_slot->write(offset, data.data(), length);
    }
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    IE2promSlot* m_slot; // not owned
};

namespace E2promProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(E2promDelegate);
COREEX_VALUE_REQUEST(read, E2promDelegate, E2promReadResult, std::uint32_t, std::uint32_t);
COREEX_VALUE_REQUEST(write, E2promDelegate, bool, std::uint32_t, std::vector<std::uint8_t>);
} // namespace E2promProxy_namespace

class E2promProxy : public DEVICE_PROXY_BASE(E2promDelegate, E2promProxy_namespace)
{
public:
    using Sread = E2promReadResult;
    // The bytes at the offset; success false (and no bytes) when the range
    // passes the chip's end or the chip access failed.
    core::future<Sread> read(const std::uint32_t& offset, const std::uint32_t& length)
    {
        return call<E2promProxy_namespace::CreadMethodRequest>("read", offset, length);
    }
    core::future<bool> write(const std::uint32_t& offset, const std::vector<std::uint8_t>& data)
    {
        return call<E2promProxy_namespace::CwriteMethodRequest>("write", offset, data);
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(E2promProxy, device::component::E2promProxy, 17)
