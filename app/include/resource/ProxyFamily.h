#pragma once
// The resource family of a device proxy: the proxy is the resource, kept in
// memory by its handler under a resource name ("RES_MEASURECELL", "BUZZER",
// ...). The device component stores its proxy with an add session; users
// lease it with an execute session, which excludes every other owner, and
// reach it with getProxy().
//
//   // header of the device area (at global scope)
//   RESOURCE_PROXY_FAMILY(MeasureCellProxy, device::component::MeasureCellProxy, 2060)
//
// gives, in namespace resource, MeasureCellProxy_Resource, _ResourceHandler,
// _ExecuteSession, _AddSession, _DelSession and their representatives, on
// resource type (1, type, 0).
//
//   kind      base         access mode   compatibility
//   execute   read         2             1, 0, 0, 0    loads the proxy
//   add       add          2             1, 0, 0, 0    attaches to a stored proxy of the same name
//   delete    delete       2             1, 1, 1, 1    loads, then removes it

#include "coreex/MetaData.h"
#include "resource/AbstractResource.h"
#include "resource/AbstractResourceHandler.h"
#include "resource/SessionRep.h"
#include "util/KeyTexts.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace resource {

template <typename Proxy> class ProxyResource : public AbstractResource
{
public:
    ProxyResource(const ResourceType& type, const std::string& name, bool attach)
        : AbstractResource(type.getClass(), type.getType(), type.getSubtype(), name), m_attach(attach)
    {
    }

    // "PK" = the resource name.
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue(util::kPrimaryKeyMetaKey, getKey().name);
    }
    bool attachToExisting() const override { return m_attach; }

    const std::shared_ptr<Proxy>& getProxy() const { return m_proxy; }
    void setProxy(std::shared_ptr<Proxy> proxy) { m_proxy = std::move(proxy); }

private:
    bool m_attach;
    std::shared_ptr<Proxy> m_proxy;
};

// Keeps the proxies by resource name; every operation takes the handler's
// own mutex. Proxies have no blob form.
template <typename Proxy> class ProxyResourceHandler : public AbstractResourceHandler
{
public:
    explicit ProxyResourceHandler(const ResourceType& type) : AbstractResourceHandler(type) {}

    bool exists(const ResourceKey& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_proxies.count(key.name) != 0;
    }
    bool list(std::vector<ResourceListEntry>& entries) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& entry : m_proxies) {
            ResourceListEntry listed{ResourceKey(getResourceType(), entry.first), coreex::MetaData()};
            listed.metadata.setValue(util::kPrimaryKeyMetaKey, entry.first);
            entries.push_back(std::move(listed));
        }
        return true;
    }
    bool readMetaData(const ResourceKey& key, coreex::MetaData& metadata) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_proxies.count(key.name) == 0)
            return false;
        metadata.setValue(util::kPrimaryKeyMetaKey, key.name);
        return true;
    }
    bool load(AbstractResource& resource) override
    {
        auto* typed = dynamic_cast<ProxyResource<Proxy>*>(&resource);
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_proxies.find(resource.getKey().name);
        if (typed == nullptr || it == m_proxies.end())
            return false;
        typed->setProxy(it->second);
        return true;
    }
    bool write(AbstractResource& resource) override { return store(resource, true); }
    bool insert(AbstractResource& resource) override { return store(resource, false); }
    bool remove(AbstractResource& resource) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_proxies.erase(resource.getKey().name) != 0;
    }
    bool unlock(AbstractResource&) override { return true; }
    bool serializeResource(AbstractResource&, objectstorage::objectblob&) override { return false; }
    bool deserializeResource(AbstractResource&, objectstorage::objectblob&) override { return false; }

private:
    // insert: only a new name; write: only a stored one.
    bool store(AbstractResource& resource, bool replace)
    {
        auto* typed = dynamic_cast<ProxyResource<Proxy>*>(&resource);
        if (typed == nullptr)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool present = m_proxies.count(resource.getKey().name) != 0;
        if (present != replace)
            return false;
        m_proxies[resource.getKey().name] = typed->getProxy();
        return true;
    }

    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Proxy>> m_proxies;
};

// Specialised by RESOURCE_PROXY_FAMILY: kType, the type number of class 1.
template <typename Proxy> struct ProxyFamilyTraits;

