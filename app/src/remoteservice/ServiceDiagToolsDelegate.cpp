#include "remoteservice/ServiceDiagToolsDelegate.h"

#include "remoteservice/CertifiedToolFile.h"
#include "util/SharedConstants.h"

namespace remoteservice {

bool ServiceDiagToolsDelegate::loadCertifidedXML(ServiceTool_DiagnosisRecord& record)
{
    return loadCertifidedXML(util::service::kTagDiagnosis, record);
}

bool ServiceDiagToolsDelegate::loadCertifidedXML(const std::string& tag, ServiceTool_DiagnosisRecord& record)
{
    return loadCertifiedToolRecord("ServiceDiagToolsDelegate", tag, record);
}

} // namespace remoteservice
