#pragma once
// The general settings screen: the settings of "GeneralSettings" (date and
// time formats, audio signal, rapid measure, routine mode, the PC software
// warning and, on VIS instruments, lamp sleep and lamp reset) and the system
// information (lamp usage, serial numbers and firmware versions, test-kit
// method version, OS version). Every read and write leases the record for
// itself; a refused lease gives an empty text and changes nothing.
//
// The same screen shows a second page, "Settup_Settings_Date_Time.qml", on
// which day, month, year, hour and minute are entered with numeric
// keyboards; leaving it checks the date, sets the system and hardware clock
// (ContextHelper::setHardwareClock) and stores the new time. While the
// settings page is shown and the screen is on the stack the shown clock is
// refreshed every 2000 ms.
//
// The measuring cell is read and reset on a pool thread, never in the GUI
// thread; the lamp counters show what the last read gave. GUI thread only,
// but for the static read-outs, which run on the caller's thread.

#include "context/parameters/ParameterContext.h"
#include "context/shared/DateTimeEntry.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "importexport/StickOutcome.h"
#include "model/KeyboardInteractionModel.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>

class GeneralSettingsRecord;

namespace model {
class BrelantisKeyboardModel;
}
namespace hmi::component {
class ProjectHmiPluginProxyProvider;
}

namespace context {

class SetupSettingsContext : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString dateFormatValue READ dateFormatValue WRITE setDateFormatValue NOTIFY dateFormatValueChanged)
    Q_PROPERTY(QString timeFormatValue READ timeFormatValue WRITE setTimeFormatValue NOTIFY timeFormatValueChanged)
    Q_PROPERTY(QString dateTimeValue READ dateTimeValue NOTIFY dateTimeValueChanged)
    Q_PROPERTY(QString audioSignalValue READ audioSignalValue WRITE setAudioSignalValue NOTIFY audioSignalValueChanged)
    Q_PROPERTY(QString routineModeValue READ routineModeValue WRITE setRoutineModeValue NOTIFY routineModeValueChanged)
    Q_PROPERTY(QString promptForBlankValue READ promptForBlankValue WRITE setPromptForBlankValue NOTIFY
                   promptForBlankValueChanged)
    Q_PROPERTY(QString kovaDirectWarningValue READ kovaDirectWarningValue WRITE setKovaDirectWarningValue NOTIFY
                   kovaDirectWarningValueChanged)
    Q_PROPERTY(QString lampSleepValue READ lampSleepValue WRITE setLampSleepValue NOTIFY lampSleepValueChanged)
    Q_PROPERTY(QString lampHoursValue READ lampHoursValue WRITE setLampHoursValue NOTIFY lampHoursValueChanged)
    Q_PROPERTY(QString lampFlashesValue READ lampFlashesValue WRITE setLampFlashesValue NOTIFY lampFlashesValueChanged)
    Q_PROPERTY(QString snrInstrumentValue READ snrInstrumentValue CONSTANT)
    Q_PROPERTY(QString fwInstrumentValue READ fwInstrumentValue CONSTANT)
    Q_PROPERTY(QString tervalinVersionValue READ tervalinVersionValue CONSTANT)
    Q_PROPERTY(QString snrOpticalUnitValue READ snrOpticalUnitValue CONSTANT)
    Q_PROPERTY(QString fwOpticalUnitValue READ fwOpticalUnitValue CONSTANT)
    Q_PROPERTY(QString osVersionValue READ osVersionValue CONSTANT)
    Q_PROPERTY(QString dayValue READ dayValue WRITE setDayValue NOTIFY dayValueChanged)
    Q_PROPERTY(QString monthValue READ monthValue WRITE setMonthValue NOTIFY monthValueChanged)
    Q_PROPERTY(QString yearValue READ yearValue WRITE setYearValue NOTIFY yearValueChanged)
    Q_PROPERTY(QString hourValue READ hourValue WRITE setHourValue NOTIFY hourValueChanged)
    Q_PROPERTY(QString minuteValue READ minuteValue WRITE setMinuteValue NOTIFY minuteValueChanged)
    Q_PROPERTY(bool innerBarcodeReaderState READ innerBarcodeReaderState WRITE setInnerBarcodeReaderState NOTIFY
                   innerBarcodeReaderStateChanged)
public:
    static constexpr const char* kPage = "Setup_Settings.qml";
    static constexpr const char* kDateTimePage = "Settup_Settings_Date_Time.qml";
    static constexpr int kClockIntervalMs = 2000;
    // The latest year the clock and the date rows take.
    static constexpr std::uint32_t kLastYear = DateTimeEntry::kLastYear;

    // Stamps the record with the current time (committed) and takes the
    // date and time rows from it.
    explicit SetupSettingsContext(hmi::ContextManager* contextManager);
    ~SetupSettingsContext() override;

    void onContextPush() override;
    void onContextPop() override;
    static QString contextName() { return QStringLiteral("SetupSettingsContext"); }

    // The page shown now: kPage or kDateTimePage.
    const QString& pageName() const { return m_pageName; }
    bool clockRunning() const { return m_clockTimer != -1; }

    // The shown clock of a time in the stored formats (EDateFormat,
    // ETimeFormat): "dd/mm/yyyy hh:mm", "mm/dd/yyyy hh:mm am" and the like.
    static QString formatClock(const core::datetime& value, int dateFormat, int timeFormat);
    // The lamp counter texts: at most "100000" hours, "2147483647" flashes.
    static QString lampHoursText(std::uint64_t hours);
    static QString lampFlashesText(std::uint64_t flashes);

    // Read-outs of the instrument status on the caller's leased cell (any
    // thread); a session not granted or a failed call leaves the out value.
    using CellSession = resource::MeasureCellProxy_ExecuteSession;
    static void getFilterPos(const CellSession& cell, int& position);
    static void getCurrentWavelength(const CellSession& cell, QString& text);
    static void getCurrentEnergy(const CellSession& cell, int& sample, int& reference);
    static bool getCurrentGain(const CellSession& cell, std::uint8_t& gain);
    static void getSampleHolderPosition(const CellSession& cell, QString& text);
    static void getLidStatusText(const CellSession& cell, QString& text);
    static QString getInnerBarcodeReaderText();

