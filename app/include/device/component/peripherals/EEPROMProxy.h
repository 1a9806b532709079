#pragma once
// The EEPROM contents as the system sees them: the identity record, the
// initial date, the service history and the firmware-update marker, reached
// through EEPROMProxy (resource "RES_EEPROM", class 1, type 2053) whose calls
// land in the peripheral microcontroller's EepromDelegate.

#include "core/datetime.h"
#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace device::component {

// The identity record.
struct EepromData
{
    std::string mainBoardId;
    std::string instrumentSNR = std::string(10, ' ');
    std::int32_t instrumentType = 0;
    bool auxFlag = false;
    bool firstStart = false;
    std::uint32_t enabledLanguages = 3;
    std::string instrumentVersion;
    std::string opticalUnitVersion;
    std::string spectroVersion;
    std::string cpuVersion;
    std::uint32_t auxValue = 0;

    bool operator==(const EepromData& other) const;
    bool operator!=(const EepromData& other) const { return !(*this == other); }
};

struct ServiceHistoryEntry
{
    std::string text;
    core::datetime date;
};

class EepromDelegate;

namespace EEPROMProxy_namespace {
struct SgetEepromData
{
    EepromData eepromData;
    errorhandling::ErrInfo errInfo;
};
struct SgetEnabledLanguages
{
    std::uint32_t enabledLanguages = 0;
    errorhandling::ErrInfo errInfo;
};
struct SgetHWVersion
{
    std::uint8_t hwVersion = 0;
    errorhandling::ErrInfo errInfo;
};
struct SgetEdidData
{
    std::array<std::uint8_t, 256> edidData{};
    errorhandling::ErrInfo errInfo;
};
using EdidBlock = std::array<std::uint8_t, 256>;
} // namespace EEPROMProxy_namespace

} // namespace device::component

#include "device/component/peripherals/EepromDelegate.h"

namespace device::component {

namespace EEPROMProxy_namespace {
using errorhandling::ErrInfo;
DEVICE_PROXY_STANDARD_REQUESTS(EepromDelegate);
COREEX_VALUE_REQUEST(getEepromData, EepromDelegate, SgetEepromData);
COREEX_VALUE_REQUEST(setEepromData, EepromDelegate, ErrInfo, EepromData);
COREEX_VALUE_REQUEST(resetEepromData, EepromDelegate, ErrInfo);
COREEX_VALUE_REQUEST(setSerialNumber, EepromDelegate, ErrInfo, std::string);
COREEX_VALUE_REQUEST(getEnabledLanguages, EepromDelegate, SgetEnabledLanguages);
COREEX_VALUE_REQUEST(setEnabledLanguages, EepromDelegate, ErrInfo, std::uint32_t);
COREEX_VALUE_REQUEST(getHWVersion, EepromDelegate, SgetHWVersion);
COREEX_VALUE_REQUEST(getEdidData, EepromDelegate, SgetEdidData);
COREEX_VALUE_REQUEST(setEdidData, EepromDelegate, ErrInfo, EdidBlock);
COREEX_VALUE_REQUEST(writeInitialDate, EepromDelegate, bool, core::datetime);
COREEX_VALUE_REQUEST(resetInitialDate, EepromDelegate, bool);
COREEX_VALUE_REQUEST(writeServiceHistory, EepromDelegate, bool, std::vector<ServiceHistoryEntry>);
COREEX_VALUE_REQUEST(resetServiceHistoryData, EepromDelegate, bool);
COREEX_VALUE_REQUEST(writeUpgradeData, EepromDelegate, bool, std::uint8_t);
COREEX_VALUE_REQUEST(resetUpgradeData, EepromDelegate, bool);
} // namespace EEPROMProxy_namespace

class EEPROMProxy : public DEVICE_PROXY_BASE(EepromDelegate, EEPROMProxy_namespace)
{
public:
    using SgetEepromData = EEPROMProxy_namespace::SgetEepromData;
    using SgetEnabledLanguages = EEPROMProxy_namespace::SgetEnabledLanguages;
    using SgetHWVersion = EEPROMProxy_namespace::SgetHWVersion;
    using SgetEdidData = EEPROMProxy_namespace::SgetEdidData;
    using ErrInfo = errorhandling::ErrInfo;

#define EEPROM_PROXY_QUEUED(OP, RESULT, PARAMS, ...)                                                         \
    core::future<RESULT> OP PARAMS                                                                           \
    {                                                                                                        \
        return call<EEPROMProxy_namespace::C##OP##MethodRequest>(#OP __VA_OPT__(, ) __VA_ARGS__);            \
    }
    EEPROM_PROXY_QUEUED(getEepromData, SgetEepromData, ())
    EEPROM_PROXY_QUEUED(setEepromData, ErrInfo, (const EepromData& record), record)
    EEPROM_PROXY_QUEUED(resetEepromData, ErrInfo, ())
    EEPROM_PROXY_QUEUED(setSerialNumber, ErrInfo, (const std::string& serial), serial)
    EEPROM_PROXY_QUEUED(getEnabledLanguages, SgetEnabledLanguages, ())
    EEPROM_PROXY_QUEUED(setEnabledLanguages, ErrInfo, (const std::uint32_t& value), value)
    EEPROM_PROXY_QUEUED(getHWVersion, SgetHWVersion, ())
    EEPROM_PROXY_QUEUED(getEdidData, SgetEdidData, ())
    EEPROM_PROXY_QUEUED(setEdidData, ErrInfo, (const EEPROMProxy_namespace::EdidBlock& block), block)
    EEPROM_PROXY_QUEUED(writeInitialDate, bool, (const core::datetime& date), date)
    EEPROM_PROXY_QUEUED(resetInitialDate, bool, ())
    EEPROM_PROXY_QUEUED(writeServiceHistory, bool, (const std::vector<ServiceHistoryEntry>& entries), entries)
    EEPROM_PROXY_QUEUED(resetServiceHistoryData, bool, ())
    EEPROM_PROXY_QUEUED(writeUpgradeData, bool, (const std::uint8_t& type), type)
    EEPROM_PROXY_QUEUED(resetUpgradeData, bool, ())
#undef EEPROM_PROXY_QUEUED

    // Direct operations (caller's thread); ok false on an unbound proxy.
    void readInitialDate(core::datetime& date, bool& ok);
    void readServiceHistory(std::vector<ServiceHistoryEntry>& entries, bool& ok);
    void readUpgradeData(std::uint8_t& type, bool& ok);
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(EEPROMProxy, device::component::EEPROMProxy, 2053)
