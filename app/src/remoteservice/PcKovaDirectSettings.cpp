// The settings commands of the PC-software set: the installed test-kit sets
// (M37, M38), date and time formats (M76, M77), date and time (DAT, TIM) and
// the service information (SER).

#include "PcKovaDirectDetail.h"
#include "context/shared/ContextHelper.h"
#include "core/datetime.h"
#include "core/log.h"
#include "remoteservice/PcKovaDirect.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/RunMode.h"
#include "util/TextConversions.h"
#include "util/WatertestMethodFiles.h"

namespace remoteservice {

namespace pckovadirect_detail {

using GeneralSettings = SettingsLease<resource::GeneralSettingsRecord_EditSession>;

// Splits "a b c": the field before the first blank and the text after it;
// without a blank both are the whole text.
void splitField(const std::string& text, std::string& field, std::string& rest)
{
    const auto blank = text.find(' ');
    field = text.substr(0, blank);
    rest = blank == std::string::npos ? text : text.substr(blank + 1);
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// "day month year": a valid date of 2021 to 2036.
bool parseDate(const std::string& content, int& day, int& month, int& year)
{
    std::string dayField, rest, monthField, yearRest, yearField, ignored;
    splitField(content, dayField, rest);
    splitField(rest, monthField, yearRest);
    splitField(yearRest, yearField, ignored);
    std::int32_t d = 0, m = 0, y = 0;
    if (!leadingNumber(dayField, d) || !leadingNumber(monthField, m) || !leadingNumber(yearField, y))
        return false;
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 2021 || y > 2036 || d > daysInMonth(y, m))
        return false;
    day = d;
    month = m;
    year = y;
    return true;
}

// A time field in 0..limit; 0 only when written exactly "0".
bool timeField(const std::string& field, int limit, int& value)
{
    std::int32_t number = 0;
    if (!leadingNumber(field, number) || number < 0 || number > limit || (number == 0 && field != "0"))
        return false;
    value = number;
    return true;
}

// "hour minute second".
bool parseTime(const std::string& content, int& hour, int& minute, int& second)
{
    const auto first = content.find(' ');
    if (first == std::string::npos)
        return false;
    const std::string rest = content.substr(first + 1);
    const auto next = rest.find(' ');
    if (next == std::string::npos)
        return false;
    const std::string seconds = rest.substr(next + 1);
    if (seconds.empty())
        return false;
    return timeField(content.substr(0, first), 23, hour) && timeField(rest.substr(0, next), 59, minute) &&
           timeField(seconds.substr(0, seconds.find(' ')), 59, second);
}

// The date and time styles of core::datetime::format for the user's formats
// (EDateFormat and ETimeFormat in order); day/month/year with seconds when
// the settings cannot be read or hold another value.
void displayStyles(GeneralSettings& settings, int& dateStyle, int& timeStyle)
{
    static constexpr int kDateStyles[] = {core::datetime::DateFormat_DD_MM_YYYY,
                                          core::datetime::DateFormat_MM_DD_YYYY,
                                          core::datetime::DateFormat_YYYY_MM_DD};
    static constexpr int kTimeStyles[] = {core::datetime::TimeFormat_24h_no_sec,
                                          core::datetime::TimeFormat_AmPm_no_sec};
    dateStyle = core::datetime::DateFormat_DD_MM_YYYY;
    timeStyle = core::datetime::TimeFormat_24h;
    if (!settings.isActive())
        return;
    const auto date = static_cast<std::size_t>(settings.record().m_dateFormat);
    const auto time = static_cast<std::size_t>(settings.record().m_timeFormat);
    if (date < std::size(kDateStyles))
        dateStyle = kDateStyles[date];
    if (time < std::size(kTimeStyles))
        timeStyle = kTimeStyles[time];
}

} // namespace pckovadirect_detail

using namespace pckovadirect_detail;

bool PcKovaDirect::watertestSet(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    if (!command.m_content.empty() || !info().m_isKovaDirectConnected)
        return false;
    if (info().m_isCriticalError) {
        reply = buildRemoteErrorAnswer(id, eErrorCritical);
        return true;
    }
    const std::string tag =
        toStdString(id == util::eKDCommand_M37_WatertestSet ? getWatertestMethodFiles()
                                                            : getWatertestDifferentiationMethodFiles());
    reply = tag.empty() ? buildRemoteErrorAnswer(id, eErrorCritical) : buildAnswer(id, {tag});
    return true;
}

bool PcKovaDirect::settingsGate(std::int32_t id, bool write, std::string& reply, bool& answered) const
{
    answered = g_ApplicationMode == kModeKovaDirect;
    if (!answered)
        return false;
    if (write && info().m_isCriticalError) {
        reply = buildRemoteErrorAnswer(id, eErrorCritical);
        return false;
    }
    if (g_JobActivity != kIdle) {
        reply = buildRemoteErrorAnswer(id, eErrorBusy);
        return false;
    }
    return true;
}

bool PcKovaDirect::formats(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    const bool dateFormat =
        id == util::eKDCommand_M76_DateFormat || id == util::eKDCommand_M76_DateFormat_Write;
    const bool write =
        id == util::eKDCommand_M76_DateFormat_Write || id == util::eKDCommand_M77_TimeFormat_Write;
    bool answered = false;
    if (!settingsGate(id, write, reply, answered))
        return answered;
    if (!write) {
        GeneralSettings settings(resourceService(), "GeneralSettings");
        if (!settings.isActive()) {
            // The time format reads 0 while a screen holds the settings.
            reply = dateFormat ? buildErrorAnswer(id, eErrorCritical) : buildAnswer(id, {"0"});
            return true;
        }
        const unsigned value = dateFormat ? static_cast<unsigned>(settings.record().m_dateFormat)
                                          : static_cast<unsigned>(settings.record().m_timeFormat);
        reply = buildAnswer(id, {std::to_string(value)});
        return true;
    }
    const std::string& value = command.m_content;
    if (value != "0" && value != "1" && !(dateFormat && value == "2")) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
        return true;
    }
    {
        GeneralSettings settings(resourceService(), "GeneralSettings");
        if (!settings.isActive()) {
            reply = buildRemoteErrorAnswer(id, eErrorCritical);
            return true;
        }
        if (dateFormat)
            settings.record().m_dateFormat = static_cast<EDateFormat>(value[0] - '0');
        else
            settings.record().m_timeFormat = static_cast<ETimeFormat>(value[0] - '0');
        settings.commit();
    }
    postEvent(dateFormat ? ePcEventDateFormat : ePcEventTimeFormat);
    reply = buildAnswer(id, {});
    return true;
}

