// Every path that reads or writes the USB stick, against what a stick may
// hold in place of its folders and files: a link to a folder or file
// elsewhere (also at the stick's mount point) and a pipe. Each path refuses
// at once, says why (the link, or no regular file), and leaves everything
// outside the stick as it was; the instrument reads nothing from outside the
// stick and a pipe never holds it. The stick is a folder of the test.
// Grabs under screenshots/service/.

#include "service_rig.h"

#include "context/lists/MultiHistoryResultsContext.h"
#include "context/service/ServiceTestScreens.h"
#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/shared/ContextHelper.h"
#include "core/io/whole_file.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "protocolservice/ProtocolService.h"
#include "support/logcapture.h"
#include "support/pulled_stick.h"
#include "support/read_only_folders.h"
#include "util/NonTranslationStr.h"
#include "util/Spreadsheet.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace servicetest {

namespace stickpaths {

namespace fs = std::filesystem;
using protocolservice::component::ProtocolService;
using translator::UVTranslator;

// What stands where the path reads or writes.
enum class Kind
{
    kFolderLink, // the path's folder on the stick links to a folder elsewhere
    kFileLink,   // its file links to a file elsewhere
    kFifo,       // its file is a pipe
    kMountLink,  // the stick's mount folder links to a folder elsewhere
};
const Kind kKinds[] = {Kind::kFolderLink, Kind::kFileLink, Kind::kFifo, Kind::kMountLink};
const char* nameOf(Kind kind)
{
    static const char* const kNames[] = {"folder a link", "file a link", "file a pipe",
                                         "mount folder a link"};
    return kNames[static_cast<int>(kind)];
}

QString text(const char* key)
{
    return UVTranslator::current().translate(key);
}
QString linkText()
{
    return UVTranslator::current().getUsbStickLinkRefusedStr();
}
QString fileText()
{
    return UVTranslator::current().getUsbStickFileRefusedStr();
}

// Waits a bounded time for the call's answer: it must come at once. When a
// pipe holds it instead, the pipe's other end is opened and closed until it
// answers (a write meeting no reader then fails instead of ending the
// program), so that the test fails rather than hangs.
template <typename Result>
Result release(std::future<Result>& answer, const std::function<std::string()>& fifo)
{
    if (answer.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
        return answer.get();
    ADD_FAILURE() << "no answer: held by the pipe " << fifo();
    std::signal(SIGPIPE, SIG_IGN);
    for (int round = 0;
         answer.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready && round < 600;
         ++round) {
        const int end = ::open(fifo().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (end >= 0)
            ::close(end);
    }
    return answer.get();
}

// Plants the link or the pipe under the name of the first file the export
// begins on the stick (its name carries the time of the export).
class PlantAtExport
{
public:
    PlantAtExport(Kind kind, std::string stick, std::string target)
    {
        core::io::whole_file::set_hook_for_testing(
            [this, kind, stick = std::move(stick), target = std::move(target)](const std::string& path,
                                                                               bool committing) {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (committing || !m_path.empty() || path.rfind(stick, 0) != 0)
                    return;
                m_path = path;
                if (kind == Kind::kFifo)
                    ::mkfifo(path.c_str(), 0644);
                else if (kind == Kind::kFileLink)
                    ::symlink(target.c_str(), path.c_str());
            });
    }
    ~PlantAtExport() { core::io::whole_file::set_hook_for_testing({}); }
    PlantAtExport(const PlantAtExport&) = delete;
    PlantAtExport& operator=(const PlantAtExport&) = delete;
    std::string path() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_path;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_path;
};

} // namespace stickpaths

using namespace stickpaths;

class StickPaths : public ServicePages
{
protected:
    void SetUp() override
    {
        ServicePages::SetUp();
        // The update service is asked on no bus at all.
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", ("unix:path=" + fwUpdateBus.file("nobus")).c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
        ServicePages::TearDown();
    }

    // A fresh stick, and outside it a folder and a file that links may lead
    // to; with the mount folder a link, the stick's folder is where it leads.
    void freshStick(Kind kind)
    {
        fs::remove_all(stickRoot());
        fs::remove_all(outside());
        ASSERT_TRUE(fs::create_directories(outside() + "away"));
        ASSERT_TRUE(testsupport::writeFile(outside() + "elsewhere.bin", "someone else's"));
        ASSERT_TRUE(
            testsupport::writeFile(outside() + "away/7_History_mine.csv.part", "someone else's part"));
        if (kind == Kind::kMountLink)
            fs::create_symlink(outside() + "away", stickRoot());
        else
            ASSERT_TRUE(fs::create_directories(stickRoot()));
        setup::SystemInfo::instance()->setRootPath(stickRoot());
        before = testsupport::treeOf(outside());
    }
    // Puts the link or pipe at the file of that name in the stick's root.
    void plantInRoot(Kind kind, const std::string& name)
    {
        const std::string at = stickRoot() + "/" + name;
        if (kind == Kind::kFileLink) {
            fs::create_symlink(outside() + "elsewhere.bin", at);
        } else if (kind == Kind::kFifo) {
            ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        }
    }
    // Runs the check once for each kind that a file in the stick's root can
    // meet (its folder is the mount folder; the pipe first), on a fresh
    // stick, and looks outside the stick after it. The first kind that fails
    // ends the run: the screens after it would not be the ones asked for.
    template <typename Check> void forEachRootFileKind(Check check)
    {
        for (const Kind kind : {Kind::kFifo, Kind::kFileLink, Kind::kMountLink}) {
            SCOPED_TRACE(nameOf(kind));
            ASSERT_NO_FATAL_FAILURE(freshStick(kind));
            check(kind);
            expectOutsideUnchanged();
            if (HasFailure())
                return;
        }
    }
    std::string outside() const { return roots.dataRoot() + "outside/"; }
    void expectOutsideUnchanged() { EXPECT_EQ(testsupport::treeOf(outside()), before); }

    // The text the report service's export error names (the report step's
    // and the history's popups show it).
    QString exportRefusal(const errorhandling::ErrInfo& error)
    {
        return error.isError() ? text(ProtocolService::exportErrorKey(error)) : QString();
    }
    // A result of the history exported (its file "1_History_...csv"); the
    // export's folder and file are planted first.
    QString historyExport(Kind kind, const std::string& rack)
    {
        if (kind == Kind::kFolderLink)
            fs::create_symlink(outside() + "away", exportFolder().substr(0, exportFolder().size() - 1));
        const PlantAtExport plant(kind, stickRoot() + "/", outside() + "elsewhere.bin");
        const context::ProtocolServiceProxyPtr reports(proxy.get(), [](auto*) {});
        errorhandling::ErrInfo failure;
        std::size_t written = 0;
        auto answer = std::async(std::launch::async, [&] {
            return context::MultiHistoryResultsContext::exportResults(serviceProxy, reports, {rack}, &written,
                                                                      &failure);
        });
        EXPECT_FALSE(release(answer, [&plant] { return plant.path(); }));
        return exportRefusal(failure);
    }
    // A measurement's own export, as the report step asks for it.
    QString reportExport(Kind kind)
    {
        if (kind == Kind::kFolderLink)
            fs::create_symlink(outside() + "away", exportFolder().substr(0, exportFolder().size() - 1));
        const PlantAtExport plant(kind, stickRoot() + "/", outside() + "elsewhere.bin");
        auto rack = printouttest::makeRack({}, 1);
        printouttest::photometricSample(*rack, "S1");
        auto answer = std::async(std::launch::async, [&] {
            std::int32_t sample = 0;
            bool skip = false;
            std::int32_t csv = 2;
            errorhandling::ErrInfo error;
            EXPECT_TRUE(proxy->exportAnalysis(rack.get(), sample, skip, csv).get(error, 60000));
            return error;
        });
        return exportRefusal(release(answer, [&plant] { return plant.path(); }));
    }
    // The optical unit's firmware file of this instrument's edition.
    static std::string firmwareName()
    {
        return g_InstrumentType.type() == 2 ? "KovaUV.bin" : "KovaVIS.bin";
    }
    // The optical unit's update started from its screen: the text of the
    // first popup, which refuses the file before the update is announced.
    QString opticalUnitUpdate(Kind kind)
    {
        plantInRoot(kind, firmwareName());
        fwUpdateStart();
        QString first;
        const bool shown = testsupport::waitUntil([&] {
            QObject* message = find("okCancelMessage");
            if (message != nullptr && message->property("visible").toBool())
                first = message->property("text").toString();
            return !first.isEmpty();
        });
        if (!shown && kind == Kind::kFifo) {
            // Held by the pipe: its other end lets the look end.
            const int end =
                ::open((stickRoot() + "/" + firmwareName()).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (end >= 0)
                ::close(end);
            return "held by the pipe";
        }
        return first;
    }
    // The instrument's update started from its screen: the text of the
    // verification popup, or of the popup before it.
    QString bundleRead(Kind kind)
    {
        plantInRoot(kind, "zorazovedirer.raucb");
        fwUpdateStart();
        if (kind == Kind::kMountLink) {
            QObject* message = waitForPopup(linkText()) ? find("okCancelMessage") : nullptr;
            return message != nullptr ? message->property("text").toString() : QString();
        }
        const UVTranslator& tr = UVTranslator::current();
        if (!waitForPopup(tr.getPopupUpdateinstrumentContentStr() + '\n' + tr.getFwUpdateKeepUserDataStr()))
            return "no question";
        tapPopupButton(tr.getBoolNoStr());
        if (!waitShown("verificationOkButton"))
            return "no verdict";
        return find("verificationStateText")->property("text").toString();
    }

    std::map<std::string, std::string> before;
};

// The results history's export of a result and a measurement's own export:
// the stick's held root, never a link; the stale parts of someone else's
// folder reached through a link are left alone.
TEST_F(StickPaths, ResultExportsRefuseLinksAndPipesOnTheStick)
{
    const std::string rack = store({minutesBefore(0), 1, "S1"});
    for (const Kind kind : kKinds) {
        SCOPED_TRACE(nameOf(kind));
        ASSERT_NO_FATAL_FAILURE(freshStick(kind));
        EXPECT_EQ(historyExport(kind, rack), kind == Kind::kFifo ? fileText() : linkText());
        expectOutsideUnchanged();
        ASSERT_NO_FATAL_FAILURE(freshStick(kind));
        EXPECT_EQ(reportExport(kind), kind == Kind::kFifo ? fileText() : linkText());
        expectOutsideUnchanged();
    }

    // On the history's page, with the stick's mount folder a link.
    ASSERT_NO_FATAL_FAILURE(freshStick(Kind::kMountLink));
    ASSERT_NE(openHistory(), nullptr);
    tap("exportButton");
    ASSERT_TRUE(waitForPopup(linkText()));
    screenshot("MultiResultsHistory-StickLinked");
    tap("okCancelButton1");
    ASSERT_TRUE(waitGone("okCancelMessage"));
    expectOutsideUnchanged();
}

// The optical unit's firmware file: read only as a regular file of the
// stick; a pipe named like it answers at once, named, and the update ends
// before it is announced as under way.
TEST_F(StickPaths, TheOpticalUnitUpdateReadsOnlyARegularFileOfTheStick)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit);
    const QString notAFile =
        UVTranslator::current().getUpdateFileNotRegularStr().arg(QString::fromStdString(firmwareName()));
    forEachRootFileKind([&](Kind kind) {
        EXPECT_EQ(opticalUnitUpdate(kind), kind == Kind::kFifo ? notAFile : linkText());
        EXPECT_TRUE(fwUpdateEnded());
        EXPECT_EQ(top(), screen);
        screenshot(kind == Kind::kFileLink ? "Setup_FWUpdate-opticalUnitLink"
                   : kind == Kind::kFifo   ? "Setup_FWUpdate-opticalUnitNotAFile"
                                           : "Setup_FWUpdate-stickLinked");
        fwUpdateDismiss();
        EXPECT_FALSE(fs::exists(fwUpdateDataFile(firmwareName())));
    });
}

// The instrument's bundle: the update service gets its path only when it
// names a regular file of the stick; nothing is armed otherwise.
TEST_F(StickPaths, TheBundleIsHandedOnOnlyAsARegularFileOfTheStick)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument);
    forEachRootFileKind([&](Kind kind) {
        EXPECT_EQ(bundleRead(kind), kind == Kind::kFifo ? fileText() : linkText());
        if (kind == Kind::kFileLink)
            screenshot("Setup_FWUpdate-bundleLink");
        if (kind == Kind::kMountLink) {
            fwUpdateDismiss();
        } else {
            tap("verificationOkButton");
            EXPECT_TRUE(waitGone("fwVerificationPopup"));
        }
        EXPECT_TRUE(fwUpdateEnded());
        EXPECT_EQ(top(), screen);
        EXPECT_FALSE(fs::exists(fwUpdateDataFile("update_state.json")));
    });
}

