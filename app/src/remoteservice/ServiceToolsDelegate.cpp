#include "remoteservice/ServiceToolsDelegate.h"

#include "remoteservice/CertifiedToolFile.h"
#include "util/SharedConstants.h"

namespace remoteservice {

namespace {
constexpr char kHolder[] = "ServiceToolsDelegate";
}

bool ServiceToolsDelegate::loadCertifidedXML(ServiceTool_StrayLightFilterRecord& record)
{
    return loadCertifidedXML(util::service::kTagStrayLight, record);
}

bool ServiceToolsDelegate::loadCertifidedXML(ServiceTool_WavelengthAccuracyFilterRecord& record)
{
    return loadCertifidedXML(util::service::kTagWavelengthAccuracy, record);
}

bool ServiceToolsDelegate::loadCertifidedXML(ServiceTool_PhotometricAccuracyFilterRecord& record)
{
    return loadCertifidedXML(util::service::kTagPhotometricAccuracy, record);
}

bool ServiceToolsDelegate::loadCertifidedXML(const std::string& tag,
                                             ServiceTool_StrayLightFilterRecord& record)
{
    return loadCertifiedToolRecord(kHolder, tag, record);
}

bool ServiceToolsDelegate::loadCertifidedXML(const std::string& tag,
                                             ServiceTool_WavelengthAccuracyFilterRecord& record)
{
    return loadCertifiedToolRecord(kHolder, tag, record);
}

bool ServiceToolsDelegate::loadCertifidedXML(const std::string& tag,
                                             ServiceTool_PhotometricAccuracyFilterRecord& record)
{
    return loadCertifiedToolRecord(kHolder, tag, record);
}

} // namespace remoteservice
