#include "resource/component/ResourceMonitor.h"

#include "coreex/MethodRequest.h"
#include "resource/component/ResourceMonitorProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"

namespace resource::component {

ResourceMonitor::ResourceMonitor(ResourceMonitorProxyProvider* provider)
    : CActiveComponent(provider), m_cycleObserver(std::make_unique<CycleObserver>()),
      m_dateObserver(std::make_unique<DateObserver>()), m_keys(ResourceMonitorKeys::defaults())
{
}

ResourceMonitor::~ResourceMonitor() = default;

void ResourceMonitor::systemStartInProgressImpl(bool& ok)
{
    auto* provider = static_cast<ResourceMonitorProxyProvider*>(proxyProvider());
    m_resourceService = provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
    ok = true;
}

std::vector<ResourceMonitorObserver*> ResourceMonitor::observers() const
{
    std::vector<ResourceMonitorObserver*> list;
    for (coreex::CComponentPlugin* plugin : plugins()) {
        if (auto* observer = dynamic_cast<ResourceMonitorObserver*>(plugin))
            list.push_back(observer);
    }
    return list;
}

void ResourceMonitor::addObserver(EObserverType type)
{
    ResourceMonitorObserver* observer = nullptr;
    if (type == eObserverTypeDate)
        observer = m_dateObserver.get();
    else if (type == eObserverTypeCycle)
        observer = m_cycleObserver.get();
    if (observer == nullptr)
        return;
    addPlugin(observer);
    observer->setKeys(m_keys);
}

void ResourceMonitor::setMetaDataKeys(const ResourceMonitorKeys& keys, bool& ok)
{
    m_keys = keys;
    updateObserverKeys(ok);
}

void ResourceMonitor::updateObserverKeys(bool& ok)
{
    for (ResourceMonitorObserver* observer : observers())
        observer->setKeys(m_keys);
    ok = true;
}

template <typename Fetch>
void ResourceMonitor::listCheck(Fetch fetch, EMonitorCheck check, ResourceMonitorProxy::SEntryList& result)
{
    result._resources.clear();
    result._ok = false;
    if (!m_resourceService)
        return;
    result._ok = true;
    ResourceMetaDataList resources;
    fetch(resources);
    for (ResourceMonitorObserver* observer : observers())
        observer->collectResources(resources, result._resources, check);
}

void ResourceMonitor::getExpiredResourcesImpl(const ResourceType& filter,
                                              ResourceMonitorProxy::SEntryList& result)
{
    listCheck([&](ResourceMetaDataList& list) { m_resourceService->getResources(list, filter); },
              eMonitorCheckExpired, result);
}

void ResourceMonitor::getRemindedResourcesImpl(const ResourceType& filter,
                                               ResourceMonitorProxy::SEntryList& result)
{
    listCheck([&](ResourceMetaDataList& list) { m_resourceService->getResources(list, filter); },
              eMonitorCheckReminded, result);
}

void ResourceMonitor::checkIfResourceKeysExpiredImpl(const std::list<ResourceKey>& keys,
                                                     ResourceMonitorProxy::SEntryList& result)
{
    listCheck([&](ResourceMetaDataList& list) { m_resourceService->getResourcesByKeys(keys, list); },
              eMonitorCheckExpired, result);
}

void ResourceMonitor::checkIfResourceKeysRemindedImpl(const std::list<ResourceKey>& keys,
                                                      ResourceMonitorProxy::SEntryList& result)
{
    listCheck([&](ResourceMetaDataList& list) { m_resourceService->getResourcesByKeys(keys, list); },
              eMonitorCheckReminded, result);
}

bool ResourceMonitor::singleCheck(const std::string& entryName, const ResourceType& filter,
                                  EMonitorCheck check, bool& verdict, bool& lastReturn)
{
    if (!m_resourceService)
        return false;
    ResourceMetaDataList resources;
    m_resourceService->getResources(resources, filter);
    lastReturn = true;
    for (ResourceMonitorObserver* observer : observers())
        lastReturn = observer->checkResource(resources, entryName, verdict, check);
    return true;
}

void ResourceMonitor::checkIfResourceExpiredImpl(const std::string& entryName, const ResourceType& filter,
                                                 ResourceMonitorProxy::ScheckIfResourceExpired& result)
{
    bool ignored = true;
    result._ok = singleCheck(entryName, filter, eMonitorCheckExpired, result._expired, ignored);
}

void ResourceMonitor::checkIfResourceRemindedImpl(const std::string& entryName, const ResourceType& filter,
                                                  ResourceMonitorProxy::ScheckIfResourceReminded& result)
{
    bool lastReturn = true;
    result._ok =
        singleCheck(entryName, filter, eMonitorCheckReminded, result._reminded, lastReturn) && lastReturn;
}

namespace ResourceMonitorProxy_namespace {
using SList = ResourceMonitorProxy::SEntryList;
using SExpired = ResourceMonitorProxy::ScheckIfResourceExpired;
using SReminded = ResourceMonitorProxy::ScheckIfResourceReminded;
using KeyList = std::list<ResourceKey>;
COREEX_VALUE_REQUEST(getExpiredResources, ResourceMonitor, SList, ResourceType);
COREEX_VALUE_REQUEST(getRemindedResources, ResourceMonitor, SList, ResourceType);
COREEX_VALUE_REQUEST(checkIfResourceExpired, ResourceMonitor, SExpired, std::string, ResourceType);
COREEX_VALUE_REQUEST(checkIfResourceReminded, ResourceMonitor, SReminded, std::string, ResourceType);
COREEX_VALUE_REQUEST(checkIfResourceKeysReminded, ResourceMonitor, SList, KeyList);
COREEX_VALUE_REQUEST(checkIfResourceKeysExpired, ResourceMonitor, SList, KeyList);
} // namespace ResourceMonitorProxy_namespace

namespace rmp = ResourceMonitorProxy_namespace;

ResourceMonitorProxy::ResourceMonitorProxy(core::mfcall_scheduler* scheduler, ResourceMonitor* monitor)
    : CActiveProxy(scheduler, monitor)
{
}

ResourceMonitor* ResourceMonitorProxy::monitor() const
{
    return static_cast<ResourceMonitor*>(m_component);
}

core::future<ResourceMonitorProxy::SgetExpiredResources>
ResourceMonitorProxy::getExpiredResources(const ResourceType& filter)
{
    return coreex::postRequest<rmp::CgetExpiredResourcesMethodRequest>(scheduler(), monitor(), filter);
}

core::future<ResourceMonitorProxy::SgetRemindedResources>
ResourceMonitorProxy::getRemindedResources(const ResourceType& filter)
{
    return coreex::postRequest<rmp::CgetRemindedResourcesMethodRequest>(scheduler(), monitor(), filter);
}

core::future<ResourceMonitorProxy::ScheckIfResourceExpired>
ResourceMonitorProxy::checkIfResourceExpired(const std::string& entryName, const ResourceType& filter)
{
    return coreex::postRequest<rmp::CcheckIfResourceExpiredMethodRequest>(scheduler(), monitor(), entryName,
                                                                          filter);
}

core::future<ResourceMonitorProxy::ScheckIfResourceReminded>
ResourceMonitorProxy::checkIfResourceReminded(const std::string& entryName, const ResourceType& filter)
{
    return coreex::postRequest<rmp::CcheckIfResourceRemindedMethodRequest>(scheduler(), monitor(), entryName,
                                                                           filter);
}

core::future<ResourceMonitorProxy::ScheckIfResourceKeysReminded>
ResourceMonitorProxy::checkIfResourceKeysReminded(const std::list<ResourceKey>& keys)
{
    return coreex::postRequest<rmp::CcheckIfResourceKeysRemindedMethodRequest>(scheduler(), monitor(), keys);
}

core::future<ResourceMonitorProxy::ScheckIfResourceKeysExpired>
ResourceMonitorProxy::checkIfResourceKeysExpired(const std::list<ResourceKey>& keys)
{
    return coreex::postRequest<rmp::CcheckIfResourceKeysExpiredMethodRequest>(scheduler(), monitor(), keys);
}

void ResourceMonitorProxy::setMetaDataKeys(const ResourceMonitorKeys& keys, bool& ok)
{
    monitor()->setMetaDataKeys(keys, ok);
}

void ResourceMonitorProxy::updateObserverKeys(bool& ok)
{
    monitor()->updateObserverKeys(ok);
}

void ResourceMonitorProxy::getMetaDataKeys(ResourceMonitorKeys& keys)
{
    monitor()->getMetaDataKeys(keys);
}

void ResourceMonitorProxy::addObserver(const EObserverType& type)
{
    monitor()->addObserver(type);
}

} // namespace resource::component
