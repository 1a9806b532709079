#pragma once
// The counted representatives behind session handles: one class per kind of
// access (read, edit, add, delete), the same for every kind of resource. A
// typed representative adds only the resource object it owns.
//
//   kind   access mode   compatibility   commit / revert
//   read   0             1, 1, 1, 0      -
//   edit   1             1, 1, 0, 0      write (rename when the primary key changed) / reload
//   add    2             1, 0, 0, 0      insert / reload once stored
//   delete 2             1, 0, 0, 0      remove / -
//
// Representatives never lock anything but their reference count; the
// resource service serialises request and release.

#include "resource/LeaseTable.h"
#include "resource/Session.h"

#include <mutex>
#include <vector>

namespace resource {

class IResourceHandler;

class SessionRep : public IResourceLeaseRequest
{
public:
    const std::string& getOwner() override { return m_owner; }
    const std::int32_t& getAccessMode() override { return m_accessMode; }
    const Compatibility& getCompatibility() override { return m_compatibility; }
    const ResourceKey& getResourceKey() override;
    void setLeaseEntry(const LeaseEntry& entry) override { m_leaseEntry = entry; }
    virtual AbstractResource& getResource() = 0;

    virtual ~SessionRep();

    virtual const LeaseEntry& getLeaseEntry() const { return m_leaseEntry; }
    virtual void setOwner(const std::string& owner) { m_owner = owner; }
    virtual bool request(LeaseTable& leases) = 0;
    virtual bool release(LeaseTable& leases);
    virtual bool convertAddToEdit(LeaseTable& leases) { return false; }
    virtual bool requestChildren(LeaseTable& leases);
    virtual bool releaseChildren(LeaseTable& leases);
    virtual bool commit() { return false; }
    virtual bool revert() { return false; }
    virtual bool findFreeName(const std::string& prefix, std::string& name, const std::string& separator)
    {
        return false;
    }

    std::int32_t getState() const { return m_state; }
    std::int32_t getResult() const { return m_result; }
    bool isActive() const { return m_state == kActive; }

    // The owner tag of the calling thread: the name of the core runnable it
    // runs, or "MAIN-THR" on any other thread.
    static std::string currentOwnerTag();

protected:
    static constexpr std::int32_t kActive = 0;
    static constexpr std::int32_t kInactive = 1;

    SessionRep(std::int32_t accessMode, const Compatibility& compatibility);
    // Takes mode, compatibility and owner tag; everything else starts fresh.
    SessionRep(const SessionRep& other);
    SessionRep& operator=(const SessionRep&) = delete;

    void setAccessMode(std::int32_t mode) { m_accessMode = mode; }
    void setCompatibility(const Compatibility& compatibility) { m_compatibility = compatibility; }
    IResourceHandler* findHandler();
    // Leaves the representative inactive with the result code and gives the
    // children back; answers false.
    bool fail(LeaseTable& leases, std::int32_t result);
    // The start every request shares: not yet active, the children leased and
    // a handler found; null, with the result code set, otherwise.
    IResourceHandler* startRequest(LeaseTable& leases);
    // Read, edit and delete: find the handler, check existence, take the lease
    // and (when load is set) load the resource.
    bool requestStored(LeaseTable& leases, bool load);
    // True when no stored object has the key; otherwise the result code says
    // why (name taken, or the look-up failed) and the answer is false.
    bool nameFree(IResourceHandler& handler, const ResourceKey& key);
    // The result code of a write the handler refused: for want of room, or
    // any other failure; answers false.
    bool refused(IResourceHandler& handler);

    std::int32_t m_accessMode;
    Compatibility m_compatibility;
    std::int32_t m_state = kInactive;
    std::int32_t m_result = 0;
    std::string m_owner;
    LeaseEntry m_leaseEntry;

private:
    friend class Session;

    std::mutex m_refMutex;
    std::uint32_t m_refCount = 0;
    std::vector<Session> m_children;
};

class ReadSessionRep : public SessionRep
{
public:
    bool request(LeaseTable& leases) override;

protected:
    ReadSessionRep();
};

class EditSessionRep : public SessionRep
{
public:
    bool request(LeaseTable& leases) override;
    bool commit() override;
    bool revert() override;

protected:
    EditSessionRep();
};

class AddSessionRep : public SessionRep
{
public:
    bool request(LeaseTable& leases) override;
    bool convertAddToEdit(LeaseTable& leases) override;
    bool commit() override;
    bool revert() override;
    bool findFreeName(const std::string& prefix, std::string& name, const std::string& separator) override;

    bool isStored() const { return m_stored != 0; }

protected:
    AddSessionRep();

    std::uint8_t m_stored = 0;
};

class DelSessionRep : public SessionRep
{
public:
    bool request(LeaseTable& leases) override;
    bool commit() override;

protected:
    explicit DelSessionRep(bool loadBeforeDelete);

    std::uint8_t m_loadBeforeDelete;
};

// A representative of kind Base that owns its resource object.
template <typename Base, typename Resource> class ResourceSessionRep : public Base
{
public:
    template <typename... Args>
    explicit ResourceSessionRep(const std::string& name, Args&&... args)
        : Base(std::forward<Args>(args)...), m_resource(name)
    {
    }
    AbstractResource& getResource() override { return m_resource; }
    Resource& resource() { return m_resource; }

private:
    Resource m_resource;
};

} // namespace resource
