// The firmware update against a fake RAUC service on a private dbus-daemon.

#include "update_rig.h"

#include "core/shutdown_latch.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "setup/SystemInfo.h"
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

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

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

class FakeEeprom : public model::IFirmwareUpdateEeprom
{
public:
    bool requestFactoryReset() override
    {
        ++factoryResets;
        return true;
    }
    bool setUpgradeEntry(std::uint32_t type) override
    {
        upgradeEntries.push_back(type);
        return true;
    }
    int factoryResets = 0;
    std::vector<std::uint32_t> upgradeEntries;
};

struct UpdateCase
{
    const char* name;
    const char* compatible;
    bool bundlePresent;
    bool failMark;
    bool keepUserData;
    bool triggered;
};

class FirmwareUpdateTest : public ::testing::TestWithParam<UpdateCase>
{
protected:
    void SetUp() override
    {
        ::unsetenv("REBOOT");
        core::shutdown_latch::lowerForTesting();
        data = roots.dataRoot();
        for (const char* file :
             {"database/database.sqlite", "database/service.sqlite", "logs/app.log", "uvspec/watertest/a.xml",
              "database_old/keep.txt", "favorites/favorites.xml", "notes.txt"}) {
            QDir().mkpath(QString::fromStdString(data + file).section('/', 0, -2));
            writeFile(data + file, "x");
        }
        stick = usb.path() + "stick";
        QDir().mkpath(QString::fromStdString(stick));
        setup::SystemInfo::instance()->setRootPath(stick);
        setup::SystemInfo::instance()->setPowerOffIgnored(1);
        g_InstrumentFirmwareVersion = "1.1.04";
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath("");
        ::unsetenv("REBOOT");
    }

    testsupport::HostRoots roots;
    testsupport::TempDir usb;
    std::string data;
    std::string stick;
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
    // Never wiped: the rest of the database folder, the test-kit folder, a
    // folder merely named like the database one, plain files of the root.
    for (const char* kept :
         {"database/service.sqlite", "uvspec/watertest/a.xml", "database_old/keep.txt", "notes.txt"})
        EXPECT_TRUE(exists(data + kept)) << kept;
    EXPECT_EQ(eeprom->factoryResets, wiped ? 1 : 0);

    const char* reboot = std::getenv("REBOOT");
    if (c.triggered) {
        EXPECT_TRUE(quit);
        EXPECT_STREQ(reboot, "true");
        EXPECT_TRUE(core::shutdown_latch::raised());
        EXPECT_EQ(readFile(record), "Mark active rescue.0\n");
        const QJsonObject state =
            QJsonDocument::fromJson(QByteArray::fromStdString(readFile(data + "update_state.json"))).object();
        EXPECT_EQ(state["rescue"]["stage"].toString(), "trigger");
        EXPECT_EQ(state["update"]["url"].toString().toStdString(), bundle);
        QSettings config(QString::fromStdString(data + "config.ini"), QSettings::IniFormat);
        EXPECT_EQ(config.value("Version/PreInstrumentFW").toString(), "1.1.04");
        EXPECT_EQ(eeprom->upgradeEntries, std::vector<std::uint32_t>{1});
        EXPECT_DOUBLE_EQ(popup.verificationProgress(), 3 * 0.125);
        EXPECT_EQ(setup::SystemInfo::instance()->getPowerOffIgnored(), 1);
    } else {
        EXPECT_FALSE(quit);
        EXPECT_EQ(reboot, nullptr);
        EXPECT_FALSE(core::shutdown_latch::raised());
        EXPECT_TRUE(popup.isOKButtonVisible());
        EXPECT_DOUBLE_EQ(popup.verificationProgress(), 1.0);
        EXPECT_TRUE(eeprom->upgradeEntries.empty());
        EXPECT_FALSE(exists(data + "config.ini"));
        EXPECT_EQ(setup::SystemInfo::instance()->getPowerOffIgnored(), 0);
    }
    // The update state file exists exactly when the bundle was accepted.
    const bool accepted = std::string(c.compatible) == "KovaPlusVUVIZ" && c.bundlePresent;
    EXPECT_EQ(exists(data + "update_state.json"), accepted);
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
    ::unsetenv("REBOOT");
    auto eeprom = std::make_shared<FakeEeprom>();
    model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
    EXPECT_EQ(popup.run(), 1);
    ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
    EXPECT_FALSE(popup.isVerificationSuccess());
    EXPECT_TRUE(popup.isVerificationCompleted());
    EXPECT_EQ(std::getenv("REBOOT"), nullptr);
    EXPECT_EQ(eeprom->factoryResets, 0);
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