// The service's USB test writes "test.txt" on the stick, reads it back and
// removes it: never through a link, and never opening a pipe.
TEST_F(StickPaths, TheServiceUsbTestWritesOnlyOnTheStick)
{
    using T = util::NonTranslationStr;
    forEachRootFileKind([&](Kind kind) {
        plantInRoot(kind, "test.txt");
        auto answer =
            std::async(std::launch::async, [] { return context::ServiceUSBATestContext::checkStick(); });
        const std::string fifo = stickRoot() + "/test.txt";
        const QString verdict = release(answer, [&fifo] { return fifo; });
        EXPECT_EQ(verdict, kind == Kind::kFifo ? T::getServiceUsbNotFileStr() : T::getServiceUsbLinkStr());
    });

    // On its page: the verdict of a port whose stick holds a link.
    ASSERT_NO_FATAL_FAILURE(freshStick(Kind::kFileLink));
    plantInRoot(Kind::kFileLink, "test.txt");
    auto* screen = pushTest<context::ServiceUSBATestContext>("O01", "serviceUSBATestPage");
    ASSERT_TRUE(waitShown("serviceTestButton_next"));
    tapButton("next");
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->current() > 1; }));
    EXPECT_EQ(screen->verdicts().at(1), T::getServiceUsbLinkStr());
    screenshot("Service_USBATest-link");
    expectOutsideUnchanged();
}

