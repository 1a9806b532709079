// The instrument's edition and its wavelength range: set together, the
// cell's identity taken until the start or the control panel decides, and
// never seen half changed by another thread.
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "setup/InstrumentEdition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using setup::InstrumentEdition;

void identify(std::uint32_t type)
{
    device::component::IOpticalUnit::SdeviceInfo info;
    info._instrumentType = type;
    device::component::g_instrumentDeviceInfo.set(info);
}

TEST(InstrumentEdition, TheRangeFollowsTheEditionWhoeverTellsIt)
{
    struct Step
    {
        const char* what;
        void (*act)();
        std::int32_t type;
        std::uint32_t lower;
    };
    const Step steps[] = {
        {"no start yet: the VIS range", [] {}, 0, 3300},
        {"the cell names the UV edition", [] { identify(2); }, 2, 1900},
        {"the cell names no edition", [] { identify(0); }, 2, 1900},
        {"the cell names the VIS edition", [] { identify(1); }, 1, 3300},
        {"the start takes the EEPROM's UV edition", [] { g_InstrumentType.set(2); }, 2, 1900},
        {"a later identity of the cell changes nothing", [] { identify(1); }, 2, 1900},
        {"the control panel's VIS", [] { g_InstrumentType.set(1); }, 1, 3300},
        {"the control panel's undefined edition", [] { g_InstrumentType.set(0); }, 0, 1900},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(g_InstrumentType.type(), step.type) << step.what;
        EXPECT_EQ(g_InstrumentType.wavelengthLowerLimit(), step.lower) << step.what;
        EXPECT_EQ(g_InstrumentType.wavelengthUpperLimit(), 11000u) << step.what;
    }
    EXPECT_EQ(device::component::g_instrumentDeviceInfo.reportedType(), 1u) << "what the cell said";
}

TEST(InstrumentEdition, AReaderNeverSeesOneEditionWithTheOthersRange)
{
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop; ++i)
            g_InstrumentType.set(i % 2 == 0 ? InstrumentEdition::kVis : InstrumentEdition::kUv);
    });
    int mixed = 0;
    for (int i = 0; i < 200000; ++i) {
        const InstrumentEdition::State state = g_InstrumentType.state();
        if ((state.type == InstrumentEdition::kVis && state.wavelengthLowerLimit != 3300) ||
            (state.type == InstrumentEdition::kUv && state.wavelengthLowerLimit != 1900))
            ++mixed;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(mixed, 0);
}

} // namespace
