#include "resource/component/ResourceService.h"

#include "resource/component/ResourceServiceProxyProvider.h"

#include "resource/IResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "util/KeyTexts.h"

#include <memory>

namespace resource::component {

namespace resource_service_detail {

// Marks the metadata with its resource type and answers the key it is listed
// under, taken from "PK"; false when there is none.
bool describe(coreex::MetaData& metadata, const ResourceType& type, ResourceKey& key)
{
    metadata.setUIntValue("resource_class", type.getClass());
    metadata.setUInt16Value("resource_type", type.getType());
    metadata.setUInt8Value("resource_subtype", type.getSubtype());
    std::string primaryKey;
    if (!metadata.getValue(util::kPrimaryKeyMetaKey, primaryKey))
        return false;
    key = ResourceKey(type, primaryKey);
    return true;
}

} // namespace resource_service_detail

using resource_service_detail::describe;

ResourceService::ResourceService(ResourceServiceProxyProvider* provider) : coreex::CPassiveComponent(provider)
{
}

void ResourceService::requestSession(Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    session.request(m_leases);
}

void ResourceService::releaseSession(Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    session.release(m_leases);
}

void ResourceService::convertAddToEdit(Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    session.convertAddToEdit(m_leases);
}

void ResourceService::requestSessions(SessionContainer& sessions)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Session> pending;
    sessions.collectInactive(pending);
    for (Session& session : pending)
        session.request(m_leases);
}

void ResourceService::releaseSessions(SessionContainer& sessions)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Session> active;
    sessions.collectActive(active);
    for (Session& session : active)
        session.release(m_leases);
}

void ResourceService::getResourceMetaData(const ResourceKey& key, const std::string& name, std::string& value,
                                          bool& found)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    found = false;
    value.clear();
    IResourceHandler* handler = ResourceHandlerManager::findHandler(key.type);
    if (handler == nullptr || !handler->exists(key))
        return;
    coreex::MetaData metadata;
    handler->readMetaData(key, metadata);
    found = metadata.getValue(name, value);
}

template <typename Sink> void ResourceService::listResources(const ResourceType& filter, Sink sink)
{
    for (IResourceHandler* handler : ResourceHandlerManager::getHandlers()) {
        if (handler == nullptr || !handler->canHandle(filter))
            continue;
        std::vector<ResourceListEntry> entries;
        if (!handler->list(entries))
            continue;
        for (ResourceListEntry& entry : entries) {
            if (!filter.matches(entry.key.type))
                continue;
            auto metadata = std::make_shared<coreex::MetaData>(std::move(entry.metadata));
            ResourceKey key;
            if (describe(*metadata, entry.key.type, key))
                sink(key, metadata);
        }
    }
}

void ResourceService::getResources(ResourceMetaDataList& list, const ResourceType& filter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    list.clear();
    listResources(filter, [&](const ResourceKey& key, const std::shared_ptr<coreex::MetaData>& metadata) {
        list.add(key, metadata);
    });
}

void ResourceService::visitResources(ResourceMetaDataList::Visitor& visitor, const ResourceType& filter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    visitor.begin();
    listResources(filter, [&](const ResourceKey& key, const std::shared_ptr<coreex::MetaData>& metadata) {
        visitor.entry(key, metadata);
    });
    visitor.end();
}

void ResourceService::getResourcesByKeys(const std::list<ResourceKey>& keys, ResourceMetaDataList& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    list.clear();
    std::list<ResourceKey> pending = keys;
    for (IResourceHandler* handler : ResourceHandlerManager::getHandlers()) {
        if (pending.empty())
            break;
        if (handler == nullptr)
            continue;
        for (auto it = pending.begin(); it != pending.end();) {
            if (!handler->canHandle(it->type)) {
                ++it;
                continue;
            }
            auto metadata = std::make_shared<coreex::MetaData>();
            ResourceKey listed;
            if (handler->readMetaData(*it, *metadata)) {
                if (describe(*metadata, it->type, listed))
                    list.add(listed, metadata);
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void ResourceService::probeSession(std::int32_t& result, Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    result = session.probe(m_leases);
}

void ResourceService::isSessionLocked(bool& locked, Session& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    locked = !session.isGrantable(m_leases);
}

std::vector<LeaseEntry> ResourceService::leases()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_leases.entries();
}

} // namespace resource::component
