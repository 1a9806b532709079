#include "remoteservice/hesk3/HeskServiceDelegate.h"

#include "remoteservice/hesk3/HeskServiceProxyProvider.h"

namespace hesk3::component {

HeskServiceDelegate::HeskServiceDelegate(HeskServiceProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_provider(provider)
{
}

void HeskServiceDelegate::openImpl(const std::string& /*nodeName*/, bool& ok)
{
    ok = false;
}

void HeskServiceDelegate::closeImpl() {}

} // namespace hesk3::component
