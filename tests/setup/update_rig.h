#pragma once
// The firmware update's surroundings for a test: a private dbus-daemon with
// the fake RAUC service on it (support/private_bus.h), the EEPROM's records
// in memory, a data root with user data and a stick, and a run of the popup's
// worker inside a Qt event loop.

#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "setup/UpdateArming.h"
#include "support/event_wait.h"
#include "support/private_bus.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include <sdbus-c++/sdbus-c++.h>

#include <gtest/gtest.h>

namespace updatetest {

using testsupport::PrivateBus;

// The EEPROM's two records the arming changes, in memory.
class FakeEeprom : public setup::UpdateArmingEeprom
{
public:
    bool readFirstStart(bool& on) override
    {
        on = firstStart;
        return true;
    }
    bool writeFirstStart(bool on) override
    {
        if (writesFail)
            return false;
        firstStart = on;
        return true;
    }
    bool readUpgradeEntry(std::uint32_t& type) override
    {
        type = upgrade;
        return true;
    }
    bool writeUpgradeEntry(std::uint32_t type) override
    {
        if (writesFail)
            return false;
        upgrade = type;
        return true;
    }
    bool firstStart = false;
    std::uint32_t upgrade = 0;
    bool writesFail = false; // a chip that reads and takes no write
};

// The fake RAUC service on the bus answers the calls it holds (--hold-info,
// --hold-mark), and later ones at once.
inline void releaseFakeRauc(const std::string& busAddress)
{
    try {
        auto rauc = sdbus::createProxy(sdbus::createSessionBusConnectionWithAddress(busAddress),
                                       "de.pengutronix.rauc", "/");
        rauc->callMethod("Release").onInterface("org.brelantis.FakeRauc");
    } catch (const sdbus::Error& error) {
        ADD_FAILURE() << "the fake RAUC service was not released: " << error.getMessage();
    }
}

// The data root with user data, a stick and the running version.
class UpdateRoots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core::reboot_request::withdrawForTesting();
        core::shutdown_latch::lowerForTesting();
        data = roots.dataRoot();
        for (const char* file : {"database/database.sqlite", "database/service.sqlite", "logs/app.log",
                                 "uvspec/watertest/a.xml", "database_old/keep.txt", "favorites/favorites.xml",
                                 "notes.txt", "held/.hidden", "held/shown"}) {
            QDir().mkpath(QString::fromStdString(data + file).section('/', 0, -2));
            testsupport::writeFile(data + file, "x");
        }
        stick = usb.path() + "stick";
        QDir().mkpath(QString::fromStdString(stick));
        setup::SystemInfo::instance()->setRootPath(stick);
        setup::SystemInfo::instance()->setPowerOffIgnored(1);
        g_InstrumentFirmwareVersion = "1.1.04";
    }
    void TearDown() override
    {
        setup::UpdateArming::setStepHookForTesting(nullptr);
        core::shutdown_latch::lowerForTesting();
        setup::SystemInfo::instance()->setRootPath("");
        core::reboot_request::withdrawForTesting();
    }

    // An arming killed while the update service (on a bus of its own, named
    // from busFolder) held its mark: the data root as the kill left it into
    // the folder image (the EEPROM as the arming wrote it); the service keeps
    // the mark it was asked for in its record.
    void armKilledAtTheMark(const std::string& busFolder, const std::string& record,
                            setup::UpdateArmingEeprom& eeprom, const std::string& image)
    {
        PrivateBus held(busFolder, {"--record", QString::fromStdString(record), "--hold-mark"});
        struct Killed
        {
        };
        setup::UpdateArming::setStepHookForTesting([&](const std::string& step) {
            if (step != "mark rescue.0 asked")
                return;
            EXPECT_TRUE(testsupport::eventually([&] {
                return testsupport::readFile(record).find("Mark active rescue.0") != std::string::npos;
            }));
            std::filesystem::copy(data, image, std::filesystem::copy_options::recursive);
            throw Killed();
        });
        try {
            setup::UpdateArming::arm(stick + "/zorazovedirer.raucb", false, &eeprom);
        } catch (const Killed&) {
        }
        setup::UpdateArming::setStepHookForTesting(nullptr);
        releaseFakeRauc(held.address);
    }

    testsupport::HostRoots roots;
    testsupport::TempDir usb;
    std::string data;
    std::string stick;
};

// The files below a folder with their bytes, and its folders (their names
// end in "/").
inline std::map<std::string, std::string> filesBelow(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto at = fs::recursive_directory_iterator(folder, error);
         !error && at != fs::recursive_directory_iterator(); at.increment(error)) {
        const std::string name = at->path().string().substr(folder.size());
        files[at->is_directory() ? name + "/" : name] =
            at->is_directory() ? "" : testsupport::readFile(at->path().string());
    }
    return files;
}

// The slot the fake service was last asked to make the one booted next and
// took ("Mark active <slot>", not refused); empty when none.
inline std::string markedSlot(const std::string& record)
{
    std::istringstream lines(testsupport::readFile(record));
    std::string slot;
    const std::string asked = "Mark active ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(asked, 0) == 0 && line.find(' ', asked.size()) == std::string::npos)
            slot = line.substr(asked.size());
    return slot;
}

// Starts the popup and runs the event loop until the application quits (a
// triggered update) or the popup shows its failed state; stops the worker.
// True when the update quit the application.
inline bool runUntilQuitOrFailed(QCoreApplication& app, model::FwVerificationPopupInteractionModel& popup)
{
    bool quit = false;
    bool guardFired = false;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] { quit = !guardFired; });
    QTimer::singleShot(0, &popup, &model::FwVerificationPopupInteractionModel::start);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        app.quit();
    });
    // A rejected or unarmed update never quits: the guard ends the loop once
    // the worker is done.
    QTimer poll;
    bool failedSeen = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!failedSeen && popup.isVerificationCompleted() && !popup.isVerificationSuccess()) {
            failedSeen = true;
            guard.start(200);
        }
    });
    poll.start(20);
    guard.start(120000);
    app.exec();
    popup.stop();
    return quit;
}

} // namespace updatetest
