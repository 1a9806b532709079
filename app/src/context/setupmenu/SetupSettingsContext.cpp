#include "context/setupmenu/SetupSettingsContext.h"

#include "context/setupmenu/InstrumentStatus.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "hesk3/Hesk3Help.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "model/BrelantisKeyboardModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/LampChange.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/WatertestMethodFiles.h"

#include <QStringList>
#include <QTimerEvent>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace context {

namespace setupsettings_detail {

using translator::UVTranslator;
using Text = QString (*)();

// The texts of an enumeration's values, by value.
constexpr Text kDateFormats[] = {[] { return UVTranslator::current().getEDateFormat_DD_MM_YYYY_Str(); },
                                 [] { return UVTranslator::current().getEDateFormat_MM_DD_YYYY_Str(); },
                                 [] { return UVTranslator::current().getEDateFormat_YYYY_MM_DD_Str(); }};
constexpr Text kTimeFormats[] = {[] { return UVTranslator::current().getETimeFormat_24hStr(); },
                                 [] { return UVTranslator::current().getETimeFormat_am_pm_Str(); }};
constexpr Text kLampSleeps[] = {[] { return UVTranslator::current().getELampSleep_1_hour_Str(); },
                                [] { return UVTranslator::current().getELampSleep_2_hours_Str(); },
                                [] { return UVTranslator::current().getELampSleep_3_hours_Str(); },
                                [] { return UVTranslator::current().getELampSleep_5_hours_Str(); },
                                [] { return UVTranslator::current().getELampSleep_never_Str(); }};

template <std::size_t N> QString textOf(const Text (&texts)[N], int value)
{
    return value >= 0 && value < static_cast<int>(N) ? texts[value]() : QString();
}
// Any other text is the first value.
template <std::size_t N> int valueOf(const Text (&texts)[N], const QString& text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i]() == text)
            return static_cast<int>(i);
    return 0;
}
QString yesNo(bool value)
{
    return value ? UVTranslator::current().getBoolYesStr() : UVTranslator::current().getBoolNoStr();
}
bool isYes(const QString& text)
{
    return text == UVTranslator::current().getBoolYesStr();
}

constexpr std::uint64_t kMaxHours = 100000;
constexpr std::uint64_t kMaxFlashes = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t kPopupWarningYesNo = 19;
constexpr std::uint32_t kPopupContinue = 9;
constexpr std::uint32_t kPopupInfoOk = 5;
constexpr std::uint32_t kPopupErrorOk = 17;
constexpr const char* kSettingsCell = "RES_MEASURECELL";
using SettingsCellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;

std::uint32_t instrumentType()
{
    return g_InstrumentType.type();
}

// A system-information value as shown: "--" for one not read (empty or
// blanks only), as in the exported status table.
QString shownValue(const QString& value)
{
    return value.trimmed().isEmpty() ? QString::fromLatin1(InstrumentStatus::kUnread) : value;
}

} // namespace setupsettings_detail

using namespace setupsettings_detail;

SetupSettingsContext::SetupSettingsContext(hmi::ContextManager* contextManager)
    : ParameterContext(QString::fromLatin1(kPage), contextManager),
      m_provider(contextManager != nullptr ? contextManager->getProxyProvider() : nullptr),
      m_pageName(QString::fromLatin1(kPage))
{
    withSettings([this](GeneralSettingsRecord& record) {
        record.m_datetime = core::datetime();
        m_entry.take(record.m_datetime);
        return true;
    });
    const UVTranslator& tr = UVTranslator::current();
    m_keyboardSetters = {{tr.getDayStr(), &SetupSettingsContext::setDayValue},
                         {tr.getMonthStr(), &SetupSettingsContext::setMonthValue},
                         {tr.getYearStr(), &SetupSettingsContext::setYearValue},
                         {tr.getHourStr(), &SetupSettingsContext::setHourValue},
                         {tr.getMinuteStr(), &SetupSettingsContext::setMinuteValue}};
    if (const auto* usb = device::component::g_usbObserverPlugin)
        m_innerBarcodeReaderState = usb->getInnerBarcodeRdStatus();
    readLampUsage();
}

SetupSettingsContext::~SetupSettingsContext()
{
    stopClock("~SetupSettingsContext");
}

