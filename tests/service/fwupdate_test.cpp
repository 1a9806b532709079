// The firmware update screen on its page: the instrument update against the
// fake RAUC service on a private bus, the optical unit's file copied before
// its progress screen, the test-kit set replaced from the stick only as a
// whole set of kit files.
// Pages are saved under screenshots/service/.

#include "core/reboot_request.h"
#include "service_rig.h"

#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "core/io/pinned_dir.h"
#include "core/shutdown_latch.h"
#include "importexport/WatertestMethodLookup.h"
#include "importexport/WatertestMethodSet.h"
#include "resource/settings/FWUpdateRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/StartupHelpers.h"
#include "support/gui_wait.h"
#include "support/kit_sets.h"
#include "support/logcapture.h"
#include "support/private_bus.h"
#include "util/NonTranslationStr.h"
#include "util/WatertestMethodFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace servicetest {

using context::SetupFWUpdateContext;
using translator::UVTranslator;

namespace fwupdatetest {

constexpr int kFwUpdateManyKits = 2000;

// What a kit file on the stick holds.
enum class KitContent
{
    kNorm,      // the installation's main kits
    kDiff,      // the installation's differentiation kits
    kText,      // a line of text
    kNoTests,   // a kit list without kits
    kOtherKits, // differentiation kits the main file does not list
    kLarge,     // the main kits, padded above the size bound
    kMany,      // the main kits and copies of the first: 2000 kits, about 3 MiB
    kLink,      // a link to a valid file outside the stick
    kFifo,      // a named pipe
};

std::string fwUpdateKitFile(KitContent content)
{
    const std::string norm =
        testsupport::readFile(testsupport::sourcePath("resources/uvspec/watertest/TK20240115_norm.xml"));
    const std::string diff = testsupport::readFile(
        testsupport::sourcePath("resources/uvspec/watertest_differetiation/TK20240115_diff.xml"));
    switch (content) {
    case KitContent::kNorm:
        return norm;
    case KitContent::kDiff:
        return diff;
    case KitContent::kNoTests:
        return "<?xml version='1.0' encoding='utf-8'?>\n<TestKits>\n</TestKits>\n";
    case KitContent::kOtherKits:
        // Kit 10007 as 10099.
        return QString::fromStdString(diff)
            .replace(QStringLiteral("MTAwMDc="), QStringLiteral("MTAwOTk="))
            .toStdString();
    case KitContent::kLarge:
        return norm + "<!--" + std::string(importexport::WatertestMethodSet::kMaxFileBytes, ' ') + "-->\n";
    case KitContent::kMany:
        return testsupport::manyKitsFile(norm, kFwUpdateManyKits);
    default:
        return "The Tervalin\u00ae methods have been updated.\n";
    }
}

// The files of both kit folders with their bytes.
std::map<std::string, std::string> fwUpdateKitFolders(const std::string& dataRoot)
{
    std::map<std::string, std::string> files;
    for (const char* folder : {"uvspec/watertest/", "uvspec/watertest_differetiation/"})
        for (const QString& name :
             QDir(QString::fromStdString(dataRoot + folder)).entryList(QDir::Files | QDir::System))
            files[folder + name.toStdString()] =
                testsupport::readFile(dataRoot + folder + name.toStdString());
    return files;
}

bool fwUpdateExists(const std::string& path)
{
    return QFile::exists(QString::fromStdString(path));
}

// The names of the files in a folder, sorted.
QStringList fwUpdateFiles(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
}

} // namespace fwupdatetest

using namespace fwupdatetest;

TEST_F(ServicePages, FirmwareChoiceIsKeptAndAStickIsAskedForFirst)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin);
    EXPECT_EQ(screen->fwSelection(), tr.getEFirmwareUpdateType_TervalinStr());
    screenshot("Setup_FWUpdate");
    screen->goBackButtonEvent();
    testsupport::settle();

    // A fresh screen shows the stored choice.
    auto* again = new SetupFWUpdateContext(navigator());
    navigator()->pushContext(again);
    EXPECT_EQ(again->updateType(), eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin);
    page = rig->waitFor("setupFWUpdatePage");

    setup::SystemInfo::instance()->setUsbDiskReady(false);
    fwUpdateStart();
    EXPECT_TRUE(waitForPopup(tr.getUSBNotReadRequirePopContentStr()));
    fwUpdateDismiss();
    usb->setUsbMemoryStickStatus(false);
    fwUpdateStart();
    EXPECT_TRUE(waitForPopup(tr.get1111ConnectToUsbFlashContentStr()));
    EXPECT_EQ(setup::SystemInfo::instance()->m_isFirmwareUpdating.load(), 0);
}

