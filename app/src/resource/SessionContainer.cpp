#include "resource/SessionContainer.h"

namespace resource {

void SessionContainer::add(const Session& session, bool forceOwner)
{
    Session copy(session);
    if (!m_owner.empty() && (forceOwner || copy.getOwner().empty()))
        copy.setOwner(m_owner);
    m_sessions.push_back(copy);
}

void SessionContainer::setOwner(const std::string& owner)
{
    m_owner = owner;
    for (Session& session : m_sessions) {
        if (!session.isActive())
            session.setOwner(owner);
    }
}

bool SessionContainer::allActive() const
{
    for (const Session& session : m_sessions) {
        if (!session.isActive())
            return false;
    }
    return true;
}

std::size_t SessionContainer::collectInactive(std::vector<Session>& out) const
{
    std::size_t count = 0;
    for (const Session& session : m_sessions) {
        if (!session.isActive()) {
            out.push_back(session);
            ++count;
        }
    }
    return count;
}

std::size_t SessionContainer::collectActive(std::vector<Session>& out) const
{
    std::size_t count = 0;
    for (const Session& session : m_sessions) {
        if (session.isActive()) {
            out.push_back(session);
            ++count;
        }
    }
    return count;
}

void SessionContainer::forEach(const std::function<void(Session&)>& action,
                               const std::function<bool(Session&)>& predicate, bool topLevelOnly)
{
    for (Session& session : m_sessions)
        session.visit(action, predicate, topLevelOnly);
}

} // namespace resource
