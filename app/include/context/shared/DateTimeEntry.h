#pragma once
// Day, month, year, hour and minute as the user enters them on a date and
// time page (the settings screen's and the tutorial's), each with a numeric
// keyboard; the check of the entered date and the setting of the clock.

#include "core/datetime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace context {

class DateTimeEntry
{
public:
    enum Field { kDay, kMonth, kYear, kHour, kMinute };
    // The latest year the clock and the date rows take.
    static constexpr std::uint32_t kLastYear = 2036;

    struct Row
    {
        Field field;
        int minimum;
        int maximum;
    };
    // The row whose translated name (Day, Month, Year, Hour, Minute) the
    // text is, with its keyboard range; null for any other text.
    static const Row* rowOf(const QString& rowName);

    // Takes the fields of the time; a year after kLastYear is kLastYear.
    void take(const core::datetime& value);
    std::uint32_t get(Field field) const { return m_values[field]; }
    QString text(Field field) const { return QString::number(m_values[field]); }
    // The text read as an unsigned decimal number (0 when it is not one);
    // true when the field changed. No range check.
    bool set(Field field, const QString& text);
    // Whether the entered month of the entered year has the entered day.
    bool dayFits() const;
    // The entered date and time, second 0.
    core::datetime entered() const;
    bool operator==(const DateTimeEntry& other) const { return m_values == other.m_values; }
    bool operator!=(const DateTimeEntry& other) const { return !(*this == other); }

    // Sets the system and hardware clock (ContextHelper::setHardwareClock)
    // and logs the outcome on the "SETUP" channel.
    static bool setClock(const core::datetime& value);

private:
    std::array<std::uint32_t, 5> m_values{1, 1, 2021, 0, 0};
};

} // namespace context
