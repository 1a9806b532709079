#pragma once
// Proxy provider of the timer service; it holds no proxies.

#include "coreex/CProxyProvider.h"

namespace timer::component {

class TimerServiceProxyProvider : public coreex::CProxyProvider
{
public:
    TimerServiceProxyProvider(coreex::CServiceHandler* handler, int32_t number) : CProxyProvider(handler, number) {}
    void releaseProxy() override {}
};

} // namespace timer::component
