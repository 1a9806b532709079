#include "remoteservice/component/RemoteServiceDelegate.h"

#include "core/log.h"
#include "remoteservice/RemoteServiceAdapter.h"
#include "remoteservice/component/RemoteServiceProxyProvider.h"

#include <limits>

#include <string>

namespace remoteservice::component {

RemoteServiceDelegate::RemoteServiceDelegate(RemoteServiceProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

RemoteServiceDelegate::~RemoteServiceDelegate() = default;

void RemoteServiceDelegate::systemStartedImpl(bool& ok)
{
    CORE_LOG(REMOTESERVICE, core::log::kLevelAny, "RemoteServiceDelegate::systemStartedImpl()");
    m_adapter = std::make_shared<RemoteServiceAdapter>(m_provider);
    ok = true;
}

void RemoteServiceDelegate::systemShutdownInProgressImpl(bool& ok)
{
    CORE_LOG(REMOTESERVICE, core::log::kLevelAny, "RemoteServiceDelegate::%s(%d)", __func__, __LINE__);
    if (m_provider != nullptr)
        if (auto hesk = m_provider->getHeskServiceProxy())
            hesk->close();
    if (m_adapter)
        m_adapter->stop();
    ok = true;
}

void RemoteServiceDelegate::startServiceImpl(bool& ok)
{
    if (m_adapter)
        m_adapter->start();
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

void RemoteServiceDelegate::writeDataImpl(const std::uint8_t* data, std::uint32_t length, bool& ok)
{
    const auto count = static_cast<std::int32_t>(length);
    ok = m_adapter && length <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) &&
         m_adapter->write(data, &count);
}

void RemoteServiceDelegate::readDataImpl(std::uint8_t* buffer, std::uint32_t length, bool& ok)
{
    const auto count = static_cast<std::int32_t>(length);
    ok = m_adapter && length <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) &&
         m_adapter->read(buffer, &count);
}

void RemoteServiceDelegate::linkLossesImpl(std::uint64_t& losses)
{
    losses = m_adapter ? m_adapter->linkLosses() : 0;
}

} // namespace remoteservice::component
