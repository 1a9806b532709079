#pragma once
// The observer plug-ins of the resource monitor and what they exchange.
//
// An observed resource describes entries in its own metadata: "is_observed"
// = "true", "number_of_entries" = N, and per entry i (1..N) keys made of a
// prefix and the index ("max_cycles_1", "expiry_date_12"). The key names are
// settable; each observer keeps its own copy.

#include "coreex/CComponentPlugin.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/ResourceType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resource::component {

// The eleven key names; entries 2 to 10 are prefixes of per-entry keys.
struct ResourceMonitorKeys
{
    std::string isObserved;       // "is_observed"
    std::string numberOfEntries;  // "number_of_entries"
    std::string isActive;         // "is_active_"
    std::string monitor;          // "monitor_"
    std::string resourceName;     // "resource_name_"
    std::string expiryDate;       // "expiry_date_"
    std::string reminder;         // "reminder_"
    std::string daysBeforeExpiry; // "days_before_expiry_"
    std::string currentCycles;    // "current_cycles_"
    std::string maxCycles;        // "max_cycles_"
    std::string reminderCycles;   // "reminder_cycles_"

    static ResourceMonitorKeys defaults();
};

enum EObserverType : std::int32_t
{
    eObserverTypeDate = 0,
    eObserverTypeCycle = 1,
};

enum EMonitorCheck : std::int32_t
{
    eMonitorCheckExpired = 0,
    eMonitorCheckReminded = 1,
};

// One reported entry. The cycle observer sets neither index nor day count (0).
struct MonitoredEntry
{
    ResourceKey key;
    std::string entryName;
    std::uint16_t entryIndex = 0;
    std::uint16_t daysBeforeExpiry = 0;
};

class ResourceMonitorObserver : public coreex::CComponentPlugin
{
public:
    ~ResourceMonitorObserver() override = default;

    virtual void setKeys(ResourceMonitorKeys keys) = 0;
    // Appends every entry of the resources that meets the check.
    virtual bool collectResources(const ResourceMetaDataList& resources, std::vector<MonitoredEntry>& entries,
                                  EMonitorCheck check) = 0;
    // Writes into verdict whether the entry of that name meets the check.
    virtual bool checkResource(const ResourceMetaDataList& resources, const std::string& entryName,
                               bool& verdict, EMonitorCheck check) = 0;
};

namespace monitor_detail {
// A decimal int text: leading blanks, optional sign, digits, anything after
// ignored. False when there are no digits or the value leaves the int range.
bool parseInt(const std::string& text, int& value);
// prefix followed by the index in decimal ("%s%i").
std::string entryKey(const std::string& prefix, int index);
} // namespace monitor_detail

} // namespace resource::component
