#pragma once
// Helpers shared by the screens: calendar arithmetic and the display
// backlight.

#include "core/datetime.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>

class ContextHelper
{
public:
    // The date-time that many calendar days later (earlier for a negative
    // count) with the same time of day, in the same kind (local or UTC).
    static core::datetime addDaysToDate(const core::datetime& date, std::int32_t days);
    // Calendar days from the first date to the second, time of day ignored;
    // negative when the second is earlier.
    static std::int64_t daysBetweenDates(const core::datetime& from, const core::datetime& to);
    // Levels 1 (dimmed) and 8 (normal) only: writes the backlight brightness
    // through the process runner (withheld and logged on a host build); an
    // error record for any other level or a failed command.
    static errorhandling::ErrInfo setBacklightLevel(std::uint32_t level);
};
