#pragma once
// The handle through which a component reads, edits, adds, deletes or
// executes one resource.
//
// A handle is small and copyable; its state lives in a counted representative
// (SessionRep). Typical use:
//
//   resource::GeneralSettingsRecord_EditSession session("GeneralSettings");
//   proxy->requestSession(session);        // through the resource service
//   if (session.isActive()) {
//       session.getRecord().m_audioSignal = false;
//       session.commit();
//   }
//   proxy->releaseSession(session);
//
// Result codes (getResult): 0 released, 1 granted or stored, 3 name taken on
// commit, 4 missing, 5 lease refused, 6 already active, 7 any other failure,
// 8 a commit the storage refused for want of room.
//
// Request and release run only inside the resource service, under its lock.
// Everything else is meant for the holder's thread while it holds the lease.

#include <cstdint>
#include <functional>
#include <string>

namespace coreex {
class MetaData;
}

namespace resource {

class AbstractResource;
class LeaseTable;
class ResourceKey;
class SessionRep;

enum SessionResult : std::int32_t
{
    eSessionReleased = 0,
    eSessionGranted = 1,
    eSessionNameTaken = 3,
    eSessionMissing = 4,
    eSessionRefused = 5,
    eSessionAlreadyActive = 6,
    eSessionFailed = 7,
    eSessionNoRoom = 8,
};

class Session
{
public:
    Session() = default;
    // Takes one reference on a newly created representative.
    explicit Session(SessionRep* rep);
    Session(const Session& other);
    Session& operator=(const Session& other);
    virtual ~Session();

    virtual bool commit();
    virtual bool revert();
    // Add sessions: the first name prefix + separator + n (n = 1, 2, ...) not
    // stored yet.
    virtual bool findFreeName(const std::string& prefix, std::string& name, const std::string& separator);

    bool isActive() const;
    std::int32_t getResult() const;
    bool hasRepresentative() const { return m_rep != nullptr; }
    // The resource; only for a handle with a representative.
    AbstractResource& getResource() const;
    const ResourceKey& getResourceKey() const;

    // Used by the resource service; false without representative.
    bool request(LeaseTable& leases);
    bool release(LeaseTable& leases);
    bool convertAddToEdit(LeaseTable& leases);
    // Without side effects: 7 without representative or handler, 4 when the
    // resource does not exist, else 1 or 5 as the lease table would answer.
    std::int32_t probe(LeaseTable& leases);
    bool isGrantable(LeaseTable& leases);

    std::string getOwner() const;
    void setOwner(const std::string& owner);
    std::int32_t getAccessMode() const;
    void getResourceMetaData(coreex::MetaData& metadata) const;

    // Adds a child requested and released together with this session; only
    // while this session is inactive.
    bool addChild(const Session& child, bool overwriteOwner);
    // Calls action on each handle the predicate accepts: this one, then
    // (unless topLevelOnly) its children, recursively.
    void visit(const std::function<void(Session&)>& action, const std::function<bool(Session&)>& predicate,
               bool topLevelOnly);

protected:
    SessionRep* rep() const { return m_rep; }

private:
    void drop();

    SessionRep* m_rep = nullptr;
};

} // namespace resource