bool PcKovaDirect::dateTime(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    const bool date = id == util::eKDCommand_DAT_Date || id == util::eKDCommand_DAT_Date_Write;
    const bool write = id == util::eKDCommand_DAT_Date_Write || id == util::eKDCommand_TIM_Time_Write;
    bool answered = false;
    if (!settingsGate(id, write, reply, answered))
        return answered;
    const core::datetime now;
    if (!write) {
        if (date)
            reply = buildAnswer(
                id, {std::to_string(now.day()), std::to_string(now.month()), std::to_string(now.year())});
        else
            reply = buildAnswer(
                id, {std::to_string(now.hour()), std::to_string(now.minute()), std::to_string(now.second())});
        return true;
    }
    int first = 0, second = 0, third = 0;
    const bool valid = date ? parseDate(command.m_content, first, second, third)
                            : parseTime(command.m_content, first, second, third);
    if (!valid) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
        return true;
    }
    GeneralSettings settings(resourceService(), "GeneralSettings");
    if (!settings.isActive()) {
        reply = buildRemoteErrorAnswer(id, eErrorCritical);
        return true;
    }
    const core::datetime value =
        date ? core::datetime(third, second, first, now.hour(), now.minute(), 0)
             : core::datetime(now.year(), now.month(), now.day(), first, second, third);
    if (!ContextHelper::setHardwareClock(value)) {
        reply = buildRemoteErrorAnswer(id, eErrorWrongData);
        return true;
    }
    settings.record().m_datetime = value;
    settings.commit();
    postEvent(ePcEventDateTime);
    reply = buildAnswer(id, {});
    return true;
}

bool PcKovaDirect::serviceInformation(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    if (g_ApplicationMode != kModeKovaDirect || !command.m_content.empty())
        return false;
    const auto resources = resourceService();
    std::int16_t life = 0;
    core::datetime last;
    {
        SettingsLease<resource::ServiceSettingRecord_EditSession> service(resources, "ServiceSetting");
        if (!service.isActive()) {
            reply = buildErrorAnswer(id, eErrorCritical);
            return true;
        }
        life = service.record().m_serviceLife;
    }
    if (!info().getLastServiceDate(last))
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "ServiceSettingsContext::%s(%d)read last service date time error.", "DataReceived",
                 __LINE__);
    const core::datetime next = ContextHelper::addDaysToDate(last, life);
    const core::datetime initial = info().m_initialDate;
    int dateStyle = 0, timeStyle = 0;
    {
        GeneralSettings settings(resources, "GeneralSettings");
        displayStyles(settings, dateStyle, timeStyle);
    }
    reply = buildAnswer(id, {last.format(dateStyle, timeStyle), next.format(dateStyle, timeStyle),
                             std::to_string(life), initial.format(dateStyle, timeStyle)});
    return true;
}

} // namespace remoteservice