template <typename Body> bool SetupSettingsContext::withSettings(Body body)
{
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    if (!resources)
        return false;
    resource::GeneralSettingsRecord_EditSession session("GeneralSettings");
    resources->requestSession(session);
    const bool granted = session.isActive();
    if (granted && body(session.getRecord()))
        session.commit();
    resources->releaseSession(session);
    return granted;
}

template <typename Field>
bool SetupSettingsContext::store(Field GeneralSettingsRecord::*field, Field value,
                                 std::initializer_list<Signal> changed)
{
    bool stored = false;
    withSettings([&](GeneralSettingsRecord& record) {
        if (record.*field == value)
            return false;
        record.*field = value;
        stored = true;
        return true;
    });
    if (stored)
        for (Signal signal : changed)
            (this->*signal)();
    return stored;
}

// Settings ---------------------------------------------------------------------

QString SetupSettingsContext::dateFormatValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = textOf(kDateFormats, r.m_dateFormat);
        return false;
    });
    return text;
}

void SetupSettingsContext::setDateFormatValue(const QString& value)
{
    store(&GeneralSettingsRecord::m_dateFormat, static_cast<EDateFormat>(valueOf(kDateFormats, value)),
          {&SetupSettingsContext::dateFormatValueChanged, &SetupSettingsContext::dateTimeValueChanged});
}

QString SetupSettingsContext::timeFormatValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = textOf(kTimeFormats, r.m_timeFormat);
        return false;
    });
    return text;
}

void SetupSettingsContext::setTimeFormatValue(const QString& value)
{
    store(&GeneralSettingsRecord::m_timeFormat, static_cast<ETimeFormat>(valueOf(kTimeFormats, value)),
          {&SetupSettingsContext::timeFormatValueChanged, &SetupSettingsContext::dateTimeValueChanged});
}

QString SetupSettingsContext::audioSignalValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = yesNo(r.m_audioSignal);
        return false;
    });
    return text;
}

void SetupSettingsContext::setAudioSignalValue(const QString& value)
{
    const bool on = isYes(value);
    if (store(&GeneralSettingsRecord::m_audioSignal, on, {&SetupSettingsContext::audioSignalValueChanged}))
        setup::SystemInfo::instance()->m_audioSignal = on;
}

QString SetupSettingsContext::routineModeValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = yesNo(r.m_routineMode);
        return false;
    });
    return text;
}

void SetupSettingsContext::setRoutineModeValue(const QString& value)
{
    const bool on = isYes(value);
    bool changed = false;
    withSettings([&](GeneralSettingsRecord& r) {
        setIsExpertMode(!on);
        if (r.m_routineMode == on)
            return false;
        r.m_routineMode = on;
        changed = true;
        return true;
    });
    if (changed)
        Q_EMIT routineModeValueChanged();
}

QString SetupSettingsContext::promptForBlankValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        // Shown as "rapid measure": the opposite of the prompt.
        text = yesNo(!r.m_prompforBlank);
        return false;
    });
    return text;
}

void SetupSettingsContext::setPromptForBlankValue(const QString& value)
{
    store(&GeneralSettingsRecord::m_prompforBlank, !isYes(value),
          {&SetupSettingsContext::promptForBlankValueChanged});
}

QString SetupSettingsContext::kovaDirectWarningValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = yesNo(r.m_kdWarning);
        return false;
    });
    return text;
}

void SetupSettingsContext::setKovaDirectWarningValue(const QString& value)
{
    const bool on = isYes(value);
    if (store(&GeneralSettingsRecord::m_kdWarning, on, {&SetupSettingsContext::kovaDirectWarningValueChanged}))
        setup::SystemInfo::instance()->m_kdWarning = on;
}

QString SetupSettingsContext::lampSleepValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        text = textOf(kLampSleeps, r.m_lampSleep);
        return false;
    });
    return text;
}

void SetupSettingsContext::setLampSleepValue(const QString& value)
{
    const auto sleep = static_cast<ELampSleepType>(valueOf(kLampSleeps, value));
    store(&GeneralSettingsRecord::m_lampSleep, sleep, {&SetupSettingsContext::lampSleepValueChanged});
}

int SetupSettingsContext::getInstrumentType() const
{
    return static_cast<int>(instrumentType());
}

void SetupSettingsContext::setInnerBarcodeReaderState(bool state)
{
    if (state == m_innerBarcodeReaderState)
        return;
    m_innerBarcodeReaderState = state;
    Q_EMIT innerBarcodeReaderStateChanged();
}

