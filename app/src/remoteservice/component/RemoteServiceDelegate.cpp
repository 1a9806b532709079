#include "remoteservice/component/RemoteServiceDelegate.h"

#include "core/log.h"
#include "remoteservice/component/RemoteServiceProxyProvider.h"

#include <string>

namespace remoteservice::component {

RemoteServiceDelegate::RemoteServiceDelegate(RemoteServiceProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

void RemoteServiceDelegate::systemShutdownInProgressImpl(bool& ok)
{
    if (m_provider != nullptr)
        if (auto hesk = m_provider->getHeskServiceProxy())
            hesk->close();
    ok = true;
}

void RemoteServiceDelegate::startServiceImpl(bool& ok)
{
    std::string nodeName;
    bool opened = false;
    if (m_provider != nullptr) {
        if (auto registry = m_provider->getDriverRegistryProxy())
            registry->getModuleNodeName(kPortKey, nodeName);
        if (auto hesk = m_provider->getHeskServiceProxy())
            hesk->open(nodeName, opened);
    }
    if (!opened)
        CORE_LOG(DEVICE, core::log::kLevelAny, "RemoteServiceDelegate::%s(%d)Open Hesk3 failed", __func__,
                 __LINE__);
    m_started = true;
    ok = true;
}

void RemoteServiceDelegate::writeDataImpl(const std::uint8_t* /*data*/, std::uint32_t /*length*/, bool& ok)
{
    ok = false;
}

void RemoteServiceDelegate::readDataImpl(std::uint8_t* /*buffer*/, std::uint32_t /*length*/, bool& ok)
{
    ok = false;
}

} // namespace remoteservice::component
