#include "setup/UpgradeMarker.h"

#include "core/datetime.h"
#include "core/io/folder_steps.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/PeripheralUcVDD.h"
#include "hesk3/Hesk3Help.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/InstrumentHistoryRecord.h"

#include <ctime>
#include <string>
#include <unistd.h>

namespace setup {

namespace upgrademarker_detail {

using EepromLease = device::component::DeviceLease<resource::EEPROMProxy_ExecuteSession>;
constexpr std::uint32_t kEepromWaitMs = 10000;

// In the data root: the time of an update's history entry while its marker
// still asks for it.
constexpr char kEntryTime[] = "upgrade_entry";

// Lease, write or reset the marker, release; "write upgrade date failed!" for
// both, as their callers cannot tell them apart anyway.
template <typename Operation>
bool changeMarker(const char* function, int line, const UpgradeMarker::Resources& resources,
                  Operation operation)
{
    bool done = false;
    {
        EepromLease lease(resources.get(), device::component::PeripheralUcVDD::kResourceName);
        if (!lease.isActive()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "ContextHelper::%s(%d)eepromExecSession is not Active!", function, line);
            return false;
        }
        // A write that does not answer in time counts as failed.
        if (!operation(*lease.proxy()).get(done, kEepromWaitMs))
            done = false;
    }
    if (!done)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d)write upgrade date failed!",
                       function, line);
    return done;
}

// The time kept for the entry, or now, kept first; false when no time could
// be kept: an entry under a time the next start does not know could be
// entered twice.
bool entryTime(const std::string& pending, core::datetime& time)
{
    std::time_t seconds = 0;
    if (!core::io::read_time_mark(pending, seconds)) {
        seconds = static_cast<std::time_t>(core::datetime().seconds());
        if (!core::io::write_time_mark(pending, seconds))
            return false;
    }
    time = core::datetime(&seconds);
    return true;
}

} // namespace upgrademarker_detail

bool UpgradeMarker::readEeprom(const Resources& resources, std::uint32_t& type)
{
    std::uint8_t read = 0xFF; // outside 0 to 2 until a valid marker is read
    bool ok = false;
    {
        upgrademarker_detail::EepromLease lease(resources.get(),
                                                device::component::PeripheralUcVDD::kResourceName);
        if (!lease.isActive()) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "ContextHelper::%s(%d)eepromExecSession is not Active!",
                           "getUpgradeDateEepromData", __LINE__);
            return false;
        }
        lease.proxy()->readUpgradeData(read, ok);
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) upgrade type %d",
             "getUpgradeDateEepromData", __LINE__, static_cast<int>(read));
    if (read <= kOpticalUnitFw)
        type = read;
    if (!ok)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d)read upgrade date failed!",
                       "getUpgradeDateEepromData", __LINE__);
    return ok;
}

bool UpgradeMarker::writeEeprom(const Resources& resources, std::uint32_t type)
{
    const std::uint8_t marker =
        type == kInstrumentFw || type == kOpticalUnitFw ? static_cast<std::uint8_t>(type) : 0;
    return upgrademarker_detail::changeMarker(
        "setUpgradeDateEepromData", __LINE__, resources,
        [marker](device::component::EEPROMProxy& eeprom) { return eeprom.writeUpgradeData(marker); });
}

bool UpgradeMarker::resetEeprom(const Resources& resources)
{
    return upgrademarker_detail::changeMarker(
        "resetUpgradeDateEepromData", __LINE__, resources,
        [](device::component::EEPROMProxy& eeprom) { return eeprom.resetUpgradeData(); });
}

UpgradeMarker UpgradeMarker::eeprom(const Resources& resources)
{
    return {[resources](std::uint32_t& type) { return readEeprom(resources, type); },
            [resources] { return writeEeprom(resources, kNone); },
            [resources] { return resetEeprom(resources); }};
}

bool UpgradeMarker::enter(const Resources& resources, std::uint32_t type,
                          const std::function<void(InstrumentHistoryOperationRecord&)>& fill) const
{
    std::uint32_t named = kNone;
    if (!read(named) || named != type || type == kNone)
        return false;
    InstrumentHistoryOperationRecord entry;
    entry.m_operation_type = eInstrumentHistoryOperationType_General;
    if (!upgrademarker_detail::entryTime(core::platform::dataPath(upgrademarker_detail::kEntryTime),
                                         entry.m_operation_datetime)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "UpgradeMarker::%s(%d) upgrade type %d: no time kept, entered at a later start", "enter",
                 __LINE__, static_cast<int>(type));
        return false;
    }
    fill(entry);
    // An entry the history refused leaves the marker (and the time) for the
    // next start.
    if (!Hesk3Help::write_serviceHistory_operation_once(resources, entry)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "UpgradeMarker::%s(%d) upgrade type %d not entered in the history", "enter", __LINE__,
                 static_cast<int>(type));
        return false;
    }
    return finish();
}

bool UpgradeMarker::finish() const
{
    // The time goes only with the marker: a marker left would be entered
    // again under a new time.
    const std::string pending = core::platform::dataPath(upgrademarker_detail::kEntryTime);
    if (!clear())
        return false;
    if (::unlink(pending.c_str()) == 0)
        core::io::sync_folder(core::platform::dataPath(""));
    return true;
}

} // namespace setup
