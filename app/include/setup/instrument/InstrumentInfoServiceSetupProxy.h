#pragma once
// Proxy through which the identity texts of the instrument information
// service are set; calls it in the caller's thread, without a lock.

#include "coreex/CPassiveProxy.h"

#include <string>

namespace instrument::component {

class InstrumentInfoService;

class InstrumentInfoServiceSetupProxy : public coreex::CPassiveProxy
{
public:
    explicit InstrumentInfoServiceSetupProxy(InstrumentInfoService* service);

    void setInstrumentInfo(const std::string& family, const std::string& type, const std::string& name,
                           const std::string& serialNumber);

private:
    InstrumentInfoService* m_service; // not owned
};

} // namespace instrument::component