TEST_F(ServicePages, FirmwareAnotherCompatibleFailsAndPowerOffWorksAgain)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    const std::string record = fwUpdateBus.file("marks.txt");
    testsupport::PrivateBus bus(fwUpdateBus.path(),
                                {"--compatible", "OtherDevice", "--record", QString::fromStdString(record)});
    fwUpdateStickFile("zorazovedirer.raucb", "bundle");
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument);
    fwUpdateStart();
    ASSERT_TRUE(
        waitForPopup(tr.getPopupUpdateinstrumentContentStr() + '\n' + tr.getFwUpdateKeepUserDataStr()));
    screenshot("Setup_FWUpdate-keepUserData");
    tapPopupButton(tr.getBoolNoStr());

    ASSERT_TRUE(waitShown("verificationOkButton", 30000));
    EXPECT_EQ(find("verificationStateText")->property("text").toString(), tr.getInfoValidationFailTitleStr());
    // Over as soon as the failure shows.
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_FALSE(screen->updating());
    screenshot("Setup_FWUpdate-verificationFailed");
    tap("verificationOkButton");
    EXPECT_TRUE(waitGone("fwVerificationPopup"));
    // Nothing armed, nothing wiped.
    EXPECT_FALSE(fwUpdateExists(fwUpdateDataFile("update_state.json")));
    EXPECT_FALSE(fwUpdateExists(record));
    EXPECT_FALSE(core::reboot_request::asked());
    EXPECT_FALSE(core::shutdown_latch::raised());
    EXPECT_EQ(top(), screen);
}

TEST_F(ServicePages, FirmwareWithoutABundleOnTheStickSaysNoneWasFound)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    fwUpdateStickFile("KovaVIS.bin", "not a bundle");
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "fwupdate-nobundle");
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument);
    fwUpdateStart();
    ASSERT_TRUE(waitShown("okCancelButton3"));
    tapPopupButton(tr.getBoolNoStr());
    ASSERT_TRUE(waitShown("verificationOkButton", 30000));
    EXPECT_EQ(find("verificationStateText")->property("text").toString(), tr.getUpdateBundleMissingStr());
    EXPECT_TRUE(fwUpdateEnded());
    screenshot("Setup_FWUpdate-noBundle");
    const std::string refused =
        "the bundle '" + stickRoot() + "/zorazovedirer.raucb' is refused: not on the stick";
    EXPECT_NE(always.text().find(refused), std::string::npos) << always.text();
    tap("verificationOkButton");
    EXPECT_TRUE(waitGone("fwVerificationPopup"));
    EXPECT_FALSE(fwUpdateExists(fwUpdateDataFile("update_state.json")));
    EXPECT_EQ(top(), screen);
}

TEST_F(ServicePages, FirmwareAValidBundleWritesTheUpdateStateAndQuits)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    const std::string record = fwUpdateBus.file("marks.txt");
    testsupport::PrivateBus bus(fwUpdateBus.path(), {"--record", QString::fromStdString(record)});
    fwUpdateStickFile("zorazovedirer.raucb", "bundle");
    openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument);
    fwUpdateStart();
    ASSERT_TRUE(waitShown("okCancelButton3"));
    // Keeping the data: the store under the test stays as it is.
    tapPopupButton(tr.getBoolYesStr());
    EXPECT_TRUE(testsupport::runUntilQuit());

    EXPECT_TRUE(core::reboot_request::asked());
    EXPECT_TRUE(core::shutdown_latch::raised());
    EXPECT_EQ(setup::SystemInfo::instance()->getPowerOffIgnored(), 1);
    EXPECT_EQ(testsupport::readFile(record), "Mark active rescue.0\n");
    const QJsonObject state =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(testsupport::readFile(fwUpdateDataFile("update_state.json"))))
            .object();
    EXPECT_EQ(state["rescue"]["stage"].toString(), "trigger");
    EXPECT_EQ(state["update"]["url"].toString().toStdString(), stickRoot() + "/zorazovedirer.raucb");
    EXPECT_TRUE(fwUpdateExists(fwUpdateDataFile("config.ini")));
}

