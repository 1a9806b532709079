#pragma once
// The proxy of the resource monitor: six checks queued on the
// "ResourceMonitorScheduler" thread (each answers a future), four set-up
// operations called directly in the caller's thread. Callers attach
// observers and set key names before they queue checks: the direct calls
// are not synchronised with queued ones. A check posted to a stopped
// scheduler is dropped; its future is never set.

#include "coreex/CActiveProxy.h"
#include "resource/component/ResourceMonitorObserver.h"

#include <list>
#include <vector>

namespace resource::component {

class ResourceMonitor;

class ResourceMonitorProxy : public coreex::CActiveProxy
{
public:
    // The result of a list check: the reported entries and the monitor's
    // success flag (false while it has no resource service proxy).
    struct SEntryList
    {
        std::vector<MonitoredEntry> _resources;
        bool _ok = false;
    };
    using SgetExpiredResources = SEntryList;
    using SgetRemindedResources = SEntryList;
    using ScheckIfResourceKeysExpired = SEntryList;
    using ScheckIfResourceKeysReminded = SEntryList;
    struct ScheckIfResourceExpired
    {
        bool _expired = false;
        bool _ok = false;
    };
    struct ScheckIfResourceReminded
    {
        bool _reminded = false;
        bool _ok = false;
    };

    ResourceMonitorProxy(core::mfcall_scheduler* scheduler, ResourceMonitor* monitor);

    core::future<SgetExpiredResources> getExpiredResources(const ResourceType& filter);
    core::future<SgetRemindedResources> getRemindedResources(const ResourceType& filter);
    core::future<ScheckIfResourceExpired> checkIfResourceExpired(const std::string& entryName,
                                                                 const ResourceType& filter);
    core::future<ScheckIfResourceReminded> checkIfResourceReminded(const std::string& entryName,
                                                                   const ResourceType& filter);
    core::future<ScheckIfResourceKeysReminded>
    checkIfResourceKeysReminded(const std::list<ResourceKey>& keys);
    core::future<ScheckIfResourceKeysExpired> checkIfResourceKeysExpired(const std::list<ResourceKey>& keys);

    void setMetaDataKeys(const ResourceMonitorKeys& keys, bool& ok);
    void updateObserverKeys(bool& ok);
    void getMetaDataKeys(ResourceMonitorKeys& keys);
    void addObserver(const EObserverType& type);

private:
    ResourceMonitor* monitor() const;
};

} // namespace resource::component
