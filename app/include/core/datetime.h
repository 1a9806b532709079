#pragma once
// Date and time value: an instant (seconds and nanoseconds since 1970) with
// the calendar fields of that instant, in local time or UTC by a kind flag.
//
// Seconds are 64-bit in memory. The stored form (record field type 29) is
// exactly 8 bytes: toTimeT() as a signed 64-bit little-endian integer, so
// dates after 2038 round-trip; nanoseconds and kind are not stored and a
// value always reads back as UTC.

#include "core/bytebuffer.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace core {

class datetime
{
public:
    // Time formats; any other value formats as TimeFormat_24h.
    enum ETimeFormat : int
    {
        TimeFormat_24h = 0,
        TimeFormat_AmPm = 1,
        TimeFormat_24h_no_sec = 2,
        TimeFormat_AmPm_no_sec = 3,
    };
    // Date formats (MON: English month abbreviation); any other value
    // formats as DD/MM/YYYY.
    enum EDateFormat : int
    {
        DateFormat_MM_DD_YYYY = 0,       // 01/09/2023
        DateFormat_DD_MM_YYYY = 1,       // 09/01/2023
        DateFormat_YYYY_DD_MM = 2,       // 2023/09/01
        DateFormat_YYYY_MM_DD = 3,       // 2023/01/09
        DateFormat_YYYY_MM_DD_Dash = 10, // 2023-01-09
        DateFormat_DD_MM_YYYY_Dot = 11,  // 09.01.2023
        DateFormat_DD_MON_YY = 21,       // 09-JAN-23
        DateFormat_MON_DD_YY = 22,
        DateFormat_YY_DD_MON = 23,
        DateFormat_YY_MON_DD = 24,
        DateFormat_MON_DD_YYYY = 25,
        DateFormat_DD_MON_YYYY = 26,
        DateFormat_YYYY_DD_MON = 27,
        DateFormat_YYYY_MON_DD = 28,
    };

    // The current time (real-time clock) of the process-wide default kind.
    datetime();
    // The current time as local time (true) or UTC (false).
    explicit datetime(bool local);
    // Calendar time taken as UTC; out-of-range fields are normalised
    // (month 13 is January of the next year).
    datetime(int year, int month, int day, int hour, int minute, int second);
    // That instant, kind UTC, nanoseconds 0.
    explicit datetime(const std::time_t* seconds);
    // Reads the fixed positions of "YYYY-MM-DD hh:mm:ss" (the separators are
    // not examined); a text of exactly 23 characters also carries
    // milliseconds at positions 20-22. Missing or unreadable fields count as
    // 0; the result is UTC. Never fails.
    explicit datetime(const std::string& text);
    explicit datetime(const char* text);

    // Reads a text in a user date format followed by "hh:mm", "hh:mm:ss" and
    // an optional " am"/" pm". A text it cannot read gives 1970-01-01
    // 00:00:00 UTC. Formats 1, 10 and 11 are read day first.
    static datetime parseUserFormat(const std::string& text, int dateFormat);

    int year() const { return m_tm.tm_year + 1900; }
    int month() const { return m_tm.tm_mon + 1; }
    int day() const { return m_tm.tm_mday; }
    int hour() const { return m_tm.tm_hour; }
    int minute() const { return m_tm.tm_min; }
    int second() const { return m_tm.tm_sec; }
    std::int64_t seconds() const { return m_seconds; }
    std::int32_t nanoseconds() const { return m_nanoseconds; }
    bool isLocal() const { return m_local; }

    // UTC: the seconds. Local: the local wall-clock time counted as seconds
    // since 1970 (differs from the instant by the zone offset).
    std::int64_t toTimeT() const;

    // Seconds first, then nanoseconds; the kind plays no part.
    bool operator<(const datetime& o) const;
    bool operator>(const datetime& o) const { return o < *this; }
    bool operator<=(const datetime& o) const { return !(o < *this); }
    bool operator>=(const datetime& o) const { return !(*this < o); }
    bool operator==(const datetime& o) const;
    bool operator!=(const datetime& o) const { return !(*this == o); }

    void addSeconds(std::int64_t n);
    void subtractSeconds(std::int64_t n);

    // "YYYY-MM-DDThh:mm:ss.mmm0" (milliseconds and a literal 0).
    std::string toIsoString() const;
    // "YYYY-MM-DD hh:mm:ss".
    std::string toString() const;
    std::string formatDate(int dateFormat) const;
    std::string formatTime(int timeFormat) const;
    // Date and time joined by a blank.
    std::string format(int dateFormat, int timeFormat) const;
    std::string formatDateDefault() const;
    std::string formatTimeDefault() const;
    std::string formatDefault() const;

    // Sets the system clock to this instant; local: to its wall-clock time
    // counted as UTC. Outside the target build the clock is left alone.
    bool setSystemTime(bool local) const;
    bool setSystemTime() const { return setSystemTime(getDefaultLocal()); }

    bool serialize(bytebuffer& buffer) const;
    // False, value unchanged, when fewer than 8 bytes remain in the storage
    // (read position unchanged) or the stored seconds lie outside the
    // calendar's range (the 8 bytes are consumed).
    bool deserialize(bytebuffer& buffer);

    static void setDefaultLocal(bool local);
    static bool getDefaultLocal();
    static bool isLeapYear(int year);
    // "JAN" to "DEC" for 1 to 12; the empty text for any other month.
    static const char* monthName(int month);

    static constexpr int kCurrentDateFormat = DateFormat_YYYY_MM_DD;
    static constexpr int kCurrentTimeFormat = TimeFormat_24h;

private:
    void setNow(bool local);
    // Recomputes the calendar fields from the seconds in the value's kind.
    void refresh();
    void setUtc(std::int64_t seconds, std::int32_t nanoseconds);

    std::int64_t m_seconds = 0;
    std::int32_t m_nanoseconds = 0;
    std::tm m_tm{};
    bool m_local = false;
};

inline bool serialize(const datetime& value, bytebuffer& buffer)
{
    return value.serialize(buffer);
}
inline bool deserialize(datetime& value, bytebuffer& buffer)
{
    return value.deserialize(buffer);
}

} // namespace core
