// Stored date and time texts in the user's date order and clock.

#include "context/shared/ContextHelper.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"

#include <QStringList>

namespace contexthelper_detail {

// The date form of core::datetime for a stored EDateFormat: EUR day first,
// US month first, year first; others day first.
int dateForm(int dateFormat)
{
    switch (dateFormat) {
    case eDateFormatid_DateFormat_US:
        return core::datetime::DateFormat_MM_DD_YYYY;
    case eDateFormatid_DateFormat_YearFirst:
        return core::datetime::DateFormat_YYYY_MM_DD;
    default:
        return core::datetime::DateFormat_DD_MM_YYYY;
    }
}

// A stored "yyyy-MM-dd hh:mm:ss" text; false when it is no date-time.
bool parseStored(const QString& text, core::datetime& value)
{
    const std::string bytes = text.toStdString();
    if (bytes.size() < 19)
        return false;
    for (std::size_t i = 0; i < 19; ++i) {
        const bool digit = bytes[i] >= '0' && bytes[i] <= '9';
        if ((i == 4 || i == 7 || i == 10 || i == 13 || i == 16) ? digit : !digit)
            return false;
    }
    value = core::datetime(bytes);
    // A field out of its range was carried into the next one.
    return value.toString() == bytes.substr(0, 10) + " " + bytes.substr(11, 8);
}

QString formatStored(const QString& text, const GeneralSettingsRecord& settings, bool seconds)
{
    core::datetime value(false);
    if (!parseStored(text, value))
        return QString();
    int timeForm = core::datetime::TimeFormat_24h;
    if (settings.m_timeFormat == eTimeFormatid_TimeFormat_AmPm)
        timeForm = seconds ? core::datetime::TimeFormat_AmPm : core::datetime::TimeFormat_AmPm_no_sec;
    else if (settings.m_timeFormat == eTimeFormatid_TimeFormat_24h && !seconds)
        timeForm = core::datetime::TimeFormat_24h_no_sec;
    return QString::fromStdString(value.format(dateForm(settings.m_dateFormat), timeForm));
}

QString formatStored(const QString& text, const ContextHelper::ResourceServiceProxyPtr& proxy, bool seconds)
{
    core::datetime value(false);
    if (!parseStored(text, value))
        return QString();
    GeneralSettingsRecord settings;
    if (!ContextHelper::readGeneralSettings(proxy, settings))
        return QString();
    return formatStored(text, settings, seconds);
}

} // namespace contexthelper_detail

bool ContextHelper::readGeneralSettings(const ResourceServiceProxyPtr& proxy, GeneralSettingsRecord& record)
{
    if (!proxy)
        return false;
    resource::GeneralSettingsRecord_ReadSession session("GeneralSettings");
    proxy->requestSession(session);
    const bool active = session.isActive();
    if (active)
        record = session.getRecord();
    proxy->releaseSession(session);
    return active;
}

QString ContextHelper::formatDateTimeText(const QString& text, const ResourceServiceProxyPtr& proxy)
{
    return contexthelper_detail::formatStored(text, proxy, true);
}

QString ContextHelper::formatDateTimeText(const QString& text, const GeneralSettingsRecord& settings)
{
    return contexthelper_detail::formatStored(text, settings, true);
}

QString ContextHelper::formatDateTimeTextShort(const QString& text, const ResourceServiceProxyPtr& proxy)
{
    return contexthelper_detail::formatStored(text, proxy, false);
}

QString ContextHelper::formatDateTimeTextShort(const QString& text, const GeneralSettingsRecord& settings)
{
    return contexthelper_detail::formatStored(text, settings, false);
}

QString ContextHelper::formatDateText(const QString& text, const ResourceServiceProxyPtr& proxy)
{
    const core::datetime value(text.toStdString());
    GeneralSettingsRecord settings;
    int form = core::datetime::DateFormat_DD_MM_YYYY;
    if (readGeneralSettings(proxy, settings))
        form = contexthelper_detail::dateForm(settings.m_dateFormat);
    return QString::fromLatin1(value.formatDate(form).c_str());
}

QString ContextHelper::reorderDateText(const QString& text, const ResourceServiceProxyPtr& proxy)
{
    GeneralSettingsRecord settings;
    if (!readGeneralSettings(proxy, settings))
        return QString();
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return QString();
    const QString& year = parts[0];
    const QString& month = parts[1];
    const QString& day = parts[2];
    switch (settings.m_dateFormat) {
    case eDateFormatid_DateFormat_EUR:
        return QStringList{day, month, year}.join(QLatin1Char('/'));
    case eDateFormatid_DateFormat_US:
        return QStringList{month, day, year}.join(QLatin1Char('/'));
    case eDateFormatid_DateFormat_YearFirst:
        return QStringList{year, month, day}.join(QLatin1Char('/'));
    default:
        return QString();
    }
}