// System information -------------------------------------------------------------

QString SetupSettingsContext::lampHoursText(std::uint64_t hours)
{
    return QString::number(std::min(hours, kMaxHours));
}

QString SetupSettingsContext::lampFlashesText(std::uint64_t flashes)
{
    return QString::number(std::min(flashes, kMaxFlashes));
}

void SetupSettingsContext::setLampHoursValue(const QString&)
{
    readLampUsage();
}

void SetupSettingsContext::setLampFlashesValue(const QString&)
{
    readLampUsage();
}

void SetupSettingsContext::readLampUsage()
{
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    if (!resources)
        return;
    const bool vis = instrumentType() == 1;
    auto usage = std::make_shared<std::uint64_t>(0);
    ContextHelper::answerLater(
        this,
        [resources, vis, usage] {
            SettingsCellLease cell(resources.get(), kSettingsCell);
            if (!cell.isActive())
                return false;
            device::component::IOpticalUnit::SlampStatus status;
            const bool read = setup::LampChange::readCounters(resources, *cell.proxy(), vis ? 1 : 2, status);
            *usage = status._lastUsage;
            return read;
        },
        [this, usage](bool read) {
            if (!read)
                return;
            m_lampHours = lampHoursText(*usage);
            m_lampFlashes = lampFlashesText(*usage);
            Q_EMIT lampHoursValueChanged();
            Q_EMIT lampFlashesValueChanged();
        });
}

QString SetupSettingsContext::lampHoursValue() const
{
    return shownValue(m_lampHours);
}
QString SetupSettingsContext::lampFlashesValue() const
{
    return shownValue(m_lampFlashes);
}
QString SetupSettingsContext::snrInstrumentValue() const
{
    return shownValue(QString::fromStdString(g_InstrumentSerialNumber.get()));
}
QString SetupSettingsContext::fwInstrumentValue() const
{
    return shownValue(QString::fromStdString(g_InstrumentFirmwareVersion.get()));
}
QString SetupSettingsContext::tervalinVersionValue() const
{
    return shownValue(getWatertestMethodFiles());
}
QString SetupSettingsContext::snrOpticalUnitValue() const
{
    return shownValue(QString::fromStdString(g_OpticalUnitSerialNumber.get()));
}
QString SetupSettingsContext::fwOpticalUnitValue() const
{
    return shownValue(QString::fromStdString(g_OpticalUnitFirmwareVersion.get()));
}

// Lamp reset ---------------------------------------------------------------------

void SetupSettingsContext::showPopUpLampReset()
{
    const UVTranslator& tr = UVTranslator::current();
    popups::show(*this, 2, kPopupWarningYesNo, tr.getEGUIDEPopupType_WarningStr(), tr.getLampResetContentStr(), this,
                 [this](int answer) { lampReset(answer); });
}

void SetupSettingsContext::lampReset(int answer)
{
    if (answer != model::OkCancelPopupInteractionModel::Yes || m_lampResetRunning)
        return;
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    const std::uint32_t type = instrumentType();
    if (!resources || (type != 1 && type != 2))
        return;
    m_lampResetRunning = true;
    // The methods that kept the old lamp's blanks, told with the reset.
    auto kept = std::make_shared<std::vector<std::string>>();
    ContextHelper::answerLater(
        this,
        [resources, type, kept] {
            const setup::LampChange::Result change =
                setup::LampChange::change(resources, type == 1 ? 1 : 2, -1, setup::LampChange::Usage::Last);
            *kept = change.kept;
            return change.done();
        },
        [this, kept](bool reset) {
            m_lampResetRunning = false;
            if (reset) {
                showPopUpLampSetZero(ContextHelper::blanksKeptText(*kept));
                readLampUsage();
            } else {
                showPopUpLampResetFailed(ContextHelper::blanksKeptText(*kept));
            }
            Q_EMIT lampResetDone(reset);
        });
}

void SetupSettingsContext::showPopUpLampResetFailed(const QString& notDone)
{
    // The counters, the blanks and the history as they were; the methods
    // named are an earlier change's, settled first.
    const UVTranslator& tr = UVTranslator::current();
    const QString told = tr.getEResultType_FailStr();
    popups::show(*this, 3, kPopupErrorOk, tr.getLampResetStr(),
                 notDone.isEmpty() ? told : told + QLatin1Char('\n') + notDone);
}

