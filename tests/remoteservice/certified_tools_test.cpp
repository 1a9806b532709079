// The loaders of the certified service-tool files on the import folder of a
// temporary data root: which file is taken, the checksum and load checks
// with their log lines, and which resource fills the record.

#include "certified_tool_files.h"

#include "core/log.h"
#include "remoteservice/CertifiedToolFile.h"
#include "remoteservice/ServiceDiagToolsDelegate.h"
#include "remoteservice/ServiceToolsDelegate.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

using namespace certifiedtools;
using remoteservice::ServiceDiagToolsDelegate;
using remoteservice::ServiceToolsDelegate;

namespace {

class CertifiedTools : public ::testing::Test
{
protected:
    void SetUp() override { makeImportFolder(); }

    // Loads the photometric-accuracy filter and answers the log it wrote.
    std::string loadPhotometric(bool expected, ServiceTool_PhotometricAccuracyFilterRecord& record)
    {
        return testsupport::stdoutLogOf(
            core::log::log_channel_ALWAYS(),
            [&] { EXPECT_EQ(expected, ServiceToolsDelegate::loadCertifidedXML(record)); },
            core::log::kLevelErrorOrAny);
    }

    testsupport::HostRoots roots;
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(CertifiedTools, ACandidateLiesInTheFolderHasAnXmlExtensionAndTheTagInItsBaseName)
{
    const struct
    {
        std::vector<std::string> files; // a trailing '/' makes a folder
        const char* chosen;             // empty: none
    } cases[] = {
        {{}, ""},
        {{"Filter_PA_0815.xml"}, "Filter_PA_0815.xml"},
        {{"Filter_PA_.XML", "Filter_PA_.xml.bak", "Filter_PA_.xml/", "Filter_WA_.xml", "notes_PA_.txt"}, ""},
        {{"Filter_PA_.xmlx"}, "Filter_PA_.xmlx"},
        // Only the file name counts, never the folder part of the path.
        {{"box_PA_/", "box_PA_/Filter.xml"}, ""},
        // In byte order of the names: hidden files are candidates too.
        {{"B_PA_.xml", "A_PA_.xml"}, "A_PA_.xml"},
        {{"A_PA_.xml", "._Filter_PA_.xml"}, "._Filter_PA_.xml"},
        {{"Set_SL_PA_.xml"}, "Set_SL_PA_.xml"},
    };
    for (const auto& c : cases) {
        testsupport::HostRoots caseRoots;
        makeImportFolder();
        for (const std::string& name : c.files) {
            if (name.back() == '/')
                ASSERT_EQ(0, ::mkdir((importFolder() + name).c_str(), 0755));
            else
                writeToolFile(name, "<orv-db/>");
        }
        const std::string chosen = remoteservice::findCertifiedToolFile("_PA_");
        EXPECT_EQ(*c.chosen ? importFolder() + c.chosen : std::string(), chosen)
            << "first file " << (c.files.empty() ? "(none)" : c.files.front());
    }

    // A link to a regular file counts as one.
    writeToolFile("target.txt", "<orv-db/>");
    ASSERT_EQ(0,
              ::symlink((importFolder() + "target.txt").c_str(), (importFolder() + "Link_WA_.xml").c_str()));
    EXPECT_EQ(importFolder() + "Link_WA_.xml", remoteservice::findCertifiedToolFile("_WA_"));
}

TEST_F(CertifiedTools, EachLoaderTakesTheFirstResourceOfItsOwnRecordClass)
{
    ServiceTool_StrayLightFilterRecord strayLight;
    strayLight.description_record.material_id = "SL-1";
    strayLight.description_record.certificate_date = core::datetime(2025, 3, 1, 0, 0, 0);
    strayLight.description_record.expired_date = core::datetime(2027, 3, 1, 0, 0, 0);
    ReferenceStrayLigthRecord strayEntry;
    strayEntry.limit = decfloat("0.50");
    strayLight.reference_values.push_back(strayEntry);
    const ServiceTool_PhotometricAccuracyFilterRecord first =
        photometricFilter("PA-1", eModelCompatibility_KUV);
    const ServiceTool_PhotometricAccuracyFilterRecord second =
        photometricFilter("PA-2", eModelCompatibility_KVIS);
    writeToolFile("Set_SL_PA_.xml", toolDocument({&strayLight, &first, &second}));

    ServiceTool_PhotometricAccuracyFilterRecord photometric;
    EXPECT_EQ("", loadPhotometric(true, photometric));
    EXPECT_EQ(first, photometric);
    ServiceTool_StrayLightFilterRecord stray;
    ASSERT_TRUE(ServiceToolsDelegate::loadCertifidedXML(stray));
    EXPECT_EQ(strayLight, stray);
    EXPECT_EQ(decfloat("0.50"), stray.reference_values.at(0).limit);

    // The file has no wavelength-accuracy resource: false, no line of the
    // loader's own, the record as it was.
    ServiceTool_WavelengthAccuracyFilterRecord wavelength;
    wavelength.description_record.material_id = "kept";
    EXPECT_FALSE(ServiceToolsDelegate::loadCertifidedXML("_SL_", wavelength));
    EXPECT_EQ("kept", wavelength.description_record.material_id);

    ServiceTool_DiagnosisRecord diagnosis;
    ReferenceDiagnosisRecord diagEntry;
    diagEntry.diagWavelength = decfloat("656.1");
    diagnosis.reference_values.push_back(diagEntry);
    writeToolFile("Tool_DIAG_1.xml", toolDocument({&diagnosis}));
    ServiceTool_DiagnosisRecord loaded;
    ASSERT_TRUE(ServiceDiagToolsDelegate::loadCertifidedXML(loaded));
    EXPECT_EQ(diagnosis, loaded);
}

TEST_F(CertifiedTools, AFileThatFailsItsChecksOrHoldsNoResourceOfTheClassLeavesTheRecordAlone)
{
    const ServiceTool_PhotometricAccuracyFilterRecord filter =
        photometricFilter("PA-1", eModelCompatibility_KUV);
    const std::string sound = toolDocument({&filter});
    std::string tampered = sound;
    tampered.replace(tampered.find("PA-1"), 4, "PA-9");
    const struct
    {
        const char* what;
        std::string document;
        const char* logged; // the loader's line, after "ServiceToolsDelegate::loadCertifidedXML(<line>) "
    } cases[] = {
        {"no XML", "not a database", "load file (%s) error"},
        {"no orv-db root", "<other checksum=\"0\"/>", "load file (%s) check MD5 error"},
        {"no checksum", toolDocument({&filter}, false), "load file (%s) check MD5 error"},
        {"content changed after sealing", tampered, "load file (%s) check MD5 error"},
        {"type in other letter case",
         toolDocument({&filter}, true,
                      [](pugi::xml_document& d) {
                          d.select_node("//record")
                              .node()
                              .attribute("type")
                              .set_value("ServiceTool_photometricAccuracyFilterRecord");
                      }),
         nullptr},
    };
    for (const auto& c : cases) {
        // Only the first candidate is opened: the sound file after it is
        // never tried.
        writeToolFile("A_PA_.xml", c.document);
        writeToolFile("B_PA_.xml", sound);
        ServiceTool_PhotometricAccuracyFilterRecord record =
            photometricFilter("caller", eModelCompatibility_ALL);
        const ServiceTool_PhotometricAccuracyFilterRecord before = record;
        const std::string log = loadPhotometric(false, record);
        EXPECT_EQ(before, record) << c.what;
        if (c.logged == nullptr) {
            EXPECT_FALSE(contains(log, "ServiceToolsDelegate::")) << c.what << ": " << log;
            continue;
        }
        std::string expected = c.logged;
        expected.replace(expected.find("%s"), 2, importFolder() + "A_PA_.xml");
        EXPECT_TRUE(contains(log, "ServiceToolsDelegate::loadCertifidedXML(")) << c.what << ": " << log;
        EXPECT_TRUE(contains(log, ") " + expected)) << c.what << ": " << log;
    }

    ::unlink((importFolder() + "A_PA_.xml").c_str());
    ServiceTool_PhotometricAccuracyFilterRecord record;
    loadPhotometric(true, record);
    EXPECT_EQ(filter, record);
}

TEST_F(CertifiedTools, WithoutAFileOrFolderTheLoaderNamesTheTag)
{
    ServiceTool_PhotometricAccuracyFilterRecord record;
    EXPECT_TRUE(contains(loadPhotometric(false, record), ") find (_PA_) in import folder error"));

    ::rmdir(importFolder().c_str());
    ServiceTool_DiagnosisRecord diagnosis;
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] { EXPECT_FALSE(ServiceDiagToolsDelegate::loadCertifidedXML(diagnosis)); },
        core::log::kLevelErrorOrAny);
    EXPECT_TRUE(contains(log, "ServiceDiagToolsDelegate::loadCertifidedXML(")) << log;
    EXPECT_TRUE(contains(log, ") find (_DIAG_) in import folder error")) << log;
}

TEST_F(CertifiedTools, AFileAboveTheInputBoundIsRefusedBeforeParsing)
{
    // Sparse: 64 MiB and one byte, never read.
    const std::string path = importFolder() + "Huge_WA_.xml";
    writeToolFile("Huge_WA_.xml", "<orv-db>");
    ASSERT_EQ(0, ::truncate(path.c_str(), (64 << 20) + 1));
    ServiceTool_WavelengthAccuracyFilterRecord record;
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] { EXPECT_FALSE(ServiceToolsDelegate::loadCertifidedXML(record)); }, core::log::kLevelErrorOrAny);
    EXPECT_TRUE(contains(log, ") load file (" + path + ") error")) << log;
}
