#include "setup/instrument/InstrumentInfoServiceProxy.h"

#include "setup/component/InstrumentInfoService.h"

namespace instrument::component {

InstrumentInfoServiceProxy::InstrumentInfoServiceProxy(InstrumentInfoService* service)
    : coreex::CPassiveProxy(service), m_service(service)
{
}

} // namespace instrument::component
