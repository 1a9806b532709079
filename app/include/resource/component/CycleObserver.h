#pragma once
// Reports entries whose cycle count has reached a limit: the cycle limit
// ("max_cycles_" i) for the expired check, the reminder count
// ("reminder_cycles_" i) for the reminded check, against "current_cycles_" i.
// An entry past its cycle limit is both expired and reminded.

#include "resource/component/ResourceMonitorObserver.h"

namespace resource::component {

class CycleObserver : public ResourceMonitorObserver
{
public:
    void setKeys(ResourceMonitorKeys keys) override { m_keys = std::move(keys); }
    // True when at least one entry had both of its counts.
    bool collectResources(const ResourceMetaDataList& resources, std::vector<MonitoredEntry>& entries,
                          EMonitorCheck check) override;
    // Only entries of that exact name (an empty name matches entries without
    // one); true when at least one of them had both of its counts.
    bool checkResource(const ResourceMetaDataList& resources, const std::string& entryName, bool& verdict,
                       EMonitorCheck check) override;

private:
    bool run(const ResourceMetaDataList& resources, const std::string* nameFilter,
             std::vector<MonitoredEntry>* entries, bool* verdict, EMonitorCheck check) const;

    ResourceMonitorKeys m_keys;
};

} // namespace resource::component
