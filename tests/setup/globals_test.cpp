// Global objects as they stand before anything has written them.
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "job/JobSamsara.h"
#include "setup/RunMode.h"
#include "setup/StartupHelpers.h"
#include "setup/SystemInfo.h"
#include "util/PerformanceTestWavelengths.h"

#include <gtest/gtest.h>

TEST(Globals, StartValues)
{
    EXPECT_EQ(g_ApplicationMode, 5);
    const auto cell = device::component::g_instrumentDeviceInfo.get();
    EXPECT_EQ(cell._instrumentType, 0u);
    EXPECT_TRUE(cell._deviceCode.empty());
    // Type 0 (cell identity not read yet): no wavelength-accuracy list.
    EXPECT_EQ(
        util::wavelengthAccuracyReferencesFor(g_InstrumentType.type()),
        nullptr);
    EXPECT_TRUE(g_InstrumentSerialNumber.empty());
    for (const QString& result : g_controlResults)
        EXPECT_EQ(result, "0");
    EXPECT_FALSE(g_controlResultsEnabled);
    EXPECT_TRUE(g_activeContexts.empty());
    EXPECT_EQ(setup::SystemInfo::instance(), setup::SystemInfo::instance());

    JobSamsara& arbitration = JobSamsara::instance();
    EXPECT_EQ(&arbitration, &JobSamsara::instance());
    EXPECT_TRUE(arbitration.isIdle());
    EXPECT_FALSE(arbitration.isJumping());
    EXPECT_EQ(arbitration.waitingMask(), 0u);
}

TEST(Globals, WideTextToUtf8)
{
    EXPECT_EQ(toUtf8String(L"SoftwareVersion"), "SoftwareVersion");
    EXPECT_EQ(toUtf8String(L"\u00b5m \u2013 \u00ae"), "\xC2\xB5m \xE2\x80\x93 \xC2\xAE");
    EXPECT_EQ(toUtf8String(L""), "");
}
