#pragma once
// The instrument information service: a passive component that reports the
// identity of the instrument and its modules through its plug-in.

#include "coreex/CPassiveComponent.h"

namespace instrument::component {

class InstrumentInfoServiceProxyProvider;

class InstrumentInfoService : public coreex::CPassiveComponent
{
public:
    explicit InstrumentInfoService(InstrumentInfoServiceProxyProvider* provider);
};

} // namespace instrument::component