void SetupSettingsContext::showPopUpLampSetZero(const QString& notDone)
{
    const UVTranslator& tr = UVTranslator::current();
    const QString told = tr.get1109LampUsageResetContentStr();
    popups::show(*this, notDone.isEmpty() ? 1 : 2, kPopupContinue, tr.getInfoPopupTitleStr(),
                 notDone.isEmpty() ? told : told + QLatin1Char('\n') + notDone);
}

// Export entry -------------------------------------------------------------------

bool SetupSettingsContext::checkUSBAvailable()
{
    setup::SystemInfo::instance()->m_isUsbExportRunning = 1;
    const auto* usb = device::component::g_usbObserverPlugin;
    if (usb != nullptr && usb->getUsbMemoryStickStatus())
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): no USB flash drive connecting!", "checkUSBAvailable", __LINE__);
    showStickMissing(importexport::StickOutcome());
    return false;
}

void SetupSettingsContext::showStickMissing(const importexport::StickOutcome& outcome)
{
    // A stick gone that the export itself did not meet is told as missing,
    // with what the export wrote before.
    importexport::StickOutcome told = outcome;
    if (told.stop == importexport::StickOutcome::Stop::kNone)
        told.stop = importexport::StickOutcome::Stop::kStickMissing;
    popups::beep(*this, 3);
    showPopupExportStatus(UVTranslator::current().getPopupExportFailedTitleStr(),
                          ContextHelper::stickStopText(told), 17);
}

void SetupSettingsContext::showPopupExportStatus(const QString& title, const QString& message, int kind)
{
    popups::show(*this, 0, static_cast<std::uint32_t>(kind), title, message, this,
                 [](int) { setup::SystemInfo::instance()->m_isUsbExportRunning = 0; });
}

void SetupSettingsContext::exportSystemInfoToUsb()
{
    InstrumentStatus::ScreenValues values;
    values.lampHoursValue = lampHoursValue().toStdString();
    values.lampFlashesValue = lampFlashesValue().toStdString();
    const auto resources = m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
    const auto exporter = m_provider != nullptr ? m_provider->getImportExportProxy() : nullptr;
    ContextHelper::readGeneralSettings(resources, values.settings);
    auto outcome = std::make_shared<importexport::StickOutcome>();
    ContextHelper::answerLater(
        this,
        [resources, exporter, values, outcome] {
            return InstrumentStatus::exportSystemInfoToUsb(resources, exporter, values, outcome.get());
        },
        [this, outcome](bool exported) {
            closePopup();
            const UVTranslator& tr = UVTranslator::current();
            // A stick pulled or a link met on it: the stick is named, not its
            // room, with what was written.
            const auto* usb = device::component::g_usbObserverPlugin;
            std::string root;
            if (!exported &&
                (outcome->stop != importexport::StickOutcome::Stop::kNone || usb == nullptr ||
                 !usb->getUsbMemoryStickStatus() || !setup::SystemInfo::instance()->stickRoot(root))) {
                showStickMissing(*outcome);
            } else if (!exported) {
                popups::beep(*this, 3);
                showPopupExportStatus(tr.getPopupExportFailedTitleStr(), tr.getPopupExportFailedContentStr(), 16);
            } else {
                popups::beep(*this, 1);
                showPopupExportStatus(tr.getPopupExportSuccessTitleStr(), tr.getPopup_ExportSuccessfulPopContentStr(),
                                      26);
            }
        });
}

// Read-outs of the instrument status ---------------------------------------------

void SetupSettingsContext::getFilterPos(const CellSession& cell, int& position)
{
    if (!cell.isActive())
        return;
    std::int32_t read = 0;
    bool ok = false;
    cell.getProxy()->getFilterPos(read, ok);
    if (ok)
        position = read;
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupSettingsContext::%s(%d) getFilterDisc() failed",
                 "getFilterPos", __LINE__);
}

void SetupSettingsContext::getCurrentWavelength(const CellSession& cell, QString& text)
{
    if (!cell.isActive())
        return;
    std::int32_t tenths = 0;
    bool ok = false;
    cell.getProxy()->getCurrentWavelength(tenths, ok);
    if (!ok) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupSettingsContext::%s(%d) failed", "getCurrentWavelength",
                 __LINE__);
        return;
    }
    decfloat nm(tenths);
    nm *= decfloat("0.1");
    nm.rescale(-1);
    text = QString::fromStdString(nm.toString()) + QStringLiteral(" nm");
}

