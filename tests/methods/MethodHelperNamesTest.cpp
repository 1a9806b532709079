// Names that MethodHelper makes: analyte titles of coded tests, analysis-type
// names and the export file names of results.

#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "result/ResultRack.h"
#include "setup/SystemInfo.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

TEST(MethodHelperNames, AnalyteTitlesByExactKey)
{
    // Without a user-interface translator the titles answer their keys.
    const struct
    {
        const char* key;
        const char* title;
    } cases[] = {
        {"$Ammonium", "vuviz_spectro_ammonium_title"},
        {"$AOX", "vuviz_spectro_aox_title"},
        {"$Nitrate (UV)", "vuviz_spectro_nitrate_uv_title"},
        {"$Nitrat", "vuviz_spectro_nitrate_title"},
        {"$NitratSeawater", "vuviz_spectro_nitrate_seawater_title"},
        {"$SAKµ254", "vuviz_spectro_sac_µ254_title"},
        {"$pH", "vuviz_spectro_ph_title"},
        {"$ammonium", ""},
        {"Ammonium", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MethodHelper::getAnalyteTitle(c.key).toStdString(), c.title) << c.key;
}

TEST(MethodHelperNames, AnalysisTypeNames)
{
    const struct
    {
        int type;
        const char* name;
    } cases[] = {{1, "Photometric"},       {2, "Scan"},
                 {5, "Tervalin"},          {7, "PhotometricAccuracy"},
                 {10, "PhotometricDrift"}, {13, "TervalinNivora"},
                 {0, "unchanged"},         {9, "unchanged"},
                 {14, "unchanged"},        {-1, "unchanged"}};
    for (const auto& c : cases) {
        std::string name = "unchanged";
        EXPECT_TRUE(MethodHelper::getAnalysisTypeName(c.type, name));
        EXPECT_EQ(name, c.name) << c.type;
    }
}

namespace {

class ExportNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        method::registerStepClasses();
        // The stick's mount point, as the system makes it when a stick is in.
        ::mkdir((m_dir.path() + "stick").c_str(), 0755);
        setup::SystemInfo::instance()->setRootPath(m_dir.path() + "stick");
        MethodHelper::setHistoryExportIndex(0);
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath("");
        MethodHelper::setHistoryExportIndex(0);
    }

    // A rack whose method has the analysis type, title and sample id.
    static void fill(result::ResultRack& rack, int type, const std::string& title,
                     const std::string& sampleId, const std::string& analyte = "", long article = 0)
    {
        method::Method method;
        auto titleStep = std::make_shared<method::MF_Title>();
        titleStep->getRecord().m_analysisType = static_cast<EAnalysisType>(type);
        titleStep->getRecord().m_method_title = title;
        method.addChild(titleStep);
        auto sample = std::make_shared<method::MF_Sample>();
        sample->getRecord().m_sampleID = sampleId;
        method.addChild(sample);
        if (!analyte.empty()) {
            auto kit = std::make_shared<method::MF_Tervalin>();
            kit->getRecord().m_entityName = analyte;
            kit->getRecord().m_articalNo = article;
            method.addChild(kit);
        }
        rack.setMethod(method);
    }

    std::string folder() const { return m_dir.path() + "stick/KovaPlusVUVIZ/"; }

    testsupport::TempDir m_dir;
};

} // namespace

TEST_F(ExportNames, MeasuredAndHistoryResults)
{
    result::ResultRack rack;
    fill(rack, 1, "Iron", "S1");
    std::string path;
    ASSERT_TRUE(MethodHelper::getExportFileName(rack, path, core::datetime(2023, 1, 9, 8, 5, 3)));
    EXPECT_EQ(path, folder() + "Photometric_S1_Iron_2023-01-09_08_05_03");
    struct stat info
    {
    };
    EXPECT_EQ(::stat(folder().c_str(), &info), 0) << "the export folder is made";

    MethodHelper::setHistoryExportIndex(3);
    ASSERT_TRUE(MethodHelper::getHistoryExportFileName(rack, path));
    EXPECT_EQ(path, folder() + "3_History_Photometric_S1_Iron");
}

// Without the stick's mount point (the stick pulled) no name is given and
// nothing is made in its place.
TEST_F(ExportNames, WithoutTheSticksMountPointNothingIsMade)
{
    ASSERT_EQ(::rmdir((m_dir.path() + "stick").c_str()), 0);
    result::ResultRack rack;
    fill(rack, 1, "Iron", "S1");
    std::string path;
    EXPECT_FALSE(MethodHelper::getExportFileName(rack, path, core::datetime(2023, 1, 9, 8, 5, 3)));
    struct stat info
    {
    };
    EXPECT_NE(::stat((m_dir.path() + "stick").c_str(), &info), 0);
}

TEST_F(ExportNames, ForbiddenCharactersLeaveEveryPart)
{
    const core::datetime when(2023, 1, 9, 8, 5, 3);
    std::string path;
    result::ResultRack rack;
    fill(rack, 2, "Fe<2>/l|x", "a\\b:c*d?e\"f");
    ASSERT_TRUE(MethodHelper::getExportFileName(rack, path, when));
    EXPECT_EQ(path, folder() + "Scan_abcdef_Fe2lx_2023-01-09_08_05_03");

    // A coded test kit: the analyte title and article number, filtered too.
    result::ResultRack kit;
    fill(kit, 5, "ignored", "S/2", "$Eisen", 252);
    ASSERT_TRUE(MethodHelper::getExportFileName(kit, path, when));
    EXPECT_EQ(path, folder() + "Tervalin_S2_vuviz_spectro_iron_title252_2023-01-09_08_05_03");

    // A method without a title step: empty fields.
    result::ResultRack bare;
    ASSERT_TRUE(MethodHelper::getExportFileName(bare, path, when));
    EXPECT_EQ(path, folder() + "___2023-01-09_08_05_03");
}

TEST_F(ExportNames, AFolderThatCannotBeMadeLeavesThePath)
{
    // A file stands where the root folder should be.
    const std::string blocker = m_dir.path() + "file";
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    setup::SystemInfo::instance()->setRootPath(blocker);
    result::ResultRack rack;
    fill(rack, 1, "Iron", "S1");
    std::string path = "kept";
    EXPECT_FALSE(MethodHelper::getExportFileName(rack, path));
    EXPECT_FALSE(MethodHelper::getHistoryExportFileName(rack, path));
    EXPECT_EQ(path, "kept");
}
