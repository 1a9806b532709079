#pragma once
// Power-off detection's client side: DetectPowerStatusProxy (resource
// "RES_DETECTPOWER", class 1, type 2062). getPowerStatus answers only when a
// power-off request has been seen; powerShutDown switches the power off.

#include "device/component/DeviceProxy.h"
#include "resource/ProxyFamily.h"

namespace device::component {

class DetectPowerStatusVDD;

namespace DetectPowerStatusProxy_namespace {
struct SgetPowerStatus
{
    bool powerStatus = false;
    errorhandling::ErrInfo errInfo;
};
} // namespace DetectPowerStatusProxy_namespace

class DetectPowerStatusDelegate : public device::InertDeviceDelegate
{
public:
    explicit DetectPowerStatusDelegate(DetectPowerStatusVDD* component) : m_component(component) {}

    void getPowerStatusImpl(core::future<DetectPowerStatusProxy_namespace::SgetPowerStatus> result);
    void powerShutDownImpl();
    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

private:
    DetectPowerStatusVDD* m_component; // not owned
};

namespace DetectPowerStatusProxy_namespace {
DEVICE_PROXY_STANDARD_REQUESTS(DetectPowerStatusDelegate);
COREEX_FUTURE_REQUEST(getPowerStatus, DetectPowerStatusDelegate, SgetPowerStatus);
} // namespace DetectPowerStatusProxy_namespace

class DetectPowerStatusProxy
    : public DEVICE_PROXY_BASE(DetectPowerStatusDelegate, DetectPowerStatusProxy_namespace)
{
public:
    using SgetPowerStatus = DetectPowerStatusProxy_namespace::SgetPowerStatus;

    // Ready (power status true) once the power-off input was seen active; a
    // later call replaces the earlier future, which then stays unset.
    core::future<SgetPowerStatus> getPowerStatus()
    {
        if (!m_delegate) {
            core::future<SgetPowerStatus> answer;
            deviceproxy_detail::logUnbound(m_name, "getPowerStatus");
            SgetPowerStatus failed;
            failed.errInfo.SetErrInfo(errorhandling::errUnexpected, kUnboundProxySubCode);
            answer.set(failed);
            return answer;
        }
        return queue<DetectPowerStatusProxy_namespace::CgetPowerStatusMethodRequest>();
    }
    void powerShutDown()
    {
        if (direct(__func__))
            m_delegate->powerShutDownImpl();
    }
};

} // namespace device::component

RESOURCE_PROXY_FAMILY(DetectPowerStatusProxy, device::component::DetectPowerStatusProxy, 2062)
