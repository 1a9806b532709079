// The instrument update on a data root that fills up: an arming whose
// writes fail from a moment on is undone at once, before the popup says it
// failed, and the running instrument has all of the user's data; a start
// that settles an arming killed at its mark on a full root puts everything
// back (the undo needs no room) or finishes it, and makes no interim store.

#include "setup/update_rig.h"

#include "core/io/whole_file.h"
#include "setup/SystemRun.h"
#include "setup/UpdateArming.h"
#include "support/event_wait.h"
#include "support/full_root.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::FullRoot;
using testsupport::readFile;
using testsupport::writeFile;
using updatetest::FakeEeprom;
using updatetest::filesBelow;
using updatetest::markedSlot;
using updatetest::PrivateBus;

class FullRootUpdate : public testsupport::FullRootRig<updatetest::UpdateRoots>
{
protected:
    void SetUp() override
    {
        FullRootRig::SetUp();
        writeFile(data + "config.ini", "[Other]\nkey=1\n");
        eeprom->upgrade = 2;
        before = filesBelow(data);
    }

    const std::string record = usb.path() + "marks.txt";
    std::shared_ptr<FakeEeprom> eeprom = std::make_shared<FakeEeprom>();
    std::map<std::string, std::string> before;
};

// The root fills at a moment of the arming (its journal's first write, the
// records before it, the update state file, the journal's "marking"): the
// arming fails, and right after the popup shows it failed the running
// instrument has everything as it was: the user's files and store, the
// files the arming writes, the EEPROM's records; nothing of the arming is
// left, and once room is made the update arms.
TEST_F(FullRootUpdate, AnArmingWhoseWritesFailIsUndoneBeforeItSaysSo)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PrivateBus bus(usb.path(), {"--record", QString::fromStdString(record)});
    writeFile(stick + "/zorazovedirer.raucb", "bundle");
    // The moment after which the root is full.
    for (const char* fullAfter : {"folder", "journal", "before", "records", "update_state.json"}) {
        SCOPED_TRACE(std::string("full after ") + fullAfter);
        setup::UpdateArming::setStepHookForTesting([&](const std::string& step) {
            if (step == fullAfter)
                FullRoot::leaveRoom(data, 0);
        });
        std::map<std::string, std::string> atTheFailure;
        bool failureShown = false;
        model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
        QObject::connect(
            &popup, &model::FwVerificationPopupInteractionModel::isVerificationSuccessChanged, [&] {
                // What the running instrument has as the popup says so.
                if (popup.isVerificationCompleted() && !popup.isVerificationSuccess() && !failureShown) {
                    failureShown = true;
                    atTheFailure = filesBelow(data);
                }
            });
        popup.setQuitDelayMs(10);
        EXPECT_FALSE(updatetest::runUntilQuitOrFailed(app, popup));
        setup::UpdateArming::setStepHookForTesting(nullptr);
        FullRoot::lift();
        EXPECT_TRUE(failureShown);
        EXPECT_EQ(atTheFailure, before);
        EXPECT_EQ(filesBelow(data), before);
        EXPECT_EQ(popup.updateTabText(), translator::UVTranslator::current().getInfoValidationFailTitleStr());
        EXPECT_FALSE(eeprom->firstStart);
        EXPECT_EQ(eeprom->upgrade, 2u);
        EXPECT_EQ(markedSlot(record), "");
    }
    setup::UpdateArming::setStepHookForTesting(nullptr);
    EXPECT_EQ(setup::UpdateArming::arm(stick + "/zorazovedirer.raucb", false, eeprom.get()),
              setup::UpdateArming::Armed::armed);
    EXPECT_TRUE(setup::UpdateArming::finishWipe());
    EXPECT_EQ(markedSlot(record), "rescue.0");
}

// An arming killed while its mark was pending, and a start on a full root:
// with the update service refusing, the start undoes it without room (the
// user's data and store back, no interim store, the files and the EEPROM's
// records as they were), and the next start, with room and the service,
// takes the mark back; with the service answering, it marks the slot again
// and restarts into the rescue system, the update whole.
TEST_F(FullRootUpdate, AStartOnAFullRootSettlesAnArmingKilledAtItsMark)
{
    for (const bool refusing : {true, false}) {
        SCOPED_TRACE(refusing ? "the service refusing" : "the service answering");
        fs::remove_all(data + "update_arming");
        writeFile(record, "");
        {
            // The kill, as the medium and the EEPROM keep it.
            testsupport::TempDir image;
            armKilledAtTheMark(usb.file(refusing ? "held-r-" : "held-a-"), record, *eeprom,
                               image.file("root/"));
            fs::remove_all(data);
            fs::copy(image.file("root/"), data, fs::copy_options::recursive);
        }
        ASSERT_TRUE(eeprom->firstStart);
        std::string told;
        bool goesOn = false;
        {
            PrivateBus service(usb.file(refusing ? "refusing-" : "answering-"),
                               refusing
                                   ? QStringList{"--record", QString::fromStdString(record), "--fail-mark"}
                                   : QStringList{"--record", QString::fromStdString(record)});
            core::reboot_request::withdrawForTesting();
            FullRoot::leaveRoom(data, 0);
            goesOn = setup::settleUpdateArming(told) == setup::StartSettled::goesOn;
            if (goesOn)
                goesOn = setup::UpdateArming::settleEepromAtStart(*eeprom);
            FullRoot::lift();
        }
        EXPECT_EQ(goesOn, refusing) << told;
        EXPECT_EQ(core::reboot_request::asked(), !refusing) << told;
        if (refusing) {
            EXPECT_NE(told.find("undone, the user data and the files as they were"), std::string::npos)
                << told;
            auto now = filesBelow(data);
            for (auto it = now.begin(); it != now.end();)
                it = it->first.rfind("update_arming", 0) == 0 ? now.erase(it) : std::next(it);
            EXPECT_EQ(now, before) << "the data, the files and the store as they were; no interim store";
            EXPECT_FALSE(eeprom->firstStart);
            EXPECT_EQ(eeprom->upgrade, 2u);
            // With room and the service: the mark taken back.
            PrivateBus answering(usb.file("answering-later-"), {"--record", QString::fromStdString(record)});
            EXPECT_EQ(setup::settleUpdateArming(told), setup::StartSettled::goesOn) << told;
            EXPECT_TRUE(setup::UpdateArming::settleEepromAtStart(*eeprom));
            EXPECT_EQ(filesBelow(data), before);
            EXPECT_EQ(markedSlot(record), "booted") << readFile(record);
        } else {
            EXPECT_FALSE(fs::exists(data + "update_arming")) << told;
            EXPECT_FALSE(fs::exists(data + "database/database.sqlite"));
            EXPECT_TRUE(fs::exists(data + "update_state.json"));
            EXPECT_EQ(markedSlot(record), "rescue.0");
            // The next test round starts from the data as it was.
            eeprom = std::make_shared<FakeEeprom>();
            eeprom->upgrade = 2;
        }
    }
}

} // namespace