template <typename Proxy> ResourceType proxyResourceType()
{
    return ResourceType(1, ProxyFamilyTraits<Proxy>::kType, 0);
}

template <typename Proxy> class ProxyExecuteSessionRep : public ReadSessionRep
{
public:
    explicit ProxyExecuteSessionRep(const std::string& name)
        : m_resource(proxyResourceType<Proxy>(), name, false)
    {
        setAccessMode(2);
        setCompatibility({1, 0, 0, 0});
    }
    AbstractResource& getResource() override { return m_resource; }

private:
    ProxyResource<Proxy> m_resource;
};

template <typename Proxy> class ProxyAddSessionRep : public AddSessionRep
{
public:
    explicit ProxyAddSessionRep(const std::string& name) : m_resource(proxyResourceType<Proxy>(), name, true)
    {
    }
    AbstractResource& getResource() override { return m_resource; }

private:
    ProxyResource<Proxy> m_resource;
};

template <typename Proxy> class ProxyDelSessionRep : public DelSessionRep
{
public:
    explicit ProxyDelSessionRep(const std::string& name)
        : DelSessionRep(true), m_resource(proxyResourceType<Proxy>(), name, false)
    {
        setAccessMode(2);
        setCompatibility({1, 1, 1, 1});
    }
    AbstractResource& getResource() override { return m_resource; }

private:
    ProxyResource<Proxy> m_resource;
};

template <typename Proxy> class ProxySession : public Session
{
public:
    // The proxy of the session's resource (empty until granted).
    std::shared_ptr<Proxy> getProxy() const
    {
        return hasRepresentative() ? static_cast<ProxyResource<Proxy>&>(getResource()).getProxy()
                                   : std::shared_ptr<Proxy>();
    }
    // Add sessions: the proxy to store.
    void setProxy(std::shared_ptr<Proxy> proxy)
    {
        if (hasRepresentative())
            static_cast<ProxyResource<Proxy>&>(getResource()).setProxy(std::move(proxy));
    }
    static ResourceType getResourceType() { return proxyResourceType<Proxy>(); }

protected:
    ProxySession() = default;
    explicit ProxySession(SessionRep* rep) : Session(rep) {}
};

template <typename Proxy> class ProxyExecuteSession : public ProxySession<Proxy>
{
public:
    ProxyExecuteSession() = default;
    explicit ProxyExecuteSession(const std::string& name)
        : ProxySession<Proxy>(new ProxyExecuteSessionRep<Proxy>(name))
    {
    }
};

template <typename Proxy> class ProxyAddSession : public ProxySession<Proxy>
{
public:
    explicit ProxyAddSession(const std::string& name)
        : ProxySession<Proxy>(new ProxyAddSessionRep<Proxy>(name))
    {
    }
};

template <typename Proxy> class ProxyDelSession : public ProxySession<Proxy>
{
public:
    explicit ProxyDelSession(const std::string& name)
        : ProxySession<Proxy>(new ProxyDelSessionRep<Proxy>(name))
    {
    }
};

template <typename Proxy> class ProxyFamilyHandler : public ProxyResourceHandler<Proxy>
{
public:
    ProxyFamilyHandler() : ProxyResourceHandler<Proxy>(proxyResourceType<Proxy>()) {}
};

} // namespace resource

#define RESOURCE_PROXY_FAMILY(NAME, PROXY, TYPE)                                                             \
    namespace resource {                                                                                     \
    template <> struct ProxyFamilyTraits<PROXY>                                                              \
    {                                                                                                        \
        static constexpr std::uint16_t kType = (TYPE);                                                       \
    };                                                                                                       \
    using NAME##_Resource = ProxyResource<PROXY>;                                                            \
    using NAME##_ResourceHandler = ProxyFamilyHandler<PROXY>;                                                \
    using NAME##_Session = ProxySession<PROXY>;                                                              \
    using NAME##_ExecuteSession = ProxyExecuteSession<PROXY>;                                                \
    using NAME##_AddSession = ProxyAddSession<PROXY>;                                                        \
    using NAME##_DelSession = ProxyDelSession<PROXY>;                                                        \
    using NAME##_ExecuteSessionRep = ProxyExecuteSessionRep<PROXY>;                                          \
    using NAME##_AddSessionRep = ProxyAddSessionRep<PROXY>;                                                  \
    using NAME##_DelSessionRep = ProxyDelSessionRep<PROXY>;                                                  \
    }
