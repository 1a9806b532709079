// Names that MethodHelper makes: analyte titles of coded tests, analysis-type
// names and the export file names of results.

#include "core/io/whole_file.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_Title.h"
#include "result/ResultRack.h"
#include "setup/SystemInfo.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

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
    // The export file's path the names give with their folder held open;
    // "refused, name <the name as it was left>" when the folder is refused.
    static std::string exportPath(const result::ResultRack& rack, const core::datetime& when)
    {
        core::io::pinned_dir held;
        std::string name = "unchanged";
        const core::io::pinned_dir::result opened = MethodHelper::getExportFileName(rack, held, name, when);
        return opened == core::io::pinned_dir::result::ok ? held.path() + "/" + name
                                                          : "refused, name " + name;
    }
    static std::string historyExportPath(const result::ResultRack& rack)
    {
        core::io::pinned_dir held;
        std::string name = "unchanged";
        const core::io::pinned_dir::result opened = MethodHelper::getHistoryExportFileName(rack, held, name);
        return opened == core::io::pinned_dir::result::ok ? held.path() + "/" + name
                                                          : "refused, name " + name;
    }

    testsupport::TempDir m_dir;
};

} // namespace

TEST_F(ExportNames, MeasuredAndHistoryResults)
{
    result::ResultRack rack;
    fill(rack, 1, "Iron", "S1");
    EXPECT_EQ(exportPath(rack, core::datetime(2023, 1, 9, 8, 5, 3)),
              folder() + "Photometric_S1_Iron_2023-01-09_08_05_03");
    struct stat info
    {
    };
    EXPECT_EQ(::stat(folder().c_str(), &info), 0) << "the export folder is made";

    MethodHelper::setHistoryExportIndex(3);
    EXPECT_EQ(historyExportPath(rack), folder() + "3_History_Photometric_S1_Iron");
}

// Without the stick's mount point (the stick pulled) no name is given and
// nothing is made in its place.
TEST_F(ExportNames, WithoutTheSticksMountPointNothingIsMade)
{
    ASSERT_EQ(::rmdir((m_dir.path() + "stick").c_str()), 0);
    result::ResultRack rack;
    fill(rack, 1, "Iron", "S1");
    EXPECT_EQ(exportPath(rack, core::datetime(2023, 1, 9, 8, 5, 3)), "refused, name unchanged");
    struct stat info
    {
    };
    EXPECT_NE(::stat((m_dir.path() + "stick").c_str(), &info), 0);
}

TEST_F(ExportNames, ForbiddenCharactersLeaveEveryPart)
{
    const core::datetime when(2023, 1, 9, 8, 5, 3);
    result::ResultRack rack;
    fill(rack, 2, "Fe<2>/l|x", "a\\b:c*d?e\"f");
    EXPECT_EQ(exportPath(rack, when), folder() + "Scan_abcdef_Fe2lx_2023-01-09_08_05_03");

    // A coded test kit: the analyte title and article number, filtered too.
    result::ResultRack kit;
    fill(kit, 5, "ignored", "S/2", "$Eisen", 252);
    EXPECT_EQ(exportPath(kit, when),
              folder() + "Tervalin_S2_vuviz_spectro_iron_title252_2023-01-09_08_05_03");

    // A method without a title step: empty fields.
    result::ResultRack bare;
    EXPECT_EQ(exportPath(bare, when), folder() + "___2023-01-09_08_05_03");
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
    // Refused, the name untouched.
    EXPECT_EQ(exportPath(rack, core::datetime(2023, 1, 9, 8, 5, 3)), "refused, name unchanged");
    EXPECT_EQ(historyExportPath(rack), "refused, name unchanged");
}

// The clean-up of cut exports takes the parts of the names the builders
// give, each pattern its own builder's names only, and nothing else.
TEST_F(ExportNames, TheStalePatternsTakeThePartsOfTheNamesGiven)
{
    result::ResultRack rack;
    fill(rack, 5, "ignored", "S_2", "$Eisen", 252);
    MethodHelper::setHistoryExportIndex(34);
    core::io::pinned_dir held;
    std::string measured;
    std::string history;
    ASSERT_EQ(MethodHelper::getExportFileName(rack, held, measured, core::datetime(2023, 12, 31, 23, 59, 58)),
              core::io::pinned_dir::result::ok);
    ASSERT_EQ(MethodHelper::getHistoryExportFileName(rack, held, history), core::io::pinned_dir::result::ok);
    for (const std::string& name : {measured, history, std::string("notes_2023-12-31")})
        ASSERT_TRUE(testsupport::writeFile(folder() + name + ".csv.part", "cut"));
    EXPECT_EQ(core::io::whole_file::remove_stale_parts(held, MethodHelper::getExportFilePattern() + ".csv"),
              1);
    EXPECT_FALSE(std::filesystem::exists(folder() + measured + ".csv.part"));
    EXPECT_EQ(
        core::io::whole_file::remove_stale_parts(held, MethodHelper::getHistoryExportFilePattern() + ".csv"),
        1);
    EXPECT_FALSE(std::filesystem::exists(folder() + history + ".csv.part"));
    EXPECT_TRUE(std::filesystem::exists(folder() + "notes_2023-12-31.csv.part"));
}
