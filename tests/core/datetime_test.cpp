#include "core/datetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using core::datetime;

namespace {

// Fixes the local zone for the test's lifetime (a POSIX rule, no zone files).
class ZoneGuard
{
public:
    explicit ZoneGuard(const char* tz)
    {
        if (const char* old = std::getenv("TZ")) {
            m_had = true;
            m_old = old;
        }
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneGuard()
    {
        if (m_had)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

void expectFields(const datetime& d, int y, int mo, int da, int h, int mi, int s)
{
    EXPECT_EQ(d.year(), y);
    EXPECT_EQ(d.month(), mo);
    EXPECT_EQ(d.day(), da);
    EXPECT_EQ(d.hour(), h);
    EXPECT_EQ(d.minute(), mi);
    EXPECT_EQ(d.second(), s);
}

} // namespace

TEST(DateTime, ParsesFixedPositionForms)
{
    struct Case
    {
        const char* text;
        int y, mo, d, h, mi, s;
        std::int32_t ns;
    };
    const Case cases[] = {
        {"2023-01-09 12:34:56", 2023, 1, 9, 12, 34, 56, 0},
        {"2023-01-09T12:34:56.789", 2023, 1, 9, 12, 34, 56, 789000000}, // 23 characters
        {"2023-01-09T12:34:56.7890", 2023, 1, 9, 12, 34, 56, 0},        // the toIsoString form
        {"2023-01-09", 2023, 1, 9, 0, 0, 0, 0},
        {"2023-01-09 1", 2023, 1, 9, 1, 0, 0, 0},          // a field partly behind the end
        {"2023/13/01 00:00:00", 2024, 1, 1, 0, 0, 0, 0},   // normalised like the UTC conversion
        {"2023-03-xx 12:00:00", 2023, 2, 28, 12, 0, 0, 0}, // no digits: day 0
        {"2023-01-09 12:34:56.-50", 2023, 1, 9, 12, 34, 56, 0},
        {"", -1, 11, 30, 0, 0, 0, 0}, // every field 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const datetime d{std::string(c.text)};
        EXPECT_FALSE(d.isLocal());
        EXPECT_EQ(d.nanoseconds(), c.ns);
        expectFields(d, c.y, c.mo, c.d, c.h, c.mi, c.s);
    }
    EXPECT_EQ(datetime("2023-01-09 12:34:56").toString(), "2023-01-09 12:34:56");
    EXPECT_EQ(datetime(static_cast<const char*>(nullptr)).toString(), datetime("").toString());
}

TEST(DateTime, IsoAndPlainTextForms)
{
    datetime d("2023-01-09T12:34:56.005");
    EXPECT_EQ(d.nanoseconds(), 5000000);
    EXPECT_EQ(d.toIsoString(), "2023-01-09T12:34:56.0050");
    EXPECT_EQ(d.toString(), "2023-01-09 12:34:56");
    EXPECT_EQ(d.formatDefault(), "2023/01/09 12:34:56");
    EXPECT_EQ(datetime(d.toIsoString()).toIsoString(), "2023-01-09T12:34:56.0000");
}

TEST(DateTime, DateFormats)
{
    const datetime d(2023, 1, 9, 0, 0, 0);
    struct Case
    {
        int format;
        const char* text;
    };
    const Case cases[] = {
        {0, "01/09/2023"},   {1, "09/01/2023"},   {2, "2023/09/01"},   {3, "2023/01/09"},
        {10, "2023-01-09"},  {11, "09.01.2023"},  {21, "09-JAN-23"},   {22, "JAN-09-23"},
        {23, "23-09-JAN"},   {24, "23-JAN-09"},   {25, "JAN-09-2023"}, {26, "09-JAN-2023"},
        {27, "2023-09-JAN"}, {28, "2023-JAN-09"}, {7, "09/01/2023"},   {-1, "09/01/2023"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.formatDate(c.format), c.text) << c.format;
    EXPECT_EQ(datetime(2023, 12, 31, 0, 0, 0).formatDate(21), "31-DEC-23");
    EXPECT_STREQ(datetime::monthName(13), "");
}

TEST(DateTime, TimeFormats)
{
    struct Case
    {
        int h, m, s, format;
        const char* text;
    };
    const Case cases[] = {
        {0, 5, 9, datetime::TimeFormat_AmPm, "12:05:09 am"},
        {12, 0, 0, datetime::TimeFormat_AmPm, "12:00:00 pm"},
        {13, 15, 0, datetime::TimeFormat_AmPm, "01:15:00 pm"},
        {11, 59, 59, datetime::TimeFormat_AmPm, "11:59:59 am"},
        {23, 59, 1, datetime::TimeFormat_AmPm_no_sec, "11:59 pm"},
        {23, 59, 1, datetime::TimeFormat_24h_no_sec, "23:59"},
        {7, 8, 9, datetime::TimeFormat_24h, "07:08:09"},
        {7, 8, 9, 42, "07:08:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(datetime(2023, 1, 9, c.h, c.m, c.s).formatTime(c.format), c.text) << c.text;
    EXPECT_EQ(datetime(2023, 1, 9, 13, 15, 0).format(0, 3), "01/09/2023 01:15 pm");
}

TEST(DateTime, ParsesUserFormats)
{
    struct Case
    {
        std::string text;
        int format;
        bool ok;
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    };
    const std::vector<Case> cases = {
        {"09/01/2023 13:15", 1, true, 2023, 1, 9, 13, 15, 0},
        {"09/01/2023 01:15:00 pm", 1, true, 2023, 1, 9, 13, 15, 0},
        {"09/01/2023 12:30:00 am", 1, true, 2023, 1, 9, 0, 30, 0},
        {"09/01/2023 12:30:00 pm", 1, true, 2023, 1, 9, 12, 30, 0},
        {"01/09/2023 13:15:07", 0, true, 2023, 1, 9, 13, 15, 7},
        {"09.01.2023 13:15", 11, true, 2023, 1, 9, 13, 15, 0},
        {"2023/09/01 13:15", 2, true, 2023, 1, 9, 13, 15, 0},
        {"2023/01/09 13:15", 3, true, 2023, 1, 9, 13, 15, 0},
        {"2023-01-09 13:15", 28, true, 2023, 1, 9, 13, 15, 0},
        {"09/01/2023 13:1", 1, false},  // 15 characters
        {"09/01/2023 13-15", 1, false}, // no ':' at 13
        {"09/01/1999 13:15", 1, false}, // year below 2000
        {"09/13/2023 13:15", 1, false}, // month 13
        {"32/01/2023 13:15", 1, false}, // day 32
        {"09/01/2023 24:00", 1, false}, // hour 24
        {"09/01/2023 11:15:00 pm", 1, true, 2023, 1, 9, 23, 15, 0},
        {"09/01/2023 13:15:60", 1, false}, // second 60
        {"2023-01-09 13:15", 10, false},   // format 10 is read day first
        {"09-JAN-23 13:15", 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const datetime d = datetime::parseUserFormat(c.text, c.format);
        EXPECT_FALSE(d.isLocal());
        if (c.ok)
            expectFields(d, c.y, c.mo, c.d, c.h, c.mi, c.s);
        else
            EXPECT_EQ(d.seconds(), 0);
    }
}

TEST(DateTime, SerialisedFormIsEightByteLittleEndianAndRoundTripsPast2038)
{
    struct Case
    {
        datetime value;
        std::int64_t stored;
    };
    const Case cases[] = {
        {datetime(1970, 1, 1, 0, 0, 1), 1},
        {datetime(1969, 12, 31, 23, 59, 59), -1},
        {datetime(2038, 1, 19, 3, 14, 8), 0x80000000LL},
        {datetime(2106, 2, 7, 6, 28, 16), 0x100000000LL},
        {datetime(2300, 6, 1, 12, 0, 0), 10426881600LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString());
        core::bytebuffer b;
        EXPECT_TRUE(core::serialize(c.value, b));
        ASSERT_EQ(b.size(), 8u);
        std::int64_t raw = 0;
        for (int i = 7; i >= 0; --i)
            raw = (raw << 8) | b.data()[i];
        EXPECT_EQ(raw, c.stored);
        datetime back("2000-01-01");
        EXPECT_TRUE(core::deserialize(back, b));
        EXPECT_EQ(back.seconds(), c.value.seconds());
        EXPECT_EQ(back.toString(), c.value.toString());
    }
}

TEST(DateTime, DeserialiseDropsNanosecondsAndRejectsShortOrCorruptData)
{
    datetime withNs("2023-01-09T12:34:56.789");
    core::bytebuffer b;
    withNs.serialize(b);
    datetime back;
    ASSERT_TRUE(back.deserialize(b));
    EXPECT_EQ(back.toString(), "2023-01-09 12:34:56");
    EXPECT_EQ(back.nanoseconds(), 0);
    EXPECT_TRUE(back < withNs);

    core::bytebuffer shortData(6);
    const datetime before = back;
    EXPECT_FALSE(back.deserialize(shortData));
    EXPECT_EQ(shortData.readPosition(), 0u);
    EXPECT_EQ(back, before);

    core::bytebuffer corrupt;
    corrupt.writeLE<std::int64_t>(INT64_MAX);
    EXPECT_FALSE(back.deserialize(corrupt));
    EXPECT_EQ(back, before);
}

TEST(DateTime, LocalValuesStoreTheirWallClockTime)
{
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const datetime utc(2023, 7, 1, 10, 0, 0);
    datetime::setDefaultLocal(true);
    datetime now;
    datetime::setDefaultLocal(false);
    EXPECT_TRUE(now.isLocal());
    EXPECT_FALSE(datetime().isLocal());

    // A local value of the same instant: calendar fields two hours ahead (summer time).
    datetime l(true);
    l.subtractSeconds(l.seconds() - utc.seconds());
    EXPECT_EQ(l.seconds(), utc.seconds());
    EXPECT_EQ(l.hour(), 12);
    EXPECT_EQ(l.toTimeT(), utc.seconds() + 7200);
    EXPECT_EQ(l.toString(), "2023-07-01 12:00:00");

    core::bytebuffer b;
    l.serialize(b);
    datetime back;
    ASSERT_TRUE(back.deserialize(b));
    EXPECT_FALSE(back.isLocal());
    EXPECT_EQ(back.toString(), "2023-07-01 12:00:00");
}

TEST(DateTime, ComparesBySecondsThenNanoseconds)
{
    const datetime a("2023-01-09T12:34:56.100");
    const datetime b("2023-01-09T12:34:56.200");
    const datetime c("2023-01-09T12:34:57.000");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a >= a);
    EXPECT_TRUE(b < c);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == datetime("2023-01-09T12:34:56.100"));

    datetime moved = a;
    moved.addSeconds(86400 * 365);
    EXPECT_EQ(moved.toString(), "2024-01-09 12:34:56");
    moved.subtractSeconds(86400 * 365 + 1);
    EXPECT_EQ(moved.toString(), "2023-01-09 12:34:55");
}

TEST(DateTime, LeapYears)
{
    for (int y : {2000, 2024, 1600})
        EXPECT_TRUE(datetime::isLeapYear(y)) << y;
    for (int y : {1900, 2023, 2100})
        EXPECT_FALSE(datetime::isLeapYear(y)) << y;
}

TEST(DateTime, SettingTheSystemClockIsWithheldOnHost)
{
    const datetime before(false);
    EXPECT_TRUE(datetime(2001, 1, 1, 0, 0, 0).setSystemTime(false));
    EXPECT_TRUE(datetime(2001, 1, 1, 0, 0, 0).setSystemTime(true));
    EXPECT_GE(datetime(false).year(), before.year()); // the clock did not move back to 2001
}