TEST_F(ServicePages, FirmwareTheOpticalUnitFileIsCopiedBeforeItsProgressScreen)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit);

    // No file on the stick: refused before the update is announced, with
    // the file it looked for named on the screen and in the log.
    {
        testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "fwupdate-optical");
        fwUpdateStart();
        ASSERT_TRUE(waitForPopup(tr.getUpdateFileMissingStr().arg("KovaVIS.bin")));
        screenshot("Setup_FWUpdate-opticalUnitNoFile");
        EXPECT_TRUE(fwUpdateEnded());
        EXPECT_NE(always.text().find("optical unit firmware 'KovaVIS.bin' refused: not on the stick"),
                  std::string::npos)
            << always.text();
    }
    fwUpdateDismiss();

    // A copy that cannot be put in place (a folder under its name in the
    // data root), the stick still there: the instrument's memory is named.
    fwUpdateStickFile("KovaVIS.bin", "firmware image");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(fwUpdateDataFile("KovaVIS.bin"))));
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    screenshot("Setup_FWUpdate-opticalUnit");
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.getStoreNotWrittenStr()));
    EXPECT_TRUE(fwUpdateEnded());
    fwUpdateDismiss();
    ASSERT_TRUE(QDir().rmdir(QString::fromStdString(fwUpdateDataFile("KovaVIS.bin"))));

    // With the file: copied into the data root, then the progress screen,
    // whose task finds no measuring cell here and gives up.
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("KovaVIS.bin")), "firmware image");
    EXPECT_FALSE(fwUpdateExists(fwUpdateDataFile("KovaVIS.bin.part")));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() == screen; }));
    EXPECT_FALSE(core::shutdown_latch::raised());

    // Another attempt runs a task of its own.
    fwUpdateDismiss();
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() == screen; }));
}

// A file under the optical unit's firmware name that holds nothing to send,
// an empty file or a folder: refused before the update is announced, with
// the file named and the refusal logged as the user's file's, and nothing
// copied into the data root.
TEST_F(ServicePages, FirmwareAnEmptyOrFolderOpticalUnitFileIsRefusedBeforeTheWarning)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    const std::string stickFile = stickRoot() + "/KovaVIS.bin";
    struct Case
    {
        const char* name;
        std::function<void()> plant;
        QString message;
        const char* logged;
        const char* grab;
    };
    const Case cases[] = {
        {"empty file", [&] { ASSERT_TRUE(testsupport::writeFile(stickFile, "")); },
         tr.getUpdateFileEmptyStr().arg("KovaVIS.bin"), "an empty file", "Setup_FWUpdate-opticalUnitEmpty"},
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stickFile))); },
         tr.getUpdateFileNotRegularStr().arg("KovaVIS.bin"), "no regular file",
         "Setup_FWUpdate-opticalUnitFolder"},
    };
    auto* screen = openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(stickFile);
        ASSERT_NO_FATAL_FAILURE(c.plant());
        testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "fwupdate-optical-refused");
        fwUpdateStart();
        QString first;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            QObject* message = find("okCancelMessage");
            if (message != nullptr && message->property("visible").toBool())
                first = message->property("text").toString();
            return !first.isEmpty();
        }));
        EXPECT_EQ(first, c.message);
        screenshot(c.grab);
        EXPECT_TRUE(fwUpdateEnded());
        EXPECT_FALSE(screen->updating());
        const std::string refused = std::string("optical unit firmware 'KovaVIS.bin' refused: ") + c.logged;
        EXPECT_NE(always.text().find(refused), std::string::npos) << always.text();
        fwUpdateDismiss();
        EXPECT_EQ(top(), screen);
        EXPECT_TRUE(fwUpdateFiles(roots.dataRoot()).filter(QStringLiteral("KovaVIS")).isEmpty())
            << fwUpdateFiles(roots.dataRoot()).join(' ').toStdString();
    }
}