void SetupSettingsContext::getCurrentEnergy(const CellSession& cell, int& sample, int& reference)
{
    if (!cell.isActive())
        return;
    std::string reply;
    bool ok = false;
    cell.getProxy()->getCurrentEnergy(reply, ok);
    if (!ok) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupSettingsContext::%s(%d) failed", "getCurrentEnergy", __LINE__);
        return;
    }
    const QStringList parts = QString::fromStdString(reply).split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    sample = parts[0].trimmed().toInt();
    reference = parts[1].trimmed().toInt();
}

bool SetupSettingsContext::getCurrentGain(const CellSession& cell, std::uint8_t& gain)
{
    gain = 0;
    return cell.isActive() && cell.getProxy()->getGain(gain);
}

void SetupSettingsContext::getSampleHolderPosition(const CellSession& cell, QString& text)
{
    static const char* const kHolders[] = {"10 mm", "Ø16 mm", "13 mm", "20 mm",
                                           "30 mm", "40 mm",  "1 inch", "50 mm"};
    text = QStringLiteral("none");
    if (!cell.isActive())
        return;
    bool ok = false;
    std::uint8_t position = 0;
    cell.getProxy()->getCuvettePos(ok, position);
    if (ok && position >= 1 && position <= std::size(kHolders))
        text = QString::fromUtf8(kHolders[position - 1]);
}

void SetupSettingsContext::getLidStatusText(const CellSession& cell, QString& text)
{
    const UVTranslator& tr = UVTranslator::current();
    bool closed = false;
    if (cell.isActive())
        cell.getProxy()->readLidStatus(closed);
    text = closed ? tr.get1147LidCloseStr() : tr.get1146LidOpenStr();
}

QString SetupSettingsContext::getInnerBarcodeReaderText()
{
    const auto* usb = device::component::g_usbObserverPlugin;
    const bool connected = usb != nullptr && usb->getInnerBarcodeRdStatus();
    const UVTranslator& tr = UVTranslator::current();
    return connected ? tr.getPeriphal_ConnectedStr() : tr.getPeriphal_DisconnectedStr();
}

// Date and time ------------------------------------------------------------------

QString SetupSettingsContext::formatClock(const core::datetime& value, int dateFormat, int timeFormat)
{
    const int y = value.year(), mo = value.month(), d = value.day(), h = value.hour(), mi = value.minute();
    QString date;
    if (dateFormat == eDateFormatid_DateFormat_US)
        date = QString::asprintf("%.2d/%.2d/%.4d", mo, d, y);
    else if (dateFormat == eDateFormatid_DateFormat_YearFirst)
        date = QString::asprintf("%.4d/%.2d/%.2d", y, mo, d);
    else
        date = QString::asprintf("%.2d/%.2d/%.4d", d, mo, y);
    QString time;
    if (timeFormat == eTimeFormatid_TimeFormat_24h)
        time = QString::asprintf("%.2d:%.2d", h, mi);
    else if (timeFormat == eTimeFormatid_TimeFormat_AmPm)
        time = QString::asprintf("%.2d:%.2d %s", h == 0 ? 12 : (h > 12 ? h - 12 : h), mi, h < 12 ? "am" : "pm");
    else
        time = QString::asprintf("%.2d:%.2d:%.2d", h, mi, value.second());
    return date + QLatin1Char(' ') + time;
}

QString SetupSettingsContext::dateTimeValue()
{
    QString text;
    withSettings([&](GeneralSettingsRecord& r) {
        // Never committed here.
        r.m_datetime = core::datetime();
        m_entry.take(r.m_datetime);
        text = formatClock(r.m_datetime, r.m_dateFormat, r.m_timeFormat);
        return false;
    });
    return text;
}

void SetupSettingsContext::setDatePart(DateTimeEntry::Field field, const QString& value, Signal changed)
{
    if (m_entry.set(field, value))
        (this->*changed)();
}

