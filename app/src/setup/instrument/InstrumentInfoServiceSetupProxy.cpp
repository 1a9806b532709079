#include "setup/instrument/InstrumentInfoServiceSetupProxy.h"

#include "setup/component/InstrumentInfoService.h"

namespace instrument::component {

InstrumentInfoServiceSetupProxy::InstrumentInfoServiceSetupProxy(InstrumentInfoService* service)
    : coreex::CPassiveProxy(service), m_service(service)
{
}

void InstrumentInfoServiceSetupProxy::setInstrumentInfo(const std::string& family, const std::string& type,
                                                        const std::string& name,
                                                        const std::string& serialNumber)
{
    m_service->setInstrumentInfo(family, type, name, serialNumber);
}

} // namespace instrument::component
