// CSV export of printouts through the protocol service's proxy: the files in
// the stick's export folder, byte for byte, and the export's errors.

#include "printout_rig.h"

#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "job/interaction/IInteractionServicePlugin.h"
#include "job/interaction/InteractionService.h"
#include "job/interaction/InteractionServiceProxy.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "protocolservice/ProtocolServiceProxyProvider.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/pulled_stick.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

using namespace printouttest;
using protocolservice::component::ProtocolService;

namespace {

// Answers the export's retry question from a list, then with 0.
class RetryPresenter : public interaction::component::IInteractionServicePlugin
{
public:
    void serviceStarted() override {}
    void serviceStopping() override {}
    bool showInteraction(const std::shared_ptr<interaction::AbstractInteraction>& question) override
    {
        const int answer =
            asked < static_cast<int>(answers.size()) ? answers[static_cast<std::size_t>(asked)] : 0;
        ++asked;
        internal->respond(question, interaction::InteractionResult(answer));
        return true;
    }
    std::int32_t hideInteraction(const std::shared_ptr<interaction::AbstractInteraction>&) override
    {
        return 0;
    }
    void hideAllInteractions() override {}

    interaction::component::InteractionServiceInternalProxy* internal = nullptr;
    std::vector<int> answers;
    std::atomic<int> asked{0};
};

struct ProtocolExport : ::testing::Test
{
    testsupport::StepFactoryScope steps;
    EnglishTexts english;
    testsupport::TempDir dir;
    coreex::CServiceHandler handler;
    protocolservice::component::ProtocolServiceProxyProvider provider{&handler};
    ProtocolService service{&provider};
    core::mfcall_scheduler scheduler{"ProtocolServiceScheduler"};
    protocolservice::component::ProtocolServiceProxy proxy{&scheduler, &service};
    std::unique_ptr<result::ResultRack> rack;

    void SetUp() override
    {
        // The stick's mount point, as the system makes it when a stick is in.
        ASSERT_EQ(::mkdir((dir.path() + "stick").c_str(), 0755), 0);
        setup::SystemInfo::instance()->setRootPath(dir.path() + "stick");
        ASSERT_TRUE(scheduler.start());
    }
    void TearDown() override
    {
        scheduler.stop();
        setup::SystemInfo::instance()->setRootPath("");
    }

    std::string folder() const { return dir.path() + "stick/KovaPlusVUVIZ/"; }
    // The files of the export folder, by name.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(folder().c_str())) {
            while (const dirent* entry = ::readdir(d))
                if (entry->d_name[0] != '.')
                    names.push_back(entry->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void makeSamples(const MethodSettings& settings, int count)
    {
        rack = makeRack(settings, count);
        for (int i = 1; i <= count; ++i)
            photometricSample(*rack, "S" + std::to_string(i));
    }
    errorhandling::ErrInfo exportSample(int index, int fileFormat = 2)
    {
        bool unused = false;
        errorhandling::ErrInfo error;
        EXPECT_TRUE(proxy.exportAnalysis(rack.get(), index, unused, fileFormat).get(error, 60000));
        return error;
    }
    errorhandling::ErrInfo closeSeries(int fileFormat = 2)
    {
        errorhandling::ErrInfo error;
        EXPECT_TRUE(proxy.exportAnalysisFinalizeMultiDetermination(rack.get(), fileFormat).get(error, 60000));
        return error;
    }
};

const std::string kExportedHeader = "Application category,Photometric,\r\n"
                                    "Method name,Nitrate,\r\n"
                                    "Date/Time,,\r\n"
                                    "Sample ID,\"A,1\",\r\n"
                                    "Path length,10 mm,\r\n"
                                    "\r\n";
const std::string kExportedRows = "Wavelength [nm],Absorbance,\r\n"
                                  "410.0,0.123,\r\n"
                                  "546.0,1.250,\r\n"
                                  "\r\n\r\n\r\n\r\n";

} // namespace

TEST_F(ProtocolExport, OneSampleWritesOneFile)
{
    makeSamples({}, 1);
    EXPECT_TRUE(exportSample(0).isOK());
    const auto names = files();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].compare(0, 24, "Photometric_A,1_Nitrate_"), 0) << names[0];
    EXPECT_EQ(names[0].substr(names[0].size() - 4), ".csv");
    EXPECT_EQ(testsupport::readFile(folder() + names[0]), kExportedHeader + kExportedRows);
}

TEST_F(ProtocolExport, StatisticsSeriesIsWrittenAfterTheFifthSample)
{
    MethodSettings statistics;
    statistics.statistics = true;
    makeSamples(statistics, 5);
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(exportSample(index).isOK());
        EXPECT_TRUE(files().empty()) << index;
    }
    EXPECT_TRUE(exportSample(4).isOK());
    const auto names = files();
    ASSERT_EQ(names.size(), 1u);
    std::string all = kExportedHeader;
    for (int i = 0; i < 5; ++i)
        all += kExportedRows;
    EXPECT_EQ(testsupport::readFile(folder() + names[0]), all);
}

TEST_F(ProtocolExport, ClosingExportOfAShortSeries)
{
    MethodSettings statistics;
    statistics.statistics = true;
    makeSamples(statistics, 2);
    // A series that has not begun writes nothing.
    EXPECT_TRUE(closeSeries().isOK());
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(exportSample(0).isOK());
    EXPECT_TRUE(exportSample(1).isOK());
    EXPECT_TRUE(
        closeSeries(0).equals(ProtocolService::kErrorGroup, ProtocolService::kErrorFinalizeNoFileFormat));
    EXPECT_TRUE(files().empty());
    EXPECT_TRUE(closeSeries().isOK());
    const auto names = files();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(testsupport::readFile(folder() + names[0]), kExportedHeader + kExportedRows + kExportedRows);
}

