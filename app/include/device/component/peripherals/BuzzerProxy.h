#pragma once
// The buzzer's client side: BuzzerProxy (resource "BUZZER", class 1, type 18),
// its requests and its delegate, which forwards to the component's slot.

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

#include <cstdint>

namespace device::component {

// The five beep patterns of the program (system information and method steps).
enum EBeepType : std::int32_t
{
    eBeepMeasureReady = 0,
    eBeepInformation = 1,
    eBeepWarning = 2,
    eBeepError = 3,
    eBeepUSBStick = 4,
};

struct BeepPattern
{
    std::uint32_t onMs;
    std::uint32_t offMs;
    std::uint32_t count;
    std::uint32_t volume; // percent
};

// The pattern of a beep type; null outside 0 to 4.
inline const BeepPattern* beepPattern(std::int32_t type)
{
    static constexpr BeepPattern kPatterns[] = {
        {500, 1, 1, 100}, {500, 1, 1, 100}, {500, 1, 1, 100}, {500, 100, 3, 100}, {100, 100, 3, 100},
    };
    if (type < eBeepMeasureReady || type > eBeepUSBStick)
        return nullptr;
    return &kPatterns[type];
}

class IBuzzerSlot
{
public:
    virtual ~IBuzzerSlot() = default;
    virtual bool beep(const std::uint32_t& onMs, const std::uint32_t& offMs, const std::uint32_t& repetitions,
                      const std::uint32_t& volume) = 0;
    virtual bool click() = 0;
};

class BuzzerDelegate : public device::TrivialDeviceDelegate
{
public:
    explicit BuzzerDelegate(IBuzzerSlot* slot) : m_slot(slot) {}
    ~BuzzerDelegate() override { m_slot = nullptr; }

    void clickImpl(bool& result) { result = m_slot != nullptr && m_slot->click(); }
    void beepImpl(std::uint32_t& onMs, std::uint32_t& offMs, std::uint32_t& repetitions,
                  std::uint32_t& volume, bool& result)
    {
        result = m_slot != nullptr && m_slot->beep(onMs, offMs, repetitions, volume);
    }
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    IBuzzerSlot* m_slot; // not owned
};

namespace BuzzerProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(BuzzerDelegate);
COREEX_VALUE_REQUEST(click, BuzzerDelegate, bool);
COREEX_VALUE_REQUEST(beep, BuzzerDelegate, bool, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t);
} // namespace BuzzerProxy_namespace

class BuzzerProxy : public DEVICE_PROXY_BASE(BuzzerDelegate, BuzzerProxy_namespace)
{
public:
    // One beep of 20 ms on, 1 ms off at volume 100.
    core::future<bool> click() { return call<BuzzerProxy_namespace::CclickMethodRequest>("click"); }
    // False for an on or off time above 2000 ms, more than 10 repetitions or
    // a volume above 100 %; otherwise the pattern has played when it is set.
    core::future<bool> beep(const std::uint32_t& onMs, const std::uint32_t& offMs,
                            const std::uint32_t& repetitions, const std::uint32_t& volume)
    {
        return call<BuzzerProxy_namespace::CbeepMethodRequest>("beep", onMs, offMs, repetitions, volume);
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(BuzzerProxy, device::component::BuzzerProxy, 18)
