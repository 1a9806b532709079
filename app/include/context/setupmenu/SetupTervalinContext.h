#pragma once
// The test-kit settings screen ("Setup_Tervalin.qml"): the three switches of
// "SpectroSetting" (rapid measure, sample ID, export to the PC software),
// leased while the screen is on the stack and written back when it leaves.
// Without the lease the page shows the stored switches and takes no taps.
// GUI thread.

#include "context/shared/ContextBase.h"
#include "context/shared/SettingsLease.h"
#include "resource/settings/SpectroSettingRecord.h"

#include <QString>

namespace context {

class SetupTervalinContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(bool isExpertMode READ isExpertMode WRITE setIsExpertMode NOTIFY isExpertModeChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY editableChanged)
    Q_PROPERTY(QString rapidMeasureValue READ rapidMeasureValue WRITE setRapidMeasureValue NOTIFY
                   rapidMeasureValueChanged)
    Q_PROPERTY(QString sampleIDValue READ sampleIDValue WRITE setSampleIDValue NOTIFY sampleIDValueChanged)
    Q_PROPERTY(QString exportKovaDirectValue READ exportKovaDirectValue WRITE setExportKovaDirectValue NOTIFY
                   exportKovaDirectValueChanged)
public:
    explicit SetupTervalinContext(hmi::ContextManager* contextManager);

    void onContextPush() override;
    void onContextPop() override;
    static const char* name() { return "SetupTervalinContext"; }
    const SpectroSettingRecord& record() const { return m_settings.record(); }

Q_SIGNALS:
    void goBack();
    // Declared for the menu's screens; this screen only goes back.
    void goHome();
    void isExpertModeChanged();
    void rapidMeasureValueChanged();
    void sampleIDValueChanged();
    void exportKovaDirectValueChanged();
    void editableChanged();

public Q_SLOTS:
    void goBackButtonEvent();
    bool isExpertMode() const;
    void setIsExpertMode(bool isExpertMode);
    bool editable() const { return m_settings.editable(); }
    QString rapidMeasureValue() const;
    void setRapidMeasureValue(const QString& value);
    QString sampleIDValue() const;
    void setSampleIDValue(const QString& value);
    QString exportKovaDirectValue() const;
    void setExportKovaDirectValue(const QString& value);

private:
    // Stores the switch when the lease is held and the value changes; true
    // when it changed.
    bool setSwitch(bool SpectroSettingRecord::*field, const QString& value);

    SettingsLease<SpectroSettingRecord> m_settings;
};

} // namespace context