public Q_SLOTS:
    QString dateFormatValue();
    void setDateFormatValue(const QString& value);
    QString timeFormatValue();
    void setTimeFormatValue(const QString& value);
    QString dateTimeValue();
    QString audioSignalValue();
    void setAudioSignalValue(const QString& value);
    QString routineModeValue();
    void setRoutineModeValue(const QString& value);
    QString promptForBlankValue();
    void setPromptForBlankValue(const QString& value);
    QString kovaDirectWarningValue();
    void setKovaDirectWarningValue(const QString& value);
    QString lampSleepValue();
    void setLampSleepValue(const QString& value);
    // The counter the last read of the cell gave; "--" before it, as every
    // value of the system information that has not been read.
    QString lampHoursValue() const;
    QString lampFlashesValue() const;
    // Ask the page to show the counters again, read anew from the cell.
    void setLampHoursValue(const QString& ignored);
    void setLampFlashesValue(const QString& ignored);
    QString snrInstrumentValue() const;
    QString fwInstrumentValue() const;
    QString tervalinVersionValue() const;
    QString snrOpticalUnitValue() const;
    QString fwOpticalUnitValue() const;
    QString osVersionValue() const { return QStringLiteral("2.0"); }
    QString dayValue() const { return m_entry.text(DateTimeEntry::kDay); }
    QString monthValue() const { return m_entry.text(DateTimeEntry::kMonth); }
    QString yearValue() const { return m_entry.text(DateTimeEntry::kYear); }
    QString hourValue() const { return m_entry.text(DateTimeEntry::kHour); }
    QString minuteValue() const { return m_entry.text(DateTimeEntry::kMinute); }
    void setDayValue(const QString& value);
    void setMonthValue(const QString& value);
    void setYearValue(const QString& value);
    void setHourValue(const QString& value);
    void setMinuteValue(const QString& value);
    bool innerBarcodeReaderState() const { return m_innerBarcodeReaderState; }
    void setInnerBarcodeReaderState(bool state);
    int getInstrumentType() const;

    void goBackButtonEvent();
    void showStringKeyboardInteraction(const QString& rowName, const QString& rowValue);
    void keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result);
    void showDateTimeSettingsPage();

    // Raises the export flag; false, with the error popup, without a stick.
    bool checkUSBAvailable();
    // The popup of the kind; any answer lowers the export flag.
    void showPopupExportStatus(const QString& title, const QString& message, int kind);
    // Writes the status table to the stick on a pool thread; the waiting
    // popup closes and the outcome's popup shows when it is done.
    void exportSystemInfoToUsb();
    void showPopUpLampReset();
    // The reset told; notDone: what it could not do besides, if anything.
    void showPopUpLampSetZero(const QString& notDone = QString());
    // The reset not done: the cell's counters do not show it; notDone: the
    // methods an earlier change it settled first left with their blanks.
    void showPopUpLampResetFailed(const QString& notDone = QString());

Q_SIGNALS:
    void dateFormatValueChanged();
    void timeFormatValueChanged();
    void dateTimeValueChanged();
    void audioSignalValueChanged();
    void routineModeValueChanged();
    void promptForBlankValueChanged();
    void kovaDirectWarningValueChanged();
    void lampSleepValueChanged();
    void lampHoursValueChanged();
    void lampFlashesValueChanged();
    void dayValueChanged();
    void monthValueChanged();
    void yearValueChanged();
    void hourValueChanged();
    void minuteValueChanged();
    void innerBarcodeReaderStateChanged();
    // A lamp reset has ended (reset tells whether the cell reset the counter).
    void lampResetDone(bool reset);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    using Setter = void (SetupSettingsContext::*)(const QString&);
    using Signal = void (SetupSettingsContext::*)();

    // The error beep and the popup that names the missing stick, or the link
    // met on it, with what the export wrote.
    void showStickMissing(const importexport::StickOutcome& outcome);

    // Runs body on the record while "GeneralSettings" is leased; false when
    // the lease was refused. With commit the record is stored afterwards
    // when body answers true.
    template <typename Body> bool withSettings(Body body);
    // Stores the field's new value when it differs, then emits the signals;
    // true when it was stored.
    template <typename Field> bool store(Field GeneralSettingsRecord::*field, Field value,
                                         std::initializer_list<Signal> changed);
    void setDatePart(DateTimeEntry::Field field, const QString& value, Signal changed);
    void startClock(const char* function);
    void stopClock(const char* function);
    void readLampUsage();
    void lampReset(int answer);

    hmi::component::ProjectHmiPluginProxyProvider* m_provider = nullptr;
    QString m_pageName;
    QString m_keyboardRowName;
    std::map<QString, Setter> m_keyboardSetters;
    int m_clockTimer = -1;
    DateTimeEntry m_entry;
    bool m_innerBarcodeReaderState = false;
    decfloat m_keyboardNumber;
    QString m_lampHours;
    QString m_lampFlashes;
    bool m_lampResetRunning = false;
};

} // namespace context
