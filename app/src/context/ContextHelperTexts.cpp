#include "context/ContextHelper.h"

#include "methods/MethodHelper.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"

#include <QDateTime>

QString ContextHelper::readGeneralSettings(const QString& text, const ResourceServiceProxyPtr& proxy)
{
    if (text.size() < 19 || !proxy)
        return QString();
    const QDateTime value = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    resource::GeneralSettingsRecord_ReadSession session("GeneralSettings");
    proxy->requestSession(session);
    if (!session.isActive() || !value.isValid()) {
        proxy->releaseSession(session);
        return QString();
    }
    const GeneralSettingsRecord& settings = session.getRecord();
    QString date = QStringLiteral("dd/MM/yyyy");
    if (settings.m_dateFormat == eDateFormatid_DateFormat_US)
        date = QStringLiteral("MM/dd/yyyy");
    else if (settings.m_dateFormat == eDateFormatid_DateFormat_YearFirst)
        date = QStringLiteral("yyyy/MM/dd");
    const QString time = settings.m_timeFormat == eTimeFormatid_TimeFormat_AmPm
                             ? QStringLiteral("hh:mm:ss ap")
                             : QStringLiteral("HH:mm:ss");
    proxy->releaseSession(session);
    return value.toString(date + QLatin1Char(' ') + time);
}

QString ContextHelper::getTestNameTranslation(const std::string& key)
{
    return MethodHelper::getAnalyteTitle(key);
}
