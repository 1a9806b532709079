// The remote service's identity, lamp and service-date properties, and the
// service log.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/hesk3/HeskPropertyPaths.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/LampChange.h"
#include "setup/SystemInfo.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace hesk3::component {

namespace {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;

constexpr std::int32_t kVis = 1;
constexpr std::int32_t kUv = 2;

void trimSerialNumber(std::string& text, const char* caller, const char* what)
{
    if (text.size() <= HeskServicePlugin::kSerialNumberLength)
        return;
    text.resize(HeskServicePlugin::kSerialNumberLength);
    CORE_LOG(HESK3, core::log::kLevelEvent, "HeskServicePlugin::%s(%d) Trim %s", caller, __LINE__, what);
}

// Records an operation in the instrument history, dated now; an entry the
// history refuses waits for the next start.
void recordHistory(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                   InstrumentHistoryOperationRecord entry)
{
    entry.m_operation_datetime = core::datetime();
    Hesk3Help::write_serviceHistory_operation_or_keep(resources, entry);
}

bool digits(const std::string& text, std::size_t at, std::size_t n, int& value)
{
    value = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD", optionally followed by " hh:mm:ss", naming a real day and
// time.
bool parseDate(const std::string& text, core::datetime& date)
{
    if (text.size() != 10 && text.size() != 19)
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(text, 0, 4, year) || text[4] != '-' || !digits(text, 5, 2, month) || text[7] != '-' ||
        !digits(text, 8, 2, day))
        return false;
    if (text.size() == 19 &&
        (text[10] != ' ' || !digits(text, 11, 2, hour) || text[13] != ':' || !digits(text, 14, 2, minute) ||
         text[16] != ':' || !digits(text, 17, 2, second)))
        return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] ||
        (month == 2 && day == 29 && !core::datetime::isLeapYear(year)) || hour > 23 || minute > 59 ||
        second > 59)
        return false;
    date = core::datetime(text);
    return true;
}

} // namespace

void HeskServicePlugin::getInstrumentType(std::string& out) const
{
    out = g_InstrumentType == kUv ? "KovaUV" : "KovaVIS";
}

void HeskServicePlugin::getInstrumentSerialNumber(std::string& out) const
{
    out = g_InstrumentSerialNumber.get();
    trimSerialNumber(out, __func__, "InstrumentSNR");
}

void HeskServicePlugin::getInstrumentFW(std::string& out) const
{
    out = g_InstrumentFirmwareVersion.get();
}

void HeskServicePlugin::getOSVersion(std::string& out) const
{
    out = "2.0";
}

void HeskServicePlugin::getOpticalUnitSNR(std::string& out) const
{
    out = g_OpticalUnitSerialNumber.get();
    trimSerialNumber(out, __func__, "OpticalUnitSNR");
}

void HeskServicePlugin::getOpticalUnitFW(std::string& out) const
{
    out = g_OpticalUnitFirmwareVersion.get();
}

void HeskServicePlugin::getLampUsage(std::int32_t& out, CellSession& cell) const
{
    if (!cell.isActive())
        return;
    device::component::MeasureCellProxy::SlampStatus status;
    const std::int32_t type = g_InstrumentType;
    if ((type != kVis && type != kUv) ||
        !setup::LampChange::readCounters(resources(), *cell.getProxy(), type == kVis ? 1 : 2, status))
        return;
    out = static_cast<std::int32_t>(std::min<std::uint64_t>(
        status._totalUsage, type == kVis ? std::uint64_t{kMaxVisLampHours}
                                         : std::uint64_t{std::numeric_limits<std::int32_t>::max()}));
}

void HeskServicePlugin::getLastServiceDate(core::datetime& out) const
{
    out = core::datetime();
    if (!setup::SystemInfo::instance()->getLastServiceDate(out))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d)read last service date time error.", __func__, __LINE__);
}

void HeskServicePlugin::getNextServiceDate(core::datetime& out) const
{
    core::datetime last;
    getLastServiceDate(last);
    out = ContextHelper::addDaysToDate(last, setup::SystemInfo::instance()->m_serviceLife);
}

bool HeskServicePlugin::setInstrumentSNR(const std::string& snr)
{
    if (snr.size() != kSerialNumberLength) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d)Instrument SNR length is illegal.", __func__, __LINE__);
        return false;
    }
    const auto proxy = resources();
    device::component::EepromData identity;
    if (!MethodHelper::getEepromData(proxy, identity).isOK()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d)Get production proxy error.",
                       __func__, __LINE__);
        return false;
    }
    identity.instrumentSNR = snr;
    if (!MethodHelper::setEepromData(proxy, identity).isOK()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d)Write instrument SNR failed.",
                       __func__, __LINE__);
        return false;
    }
    g_InstrumentSerialNumber = snr;
    InstrumentHistoryOperationRecord entry;
    entry.m_instrument_SNR = snr;
    recordHistory(proxy, entry);
    return true;
}

