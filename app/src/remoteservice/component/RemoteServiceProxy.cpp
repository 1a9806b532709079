#include "remoteservice/component/RemoteServiceProxy.h"

#include "remoteservice/component/RemoteServiceDelegate.h"

namespace remoteservice::component {

RemoteServiceProxy::RemoteServiceProxy(RemoteServiceDelegate* delegate)
    : coreex::CPassiveProxy(delegate), m_delegate(delegate)
{
}

void RemoteServiceProxy::startService(bool& ok)
{
    m_delegate->startServiceImpl(ok);
}

void RemoteServiceProxy::writeData(const std::uint8_t* const& data, const std::uint32_t& length, bool& ok)
{
    m_delegate->writeDataImpl(data, length, ok);
}

void RemoteServiceProxy::readData(std::uint8_t* const& buffer, const std::uint32_t& length, bool& ok)
{
    m_delegate->readDataImpl(buffer, length, ok);
}

void RemoteServiceProxy::getLinkLosses(std::uint64_t& losses)
{
    m_delegate->linkLossesImpl(losses);
}

} // namespace remoteservice::component
