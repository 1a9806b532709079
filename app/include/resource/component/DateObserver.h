#pragma once
// Reports entries whose expiry date has passed (expired) or lies within a
// lead of days before it (reminded, only for entries with "reminder_" i =
// "true"). Entries switched off by "is_active_" i or "monitor_" i = "false"
// are never reported. Dates are "YYYY-MM-DD hh:mm:ss" texts read as UTC.

#include "core/datetime.h"
#include "resource/component/ResourceMonitorObserver.h"

#include <functional>

namespace resource::component {

class DateObserver : public ResourceMonitorObserver
{
public:
    void setKeys(ResourceMonitorKeys keys) override { m_keys = std::move(keys); }
    // Every qualifying entry; always true.
    bool collectResources(const ResourceMetaDataList& resources, std::vector<MonitoredEntry>& entries,
                          EMonitorCheck check) override;
    // The verdict is true only when exactly one entry of that name qualifies
    // (an empty name: any entry); always true.
    bool checkResource(const ResourceMetaDataList& resources, const std::string& entryName, bool& verdict,
                       EMonitorCheck check) override;

    // Replaces the system clock (tests).
    void setClockForTesting(std::function<core::datetime()> clock) { m_clock = std::move(clock); }

private:
    void run(const ResourceMetaDataList& resources, const std::string& nameFilter,
             std::vector<MonitoredEntry>& entries, EMonitorCheck check) const;
    core::datetime now() const;

    ResourceMonitorKeys m_keys;
    std::function<core::datetime()> m_clock;
};

} // namespace resource::component