TEST_F(ServicePages, FirmwareTestKitsAreReplacedFromTheStickAndEnterTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    copyWatertestMethods();
    const auto installed = fwUpdateKitFolders(roots.dataRoot());
    openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin);
    // Started, refused with the text (grabbed), and the kits as they were.
    const auto refused = [&](const QString& text, const char* grab) {
        fwUpdateStart();
        EXPECT_TRUE(waitForPopup(text));
        screenshot(grab);
        EXPECT_TRUE(fwUpdateEnded());
        fwUpdateDismiss();
        EXPECT_EQ(fwUpdateKitFolders(roots.dataRoot()), installed);
    };

    // Two norm files: which one is meant is not known.
    fwUpdateStickFile("TK20250101_norm.xml", fwUpdateKitFile(KitContent::kNorm));
    fwUpdateStickFile("TK20250102_norm.xml", fwUpdateKitFile(KitContent::kNorm));
    fwUpdateStickFile("TK20250101_diff.xml", fwUpdateKitFile(KitContent::kDiff));
    refused(tr.getPopupUpdatetkMultiupdatefilesInfo510Str(), "Setup_FWUpdate-severalFiles");

    // Text files under the right names: refused, the kits as they were.
    QFile::remove(QString::fromStdString(stickRoot() + "/TK20250102_norm.xml"));
    fwUpdateStickFile("TK20250101_norm.xml", fwUpdateKitFile(KitContent::kText));
    fwUpdateStickFile("TK20250101_diff.xml", fwUpdateKitFile(KitContent::kText));
    refused(tr.getTervalinMethodUpdateFailedStr() + '\n' + tr.getTervalinFilesNotMethodsStr(),
            "Setup_FWUpdate-kitsRefused");
    EXPECT_TRUE(fwUpdateHistory().empty());

    // A main file above the bound: not read, and said so.
    fwUpdateStickFile("TK20250101_norm.xml", fwUpdateKitFile(KitContent::kLarge));
    fwUpdateStickFile("TK20250101_diff.xml", fwUpdateKitFile(KitContent::kDiff));
    refused(tr.getTervalinMethodUpdateFailedStr() + '\n' + tr.getTervalinFileTooLargeStr(),
            "Setup_FWUpdate-kitTooLarge");

    // A kit file that is a link: not followed, and said so.
    const std::string outside = fwUpdateBus.file("TK20250101_norm.xml");
    ASSERT_TRUE(testsupport::writeFile(outside, fwUpdateKitFile(KitContent::kNorm)));
    QFile::remove(QString::fromStdString(stickRoot() + "/TK20250101_norm.xml"));
    ASSERT_EQ(::symlink(outside.c_str(), (stickRoot() + "/TK20250101_norm.xml").c_str()), 0);
    refused(tr.getTervalinMethodUpdateFailedStr() + '\n' + tr.getUsbStickLinkRefusedStr(),
            "Setup_FWUpdate-kitLinkRefused");

    // A pipe under the name: not opened for reading, and said so.
    QFile::remove(QString::fromStdString(stickRoot() + "/TK20250101_norm.xml"));
    ASSERT_EQ(::mkfifo((stickRoot() + "/TK20250101_norm.xml").c_str(), 0644), 0);
    refused(tr.getTervalinMethodUpdateFailedStr() + '\n' + tr.getUsbStickFileRefusedStr(),
            "Setup_FWUpdate-kitPipeRefused");

    QFile::remove(QString::fromStdString(stickRoot() + "/TK20250101_norm.xml"));
    fwUpdateStickFile("TK20250101_norm.xml", fwUpdateKitFile(KitContent::kNorm));
    fwUpdateStickFile("TK20250101_diff.xml", fwUpdateKitFile(KitContent::kDiff));
    fwUpdateStart();
    EXPECT_TRUE(waitForPopup(tr.getPopupUpdatetkSucessInfo507Str()));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_EQ(fwUpdateFiles(fwUpdateDataFile("uvspec/watertest/")), QStringList{"TK20250101_norm.xml"});
    EXPECT_EQ(fwUpdateFiles(fwUpdateDataFile("uvspec/watertest_differetiation/")),
              QStringList{"TK20250101_diff.xml"});
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("uvspec/watertest_differetiation/TK20250101_diff.xml")),
              fwUpdateKitFile(KitContent::kDiff));
    const auto entries = fwUpdateHistory();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.back().m_tervalin_version, "TK20250101");
    EXPECT_FALSE(importexport::WatertestMethodSet::entryDue());
}

// An update whose history entry was not written (the program stopped after
// the set was in place) is entered at the next start.
TEST_F(ServicePages, FirmwareATestKitUpdateStoppedBeforeItsEntryIsEnteredAtTheStart)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    copyWatertestMethods();
    using Set = importexport::WatertestMethodSet;
    ASSERT_EQ(Set::install({"TK20250101_norm.xml", fwUpdateKitFile(KitContent::kNorm)},
                           {"TK20250101_diff.xml", fwUpdateKitFile(KitContent::kDiff)}),
              Set::Result::installed);
    copyWatertestMethods();
    ASSERT_TRUE(Set::entryDue());
    EXPECT_TRUE(fwUpdateHistory().empty());

    setup::SystemInfo::recordTestKitUpdate(serviceProxy);
    const auto entries = fwUpdateHistory();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.back().m_tervalin_version, "TK20250101");
    EXPECT_FALSE(Set::entryDue());
    EXPECT_EQ(QDir(QString::fromStdString(fwUpdateDataFile("uvspec/")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"watertest", "watertest_differetiation"}));
}

