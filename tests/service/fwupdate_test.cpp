// The firmware update screen on its page: the instrument update against the
// fake RAUC service on a private bus, the optical unit's file copied before
// its progress screen, the test-kit definitions replaced from the stick.
// Pages are saved under screenshots/service/.

#include "service_rig.h"

#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "resource/settings/FWUpdateRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/private_bus.h"
#include "util/NonTranslationStr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdlib>

namespace servicetest {

using context::SetupFWUpdateContext;
using translator::UVTranslator;

namespace fwupdatetest {

bool fwUpdateExists(const std::string& path)
{
    return QFile::exists(QString::fromStdString(path));
}

// The names of the files in a folder, sorted.
QStringList fwUpdateFiles(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
}

// Runs the application's event loop until something quits it or the time is
// up; true when it was quit. Leaves the loop ready for the next test.
bool fwUpdateRunUntilQuit(int timeoutMs)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(timeoutMs);
    QCoreApplication::exec();
    return !timedOut;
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
    EXPECT_EQ(std::getenv("REBOOT"), nullptr);
    EXPECT_FALSE(g_SystemShuttingDown.load());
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
    EXPECT_TRUE(fwUpdateRunUntilQuit(60000));

    EXPECT_STREQ(std::getenv("REBOOT"), "true");
    EXPECT_TRUE(g_SystemShuttingDown.load());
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

    // No file on the stick: nothing starts.
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    screenshot("Setup_FWUpdate-opticalUnit");
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.get1111ConnectToUsbFlashContentStr()));
    EXPECT_TRUE(fwUpdateEnded());
    fwUpdateDismiss();

    // With the file: copied into the data root, then the progress screen,
    // whose task finds no measuring cell here and gives up.
    fwUpdateStickFile("KovaVIS.bin", "firmware image");
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("KovaVIS.bin")), "firmware image");
    EXPECT_FALSE(fwUpdateExists(fwUpdateDataFile("KovaVIS.bin.part")));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() == screen; }));
    EXPECT_FALSE(g_SystemShuttingDown.load());

    // Another attempt runs a task of its own.
    fwUpdateDismiss();
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    tapPopupButton(tr.getPopupContinueButtonText());
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_TRUE(testsupport::waitUntil([&] { return top() == screen; }));
}

TEST_F(ServicePages, FirmwareTestKitsAreReplacedFromTheStickAndEnterTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const UVTranslator& tr = UVTranslator::current();
    for (const char* old :
         {"uvspec/watertest/TK20200101_norm.xml", "uvspec/watertest_differetiation/TK20200101_diff.xml"}) {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(fwUpdateDataFile(old)).section('/', 0, -2)));
        ASSERT_TRUE(testsupport::writeFile(fwUpdateDataFile(old), "old"));
    }
    openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin);

    // Two norm files: which one is meant is not known.
    fwUpdateStickFile("TK20240301_norm.xml");
    fwUpdateStickFile("TK20240302_norm.xml");
    fwUpdateStickFile("TK20240301_diff.xml", "diff");
    fwUpdateStart();
    EXPECT_TRUE(waitForPopup(tr.getPopupUpdatetkMultiupdatefilesInfo510Str()));
    screenshot("Setup_FWUpdate-severalFiles");
    EXPECT_TRUE(fwUpdateEnded());
    fwUpdateDismiss();
    EXPECT_EQ(fwUpdateFiles(fwUpdateDataFile("uvspec/watertest/")), QStringList{"TK20200101_norm.xml"});

    QFile::remove(QString::fromStdString(stickRoot() + "/TK20240302_norm.xml"));
    fwUpdateStart();
    EXPECT_TRUE(waitForPopup(tr.getPopupUpdatetkSucessInfo507Str()));
    EXPECT_TRUE(fwUpdateEnded());
    EXPECT_EQ(fwUpdateFiles(fwUpdateDataFile("uvspec/watertest/")), QStringList{"TK20240301_norm.xml"});
    EXPECT_EQ(fwUpdateFiles(fwUpdateDataFile("uvspec/watertest_differetiation/")),
              QStringList{"TK20240301_diff.xml"});
    EXPECT_EQ(testsupport::readFile(fwUpdateDataFile("uvspec/watertest_differetiation/TK20240301_diff.xml")),
              "diff");
    const auto entries = fwUpdateHistory();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().m_tervalin_version, "TK20240301");
}

// What the stick's root holds, and what the update comes to; the installed
// files stay unless it succeeds.
struct FwUpdateTestKitCase
{
    const char* name;
    std::vector<const char*> files;
    bool stickStays;
    int outcome;
};

class FwUpdateTestKits : public ::testing::TestWithParam<FwUpdateTestKitCase>
{
protected:
    testsupport::HostRoots roots;
    testsupport::TempDir stick;
};

TEST_P(FwUpdateTestKits, OneValidFileOfEachKindReplacesTheInstalledOnes)
{
    const FwUpdateTestKitCase& c = GetParam();
    const std::string norm = roots.dataRoot() + "uvspec/watertest/";
    const std::string diff = roots.dataRoot() + "uvspec/watertest_differetiation/";
    for (const std::string& folder : {norm, diff})
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_TRUE(testsupport::writeFile(norm + "TK20200101_norm.xml", "old"));
    ASSERT_TRUE(testsupport::writeFile(diff + "TK20200101_diff.xml", "old"));
    for (const char* file : c.files)
        ASSERT_TRUE(testsupport::writeFile(stick.file(file), "new"));

    const int outcome = SetupFWUpdateContext::replaceTestKits(QString::fromStdString(stick.path()),
                                                              [&] { return c.stickStays; });
    EXPECT_EQ(outcome, c.outcome);
    const bool replaced = c.outcome == SetupFWUpdateContext::kTestKitsUpdated;
    EXPECT_EQ(fwUpdateFiles(norm), QStringList{replaced ? "TK20240229_norm.xml" : "TK20200101_norm.xml"});
    EXPECT_EQ(fwUpdateFiles(diff), QStringList{replaced ? "TK20240229_diff.xml" : "TK20200101_diff.xml"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FwUpdateTestKits,
    ::testing::Values(
        FwUpdateTestKitCase{"Valid", {"TK20240229_norm.xml", "TK20240229_diff.xml", "readme.txt"}, true, 507},
        FwUpdateTestKitCase{"StickPulled", {"TK20240229_norm.xml", "TK20240229_diff.xml"}, false, 508},
        FwUpdateTestKitCase{"None", {"readme.txt"}, true, 509},
        FwUpdateTestKitCase{"NoDiff", {"TK20240229_norm.xml"}, true, 509},
        FwUpdateTestKitCase{
            "TwoDiff", {"TK20240229_norm.xml", "TK20240229_diff.xml", "TK20240301_diff.xml"}, true, 510},
        FwUpdateTestKitCase{"NormNotADate", {"TK20240230_norm.xml", "TK20240229_diff.xml"}, true, 511},
        FwUpdateTestKitCase{"NormOtherName", {"KIT_norm.xml", "TK20240229_diff.xml"}, true, 511},
        FwUpdateTestKitCase{"DiffShortDate", {"TK20240229_norm.xml", "TK202402_diff.xml"}, true, 512}),
    [](const ::testing::TestParamInfo<FwUpdateTestKitCase>& info) { return std::string(info.param.name); });

} // namespace servicetest
