#include "context/ContextHelper.h"

#include "core/util/Process.h"

namespace contexthelper_detail {
// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
std::int64_t secondOfDay(const core::datetime& value)
{
    return value.hour() * 3600 + value.minute() * 60 + value.second();
}
} // namespace contexthelper_detail

core::datetime ContextHelper::addDaysToDate(const core::datetime& date, std::int32_t days)
{
    core::datetime result(date);
    result.addSeconds(static_cast<std::int64_t>(days) * 86400);
    // A local value across a daylight-saving change keeps its time of day.
    const std::int64_t shift = contexthelper_detail::secondOfDay(date) - contexthelper_detail::secondOfDay(result);
    if (shift != 0 && shift > -43200 && shift < 43200)
        result.addSeconds(shift);
    return result;
}

std::int64_t ContextHelper::daysBetweenDates(const core::datetime& from, const core::datetime& to)
{
    return contexthelper_detail::daysFromCivil(to.year(), to.month(), to.day()) -
           contexthelper_detail::daysFromCivil(from.year(), from.month(), from.day());
}

errorhandling::ErrInfo ContextHelper::setBacklightLevel(std::uint32_t level)
{
    errorhandling::ErrInfo result;
    const char* commandLine = nullptr;
    if (level == 1)
        commandLine = "echo 1 > /sys/class/backlight/backlight/brightness";
    else if (level == 8)
        commandLine = "echo 8 > /sys/class/backlight/backlight/brightness";
    if (commandLine == nullptr || core::util::Process::runCommandLine(commandLine) != 0)
        result.SetErrInfo(errorhandling::errUnexpected, static_cast<std::uint16_t>(level));
    return result;
}
