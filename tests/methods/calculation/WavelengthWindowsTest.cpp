// Search windows of the wavelength-accuracy test.

#include "methods/calculation/WavelengthWindows.h"

#include <gtest/gtest.h>

using namespace method::calculation;

TEST(WavelengthWindows, HeldInsideTheInstrumentsRange)
{
    const struct
    {
        const char* nominal;
        int instrument;
        double lower;
        double upper;
    } cases[] = {
        {"191.5", 2, 190.0, 194.0},  {"999.0", 2, 996.5, 1000.0}, {"500.0", 2, 497.5, 502.5},
        {"331.0", 1, 330.0, 333.5},  {"331.0", 2, 328.5, 333.5},  {"486.13", 0, 483.5, 488.5},
        {"656.27", 2, 654.0, 659.0},
    };
    for (const auto& c : cases) {
        WavelengthWindows windows;
        addWavelengthWindow(decfloat(c.nominal), c.instrument, windows);
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0], std::make_pair(c.lower, c.upper)) << c.nominal;
    }

    MFPerformanceTestRecord record;
    record.m_wavelength1 = decfloat("656.1");
    record.m_wavelength1Active = true;
    record.m_wavelength3 = decfloat("241.15");
    record.m_wavelength3Active = true;
    record.m_wavelength10 = decfloat("998.9");
    record.m_wavelength10Active = true;
    WavelengthWindows windows;
    buildWavelengthWindows(record, 2, windows);
    EXPECT_EQ(windows, (WavelengthWindows{{653.5, 658.5}, {238.5, 243.5}, {996.5, 1000.0}}));
}
