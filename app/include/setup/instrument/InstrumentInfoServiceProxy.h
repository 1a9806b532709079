#pragma once
// Proxy of the instrument information service; calls it in the caller's
// thread, without a lock.

#include "coreex/CPassiveProxy.h"
#include <string>

class InstrumentProperties;

namespace instrument::component {

class InstrumentInfoService;

class InstrumentInfoServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit InstrumentInfoServiceProxy(InstrumentInfoService* service);

    void getInstrumentProperties(InstrumentProperties& out);
    void getInstrumentType(std::string& type);
    void getInstrumentSerialNumber(std::string& serialNumber);

private:
    InstrumentInfoService* m_service; // not owned
};

} // namespace instrument::component
