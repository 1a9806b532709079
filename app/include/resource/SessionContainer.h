#pragma once
// A list of session handles requested and released together, as a job holds
// the resources its method names. The container's owner tag is given to its
// members so that they never exclude one another.

#include "resource/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace resource {

class SessionContainer
{
public:
    SessionContainer() = default;
    virtual ~SessionContainer() = default;

    // Gives the session the container's tag (when the tag is set: always with
    // forceOwner, else only when the session has none) and appends a copy.
    virtual void add(const Session& session, bool forceOwner);

    // Sets the tag and gives it to every member that is not active.
    void setOwner(const std::string& owner);
    const std::string& getOwner() const { return m_owner; }

    // True when every member is active (also when empty).
    bool allActive() const;
    std::size_t collectInactive(std::vector<Session>& out) const;
    std::size_t collectActive(std::vector<Session>& out) const;
    void forEach(const std::function<void(Session&)>& action, const std::function<bool(Session&)>& predicate,
                 bool topLevelOnly);
    void clear() { m_sessions.clear(); }
    std::size_t size() const { return m_sessions.size(); }
    Session& at(std::size_t index) { return m_sessions[index]; }

private:
    std::vector<Session> m_sessions;
    std::string m_owner;
};

} // namespace resource
