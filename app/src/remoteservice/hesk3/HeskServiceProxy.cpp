#include "remoteservice/hesk3/HeskServiceProxy.h"

#include "remoteservice/hesk3/HeskServiceDelegate.h"

namespace hesk3::component {

HeskServiceProxy::HeskServiceProxy(HeskServiceDelegate* delegate)
    : coreex::CPassiveProxy(delegate), m_delegate(delegate)
{
}

void HeskServiceProxy::open(const std::string& nodeName, bool& ok)
{
    m_delegate->openImpl(nodeName, ok);
}

void HeskServiceProxy::close()
{
    m_delegate->closeImpl();
}

void HeskServiceProxy::closeUnlessSession(bool& closed)
{
    m_delegate->closeUnlessSessionImpl(closed);
}

void HeskServiceProxy::notifyMethodState(const std::uint32_t& handle, const std::int32_t& state)
{
    m_delegate->notifyMethodStateImpl(handle, state);
}

} // namespace hesk3::component