// The stick's refusals are recorded as the user's or the stick's doing, not
// as a fault of the software: a link under the export file's name, and the
// stick pulled as the file is begun.
TEST_F(StickPaths, TheSticksRefusalsAreRecordedAsWarnings)
{
    const std::string rack = store({minutesBefore(0), 1, "S1"});
    const context::ProtocolServiceProxyPtr reports(proxy.get(), [](auto*) {});
    const std::string away = roots.dataRoot() + "pulled";
    for (const bool pull : {false, true}) {
        SCOPED_TRACE(pull ? "pulled" : "a link");
        ASSERT_NO_FATAL_FAILURE(freshStick(Kind::kFileLink));
        fs::remove_all(away);
        std::optional<PlantAtExport> plant;
        std::optional<testsupport::PulledStick> pulled;
        if (pull)
            pulled.emplace(stickRoot(), away, 0, false, false);
        else
            plant.emplace(Kind::kFileLink, stickRoot() + "/", outside() + "elsewhere.bin");
        const testsupport::ErrorRecordCapture errors;
        errorhandling::ErrInfo failure;
        EXPECT_FALSE(context::MultiHistoryResultsContext::exportResults(serviceProxy, reports, {rack},
                                                                        nullptr, &failure));
        EXPECT_NE(errors.text().find(pull ? "Grp=42, Sub=10," : "Grp=42, Sub=7,"), std::string::npos)
            << errors.text();
        EXPECT_FALSE(errors.holds("INTERNAL_SW_ERROR")) << errors.text();
        EXPECT_EQ(failure.getErrorType(), errorhandling::eErrorType_WARNING);
    }
}

