#pragma once
// Loader of the diagnosis reference values of the service tool from the
// service import folder ("_DIAG_" files); see CertifiedToolFile.h. True when
// the record was filled from a file whose checksum matched; on false the
// record is unchanged.

#include "result/ServiceToolRecords.h"

#include <string>

namespace remoteservice {

class ServiceDiagToolsDelegate
{
public:
    ServiceDiagToolsDelegate() = delete;

    static bool loadCertifidedXML(ServiceTool_DiagnosisRecord& record);
    static bool loadCertifidedXML(const std::string& tag, ServiceTool_DiagnosisRecord& record);
};

} // namespace remoteservice