bool HeskServicePlugin::setOptUnitSNR(const std::string& snr)
{
    if (snr.size() != kSerialNumberLength) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d)Opt SNR length is illegal.",
                       __func__, __LINE__);
        return false;
    }
    const auto proxy = resources();
    bool ok = false;
    {
        CellLease cell(proxy.get(), "RES_MEASURECELL");
        if (!cell.isActive()) {
            CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                           "HeskServicePlugin::%s(%d)Get production proxy error.", __func__, __LINE__);
            return false;
        }
        cell.proxy()->writePSN(snr, ok);
    }
    if (!ok) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d)Write optical unit SNR failed.", __func__, __LINE__);
        return false;
    }
    g_OpticalUnitSerialNumber = snr;
    InstrumentHistoryOperationRecord entry;
    entry.m_opticalUnit_SNR = snr;
    recordHistory(proxy, entry);
    return true;
}

bool HeskServicePlugin::resetLampUsage(std::int32_t value)
{
    if (value < 0) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) set lampUsage %d for VIS exceeds min value.", __func__,
                       __LINE__, value);
        return false;
    }
    const std::int32_t type = g_InstrumentType;
    if (type == kVis && value > kMaxVisLampHours)
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) set lampUsage %d for VIS exceeds max value.", __func__,
                       __LINE__, value);
    setup::LampChange::Result change;
    if ((type == kVis && value <= kMaxVisLampHours) || type == kUv)
        change = setup::LampChange::change(resources(), type == kVis ? 1 : 2, value == 0 ? -1 : value,
                                           setup::LampChange::Usage::Total);
    // The methods whose blanks stay (this change's, or an earlier one's it
    // settled first) are told apart, not as a failed write.
    if (!change.kept.empty())
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) set lampUsage %s; the blanks of %zu method(s) kept: %s",
                       __func__, __LINE__, change.done() ? "done" : "not done", change.kept.size(),
                       ContextHelper::blanksKeptText(change.kept).toStdString().c_str());
    if (!change.done()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d) set lampUsage error.",
                       __func__, __LINE__);
        return false;
    }
    // The cell's counters show it and its entry is made: the write went
    // through.
    return true;
}

bool HeskServicePlugin::setNextServiceDate(const std::string& text)
{
    core::datetime next;
    if (!parseDate(text, next)) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d) no date: %s", __func__,
                       __LINE__, text.c_str());
        return false;
    }
    core::datetime last;
    getLastServiceDate(last);
    const std::int64_t days = ContextHelper::daysBetween(last, next);
    if (days < std::numeric_limits<std::int16_t>::min() || days > std::numeric_limits<std::int16_t>::max()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) service life %lld out of range", __func__, __LINE__,
                       static_cast<long long>(days));
        return false;
    }
    CORE_LOG(HESK3, core::log::kLevelEvent, "HeskServicePlugin::%s(%d)set service life %d", __func__,
             __LINE__, static_cast<int>(days));
    const auto proxy = resources();
    resource::ServiceSettingRecord_EditSession session("ServiceSetting");
    if (proxy)
        proxy->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d)session is not active.",
                       __func__, __LINE__);
        return false;
    }
    session.getRecord().m_serviceLife = static_cast<std::int16_t>(days);
    const bool stored = session.commit();
    proxy->releaseSession(session);
    if (!stored) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError, "HeskServicePlugin::%s(%d) service life not stored",
                       __func__, __LINE__);
        return false;
    }
    setup::SystemInfo::instance()->m_serviceLife = static_cast<std::int16_t>(days);
    return true;
}

bool HeskServicePlugin::setLastServiceDate()
{
    return writeServiceLog(m_userName);
}

bool HeskServicePlugin::writeServiceLog(std::string user)
{
    const core::datetime now;
    const auto cached = m_properties.find(property::kLastServiceDate);
    const qdhesk3::PropertyValue cachedBefore = cached->second;
    cached->second = now.toString();
    const bool stored = setup::SystemInfo::instance()->changeServiceHistory(
        [&](std::list<setup::ServiceHistoryItem>& log) {
            while (log.size() >= kMaxServiceLogEntries)
                log.pop_front();
            log.push_back({std::move(user), now});
        },
        [this](const std::list<setup::ServiceHistoryItem>& log) {
            return MethodHelper::setServiceHistoryEepromData(resources(), log);
        });
    if (!stored) {
        cached->second = cachedBefore;
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) service log not stored",
                       __func__, __LINE__);
        return false;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "---temp---HeskServicePlugin::%s(%d) write service history finish",
             __func__, __LINE__);
    return true;
}

} // namespace hesk3::component
