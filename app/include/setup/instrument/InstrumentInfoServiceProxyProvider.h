#pragma once
// Provider of the instrument information service (number 3); it receives no
// proxy.

#include "coreex/CProxyProvider.h"

namespace instrument::component {

class InstrumentInfoServiceProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr std::int32_t kNumber = 3;
    explicit InstrumentInfoServiceProxyProvider(coreex::CServiceHandler* handler)
        : CProxyProvider(handler, kNumber)
    {
    }
};

} // namespace instrument::component
