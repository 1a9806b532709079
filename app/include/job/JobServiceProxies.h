#pragma once
// The proxies a running job reaches the services through, shared by every
// job of the job service.

#include <memory>

namespace hmi::component {
class HmiProxy;
}
namespace interaction::component {
class InteractionServiceProxy;
}

namespace job {

class JobServiceProxies
{
public:
    // The third proxy of the set.
    const std::shared_ptr<hmi::component::HmiProxy>& getHmiProxy() const { return m_hmi; }
    // The fourth proxy of the set.
    const std::shared_ptr<interaction::component::InteractionServiceProxy>& getInteractionServiceProxy() const
    {
        return m_interaction;
    }

    void setHmiProxy(std::shared_ptr<hmi::component::HmiProxy> proxy) { m_hmi = std::move(proxy); }
    void setInteractionServiceProxy(std::shared_ptr<interaction::component::InteractionServiceProxy> proxy)
    {
        m_interaction = std::move(proxy);
    }

private:
    std::shared_ptr<hmi::component::HmiProxy> m_hmi;
    std::shared_ptr<interaction::component::InteractionServiceProxy> m_interaction;
};

} // namespace job
