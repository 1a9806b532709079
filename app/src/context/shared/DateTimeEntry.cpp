#include "context/shared/DateTimeEntry.h"

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

#include <algorithm>

namespace context {

const DateTimeEntry::Row* DateTimeEntry::rowOf(const QString& rowName)
{
    using translator::UVTranslator;
    struct Named
    {
        QString (UVTranslator::*name)() const;
        Row row;
    };
    static const Named kRows[] = {{&UVTranslator::getDayStr, {kDay, 1, 31}},
                                  {&UVTranslator::getMonthStr, {kMonth, 1, 12}},
                                  {&UVTranslator::getYearStr, {kYear, 2021, static_cast<int>(kLastYear)}},
                                  {&UVTranslator::getHourStr, {kHour, 0, 23}},
                                  {&UVTranslator::getMinuteStr, {kMinute, 0, 59}}};
    for (const Named& named : kRows)
        if ((UVTranslator::current().*named.name)() == rowName)
            return &named.row;
    return nullptr;
}

void DateTimeEntry::take(const core::datetime& value)
{
    m_values[kYear] = static_cast<std::uint32_t>(std::min<int>(value.year(), static_cast<int>(kLastYear)));
    m_values[kMonth] = static_cast<std::uint32_t>(value.month());
    m_values[kDay] = static_cast<std::uint32_t>(value.day());
    m_values[kHour] = static_cast<std::uint32_t>(value.hour());
    m_values[kMinute] = static_cast<std::uint32_t>(value.minute());
}

bool DateTimeEntry::set(Field field, const QString& text)
{
    bool ok = false;
    const uint number = text.trimmed().toUInt(&ok);
    const std::uint32_t value = ok ? number : 0;
    if (value == m_values[field])
        return false;
    m_values[field] = value;
    return true;
}

bool DateTimeEntry::dayFits() const
{
    return MethodHelper::getDaysOfMonth(static_cast<int>(m_values[kYear]), static_cast<int>(m_values[kMonth])) >=
           static_cast<int>(m_values[kDay]);
}

core::datetime DateTimeEntry::entered() const
{
    return core::datetime(static_cast<int>(m_values[kYear]), static_cast<int>(m_values[kMonth]),
                          static_cast<int>(m_values[kDay]), static_cast<int>(m_values[kHour]),
                          static_cast<int>(m_values[kMinute]), 0);
}

bool DateTimeEntry::setClock(const core::datetime& value)
{
    const bool set = ContextHelper::setHardwareClock(value);
    CORE_LOG(SETUP, core::log::kLevelAny, "setSystemRTCTime setDayValue res: %d", set ? 1 : 0);
    return set;
}

} // namespace context
