#include "resource/SessionRep.h"

#include "core/runnable.h"
#include "core/thread.h"
#include "resource/AbstractResource.h"
#include "resource/IResourceHandler.h"
#include "resource/ResourceHandlerManager.h"

#include <cstdio>

namespace resource {

std::string SessionRep::currentOwnerTag()
{
    if (core::runnable* runnable = core::thread::currentRunnable())
        return runnable->getName();
    return "MAIN-THR";
}

SessionRep::SessionRep(std::int32_t accessMode, const Compatibility& compatibility)
    : m_accessMode(accessMode), m_compatibility(compatibility), m_owner(currentOwnerTag())
{
}

SessionRep::SessionRep(const SessionRep& other)
    : IResourceLeaseRequest(other), m_accessMode(other.m_accessMode), m_compatibility(other.m_compatibility),
      m_owner(other.m_owner)
{
}

SessionRep::~SessionRep() = default;

const ResourceKey& SessionRep::getResourceKey()
{
    return getResource().getKey();
}

IResourceHandler* SessionRep::findHandler()
{
    return ResourceHandlerManager::findHandler(getResourceKey().type);
}

bool SessionRep::nameFree(IResourceHandler& handler, const ResourceKey& key)
{
    bool taken = false;
    if (!handler.probe(key, taken)) {
        m_result = eSessionFailed;
        return false;
    }
    if (taken) {
        m_result = eSessionNameTaken;
        return false;
    }
    return true;
}

bool SessionRep::refused(IResourceHandler& handler)
{
    m_result = handler.refusedForRoom() ? eSessionNoRoom : eSessionFailed;
    return false;
}

bool SessionRep::requestChildren(LeaseTable& leases)
{
    bool all = true;
    for (Session& child : m_children)
        all = child.request(leases) && all;
    return all;
}

bool SessionRep::releaseChildren(LeaseTable& leases)
{
    bool all = true;
    for (Session& child : m_children)
        all = child.release(leases) && all;
    return all;
}

bool SessionRep::fail(LeaseTable& leases, std::int32_t result)
{
    m_result = result;
    m_state = kInactive;
    releaseChildren(leases);
    return false;
}

IResourceHandler* SessionRep::startRequest(LeaseTable& leases)
{
    // An active representative is answered before its children are asked:
    // they are active too and would refuse, and failing here would drop this
    // representative to inactive with its lease still in the table.
    if (m_state == kActive) {
        m_result = eSessionAlreadyActive;
        return nullptr;
    }
    if (!requestChildren(leases)) {
        fail(leases, eSessionFailed);
        return nullptr;
    }
    IResourceHandler* handler = findHandler();
    if (handler == nullptr)
        fail(leases, eSessionFailed);
    return handler;
}

bool SessionRep::requestStored(LeaseTable& leases, bool load)
{
    IResourceHandler* handler = startRequest(leases);
    if (handler == nullptr)
        return false;
    // The answers are those of "exists?, lease, load" in that order, but a
    // resource that loads exists: the separate existence query is made only
    // when the lease is refused, loading fails or nothing is loaded, which
    // saves a database round trip on every granted read and edit. Nothing is
    // loaded for a refused request.
    const bool grantable = leases.isGrantable(*this);
    const bool loaded = grantable && load && handler->load(getResource());
    if (!loaded) {
        bool found = false;
        if (!handler->probe(getResourceKey(), found))
            return fail(leases, eSessionFailed); // a storage error is not "missing"
        if (!found)
            return fail(leases, eSessionMissing);
        if (!grantable)
            return fail(leases, eSessionRefused);
        if (load)
            return fail(leases, eSessionFailed);
    }
    if (!leases.add(*this))
        return fail(leases, eSessionRefused);
    m_result = eSessionGranted;
    m_state = kActive;
    return true;
}

bool SessionRep::release(LeaseTable& leases)
{
    releaseChildren(leases);
    if (m_state != kActive)
        return false;
    IResourceHandler* handler = findHandler();
    const bool unlocked = handler != nullptr && handler->unlock(getResource());
    const bool removed = leases.remove(m_leaseEntry);
    m_leaseEntry = LeaseEntry();
    m_state = kInactive;
    const bool ok = unlocked && removed;
    m_result = ok ? eSessionReleased : eSessionFailed;
    return ok;
}

// Read ---------------------------------------------------------------------

ReadSessionRep::ReadSessionRep() : SessionRep(0, {1, 1, 1, 0}) {}

bool ReadSessionRep::request(LeaseTable& leases)
{
    return requestStored(leases, true);
}

// Edit ---------------------------------------------------------------------

EditSessionRep::EditSessionRep() : SessionRep(1, {1, 1, 0, 0}) {}

bool EditSessionRep::request(LeaseTable& leases)
{
    return requestStored(leases, true);
}

bool EditSessionRep::commit()
{
    IResourceHandler* handler = findHandler();
    if (handler == nullptr) {
        m_result = eSessionFailed;
        return false;
    }
    AbstractResource& resource = getResource();
    const std::string primaryKey = resource.getPrimaryKey();
    if (primaryKey.empty()) {
        m_result = eSessionFailed;
        return false;
    }
    if (primaryKey == resource.getKey().name) {
        if (!handler->write(resource))
            return refused(*handler);
        m_result = eSessionGranted;
        return true;
    }
    // The name changed during the edit: the stored object moves to the new
    // name in one step, so a failure leaves it under the old one.
    const ResourceKey oldKey = resource.getKey();
    const ResourceKey newKey(oldKey.type, primaryKey);
    if (!nameFree(*handler, newKey))
        return false;
    resource.setKey(newKey);
    if (!handler->rename(oldKey, resource)) {
        resource.setKey(oldKey);
        return refused(*handler);
    }
    m_result = eSessionGranted;
    return true;
}

bool EditSessionRep::revert()
{
    IResourceHandler* handler = findHandler();
    return handler != nullptr && handler->load(getResource());
}

// Add ----------------------------------------------------------------------

AddSessionRep::AddSessionRep() : SessionRep(2, {1, 0, 0, 0}) {}

bool AddSessionRep::request(LeaseTable& leases)
{
    IResourceHandler* handler = startRequest(leases);
    if (handler == nullptr)
        return false;
    AbstractResource& resource = getResource();
    if (resource.attachToExisting()) {
        const std::string primaryKey = resource.getPrimaryKey();
        if (primaryKey.empty()) {
            m_result = eSessionFailed;
            releaseChildren(leases);
            return false;
        }
        if (handler->exists(ResourceKey(resource.getKey().type, primaryKey))) {
            m_state = kActive;
            m_result = eSessionGranted;
            m_stored = 1;
            return true;
        }
    }
    if (!leases.add(*this))
        return fail(leases, eSessionRefused);
    m_state = kActive;
    m_result = eSessionGranted;
    m_stored = 0;
    return true;
}

bool AddSessionRep::convertAddToEdit(LeaseTable& leases)
{
    if (m_stored == 0 || m_accessMode != 2)
        return false;
    m_accessMode = 1;
    return leases.updateMode(m_leaseEntry, 1);
}

bool AddSessionRep::commit()
{
    IResourceHandler* handler = findHandler();
    AbstractResource& resource = getResource();
    const std::string primaryKey = handler != nullptr ? resource.getPrimaryKey() : std::string();
    if (primaryKey.empty()) {
        m_result = eSessionFailed;
        return false;
    }
    const ResourceKey key(resource.getKey().type, primaryKey);
    if (m_stored == 0 && !resource.attachToExisting()) {
        // The usual first commit: the insert itself refuses a taken name (the
        // store's key is unique), so the name is only looked up when the
        // insert fails, to tell "taken" from other failures.
        const ResourceKey previous = resource.getKey();
        resource.setKey(key);
        if (handler->insert(resource)) {
            m_stored = 1;
            m_result = eSessionGranted;
            return true;
        }
        resource.setKey(previous);
        const bool noRoom = handler->refusedForRoom();
        if (nameFree(*handler, key))
            m_result = noRoom ? eSessionNoRoom : eSessionFailed; // free, yet the insert failed
        return false;
    }
    if (!nameFree(*handler, key))
        return false;
    resource.setKey(key);
    bool stored = false;
    if (m_stored == 0 || resource.attachToExisting())
        stored = handler->insert(resource);
    if (!stored && m_stored != 0)
        stored = handler->write(resource);
    if (!stored)
        return refused(*handler);
    m_stored = 1;
    m_result = eSessionGranted;
    return true;
}

bool AddSessionRep::revert()
{
    if (m_stored == 0)
        return false;
    IResourceHandler* handler = findHandler();
    return handler != nullptr && handler->load(getResource());
}

bool AddSessionRep::findFreeName(const std::string& prefix, std::string& name, const std::string& separator)
{
    IResourceHandler* handler = findHandler();
    if (handler == nullptr)
        return false;
    const ResourceType type = getResourceKey().type;
    for (std::int32_t counter = 1; counter <= 32767; ++counter) {
        const std::string candidate = prefix + separator + std::to_string(counter);
        bool found = false;
        if (!handler->probe(ResourceKey(type, candidate), found))
            return false;
        if (!found) {
            name = candidate;
            return true;
        }
    }
    return false;
}

// Delete -------------------------------------------------------------------

DelSessionRep::DelSessionRep(bool loadBeforeDelete)
    : SessionRep(2, {1, 0, 0, 0}), m_loadBeforeDelete(loadBeforeDelete ? 1 : 0)
{
}

bool DelSessionRep::request(LeaseTable& leases)
{
    return requestStored(leases, m_loadBeforeDelete != 0);
}

bool DelSessionRep::commit()
{
    IResourceHandler* handler = findHandler();
    if (handler == nullptr) {
        m_result = eSessionFailed;
        return false;
    }
    if (!handler->remove(getResource()))
        return refused(*handler);
    m_result = eSessionGranted;
    return true;
}

} // namespace resource
