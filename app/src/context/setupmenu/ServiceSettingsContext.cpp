#include "context/setupmenu/ServiceSettingsContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "model/BrelantisKeyboardModel.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QStringList>

namespace context {

namespace servicesettings_detail {

// A number text as a 16-bit value; anything else is 0.
std::int16_t toShort(const QString& value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok, 10);
    if (!ok || number < INT16_MIN || number > INT16_MAX)
        return 0;
    return static_cast<std::int16_t>(number);
}

} // namespace servicesettings_detail

using servicesettings_detail::toShort;
using translator::UVTranslator;

ServiceSettingsContext::ServiceSettingsContext(hmi::ContextManager* contextManager)
    : ParameterContext(QStringLiteral("Service_Settings.qml"), contextManager), m_settings("ServiceSetting")
{
    const UVTranslator& tr = UVTranslator::current();
    m_setters[tr.getServiceLifeStr()] = &ServiceSettingsContext::setServiceLifeValue;
    m_setters[tr.getDaysBeforeExpiryStr()] = &ServiceSettingsContext::setDaysBeforeExpiryValue;
    if (!setup::SystemInfo::instance()->getLastServiceDate(m_lastService))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceSettingsContext::%s(%d)read last service date time error.",
                 "ServiceSettingsContext", __LINE__);
}

void ServiceSettingsContext::onContextPush()
{
    if (!m_settings.acquire(projectResources(contextManager()))) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ServiceSettingsContext::  m_currentServiceSession is not active");
        // Without the lease the values the service checks run on are shown.
        setup::SystemInfo* info = setup::SystemInfo::instance();
        ServiceSettingRecord& shown = m_settings.record();
        shown.m_serviceLife = info->m_serviceLife;
        shown.m_daysBeforeExpiry = info->m_daysBeforeExpiry;
        shown.m_reminder = info->m_reminder;
    }
    Q_EMIT editableChanged();
    Q_EMIT serviceLifeValueChanged();
    Q_EMIT nextServiceValueChanged();
    Q_EMIT reminderValueChanged();
    Q_EMIT daysBeforeExpiryValueChanged();
}

void ServiceSettingsContext::onContextPop()
{
    m_settings.release(projectResources(contextManager()), true);
}

void ServiceSettingsContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

QString ServiceSettingsContext::dateText(const core::datetime& date) const
{
    return ContextHelper::formatDateText(QString::fromStdString(date.toString()),
                                         projectResources(contextManager()));
}

QString ServiceSettingsContext::initialOperationValue() const
{
    return dateText(setup::SystemInfo::instance()->m_initialDate);
}

QString ServiceSettingsContext::lastServiceValue() const
{
    return dateText(m_lastService);
}

QString ServiceSettingsContext::serviceLifeValue() const
{
    const UVTranslator& tr = UVTranslator::current();
    const std::int16_t days = m_settings.record().m_serviceLife;
    return QString::number(days) + QLatin1Char(' ') + (days == 1 ? tr.getDayStr() : tr.get1098DaysStr());
}

QString ServiceSettingsContext::nextServiceValue() const
{
    return dateText(ContextHelper::addDaysToDate(m_lastService, m_settings.record().m_serviceLife));
}

QString ServiceSettingsContext::reminderValue() const
{
    const UVTranslator& tr = UVTranslator::current();
    return m_settings.record().m_reminder ? tr.getBoolYesStr() : tr.getBoolNoStr();
}

QString ServiceSettingsContext::daysBeforeExpiryValue() const
{
    return QString::number(m_settings.record().m_daysBeforeExpiry);
}

void ServiceSettingsContext::setServiceLifeValue(const QString& value)
{
    if (!m_settings.editable())
        return;
    const std::int16_t days = toShort(value);
    m_settings.record().m_serviceLife = days;
    m_settings.commit();
    setup::SystemInfo::instance()->m_serviceLife = days;
    Q_EMIT serviceLifeValueChanged();
    Q_EMIT nextServiceValueChanged();
}

void ServiceSettingsContext::setDaysBeforeExpiryValue(const QString& value)
{
    if (!m_settings.editable())
        return;
    const std::int16_t days = toShort(value);
    m_settings.record().m_daysBeforeExpiry = days;
    m_settings.commit();
    setup::SystemInfo::instance()->m_daysBeforeExpiry = days;
    Q_EMIT daysBeforeExpiryValueChanged();
}

void ServiceSettingsContext::setReminderValue(const QString& value)
{
    if (!m_settings.editable())
        return;
    const bool on = value == UVTranslator::current().getBoolYesStr();
    setup::SystemInfo* info = setup::SystemInfo::instance();
    info->m_reminder = on;
    if (on) {
        // Both service checks start their intervals anew.
        info->m_hourCounter = 0;
        info->m_halfDayCounter = 0;
    }
    if (m_settings.record().m_reminder == on)
        return;
    m_settings.record().m_reminder = on;
    m_settings.commit();
    Q_EMIT reminderValueChanged();
}

void ServiceSettingsContext::showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue)
{
    if (!m_settings.editable())
        return;
    const UVTranslator& tr = UVTranslator::current();
    decfloat maximum;
    if (buttonName == tr.getServiceLifeStr())
        maximum = decfloat(10000);
    else if (buttonName == tr.getDaysBeforeExpiryStr())
        maximum = decfloat(30);
    else
        return;
    m_editedRow = buttonName;
    const QStringList parts = buttonValue.split(QLatin1Char(' '));
    const QString number = parts.size() >= 2 ? parts.first() : buttonValue;
    m_keyboardNumber = decfloat(number.toStdString());
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard =
        createNumericKeyboard(buttonName, &m_keyboardNumber, decfloat(0), maximum, 0, false, QString());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this,
            &ServiceSettingsContext::keyboardResponse);
    keyboard->showNumericKeyboard();
}

void ServiceSettingsContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const auto setter = m_setters.find(m_editedRow);
    if (setter != m_setters.end())
        (this->*(setter->second))(result.value);
}

} // namespace context