// What the stick's root holds (name and what is under it), and what the
// update comes to, with the second line of its popup text for a refusal
// that says why; the installed files stay byte for byte unless it succeeds.
struct FwUpdateTestKitCase
{
    const char* name;
    std::vector<std::pair<const char*, KitContent>> files;
    bool stickStays;
    int outcome;
    QString (UVTranslator::*why)() const = nullptr;
};

class FwUpdateTestKits : public ::testing::TestWithParam<FwUpdateTestKitCase>
{
protected:
    testsupport::HostRoots roots;
    testsupport::TempDir stick;
    testsupport::TempDir elsewhere;
};

TEST_P(FwUpdateTestKits, OnlyAWholeSetOfKitFilesReplacesTheInstalledOne)
{
    const FwUpdateTestKitCase& c = GetParam();
    copyWatertestMethods();
    const auto installed = fwUpdateKitFolders(roots.dataRoot());
    std::vector<std::string> pipes;
    for (const auto& [name, content] : c.files) {
        const std::string path = stick.file(name);
        if (content == KitContent::kLink) {
            // A valid kit file, but outside the stick.
            ASSERT_TRUE(testsupport::writeFile(elsewhere.file(name), fwUpdateKitFile(KitContent::kNorm)));
            ASSERT_EQ(::symlink(elsewhere.file(name).c_str(), path.c_str()), 0);
        } else if (content == KitContent::kFifo) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            pipes.push_back(path);
        } else {
            ASSERT_TRUE(testsupport::writeFile(path, fwUpdateKitFile(content)));
        }
    }
    core::io::pinned_dir root;
    ASSERT_EQ(root.open(stick.path().substr(0, stick.path().size() - 1)), core::io::pinned_dir::result::ok);

    // Answered at once whatever the stick holds: a pipe that held the update
    // is opened from here, so that the test fails instead of hanging.
    std::promise<int> done;
    std::future<int> answer = done.get_future();
    std::thread update(
        [&] { done.set_value(SetupFWUpdateContext::replaceTestKits(root, [&] { return c.stickStays; })); });
    if (answer.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "the update blocked on the stick";
        for (const std::string& pipe : pipes)
            ::close(::open(pipe.c_str(), O_RDWR | O_NONBLOCK));
    }
    update.join();
    const int outcome = answer.get();
    EXPECT_EQ(outcome, c.outcome);
    const UVTranslator& tr = UVTranslator::current();
    if (c.why != nullptr) {
        EXPECT_EQ(SetupFWUpdateContext::testKitUpdateText(
                      static_cast<SetupFWUpdateContext::TestKitOutcome>(outcome)),
                  tr.getTervalinMethodUpdateFailedStr() + '\n' + (tr.*c.why)());
    }

    if (c.outcome != SetupFWUpdateContext::kTestKitsUpdated) {
        EXPECT_EQ(fwUpdateKitFolders(roots.dataRoot()), installed);
        EXPECT_FALSE(importexport::WatertestMethodSet::entryDue());
        EXPECT_EQ(getWatertestMethodFiles(), "TK20240115");
        EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "TK20240115");
        return;
    }
    EXPECT_EQ(fwUpdateFiles(roots.dataRoot() + "uvspec/watertest/"), QStringList{"TK20250101_norm.xml"});
    EXPECT_EQ(fwUpdateFiles(roots.dataRoot() + "uvspec/watertest_differetiation/"),
              QStringList{"TK20250101_diff.xml"});
    EXPECT_EQ(getWatertestMethodFiles(), "TK20250101");
    EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "TK20250101");
    EXPECT_TRUE(importexport::WatertestMethodSet::entryDue());
    // The lookup finds the main file's first and last kit.
    const bool many = c.files.front().second == KitContent::kMany;
    for (const std::string& kit :
         {std::string("10001"), many ? testsupport::lastKitOf(kFwUpdateManyKits, 7) : std::string("10007")}) {
        WatertestMethodLookup lookup;
        QString file;
        bool listed = false;
        EXPECT_EQ(lookup.findRanges(QString::fromStdString(kit), file, listed, true).size(), 1) << kit;
    }
}