TEST_F(ProtocolExport, WithoutStatisticsALaterFileHoldsTheEarlierRows)
{
    makeSamples({}, 2);
    EXPECT_TRUE(exportSample(0).isOK());
    EXPECT_TRUE(exportSample(1).isOK());
    // Both exports may fall in one second and share a name: the newest
    // content is the whole table.
    const auto names = files();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(testsupport::readFile(folder() + names.back()),
              kExportedHeader + kExportedRows + kExportedHeader + kExportedRows);
}

TEST_F(ProtocolExport, RefusedFormatsAndMissingSamples)
{
    makeSamples({}, 1);
    for (int format : {0, 1, 3}) {
        EXPECT_TRUE(
            exportSample(0, format).equals(ProtocolService::kErrorGroup, ProtocolService::kErrorExportTarget))
            << format;
    }
    EXPECT_TRUE(exportSample(1).equals(ProtocolService::kErrorGroup, ProtocolService::kErrorNoSample));
    EXPECT_TRUE(closeSeries(1).equals(ProtocolService::kErrorGroup, ProtocolService::kErrorExportTarget));
    EXPECT_TRUE(files().empty());
}

TEST_F(ProtocolExport, NoFileNameNoFile)
{
    makeSamples({}, 1);
    // A file stands under the export folder's name: the folder cannot be
    // made. (A stick root that is no folder is no stick: "gone".)
    testsupport::writeFile(folder().substr(0, folder().size() - 1), "x");
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "export");
    EXPECT_TRUE(exportSample(0).equals(ProtocolService::kErrorFileGroup, ProtocolService::kErrorNoFileName));
    EXPECT_NE(always.text().find("Error generating the filename: ''"), std::string::npos) << always.text();
}

// A stick pulled as the file is begun or as it is to take its name (a bare
// folder left at the mount point): the export tells that the stick is gone,
// and nothing is written at the mount point.
TEST_F(ProtocolExport, AStickPulledDuringTheExportIsToldAsGone)
{
    makeSamples({}, 1);
    for (const bool atPart : {false, true}) {
        SCOPED_TRACE(atPart ? "pulled at the file's commit" : "pulled as the file is begun");
        const std::string away = dir.path() + (atPart ? "away-commit" : "away-begin");
        ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
        {
            const testsupport::PulledStick pull(dir.path() + "stick", away, 0, atPart, true);
            const errorhandling::ErrInfo error = exportSample(0);
            EXPECT_TRUE(pull.pulled());
            EXPECT_TRUE(error.equals(ProtocolService::kErrorFileGroup, ProtocolService::kErrorStickGone))
                << error.getGroup() << "." << error.getSub();
            EXPECT_STREQ(ProtocolService::exportErrorKey(error),
                         "vuviz_popup_import_failed_content1_PopText_268");
        }
        EXPECT_TRUE(testsupport::treeOf(dir.path() + "stick").empty()) << "written at the bare mount point";
        // The stick in again, as it was noted.
        ASSERT_EQ(::rmdir((dir.path() + "stick").c_str()), 0);
        ASSERT_EQ(::rename(away.c_str(), (dir.path() + "stick").c_str()), 0);
        EXPECT_TRUE(exportSample(0).isOK());
        ASSERT_EQ(files().size(), 1u);
        ASSERT_EQ(::unlink((folder() + files().front()).c_str()), 0);
        ASSERT_EQ(::rmdir(folder().c_str()), 0);
    }
}

TEST_F(ProtocolExport, FileNotCreatedAsksWhetherToTryAgain)
{
    // A sample ID too long for a file name: the file cannot be created.
    MethodSettings settings;
    settings.sampleId = std::string(300, 'x');
    makeSamples(settings, 1);
    // Nobody to ask: not retried, and nothing was written.
    EXPECT_TRUE(
        exportSample(0).equals(ProtocolService::kErrorFileGroup, ProtocolService::kErrorFileNotCreated));

    interaction::component::InteractionService interactions;
    core::mfcall_scheduler interactionScheduler{"InteractionService_Scheduler"};
    auto interactionProxy = std::make_shared<interaction::component::InteractionServiceProxy>(
        &interactionScheduler, &interactions);
    interaction::component::InteractionServiceInternalProxy internal(&interactionScheduler, &interactions);
    RetryPresenter presenter;
    presenter.internal = &internal;
    presenter.answers = {4};
    interactions.attachPlugin(&presenter);
    ASSERT_TRUE(interactionScheduler.start());
    bool started = false;
    ASSERT_TRUE(interactionProxy->systemStartInProgress().get(started, 30000));
    long done = 0;
    ASSERT_TRUE(interactionProxy->enable().get(done, 30000));
    provider.setInteractionServiceProxy(interactionProxy);

    // Try again once (a new name, which fails again), then no.
    EXPECT_TRUE(
        exportSample(0).equals(ProtocolService::kErrorFileGroup, ProtocolService::kErrorFileNotCreated));
    EXPECT_EQ(presenter.asked, 2);
    EXPECT_TRUE(files().empty());
    provider.setInteractionServiceProxy(nullptr);
    interactionScheduler.stop();
}
