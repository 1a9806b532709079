#pragma once
// Answers, on request, which observed resources have an entry that is
// expired or due for a reminder. It keeps no state about resources: each
// request lists resources with their metadata through the resource service
// and hands the list to every attached observer in turn. No timer, no
// periodic task; requests run on "ResourceMonitorScheduler".
//
// Until its start-in-progress step has fetched the resource service proxy,
// every check answers ok = false.

#include "coreex/CActiveComponent.h"
#include "resource/component/CycleObserver.h"
#include "resource/component/DateObserver.h"
#include "resource/component/ResourceMonitorProxy.h"

#include <list>
#include <memory>

namespace resource::component {

class ResourceMonitorProxyProvider;
class ResourceServiceProxy;

class ResourceMonitor : public coreex::CActiveComponent
{
public:
    explicit ResourceMonitor(ResourceMonitorProxyProvider* provider);
    ~ResourceMonitor() override;

    void systemStartInProgressImpl(bool& ok) override;

    void getExpiredResourcesImpl(const ResourceType& filter, ResourceMonitorProxy::SEntryList& result);
    void getRemindedResourcesImpl(const ResourceType& filter, ResourceMonitorProxy::SEntryList& result);
    void checkIfResourceKeysExpiredImpl(const std::list<ResourceKey>& keys,
                                        ResourceMonitorProxy::SEntryList& result);
    void checkIfResourceKeysRemindedImpl(const std::list<ResourceKey>& keys,
                                         ResourceMonitorProxy::SEntryList& result);
    void checkIfResourceExpiredImpl(const std::string& entryName, const ResourceType& filter,
                                    ResourceMonitorProxy::ScheckIfResourceExpired& result);
    void checkIfResourceRemindedImpl(const std::string& entryName, const ResourceType& filter,
                                     ResourceMonitorProxy::ScheckIfResourceReminded& result);

    // Direct operations (the caller's thread).
    // Attaches the date (0) or cycle (1) observer at the end of the list and
    // hands it the current key names; any other value does nothing.
    void addObserver(EObserverType type);
    void setMetaDataKeys(const ResourceMonitorKeys& keys, bool& ok);
    void updateObserverKeys(bool& ok);
    void getMetaDataKeys(ResourceMonitorKeys& keys) const { keys = m_keys; }

    CycleObserver& cycleObserver() { return *m_cycleObserver; }
    DateObserver& dateObserver() { return *m_dateObserver; }

private:
    template <typename Fetch>
    void listCheck(Fetch fetch, EMonitorCheck check, ResourceMonitorProxy::SEntryList& result);
    // Runs each observer's checkResource; the last one's verdict (and
    // return value) stands.
    bool singleCheck(const std::string& entryName, const ResourceType& filter, EMonitorCheck check,
                     bool& verdict, bool& lastReturn);
    std::vector<ResourceMonitorObserver*> observers() const;

    std::unique_ptr<CycleObserver> m_cycleObserver;
    std::unique_ptr<DateObserver> m_dateObserver;
    ResourceMonitorKeys m_keys;
    std::shared_ptr<ResourceServiceProxy> m_resourceService;
};

} // namespace resource::component
