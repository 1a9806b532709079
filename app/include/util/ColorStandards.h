#pragma once
// Units, display name and defining standards of every colour scale.

#include <cstdint>

struct ColorStandard
{
    std::int32_t scale; // an EColorScale value; equals the row's index
    const char* units;  // alternatives separated by "," without blanks; empty when the scale has no unit
    const char* name;   // display name
    const char* norm;   // standards separated by ", "; empty when none is named
};

// One row per colour scale 0 (none) to 30 (yellowness); the number of scales
// (31) has no row. UTF-8 texts.
inline constexpr int kColorStandardCount = 31;
extern const ColorStandard g_colorStandards[kColorStandardCount];

// The row of a scale, or nullptr for a value outside 0 to 30.
const ColorStandard* findColorStandard(int scale);
