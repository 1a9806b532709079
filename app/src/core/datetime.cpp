#include "core/datetime.h"

#include "core/platform.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fmt/printf.h>

namespace core {
namespace datetime_detail {

std::atomic<bool> g_defaultLocal{false};

// A field at fixed positions, read like strtol: leading blanks and a sign,
// digits up to the first non-digit. Missing, empty or out-of-range gives 0.
int field(const std::string& text, std::size_t pos, std::size_t len)
{
    if (pos >= text.size())
        return 0;
    const std::string part = text.substr(pos, len);
    const char* begin = part.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 0;
    return static_cast<int>(value);
}

bool toCalendar(std::int64_t seconds, bool local, std::tm& out)
{
    const auto t = static_cast<std::time_t>(seconds);
    if (static_cast<std::int64_t>(t) != seconds)
        return false;
    return (local ? localtime_r(&t, &out) : gmtime_r(&t, &out)) != nullptr;
}

std::int64_t utcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&tm));
}

} // namespace datetime_detail

datetime::datetime()
{
    setNow(getDefaultLocal());
}

datetime::datetime(bool local)
{
    setNow(local);
}

datetime::datetime(int year, int month, int day, int hour, int minute, int second)
{
    setUtc(datetime_detail::utcSeconds(year, month, day, hour, minute, second), 0);
}

datetime::datetime(const std::time_t* seconds)
{
    setUtc(seconds ? static_cast<std::int64_t>(*seconds) : 0, 0);
}

datetime::datetime(const char* text) : datetime(std::string(text ? text : "")) {}

datetime::datetime(const std::string& text)
{
    const std::int64_t s =
        datetime_detail::utcSeconds(datetime_detail::field(text, 0, 4), datetime_detail::field(text, 5, 2),
                                    datetime_detail::field(text, 8, 2), datetime_detail::field(text, 11, 2),
                                    datetime_detail::field(text, 14, 2), datetime_detail::field(text, 17, 2));
    std::int32_t ns = 0;
    if (text.size() == 23) {
        const int ms = datetime_detail::field(text, 20, 3);
        ns = ms > 0 && ms < 1000 ? ms * 1000000 : 0;
    }
    setUtc(s, ns);
}

datetime datetime::parseUserFormat(const std::string& text, int dateFormat)
{
    const std::time_t epoch = 0;
    const datetime failure(&epoch);
    if (text.size() <= 15 || text[13] != ':')
        return failure;

    int year = 0, month = 0, day = 0;
    switch (dateFormat) {
    case DateFormat_MM_DD_YYYY:
        month = datetime_detail::field(text, 0, 2), day = datetime_detail::field(text, 3, 2),
        year = datetime_detail::field(text, 6, 4);
        break;
    case DateFormat_DD_MM_YYYY:
    case DateFormat_YYYY_MM_DD_Dash:
    case DateFormat_DD_MM_YYYY_Dot:
        day = datetime_detail::field(text, 0, 2), month = datetime_detail::field(text, 3, 2),
        year = datetime_detail::field(text, 6, 4);
        break;
    case DateFormat_YYYY_DD_MM:
        year = datetime_detail::field(text, 0, 4), day = datetime_detail::field(text, 5, 2),
        month = datetime_detail::field(text, 8, 2);
        break;
    default:
        year = datetime_detail::field(text, 0, 4), month = datetime_detail::field(text, 5, 2),
        day = datetime_detail::field(text, 8, 2);
        break;
    }
    if (year < 2000 || year > 3000 || month < 1 || month > 12 || day < 1 || day > 31)
        return failure;

    int hour = datetime_detail::field(text, 11, 2);
    const int minute = datetime_detail::field(text, 14, 2);
    int second = 0;
    if (text.size() > 18) {
        second = datetime_detail::field(text, 17, 2);
        if (text.size() > 20) {
            const std::string suffix = text.substr(20, 2);
            if (suffix == "am" && hour == 12)
                hour = 0;
            else if (suffix == "pm" && hour < 12)
                hour += 12;
        }
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return failure;
    return datetime(year, month, day, hour, minute, second);
}

void datetime::setNow(bool local)
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    m_seconds = ts.tv_sec;
    m_nanoseconds = static_cast<std::int32_t>(ts.tv_nsec);
    m_local = local;
    refresh();
}

void datetime::setUtc(std::int64_t seconds, std::int32_t nanoseconds)
{
    m_seconds = seconds;
    m_nanoseconds = nanoseconds;
    m_local = false;
    refresh();
}

void datetime::refresh()
{
    if (!datetime_detail::toCalendar(m_seconds, m_local, m_tm))
        m_tm = std::tm{};
}

std::int64_t datetime::toTimeT() const
{
    if (!m_local)
        return m_seconds;
    std::tm copy = m_tm;
    return static_cast<std::int64_t>(timegm(&copy));
}

bool datetime::operator<(const datetime& o) const
{
    return m_seconds != o.m_seconds ? m_seconds < o.m_seconds : m_nanoseconds < o.m_nanoseconds;
}

bool datetime::operator==(const datetime& o) const
{
    return m_seconds == o.m_seconds && m_nanoseconds == o.m_nanoseconds;
}

