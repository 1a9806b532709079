#pragma once
// Certified service-tool files for the tests: "orv-db" documents of records,
// sealed with coreex::xml_checksum as the service PC seals them, written
// into the import folder of the test's data root.

#include "core/datetime.h"
#include "core/platform.h"
#include "coreex/xml_checksum.h"
#include "importexport/ExporterToXML.h"
#include "importexport/RecordTypeTable.h"
#include "result/ServiceToolRecords.h"
#include "support/testsupport.h"
#include "util/SharedConstants.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace certifiedtools {

inline std::string importFolder()
{
    return core::platform::mapInstrumentPath(util::service::kImportFolder);
}

inline void makeImportFolder()
{
    ASSERT_EQ(0, ::mkdir(core::platform::mapInstrumentPath(util::service::kFolder).c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(importFolder().c_str(), 0755));
}

// The document of the records, unsealed; edit may change it before sealing.
inline std::string toolDocument(std::initializer_list<const coreex::abstractrecord*> records,
                                bool seal = true, const std::function<void(pugi::xml_document&)>& edit = {})
{
    importexport::recordFactoryRegistrar();
    importexport::ExporterToXML exporter(3);
    for (const coreex::abstractrecord* record : records)
        EXPECT_TRUE(exporter.addRecord(*record));
    exporter.finish(false);
    std::string text;
    EXPECT_TRUE(exporter.toString(text));
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    if (edit)
        edit(document);
    if (seal) {
        EXPECT_TRUE(coreex::xml_checksum::seal(document));
    }
    importexport::XMLStringWriter out;
    document.save(out, "", pugi::format_raw);
    return out.text();
}

// Writes the document as a file of the import folder.
inline void writeToolFile(const std::string& name, const std::string& document)
{
    ASSERT_TRUE(testsupport::writeFile(importFolder() + name, document));
}

inline ServiceTool_PhotometricAccuracyFilterRecord photometricFilter(const std::string& material,
                                                                     EModelCompatibility model)
{
    ServiceTool_PhotometricAccuracyFilterRecord filter;
    filter.description_record.material_id = material;
    filter.description_record.certificate_id = "CERT-" + material;
    // Whole seconds: the files carry no fractions.
    filter.description_record.certificate_date = core::datetime(2025, 3, 1, 0, 0, 0);
    filter.description_record.expired_date = core::datetime(2027, 3, 1, 0, 0, 0);
    ReferencePhotometricAccuracyRecord entry;
    entry.model_compatibility = model;
    filter.reference_values.push_back(entry);
    return filter;
}

// A diagnosis tool with a scan entry for either edition, from 190 nm on the
// UV edition and 330 nm on the VIS edition to 1000 nm.
inline ServiceTool_DiagnosisRecord diagnosisScanTool()
{
    ServiceTool_DiagnosisRecord tool;
    for (const auto model : {eModelCompatibility_KVIS, eModelCompatibility_KUV}) {
        ReferenceDiagnosisRecord entry;
        entry.model_compatibility = model;
        entry.diagType = eDiagType_Scan;
        entry.diagFilterPos = eDiagFilterPos_3;
        entry.diagGainDetect = eDiagGainDetect_2;
        entry.diagScanMinWavelength = decfloat(model == eModelCompatibility_KUV ? "190.0" : "330.0");
        entry.diagScanMaxWavelength = decfloat("1000.0");
        tool.reference_values.push_back(entry);
    }
    return tool;
}

} // namespace certifiedtools
