#pragma once
// The service settings screen ("Service_Settings.qml"): the instrument's
// initial operation, last and next service dates and the service interval,
// reminder and reminder lead of "ServiceSetting". Every change is committed
// at once and mirrored into the system information, whose service checks
// follow it without a restart. Without the lease the page shows the stored
// values and takes no taps. GUI thread.

#include "context/parameters/ParameterContext.h"
#include "context/shared/SettingsLease.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "model/KeyboardInteractionModel.h"
#include "resource/settings/ServiceSettingRecord.h"

#include <QString>

#include <map>

namespace context {

class ServiceSettingsContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(QString initialOperationValue READ initialOperationValue CONSTANT)
    Q_PROPERTY(QString lastServiceValue READ lastServiceValue CONSTANT)
    Q_PROPERTY(QString serviceLifeValue READ serviceLifeValue WRITE setServiceLifeValue NOTIFY
                   serviceLifeValueChanged)
    Q_PROPERTY(QString nextServiceValue READ nextServiceValue NOTIFY nextServiceValueChanged)
    Q_PROPERTY(QString reminderValue READ reminderValue WRITE setReminderValue NOTIFY reminderValueChanged)
    Q_PROPERTY(QString daysBeforeExpiryValue READ daysBeforeExpiryValue WRITE setDaysBeforeExpiryValue NOTIFY
                   daysBeforeExpiryValueChanged)
public:
    explicit ServiceSettingsContext(hmi::ContextManager* contextManager);

    void onContextPush() override;
    void onContextPop() override;
    const ServiceSettingRecord& record() const { return m_settings.record(); }

    Q_INVOKABLE void goBackButtonEvent();
    Q_INVOKABLE void showStringKeyboardInteraction(const QString& buttonName, const QString& buttonValue);
    Q_INVOKABLE void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);

Q_SIGNALS:
    void editableChanged();
    void serviceLifeValueChanged();
    void nextServiceValueChanged();
    void reminderValueChanged();
    void daysBeforeExpiryValueChanged();

public Q_SLOTS:
    bool editable() const { return m_settings.editable(); }
    QString initialOperationValue() const;
    QString lastServiceValue() const;
    QString serviceLifeValue() const;
    void setServiceLifeValue(const QString& value);
    QString nextServiceValue() const;
    QString reminderValue() const;
    void setReminderValue(const QString& value);
    QString daysBeforeExpiryValue() const;
    void setDaysBeforeExpiryValue(const QString& value);

private:
    using Setter = void (ServiceSettingsContext::*)(const QString&);
    QString dateText(const core::datetime& date) const;

    SettingsLease<ServiceSettingRecord> m_settings;
    QString m_editedRow;
    std::map<QString, Setter> m_setters;
    core::datetime m_lastService;
    decfloat m_keyboardNumber;
};

} // namespace context
