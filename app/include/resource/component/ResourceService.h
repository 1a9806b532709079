#pragma once
// The one place where leases on resources are granted and given back, and
// where stored resources are listed.
//
// A passive component: every call runs in the caller's thread under the
// service mutex, so sessions requested from the screens, jobs, services and
// the remote protocol see one lease table. Inside that lock the handler
// registry's mutex and a store's mutex may be taken, never the other way
// round. Commit, revert and access to a session's resource run outside it.
//
// No operation reports failure itself: the outcome of a session operation is
// the session's state and result code; listings leave out what cannot be read
// or has no "PK".

#include "coreex/CPassiveComponent.h"
#include "resource/LeaseTable.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/Session.h"
#include "resource/SessionContainer.h"

#include <list>
#include <mutex>
#include <string>

namespace resource::component {

class ResourceServiceProxyProvider;

class ResourceService : public coreex::CPassiveComponent
{
public:
    explicit ResourceService(ResourceServiceProxyProvider* provider = nullptr);
    ~ResourceService() override = default;

    // The life-cycle steps report success; the service has no state that
    // depends on them.

    void requestSession(Session& session);
    void releaseSession(Session& session);
    void convertAddToEdit(Session& session);
    // Requests every inactive member in order; a refusal does not stop the
    // others nor undo their grants (the caller checks allActive()).
    void requestSessions(SessionContainer& sessions);
    void releaseSessions(SessionContainer& sessions);

    // The value of one metadata entry of a stored resource.
    void getResourceMetaData(const ResourceKey& key, const std::string& name, std::string& value,
                             bool& found);
    // Every stored resource whose type the filter matches, by handler in
    // registration order; each entry's metadata gains "resource_class",
    // "resource_type" and "resource_subtype".
    void getResources(ResourceMetaDataList& list, const ResourceType& filter);
    // The readable ones among the keys, by handler in registration order.
    void getResourcesByKeys(const std::list<ResourceKey>& keys, ResourceMetaDataList& list);
    void probeSession(std::int32_t& result, Session& session);
    void isSessionLocked(bool& locked, Session& session);
    void visitResources(ResourceMetaDataList::Visitor& visitor, const ResourceType& filter);

    // A copy of the lease table's entries (diagnostics and tests).
    std::vector<LeaseEntry> leases();

private:
    template <typename Sink> void listResources(const ResourceType& filter, Sink sink);

    std::mutex m_mutex;
    LeaseTable m_leases;
};

} // namespace resource::component