constexpr auto kKitNorm = KitContent::kNorm;
constexpr auto kKitDiff = KitContent::kDiff;
constexpr auto kKitText = KitContent::kText;

INSTANTIATE_TEST_SUITE_P(
    Cases, FwUpdateTestKits,
    ::testing::Values(
        FwUpdateTestKitCase{
            "Valid",
            {{"TK20250101_norm.xml", kKitNorm}, {"TK20250101_diff.xml", kKitDiff}, {"readme.txt", kKitText}},
            true,
            507},
        FwUpdateTestKitCase{"ManyKits",
                            {{"TK20250101_norm.xml", KitContent::kMany}, {"TK20250101_diff.xml", kKitDiff}},
                            true,
                            507},
        FwUpdateTestKitCase{"StickPulled",
                            {{"TK20250101_norm.xml", kKitNorm}, {"TK20250101_diff.xml", kKitDiff}},
                            false,
                            508},
        FwUpdateTestKitCase{"None", {{"readme.txt", kKitText}}, true, 509},
        FwUpdateTestKitCase{"NoDiff", {{"TK20250101_norm.xml", kKitNorm}}, true, 509},
        FwUpdateTestKitCase{"TwoDiff",
                            {{"TK20250101_norm.xml", kKitNorm},
                             {"TK20250101_diff.xml", kKitDiff},
                             {"TK20250102_diff.xml", kKitDiff}},
                            true,
                            510},
        FwUpdateTestKitCase{"NormNotADate",
                            {{"TK20250230_norm.xml", kKitNorm}, {"TK20250101_diff.xml", kKitDiff}},
                            true,
                            511},
        FwUpdateTestKitCase{
            "NormOtherName", {{"KIT_norm.xml", kKitNorm}, {"TK20250101_diff.xml", kKitDiff}}, true, 511},
        FwUpdateTestKitCase{
            "DiffShortDate", {{"TK20250101_norm.xml", kKitNorm}, {"TK202501_diff.xml", kKitDiff}}, true, 512},
        FwUpdateTestKitCase{"PlainText",
                            {{"TK20250101_norm.xml", kKitText}, {"TK20250101_diff.xml", kKitText}},
                            true,
                            154,
                            &UVTranslator::getTervalinFilesNotMethodsStr},
        FwUpdateTestKitCase{
            "NormWithoutTests",
            {{"TK20250101_norm.xml", KitContent::kNoTests}, {"TK20250101_diff.xml", kKitDiff}},
            true,
            154,
            &UVTranslator::getTervalinFilesNotMethodsStr},
        FwUpdateTestKitCase{"Swapped",
                            {{"TK20250101_norm.xml", kKitDiff}, {"TK20250101_diff.xml", kKitNorm}},
                            true,
                            154,
                            &UVTranslator::getTervalinFilesNotMethodsStr},
        FwUpdateTestKitCase{"DiffOfAnotherDate",
                            {{"TK20250101_norm.xml", kKitNorm}, {"TK20240301_diff.xml", kKitDiff}},
                            true,
                            512},
        FwUpdateTestKitCase{
            "DiffOfAnotherSet",
            {{"TK20250101_norm.xml", kKitNorm}, {"TK20250101_diff.xml", KitContent::kOtherKits}},
            true,
            512},
        FwUpdateTestKitCase{
            "Older", {{"TK20230101_norm.xml", kKitNorm}, {"TK20230101_diff.xml", kKitDiff}}, true, 511},
        FwUpdateTestKitCase{"TooLarge",
                            {{"TK20250101_norm.xml", KitContent::kLarge}, {"TK20250101_diff.xml", kKitDiff}},
                            true,
                            517,
                            &UVTranslator::getTervalinFileTooLargeStr},
        FwUpdateTestKitCase{"NormLink",
                            {{"TK20250101_norm.xml", KitContent::kLink}, {"TK20250101_diff.xml", kKitDiff}},
                            true,
                            513,
                            &UVTranslator::getUsbStickLinkRefusedStr},
        FwUpdateTestKitCase{"DiffFifo",
                            {{"TK20250101_norm.xml", kKitNorm}, {"TK20250101_diff.xml", KitContent::kFifo}},
                            true,
                            516,
                            &UVTranslator::getUsbStickFileRefusedStr}),
    [](const ::testing::TestParamInfo<FwUpdateTestKitCase>& info) { return std::string(info.param.name); });

} // namespace servicetest
