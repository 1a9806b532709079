#include "setup/instrument/InstrumentInfoServiceProxy.h"

#include "setup/component/InstrumentInfoService.h"

namespace instrument::component {

InstrumentInfoServiceProxy::InstrumentInfoServiceProxy(InstrumentInfoService* service)
    : coreex::CPassiveProxy(service), m_service(service)
{
}

void InstrumentInfoServiceProxy::getInstrumentProperties(InstrumentProperties& out)
{
    m_service->getInstrumentProperties(out);
}

void InstrumentInfoServiceProxy::getInstrumentType(std::string& type)
{
    m_service->getInstrumentType(type);
}

void InstrumentInfoServiceProxy::getInstrumentSerialNumber(std::string& serialNumber)
{
    m_service->getInstrumentSerialNumber(serialNumber);
}

} // namespace instrument::component