void datetime::addSeconds(std::int64_t n)
{
    m_seconds += n;
    refresh();
}

void datetime::subtractSeconds(std::int64_t n)
{
    m_seconds -= n;
    refresh();
}

std::string datetime::toIsoString() const
{
    return fmt::sprintf("%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d0", year(), month(), day(), hour(), minute(),
                        second(), m_nanoseconds / 1000000);
}

std::string datetime::toString() const
{
    return fmt::sprintf("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", year(), month(), day(), hour(), minute(), second());
}

std::string datetime::formatDate(int dateFormat) const
{
    const int y = year(), m = month(), d = day(), yy = y % 100;
    const char* mon = monthName(m);
    switch (dateFormat) {
    case DateFormat_MM_DD_YYYY:
        return fmt::sprintf("%.2d/%.2d/%.4d", m, d, y);
    case DateFormat_YYYY_DD_MM:
        return fmt::sprintf("%.4d/%.2d/%.2d", y, d, m);
    case DateFormat_YYYY_MM_DD:
        return fmt::sprintf("%.4d/%.2d/%.2d", y, m, d);
    case DateFormat_YYYY_MM_DD_Dash:
        return fmt::sprintf("%.4d-%.2d-%.2d", y, m, d);
    case DateFormat_DD_MM_YYYY_Dot:
        return fmt::sprintf("%.2d.%.2d.%.4d", d, m, y);
    case DateFormat_DD_MON_YY:
        return fmt::sprintf("%.2d-%s-%.2d", d, mon, yy);
    case DateFormat_MON_DD_YY:
        return fmt::sprintf("%s-%.2d-%.2d", mon, d, yy);
    case DateFormat_YY_DD_MON:
        return fmt::sprintf("%.2d-%.2d-%s", yy, d, mon);
    case DateFormat_YY_MON_DD:
        return fmt::sprintf("%.2d-%s-%.2d", yy, mon, d);
    case DateFormat_MON_DD_YYYY:
        return fmt::sprintf("%s-%.2d-%.4d", mon, d, y);
    case DateFormat_DD_MON_YYYY:
        return fmt::sprintf("%.2d-%s-%.4d", d, mon, y);
    case DateFormat_YYYY_DD_MON:
        return fmt::sprintf("%.4d-%.2d-%s", y, d, mon);
    case DateFormat_YYYY_MON_DD:
        return fmt::sprintf("%.4d-%s-%.2d", y, mon, d);
    case DateFormat_DD_MM_YYYY:
    default:
        return fmt::sprintf("%.2d/%.2d/%.4d", d, m, y);
    }
}

std::string datetime::formatTime(int timeFormat) const
{
    const int h = hour(), min = minute(), s = second();
    const int h12 = h == 0 ? 12 : (h > 12 ? h - 12 : h);
    const char* ampm = h < 12 ? "am" : "pm";
    switch (timeFormat) {
    case TimeFormat_AmPm:
        return fmt::sprintf("%.2d:%.2d:%.2d %s", h12, min, s, ampm);
    case TimeFormat_24h_no_sec:
        return fmt::sprintf("%.2d:%.2d", h, min);
    case TimeFormat_AmPm_no_sec:
        return fmt::sprintf("%.2d:%.2d %s", h12, min, ampm);
    case TimeFormat_24h:
    default:
        return fmt::sprintf("%.2d:%.2d:%.2d", h, min, s);
    }
}

std::string datetime::format(int dateFormat, int timeFormat) const
{
    return formatDate(dateFormat) + " " + formatTime(timeFormat);
}

std::string datetime::formatDateDefault() const
{
    return formatDate(kCurrentDateFormat);
}
std::string datetime::formatTimeDefault() const
{
    return formatTime(kCurrentTimeFormat);
}
std::string datetime::formatDefault() const
{
    return format(kCurrentDateFormat, kCurrentTimeFormat);
}

bool datetime::setSystemTime(bool local) const
{
    std::int64_t s = m_seconds;
    if (local) {
        std::tm tm{};
        if (!datetime_detail::toCalendar(s, true, tm))
            return false;
        const std::time_t wall = timegm(&tm);
        if (wall == static_cast<std::time_t>(-1))
            return false;
        s = wall;
    }
    timespec ts{};
    ts.tv_sec = static_cast<std::time_t>(s);
    ts.tv_nsec = m_nanoseconds;
    return core::platform::setSystemClock(ts);
}

bool datetime::serialize(bytebuffer& buffer) const
{
    return buffer.writeLE<std::int64_t>(toTimeT());
}

bool datetime::deserialize(bytebuffer& buffer)
{
    std::int64_t stored = 0;
    if (!buffer.readLE(stored))
        return false;
    std::tm tm{};
    if (!datetime_detail::toCalendar(stored, false, tm))
        return false; // no calendar date: a corrupt field
    m_seconds = stored;
    m_nanoseconds = 0;
    m_local = false;
    m_tm = tm;
    return true;
}

void datetime::setDefaultLocal(bool local)
{
    datetime_detail::g_defaultLocal.store(local);
}
bool datetime::getDefaultLocal()
{
    return datetime_detail::g_defaultLocal.load();
}

bool datetime::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

const char* datetime::monthName(int month)
{
    static const char* const kNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

} // namespace core