void SetupSettingsContext::setDayValue(const QString& value)
{
    setDatePart(DateTimeEntry::kDay, value, &SetupSettingsContext::dayValueChanged);
}
void SetupSettingsContext::setMonthValue(const QString& value)
{
    setDatePart(DateTimeEntry::kMonth, value, &SetupSettingsContext::monthValueChanged);
}
void SetupSettingsContext::setYearValue(const QString& value)
{
    setDatePart(DateTimeEntry::kYear, value, &SetupSettingsContext::yearValueChanged);
}
void SetupSettingsContext::setHourValue(const QString& value)
{
    setDatePart(DateTimeEntry::kHour, value, &SetupSettingsContext::hourValueChanged);
}
void SetupSettingsContext::setMinuteValue(const QString& value)
{
    setDatePart(DateTimeEntry::kMinute, value, &SetupSettingsContext::minuteValueChanged);
}

void SetupSettingsContext::startClock(const char* function)
{
    if (m_clockTimer != -1)
        return;
    m_clockTimer = startTimer(kClockIntervalMs, Qt::CoarseTimer);
    CORE_LOG(HMI, core::log::kLevelAny, "SetupSettingsContext::%s(%d) start timer %d.", function, __LINE__,
             m_clockTimer);
}

void SetupSettingsContext::stopClock(const char* function)
{
    if (m_clockTimer == -1)
        return;
    killTimer(m_clockTimer);
    CORE_LOG(HMI, core::log::kLevelAny, "SetupSettingsContext::%s(%d) stop timer %d.", function, __LINE__,
             m_clockTimer);
    m_clockTimer = -1;
}

void SetupSettingsContext::onContextPush()
{
    startClock("onContextPush");
}

void SetupSettingsContext::onContextPop()
{
    stopClock("onContextPop");
}

void SetupSettingsContext::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_clockTimer && m_clockTimer != -1)
        Q_EMIT dateTimeValueChanged();
}

void SetupSettingsContext::showDateTimeSettingsPage()
{
    stopClock("showDateTimeSettingsPage");
    m_pageName = QString::fromLatin1(kDateTimePage);
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->pushPage(m_pageName, this);
}

void SetupSettingsContext::showStringKeyboardInteraction(const QString& rowName, const QString& rowValue)
{
    m_keyboardRowName = rowName;
    bool ok = false;
    const int number = rowValue.trimmed().toInt(&ok);
    m_keyboardNumber = decfloat(ok ? number : 0);
    const DateTimeEntry::Row* row = DateTimeEntry::rowOf(rowName);
    if (row == nullptr)
        return;
    if (model::BrelantisKeyboardModel* previous = currentKeyboard())
        previous->deleteLater();
    model::BrelantisKeyboardModel* keyboard = createNumericKeyboard(
        rowName, &m_keyboardNumber, decfloat(row->minimum), decfloat(row->maximum), 0, false, QString());
    connect(keyboard, &model::BrelantisKeyboardModel::keyboardResponse, this, &SetupSettingsContext::keyboardResponse);
    keyboard->showNumericKeyboard();
}

void SetupSettingsContext::keyboardResponse(model::KeyboardInteractionModel::KeyboardResult& result)
{
    if (result.result != model::KeyboardInteractionModel::KeyboardResult_Ok)
        return;
    const auto setter = m_keyboardSetters.find(m_keyboardRowName);
    if (setter != m_keyboardSetters.end())
        (this->*(setter->second))(result.value);
}

void SetupSettingsContext::goBackButtonEvent()
{
    if (m_pageName != QLatin1String(kDateTimePage)) {
        if (contextManager() != nullptr)
            contextManager()->popContext(this);
        return;
    }
    if (!m_entry.dayFits()) {
        const UVTranslator& tr = UVTranslator::current();
        popups::show(*this, 1, kPopupInfoOk, tr.getEGUIDEPopupType_InfoStr(), tr.getPopInfo242DatecheckStr());
        return;
    }
    stopClock("goBackButtonEvent");
    withSettings([this](GeneralSettingsRecord& r) {
        const core::datetime entered = m_entry.entered();
        if (entered.toTimeT() == r.m_datetime.toTimeT())
            return false;
        r.m_datetime = entered;
        DateTimeEntry::setClock(entered);
        setup::SystemInfo::instance()->restartTimer();
        return true;
    });
    Q_EMIT dateTimeValueChanged();
    startClock("goBackButtonEvent");
    if (contextManager() != nullptr)
        Q_EMIT contextManager()->popPage();
    m_pageName = QString::fromLatin1(kPage);
}

} // namespace context
