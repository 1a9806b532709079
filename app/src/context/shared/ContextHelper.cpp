#include "context/shared/ContextHelper.h"

#include "core/log.h"
#include "core/util/Process.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/PeripheralUcVDD.h"
#include "protocolservice/LinePrinterNativeTemplate.h"
#include "resource/settings/SettingsEnums.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "setup/UpgradeMarker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

#include <cmath>

namespace contexthelper_detail {
// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
std::int64_t secondOfDay(const core::datetime& value)
{
    return value.hour() * 3600 + value.minute() * 60 + value.second();
}
} // namespace contexthelper_detail

core::datetime ContextHelper::addDaysToDate(const core::datetime& date, std::int32_t days)
{
    core::datetime result(date);
    result.addSeconds(static_cast<std::int64_t>(days) * 86400);
    // A local value across a daylight-saving change keeps its time of day.
    const std::int64_t shift =
        contexthelper_detail::secondOfDay(date) - contexthelper_detail::secondOfDay(result);
    if (shift != 0 && shift > -43200 && shift < 43200)
        result.addSeconds(shift);
    return result;
}

std::int64_t ContextHelper::daysBetween(const core::datetime& from, const core::datetime& to)
{
    return contexthelper_detail::daysFromCivil(to.year(), to.month(), to.day()) -
           contexthelper_detail::daysFromCivil(from.year(), from.month(), from.day());
}

void ContextHelper::BeepON(const ResourceServiceProxyPtr& proxy, std::int32_t pattern)
{
    if (setup::SystemInfo::instance()->m_audioSignal && g_ApplicationMode != 2)
        playBeep(proxy, pattern, "ContextHelper::BeepON");
}

void ContextHelper::playBeep(const ResourceServiceProxyPtr& proxy, std::int32_t pattern, const char* caller)
{
    device::component::DeviceLease<resource::BuzzerProxy_ExecuteSession> lease(proxy.get(), "BUZZER");
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "%s request buzzer_session failed", caller);
    } else if (const device::component::BeepPattern* beep = device::component::beepPattern(pattern)) {
        if (const auto buzzer = lease.proxy())
            buzzer->beep(beep->onMs, beep->offMs, beep->count, beep->volume);
    }
}

bool ContextHelper::printByLinePrinter(std::int32_t language, const protocolservice::PrintoutList& items,
                                       const LinePrinterSession& printer)
{
    if (language < eLanguageid_Language_English || language > eLanguageid_Language_Russian)
        return false;
    const auto setup = protocolservice::LinePrinterNativeTemplate::languageSetup(language);
    // Not awaited: the printer runs its requests in order, the code page first.
    if (setup.setCodePage && printer.getProxy())
        printer.getProxy()->setCodePage(setup.codePage);
    errorhandling::ErrInfo error;
    protocolservice::LinePrinterNativeTemplate print(printer, setup.flag, 24, 12, "|");
    print.print(items, error);
    return error.isOK();
}

void ContextHelper::printByLinePrinterAsync(std::int32_t language, const protocolservice::PrintoutList& items,
                                            const LinePrinterSession& printer, QObject* receiver,
                                            std::function<void(bool)> answer)
{
    answerLater(
        receiver, [language, items, printer] { return printByLinePrinter(language, items, printer); },
        std::move(answer));
}

void ContextHelper::answerLater(QObject* receiver, std::function<bool()> work,
                                std::function<void(bool)> answer)
{
    QPointer<QObject> target(receiver);
    QThreadPool::globalInstance()->start(
        QRunnable::create([target, work = std::move(work), answer = std::move(answer)]() {
            const bool result = work();
            queueWhileAlive(target, [answer, result]() { answer(result); });
        }));
}

void ContextHelper::queueOnApplication(std::function<void()> call)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

bool ContextHelper::setHardwareClock(const core::datetime& value)
{
    if (!value.setSystemTime())
        return false;
    std::string output;
    return core::util::Process::execute("hwclock", "-w --adjfile /tmp/adjtime", output) == 0;
}

errorhandling::ErrInfo ContextHelper::setBacklightLevel(std::uint32_t level)
{
    errorhandling::ErrInfo result;
    const char* commandLine = nullptr;
    if (level == 1)
        commandLine = "echo 1 > /sys/class/backlight/backlight/brightness";
    else if (level == 8)
        commandLine = "echo 8 > /sys/class/backlight/backlight/brightness";
    if (commandLine == nullptr)
        result.SetErrInfo(errorhandling::errDisplayBacklight, 0);
    else if (core::util::Process::runCommandLine(commandLine) != 0)
        result.SetErrInfo(errorhandling::errDisplayBacklight, 1);
    return result;
}

bool ContextHelper::getUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t& type)
{
    return setup::UpgradeMarker::readEeprom(proxy, type);
}

bool ContextHelper::setUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy, std::uint32_t type)
{
    return setup::UpgradeMarker::writeEeprom(proxy, type);
}

bool ContextHelper::resetUpgradeDateEepromData(const ResourceServiceProxyPtr& proxy)
{
    return setup::UpgradeMarker::resetEeprom(proxy);
}

decfloat ContextHelper::roundToWavelengthStep(const decfloat& wavelength, const decfloat& step)
{
    const double value = wavelength.toDouble();
    // Beyond 10^15 nm there are no hundredths left to round.
    if (wavelength.isSpecial() || !(std::fabs(value) < 1e15))
        return wavelength;
    const long long hundredths = static_cast<long long>(std::fabs(value) * 100.0);
    const long long whole = hundredths / 100 * 100;
    const long long rest = hundredths - whole;
    const double stepValue = step.toDouble();
    const long long stepHundredths = std::isfinite(stepValue) ? static_cast<long long>(stepValue * 100.0) : 0;
    long long rounded = whole;
    if (stepHundredths == 50)
        rounded += rest < 25 ? 0 : rest < 75 ? 50 : 100;
    else
        rounded += rest < 50 ? 0 : 100;
    decfloat result = decfloat(value < 0 ? -rounded : rounded) / decfloat(100);
    result.rescale(-1);
    return result;
}

decfloat ContextHelper::wavelengthStep()
{
    return decfloat("0.5");
}

bool ContextHelper::isNormalAnalysisType(std::int32_t type)
{
    return type >= 1 && type <= 5;
}

bool ContextHelper::isPerformanceTestType(std::int32_t type)
{
    return (type >= 6 && type <= 8) || (type >= 10 && type <= 13);
}

bool ContextHelper::isServiceOrFavoritesType(std::int32_t type)
{
    return type == 9 || (type >= 14 && type <= 27);
}
