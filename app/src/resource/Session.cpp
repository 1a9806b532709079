#include "resource/Session.h"

#include "resource/AbstractResource.h"
#include "resource/IResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/SessionRep.h"

namespace resource {

Session::Session(SessionRep* rep) : m_rep(rep)
{
    if (m_rep != nullptr) {
        std::lock_guard<std::mutex> lock(m_rep->m_refMutex);
        ++m_rep->m_refCount;
    }
}

Session::Session(const Session& other) : Session(other.m_rep) {}

Session& Session::operator=(const Session& other)
{
    if (other.m_rep != m_rep) {
        SessionRep* incoming = other.m_rep;
        if (incoming != nullptr) {
            std::lock_guard<std::mutex> lock(incoming->m_refMutex);
            ++incoming->m_refCount;
        }
        drop();
        m_rep = incoming;
    }
    return *this;
}

Session::~Session()
{
    drop();
}

void Session::drop()
{
    if (m_rep == nullptr)
        return;
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_rep->m_refMutex);
        last = --m_rep->m_refCount == 0;
    }
    if (last)
        delete m_rep;
    m_rep = nullptr;
}

bool Session::commit()
{
    return m_rep != nullptr && m_rep->commit();
}
bool Session::revert()
{
    return m_rep != nullptr && m_rep->revert();
}
bool Session::findFreeName(const std::string& prefix, std::string& name, const std::string& separator)
{
    return m_rep != nullptr && m_rep->findFreeName(prefix, name, separator);
}

bool Session::isActive() const
{
    return m_rep != nullptr && m_rep->isActive();
}
std::int32_t Session::getResult() const
{
    return m_rep != nullptr ? m_rep->getResult() : 0;
}
AbstractResource& Session::getResource() const
{
    return m_rep->getResource();
}
const ResourceKey& Session::getResourceKey() const
{
    return m_rep->getResourceKey();
}

bool Session::request(LeaseTable& leases)
{
    return m_rep != nullptr && m_rep->request(leases);
}
bool Session::release(LeaseTable& leases)
{
    return m_rep != nullptr && m_rep->release(leases);
}
bool Session::convertAddToEdit(LeaseTable& leases)
{
    return m_rep != nullptr && m_rep->convertAddToEdit(leases);
}

std::int32_t Session::probe(LeaseTable& leases)
{
    if (m_rep == nullptr)
        return eSessionFailed;
    IResourceHandler* handler = ResourceHandlerManager::findHandler(m_rep->getResourceKey().type);
    if (handler == nullptr)
        return eSessionFailed;
    if (!handler->exists(m_rep->getResourceKey()))
        return eSessionMissing;
    return leases.isGrantable(*m_rep) ? eSessionGranted : eSessionRefused;
}

bool Session::isGrantable(LeaseTable& leases)
{
    if (m_rep == nullptr || ResourceHandlerManager::findHandler(m_rep->getResourceKey().type) == nullptr)
        return false;
    return leases.isGrantable(*m_rep);
}

std::string Session::getOwner() const
{
    return m_rep != nullptr ? m_rep->getOwner() : std::string();
}
void Session::setOwner(const std::string& owner)
{
    if (m_rep != nullptr)
        m_rep->setOwner(owner);
}
std::int32_t Session::getAccessMode() const
{
    return m_rep != nullptr ? m_rep->getAccessMode() : 0;
}

void Session::getResourceMetaData(coreex::MetaData& metadata) const
{
    if (m_rep != nullptr)
        m_rep->getResource().fillMetaData(metadata);
}

bool Session::addChild(const Session& child, bool overwriteOwner)
{
    if (m_rep == nullptr)
        return false;
    if (!m_rep->getOwner().empty() && child.m_rep != nullptr) {
        if (overwriteOwner || child.m_rep->getOwner().empty())
            child.m_rep->setOwner(m_rep->getOwner());
    }
    if (m_rep->isActive())
        return false;
    if (child.m_rep != m_rep)
        m_rep->m_children.push_back(child);
    return true;
}

void Session::visit(const std::function<void(Session&)>& action,
                    const std::function<bool(Session&)>& predicate, bool topLevelOnly)
{
    if (m_rep == nullptr)
        return;
    if (predicate(*this))
        action(*this);
    if (topLevelOnly)
        return;
    for (Session& child : m_rep->m_children)
        child.visit(action, predicate, false);
}

} // namespace resource
