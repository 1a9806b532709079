#pragma once
// Publishing, leasing and withdrawing a device proxy through the resource
// service, the same way for every device family:
//
//   auto proxy = std::make_shared<BuzzerProxy>();
//   m_delegate.initProxy(*proxy, "BUZZER", provider->getScheduler());
//   publishDeviceProxy<resource::BuzzerProxy_AddSession>(*resourceService, "BUZZER", proxy);
//   ...
//   withdrawDeviceProxy<resource::BuzzerProxy_DelSession>(*resourceService, "BUZZER");

#include "resource/component/ResourceServiceProxy.h"

#include <memory>
#include <string>

namespace device::component {

// Add session: request, commit, release. False when the lease or the commit
// fails (the name is then not published).
template <typename AddSession, typename Proxy>
bool publishDeviceProxy(resource::component::ResourceServiceProxy& service, const std::string& name,
                        const std::shared_ptr<Proxy>& proxy)
{
    AddSession add(name);
    service.requestSession(add);
    bool ok = false;
    if (add.isActive()) {
        add.setProxy(proxy);
        ok = add.commit();
    }
    service.releaseSession(add);
    return ok;
}

// Delete session: request, commit, release. False when nothing was withdrawn.
template <typename DelSession>
bool withdrawDeviceProxy(resource::component::ResourceServiceProxy& service, const std::string& name)
{
    DelSession del(name);
    service.requestSession(del);
    bool ok = false;
    if (del.isActive())
        ok = del.commit();
    service.releaseSession(del);
    return ok;
}

// An execute lease on a device held for one scope.
template <typename ExecuteSession> class DeviceLease
{
public:
    DeviceLease(resource::component::ResourceServiceProxy* service, const std::string& name)
        : m_service(service), m_session(name)
    {
        if (m_service != nullptr)
            m_service->requestSession(m_session);
    }
    ~DeviceLease()
    {
        if (m_service != nullptr)
            m_service->releaseSession(m_session);
    }
    DeviceLease(const DeviceLease&) = delete;
    DeviceLease& operator=(const DeviceLease&) = delete;

    bool isActive() const { return m_service != nullptr && m_session.isActive(); }
    auto proxy() const { return m_session.getProxy(); }
    ExecuteSession& session() { return m_session; }

private:
    resource::component::ResourceServiceProxy* m_service;
    ExecuteSession m_session;
};

} // namespace device::component