// A stick that takes no writes: the exports say so, not that its room is
// short.
TEST_F(StickPaths, AWriteProtectedStickIsToldAsSuch)
{
    const std::string rack = store({minutesBefore(0), 1, "S1"});
    ASSERT_NO_FATAL_FAILURE(freshStick(Kind::kFileLink));
    const testsupport::ReadOnlyFolders readOnly({stickRoot()});
    ASSERT_TRUE(readOnly.done());
    const QString readOnlyText = UVTranslator::current().getUsbStickReadOnlyStr();
    const context::ProtocolServiceProxyPtr reports(proxy.get(), [](auto*) {});
    errorhandling::ErrInfo failure;
    EXPECT_FALSE(
        context::MultiHistoryResultsContext::exportResults(serviceProxy, reports, {rack}, nullptr, &failure));
    EXPECT_EQ(exportRefusal(failure), readOnlyText);

    importexport::StickOutcome outcome;
    bool ok = true;
    importExport.exportSettingsImpl(std::make_shared<util::Spreadsheet>("", "\t"), ok, &outcome);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ContextHelper::stickStopText(outcome), readOnlyText);
    EXPECT_EQ(context::ServiceUSBATestContext::checkStick(),
              util::NonTranslationStr::getServiceUsbReadWriteStr());

    // On the history's page.
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    tap("exportButton");
    ASSERT_TRUE(
        waitForPopup(readOnlyText + '\n' + UVTranslator::current().getResultExportWrittenCountStr(0).arg(0).arg(1)));
    screenshot("MultiResultsHistory-WriteProtected");
    tap("okCancelButton1");
    ASSERT_TRUE(waitGone("okCancelMessage"));
}

} // namespace servicetest
