#pragma once
// How every component reaches the resource service: plain forwarders that
// call the service in the caller's thread (the service takes its own lock).
// The first proxy the system creates.

#include "coreex/CPassiveProxy.h"
#include "resource/component/ResourceService.h"

namespace resource::component {

class ResourceServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit ResourceServiceProxy(ResourceService* service)
        : coreex::CPassiveProxy(service), m_service(service)
    {
    }
    ~ResourceServiceProxy() override = default;

    void requestSession(Session& session) { m_service->requestSession(session); }
    void releaseSession(Session& session) { m_service->releaseSession(session); }
    void convertAddToEdit(Session& session) { m_service->convertAddToEdit(session); }
    void requestSessions(SessionContainer& sessions) { m_service->requestSessions(sessions); }
    void releaseSessions(SessionContainer& sessions) { m_service->releaseSessions(sessions); }
    void getResourceMetaData(const ResourceKey& key, const std::string& name, std::string& value, bool& found)
    {
        m_service->getResourceMetaData(key, name, value, found);
    }
    void getResources(ResourceMetaDataList& list, const ResourceType& filter)
    {
        m_service->getResources(list, filter);
    }
    void getResourcesByKeys(const std::list<ResourceKey>& keys, ResourceMetaDataList& list)
    {
        m_service->getResourcesByKeys(keys, list);
    }
    void probeSession(std::int32_t& result, Session& session) { m_service->probeSession(result, session); }
    void isSessionLocked(bool& locked, Session& session) { m_service->isSessionLocked(locked, session); }
    void visitResources(ResourceMetaDataList::Visitor& visitor, const ResourceType& filter)
    {
        m_service->visitResources(visitor, filter);
    }

private:
    ResourceService* m_service; // not owned
};

} // namespace resource::component
