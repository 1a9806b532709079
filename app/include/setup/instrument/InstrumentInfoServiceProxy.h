#pragma once
// Proxy of the instrument information service; calls it in the caller's
// thread.

#include "coreex/CPassiveProxy.h"

namespace instrument::component {

class InstrumentInfoService;

class InstrumentInfoServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit InstrumentInfoServiceProxy(InstrumentInfoService* service);

private:
    InstrumentInfoService* m_service; // not owned
};

} // namespace instrument::component
