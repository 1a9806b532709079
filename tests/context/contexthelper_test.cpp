// Screen helpers shared with the method steps: wavelengths rounded to the
// instrument's step, and the result override of the control panel.

#include "context/shared/ContextHelper.h"
#include "context/shared/ResultOverride.h"

#include <gtest/gtest.h>

TEST(ContextHelper, RoundToWavelengthStep)
{
    const struct
    {
        const char* wavelength;
        const char* step;
        const char* rounded;
    } cases[] = {
        {"254.24", "0.5", "254.0"},   {"254.25", "0.5", "254.5"}, {"254.74", "0.5", "254.5"},
        {"254.75", "0.5", "255.0"},   {"191.5", "0.5", "191.5"},  {"500", "0.5", "500.0"},
        {"254.49", "1", "254.0"},     {"254.5", "1", "255.0"},    {"254.999", "0.1", "255.0"},
        {"-254.75", "0.5", "-255.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContextHelper::roundToWavelengthStep(decfloat(c.wavelength), decfloat(c.step)).toString(),
                  c.rounded)
            << c.wavelength << " by " << c.step;
    EXPECT_TRUE(ContextHelper::roundToWavelengthStep(decfloat("NaN"), decfloat("0.5")).isNaN());
}

TEST(ResultOverride, SwitchAndTextsAreReadTogether)
{
    context::ResultOverride store;
    context::ResultOverride::Snapshot off = store.snapshot();
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.texts[0], "0");

    store.setText(1, "12.5");
    store.setText(3, "");
    store.setText(6, "x");
    store.setText(7, "ignored");
    store.setText(0, "ignored");
    store.setEnabled(true);
    const context::ResultOverride::Snapshot on = store.snapshot();
    EXPECT_TRUE(on.enabled);
    EXPECT_EQ(on.texts, (std::array<std::string, 6>{"12.5", "0", "0", "0", "0", "x"}));
    EXPECT_FALSE(off.enabled) << "a snapshot is a copy";
}
