#pragma once
// Loaders of the certified filters of the service tool (photometric
// accuracy, wavelength accuracy, stray light) from the service import
// folder; see CertifiedToolFile.h for how the file is found and checked.
// Each answers true when the record was filled from a file whose checksum
// matched; on false the record is unchanged.

#include "result/ServiceToolRecords.h"

#include <string>

namespace remoteservice {

class ServiceToolsDelegate
{
public:
    ServiceToolsDelegate() = delete;

    // With the record's own tag ("_SL_", "_WA_", "_PA_").
    static bool loadCertifidedXML(ServiceTool_StrayLightFilterRecord& record);
    static bool loadCertifidedXML(ServiceTool_WavelengthAccuracyFilterRecord& record);
    static bool loadCertifidedXML(ServiceTool_PhotometricAccuracyFilterRecord& record);

    static bool loadCertifidedXML(const std::string& tag, ServiceTool_StrayLightFilterRecord& record);
    static bool loadCertifidedXML(const std::string& tag, ServiceTool_WavelengthAccuracyFilterRecord& record);
    static bool loadCertifidedXML(const std::string& tag,
                                  ServiceTool_PhotometricAccuracyFilterRecord& record);
};

} // namespace remoteservice
