// The firmware update against a fake RAUC service on a private dbus-daemon:
// the popup's whole update and each of its two guards at the end (the arming
// killed at each of its writes: update_settle_test.cpp).

#include "core/reboot_request.h"
#include "update_rig.h"

#include "core/shutdown_latch.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "setup/SystemRun.h"
#include "setup/UpdateArming.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

using testsupport::readFile;
using testsupport::writeFile;
using updatetest::PrivateBus;

bool exists(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0;
}

using updatetest::FakeEeprom;
using updatetest::UpdateRoots;

struct UpdateCase
{
    const char* name;
    const char* compatible;
    bool bundlePresent;
    bool failMark;
    bool keepUserData;
    bool triggered;
};

class FirmwareUpdateTest : public UpdateRoots, public ::testing::WithParamInterface<UpdateCase>
{
};

TEST_P(FirmwareUpdateTest, ArmsBeforeWipingAndRebootsOnlyWhenArmed)
{
    const UpdateCase& c = GetParam();
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const std::string record = usb.path() + "marks.txt";
    QStringList raucArguments{"--compatible", c.compatible, "--record", QString::fromStdString(record)};
    if (c.failMark)
        raucArguments << "--fail-mark";
    PrivateBus bus(usb.path(), raucArguments);
    const std::string bundle = stick + "/zorazovedirer.raucb";
    if (c.bundlePresent)
        writeFile(bundle, "bundle");

    auto eeprom = std::make_shared<FakeEeprom>();
    model::FwVerificationPopupInteractionModel popup(eeprom, c.keepUserData, QString(), QString());
    popup.setQuitDelayMs(10);
    const bool quit = updatetest::runUntilQuitOrFailed(app, popup);

    EXPECT_TRUE(popup.isVerificationCompleted());
    EXPECT_EQ(popup.isVerificationSuccess(), c.triggered);
    const bool wiped = c.triggered && !c.keepUserData;
    EXPECT_EQ(exists(data + "logs"), !wiped);
    EXPECT_EQ(exists(data + "favorites/favorites.xml"), !wiped);
    EXPECT_EQ(exists(data + "database/database.sqlite"), !wiped);
    EXPECT_EQ(exists(data + "held/shown"), !wiped);
    // Never wiped: the rest of the database folder, the test-kit folder, a
    // folder merely named like the database one, plain files of the root, a
    // hidden entry and the folder it holds.
    for (const char* kept : {"database/service.sqlite", "uvspec/watertest/a.xml", "database_old/keep.txt",
                             "notes.txt", "held/.hidden"})
        EXPECT_TRUE(exists(data + kept)) << kept;
    EXPECT_EQ(eeprom->firstStart, wiped);
    EXPECT_FALSE(exists(data + "update_arming")) << "the arming's folder left";

    const bool reboot = core::reboot_request::asked();
    if (c.triggered) {
        EXPECT_TRUE(quit);
        EXPECT_TRUE(reboot);
        EXPECT_TRUE(core::shutdown_latch::raised());
        EXPECT_EQ(readFile(record), "Mark active rescue.0\n");
        const QJsonObject state =
            QJsonDocument::fromJson(QByteArray::fromStdString(readFile(data + "update_state.json"))).object();
        EXPECT_EQ(state["rescue"]["stage"].toString(), "trigger");
        EXPECT_EQ(state["update"]["url"].toString().toStdString(), bundle);
        QSettings config(QString::fromStdString(data + "config.ini"), QSettings::IniFormat);
        EXPECT_EQ(config.value("Version/PreInstrumentFW").toString(), "1.1.04");
        EXPECT_EQ(eeprom->upgrade, 1u);
        EXPECT_DOUBLE_EQ(popup.verificationProgress(), 3 * 0.125);
        EXPECT_EQ(setup::SystemInfo::instance()->getPowerOffIgnored(), 1);
    } else {
        EXPECT_FALSE(quit);
        EXPECT_FALSE(reboot);
        EXPECT_FALSE(core::shutdown_latch::raised());
        EXPECT_TRUE(popup.isOKButtonVisible());
        EXPECT_DOUBLE_EQ(popup.verificationProgress(), 1.0);
        EXPECT_EQ(eeprom->upgrade, 0u);
        EXPECT_FALSE(exists(data + "config.ini"));
        EXPECT_EQ(setup::SystemInfo::instance()->getPowerOffIgnored(), 0);
    }
    // The update state file exists exactly when the update was armed; a
    // refused mark takes it back.
    EXPECT_EQ(exists(data + "update_state.json"), c.triggered);
    const bool accepted = std::string(c.compatible) == "KovaPlusVUVIZ" && c.bundlePresent;
    if (!accepted) {
        EXPECT_FALSE(exists(record));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirmwareUpdateTest,
    ::testing::Values(UpdateCase{"Triggered", "KovaPlusVUVIZ", true, false, false, true},
                      UpdateCase{"TriggeredKeepingData", "KovaPlusVUVIZ", true, false, true, true},
                      UpdateCase{"OtherCompatible", "KovaPlusVUVIZX", true, false, false, false},
                      UpdateCase{"ShorterCompatible", "KovaPlus", true, false, false, false},
                      UpdateCase{"NoBundle", "KovaPlusVUVIZ", false, false, false, false},
                      UpdateCase{"MarkRefused", "KovaPlusVUVIZ", true, true, false, false}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST(FirmwareUpdateNoBus, UnreachableUpdateServiceFailsWithoutWiping)
{
    testsupport::HostRoots roots;
    testsupport::TempDir folder;
    writeFile(roots.dataRoot() + "logs/app.log", "x");
    ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", ("unix:path=" + folder.path() + "nobus").c_str(), 1);
    core::reboot_request::withdrawForTesting();
    auto eeprom = std::make_shared<FakeEeprom>();
    model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
    EXPECT_EQ(popup.run(), 1);
    ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
    EXPECT_FALSE(popup.isVerificationSuccess());
    EXPECT_TRUE(popup.isVerificationCompleted());
    EXPECT_FALSE(core::reboot_request::asked());
    EXPECT_FALSE(eeprom->firstStart);
}

// The ends of an update: the user data kept in the data root, the record of
// what the fake service was asked.
class FirmwareUpdateEnd : public UpdateRoots
{
protected:
    void TearDown() override
    {
        setup::UpdateArming::setStepHookForTesting(nullptr);
        core::shutdown_latch::lowerForTesting();
        UpdateRoots::TearDown();
    }
    // Nothing was armed, marked or wiped.
    void expectNothingArmed(const FakeEeprom& eeprom)
    {
        EXPECT_FALSE(exists(record)) << readFile(record);
        EXPECT_FALSE(exists(data + "update_state.json"));
        EXPECT_FALSE(exists(data + "config.ini"));
        EXPECT_FALSE(exists(data + "update_arming"));
        for (const char* file : {"database/database.sqlite", "logs/app.log", "favorites/favorites.xml"})
            EXPECT_TRUE(exists(data + file)) << file;
        EXPECT_FALSE(eeprom.firstStart);
        EXPECT_EQ(eeprom.upgrade, 0u);
    }

    const std::string record = usb.path() + "marks.txt";
};

// The end cuts the bundle check short: the worker ends without the update
// service's answer to "Info", and nothing is armed.
TEST_F(FirmwareUpdateEnd, TheBundleCheckEndsWithoutItsAnswer)
{
    PrivateBus bus(usb.path(), {"--hold-info", "--record", QString::fromStdString(record)});
    writeFile(stick + "/zorazovedirer.raucb", "bundle");
    auto eeprom = std::make_shared<FakeEeprom>();
    model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    int result = -1;
    std::thread worker([&] {
        const int r = popup.run();
        {
            std::lock_guard<std::mutex> lock(mutex);
            result = r;
            done = true;
        }
        ended.notify_all();
    });
    // The service sent its progress and holds its answer.
    EXPECT_TRUE(testsupport::eventually([&] { return popup.verificationProgress() >= 3 * 0.125; }));
    core::shutdown_latch::raise("the test ends the program");
    bool endedWithoutAnswer = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        endedWithoutAnswer =
            ended.wait_for(lock, std::chrono::milliseconds(testsupport::kEventWaitMs), [&] { return done; });
    }
    // A worker that still waits has its answer now.
    updatetest::releaseFakeRauc(bus.address);
    worker.join();
    EXPECT_TRUE(endedWithoutAnswer) << "the bundle check waited for the service's answer";
    EXPECT_EQ(result, 1);
    expectNothingArmed(*eeprom);
}

// Once the end has begun no arming begins, also after a bundle check that
// had its answer: nothing is marked, written or wiped.
TEST_F(FirmwareUpdateEnd, NoArmingBeginsOnceTheEndHasBegun)
{
    PrivateBus bus(usb.path(), {"--record", QString::fromStdString(record)});
    writeFile(stick + "/zorazovedirer.raucb", "bundle");
    setup::UpdateArming::setStepHookForTesting([](const std::string& step) {
        if (step == "begins")
            core::shutdown_latch::raise("the test ends the program");
    });
    auto eeprom = std::make_shared<FakeEeprom>();
    model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
    EXPECT_EQ(popup.run(), 1);
    EXPECT_DOUBLE_EQ(popup.verificationProgress(), 3 * 0.125) << "the bundle was checked";
    expectNothingArmed(*eeprom);
}

// The wipe's removal: what the wipe lists goes, and with the folder each
// parent that is left empty; a hidden entry keeps its folder.
TEST(RemoveDirectoryRecursively, RemovesTheListedEntriesAndTheFoldersLeftEmpty)
{
    using setup::UpdateArming;
    testsupport::TempDir folder;
    const std::string top = folder.path();
    for (const char* file : {"kept.txt", "a/b/one", "a/b/c/two", "a/d/.hidden", "a/d/shown", "x/y/z/three"}) {
        QDir().mkpath(QString::fromStdString(top + file).section('/', 0, -2));
        writeFile(top + file, "x");
    }
    EXPECT_FALSE(UpdateArming::removeDirectoryRecursively(QString()));
    EXPECT_TRUE(UpdateArming::removeDirectoryRecursively(QString::fromStdString(top + "none")));
    EXPECT_TRUE(UpdateArming::removeDirectoryRecursively(QString::fromStdString(top + "kept.txt")));
    EXPECT_TRUE(exists(top + "kept.txt")) << "a file is no folder";
    EXPECT_TRUE(UpdateArming::removeDirectoryRecursively(QString::fromStdString(top + "a/b")));
    EXPECT_FALSE(exists(top + "a/b"));
    EXPECT_FALSE(UpdateArming::removeDirectoryRecursively(QString::fromStdString(top + "a/d")));
    EXPECT_TRUE(exists(top + "a/d/.hidden"));
    EXPECT_FALSE(exists(top + "a/d/shown"));
    EXPECT_TRUE(UpdateArming::removeDirectoryRecursively(QString::fromStdString(top + "x/y/z")));
    EXPECT_FALSE(exists(top + "x")) << "its parents left empty go too";
    EXPECT_TRUE(exists(top + "kept.txt"));
}

} // namespace

TEST(UpdateErrorTexts, UnknownCodesTakeTheTranslatedText)
{
    using sorn::sys::rescue::make_error_code;
    EXPECT_EQ("Unknown", make_error_code(8).message());
    translator::UVTranslator ui(false);
    // Without a catalogue the key stands for itself, which shows it was asked.
    for (int code : {8, -1, 1000})
        EXPECT_EQ("vuviz_eResultType_UnknownStr", make_error_code(code).message()) << code;
    EXPECT_EQ("Invalid Parameter", make_error_code(1).message());
}
