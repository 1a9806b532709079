// What the instrument update's arming leaves for the next start, settled at
// its own edges: a kill at each of the arming's writes (its journal's first
// included), of a failed arming's undo and of a start's undo; a journal that
// does not read; the update service absent, refusing or not answering at the
// start; and an end that comes while the arming or the start waits for the
// service's answer to a mark. Each kill is what a SIGKILL leaves: the data
// root as the medium holds it at that moment (a file whose bytes are written
// but whose rename has not come stands as its temporary file) and the EEPROM
// as written; the update service keeps what it was told.

#include "update_rig.h"

#include "core/io/whole_file.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "setup/SystemRun.h"
#include "setup/UpdateArming.h"
#include "support/event_wait.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;
using updatetest::FakeEeprom;
using updatetest::filesBelow;
using updatetest::markedSlot;
using updatetest::PrivateBus;

std::string listed(const std::map<std::string, std::string>& files)
{
    std::string text;
    for (const auto& [name, bytes] : files)
        text += name + (bytes.empty() ? "" : " (" + std::to_string(bytes.size()) + " bytes)") + "\n";
    return text;
}

// What a kill leaves.
struct Image
{
    testsupport::TempDir files;
    FakeEeprom eeprom;
};

struct Killed
{
};

// What one start made of what it found.
struct Start
{
    bool goesOn;
    bool restarts;
    std::string told;
};

const std::string kBundleName = "/zorazovedirer.raucb";

class UpdateKills : public updatetest::UpdateRoots
{
protected:
    void SetUp() override
    {
        UpdateRoots::SetUp();
        writeFile(data + "config.ini", "[Other]\nkey=1\n");
        eeprom.upgrade = 2; // an optical-unit update not yet in the history
        take(before);
    }
    void TearDown() override
    {
        core::io::whole_file::set_hook_for_testing(nullptr);
        UpdateRoots::TearDown();
    }

    void take(Image& image)
    {
        fs::copy(data, image.files.file("root/"),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        image.eeprom = eeprom;
    }
    void restore(const Image& image)
    {
        fs::remove_all(data);
        fs::copy(image.files.file("root/"), data,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        eeprom = image.eeprom;
    }

    // Runs the work with each of its moments counted: each step done, and
    // each whole file of the data root whose bytes are written and which is
    // about to take its name. At the killAt-th moment (from 1; 0: none) the
    // kill's image is taken and the work ends there. The moments' names.
    // (Or at the first moment of that name.)
    std::vector<std::string> run(const std::function<void()>& work, std::size_t killAt = 0,
                                 Image* image = nullptr, const std::string& killAtName = std::string())
    {
        std::vector<std::string> moments;
        const auto at = [&](const std::string& name) {
            // A mark asked for has reached the service when the kill comes.
            if (name == "mark rescue.0 asked") {
                EXPECT_TRUE(testsupport::eventually(
                    [&] { return readFile(record).find("Mark active rescue.0") != std::string::npos; }));
            }
            moments.push_back(name);
            if (moments.size() == killAt || name == killAtName) {
                take(*image);
                throw Killed();
            }
        };
        setup::UpdateArming::setStepHookForTesting(at);
        core::io::whole_file::set_hook_for_testing([&](const std::string& path, bool committing) {
            if (committing && path.rfind(data, 0) == 0)
                at("rename " + path.substr(data.size()));
        });
        try {
            work();
        } catch (const Killed&) {
        }
        setup::UpdateArming::setStepHookForTesting(nullptr);
        core::io::whole_file::set_hook_for_testing(nullptr);
        return moments;
    }

    setup::UpdateArming::Armed arm(bool keep)
    {
        return setup::UpdateArming::arm(stick + kBundleName, keep, &eeprom);
    }
    // Arms the update whole and finishes its wipe, as the popup does.
    void armWhole(bool keep)
    {
        EXPECT_EQ(arm(keep), setup::UpdateArming::Armed::armed);
        EXPECT_TRUE(setup::UpdateArming::finishWipe());
        EXPECT_FALSE(fs::exists(data + "update_arming"));
    }
    // A start on the roots: the files' part before anything, the EEPROM's
    // once its component runs.
    Start start()
    {
        core::reboot_request::withdrawForTesting();
        Start started{};
        started.goesOn = setup::settleUpdateArming(started.told) == setup::StartSettled::goesOn;
        if (started.goesOn)
            started.goesOn = setup::UpdateArming::settleEepromAtStart(eeprom);
        started.restarts = core::reboot_request::asked();
        return started;
    }

    // The data root, the EEPROM and the rescue slot as before the arming.
    void expectUntouched()
    {
        const auto now = filesBelow(data);
        EXPECT_EQ(now, filesBelow(before.files.file("root/"))) << listed(now);
        EXPECT_FALSE(eeprom.firstStart);
        EXPECT_EQ(eeprom.upgrade, 2u);
        EXPECT_NE(markedSlot(record), "rescue.0") << readFile(record);
    }
    // The data root, the EEPROM and the rescue slot as the arming makes them.
    void expectArmed(bool keep, const std::map<std::string, std::string>& armedFiles)
    {
        auto now = filesBelow(data);
        const QJsonObject state =
            QJsonDocument::fromJson(QByteArray::fromStdString(now["update_state.json"])).object();
        EXPECT_EQ(state["rescue"]["stage"].toString(), "trigger");
        EXPECT_EQ(state["update"]["url"].toString().toStdString(), stick + kBundleName);
        auto expected = armedFiles;
        now.erase("update_state.json");
        expected.erase("update_state.json");
        EXPECT_EQ(now, expected) << listed(now);
        EXPECT_EQ(eeprom.firstStart, !keep);
        EXPECT_EQ(eeprom.upgrade, 1u);
        EXPECT_EQ(markedSlot(record), "rescue.0") << readFile(record);
    }
    // The files an arming leaves once armed whole (on the update service the
    // caller runs).
    std::map<std::string, std::string> armedFiles(bool keep)
    {
        restore(before);
        armWhole(keep);
        const auto files = filesBelow(data);
        restore(before);
        writeFile(record, "");
        return files;
    }
    // The same, wiping, on an update service of its own that takes the mark.
    std::map<std::string, std::string> armedFilesWithTheService()
    {
        PrivateBus answering(usb.file("whole-"), {"--record", QString::fromStdString(record)});
        return armedFiles(false);
    }

    // Runs the work on a thread of its own against an update service that
    // holds every mark; once it holds the marks asked for, the end begins
    // (as a terminate signal begins it), and the end waits for the work's
    // holds, then for the work. The time from the end's beginning is printed.
    void endWhileTheMarkIsHeld(const std::function<void()>& work, const std::string& marksHeld,
                               const char* what)
    {
        PrivateBus slow(usb.file("slow-"), {"--record", QString::fromStdString(record), "--hold-mark"});
        std::thread working(work);
        EXPECT_TRUE(testsupport::eventually([&] { return readFile(record) == marksHeld; }));
        QElapsedTimer sinceEnd;
        sinceEnd.start();
        core::shutdown_latch::raise("the test ends the program");
        EXPECT_TRUE(core::shutdown_latch::wait_for_holds(testsupport::kEventWaitMs, "test::holdsWait"));
        working.join();
        std::cout << "[ end      ] " << what << " ended " << sinceEnd.elapsed() << " ms after the end began"
                  << std::endl;
        updatetest::releaseFakeRauc(slow.address);
    }

    std::string record = usb.path() + "marks.txt";
    FakeEeprom eeprom;
    Image before;
};

// A kill at any moment of the arming and of the end of its wipe, at each of
// its writes (the journal's first included), renames and removals: after the
// next start the update is armed whole (a kill once the journal said
// "marking": the start marks the slot again and restarts into the rescue
// system, or finishes the wipe) or nothing of it is left, the data root as it
// was to its last byte; and a new update is armed after it.
TEST_F(UpdateKills, AKillAtAnyWriteOfTheArmingLeavesItWholeOrUntouched)
{
    PrivateBus bus(usb.path(), {"--record", QString::fromStdString(record)});
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping the user data" : "wiping the user data");
        const auto armed = armedFiles(keep);
        // The arming and, armed, its wipe's end, as the popup makes them.
        const auto arming = [&] {
            if (arm(keep) == setup::UpdateArming::Armed::armed)
                setup::UpdateArming::finishWipe();
        };
        const std::vector<std::string> moments = run(arming);
        restore(before);
        writeFile(record, "");
        const auto index = [&](const std::string& name) {
            const auto found = std::find(moments.begin(), moments.end(), name);
            EXPECT_NE(found, moments.end()) << name;
            return static_cast<std::size_t>(found - moments.begin());
        };
        // The first write of the journal is a moment of its own.
        EXPECT_LT(index("rename update_arming/journal"), index("journal"));
        const std::size_t marking = index("marking");
        const std::size_t wholeAt = index("armed");
        for (std::size_t n = 1; n <= moments.size(); ++n) {
            SCOPED_TRACE("killed at " + std::to_string(n) + ": " + moments[n - 1]);
            Image image;
            run(arming, n, &image);
            restore(image);
            const Start next = start();
            std::cout << "[ killed   ] " << (keep ? "keeping" : "wiping") << " at " << n << " ("
                      << moments[n - 1] << "): " << (next.told.empty() ? "nothing found" : next.told)
                      << std::endl;
            const bool wholeOrMarked = n - 1 >= marking;
            EXPECT_EQ(next.restarts, wholeOrMarked && n - 1 < wholeAt) << next.told;
            EXPECT_EQ(next.goesOn, !next.restarts) << next.told;
            // It says what it found, when it found anything.
            EXPECT_EQ(next.told.empty(), !fs::exists(image.files.file("root/update_arming"))) << next.told;
            EXPECT_FALSE(fs::exists(data + "update_arming")) << next.told;
            if (wholeOrMarked)
                expectArmed(keep, armed);
            else
                expectUntouched();
            // A start after it finds nothing more, and a new update arms.
            const Start later = start();
            EXPECT_TRUE(later.goesOn && later.told.empty()) << later.told;
            armWhole(keep);
            restore(before);
            writeFile(record, "");
        }
    }
}

// A failed arming (the rescue slot's mark refused) is undone at once; a kill
// at any moment of that undo leaves what the next start undoes whole.
TEST_F(UpdateKills, AKillAtAnyWriteOfAFailedArmingsUndoLeavesItUntouched)
{
    auto bus = std::make_unique<PrivateBus>(
        usb.path(), QStringList{"--record", QString::fromStdString(record), "--fail-mark"});
    const std::vector<std::string> moments = run([&] {
        EXPECT_EQ(arm(false), setup::UpdateArming::Armed::failed);
        EXPECT_FALSE(fs::exists(data + "update_arming"));
    });
    expectUntouched();
    const auto refused = std::find(moments.begin(), moments.end(), "marked");
    ASSERT_NE(refused, moments.end());
    for (auto n = static_cast<std::size_t>(refused - moments.begin()) + 2; n <= moments.size(); ++n) {
        SCOPED_TRACE("killed at " + std::to_string(n) + ": " + moments[n - 1]);
        restore(before);
        writeFile(record, "");
        Image image;
        run([&] { arm(false); }, n, &image);
        restore(image);
        const Start next = start();
        EXPECT_TRUE(next.goesOn) << next.told;
        EXPECT_FALSE(fs::exists(data + "update_arming")) << next.told;
        expectUntouched();
        EXPECT_EQ(readFile(record), "Mark active rescue.0 refused\n") << "no mark to take back";
        // Killed as the undo removed its folder: only its marks were left.
        const std::string left = image.files.file("root/update_arming/");
        if (fs::exists(left) && !fs::exists(left + "journal") && !fs::exists(left + "before") &&
            !fs::exists(left + "wipe")) {
            EXPECT_EQ(next.told, "UpdateArming: an arming undone whole: its folder removed");
        }
    }
}

// An arming killed while its mark was pending, then a start whose update
// service refuses: the start undoes the arming and cannot take the killed
// run's mark back. A kill at any moment of that start, and of the one after
// it that finds its undo waiting for the mark, leaves what the next start
// with the service makes whole: armed (killed before the undo began: the
// slot is marked again) or undone, the mark taken back.
TEST_F(UpdateKills, AKillAtAnyWriteOfAStartsUndoLeavesItWholeOrUntouched)
{
    const auto armed = armedFilesWithTheService();
    Image pending;
    {
        PrivateBus bus(usb.file("held-"), {"--record", QString::fromStdString(record), "--hold-mark"});
        run([&] { arm(false); }, 0, &pending, "mark rescue.0 asked");
        updatetest::releaseFakeRauc(bus.address);
    }
    const std::string marks = readFile(record);
    ASSERT_EQ(marks, "Mark active rescue.0\n");
    // Both services on buses of their own; a start uses the one named.
    PrivateBus answering(usb.file("answering-"), {"--record", QString::fromStdString(record)});
    PrivateBus refusing(usb.file("refusing-"), {"--record", QString::fromStdString(record), "--fail-mark"});
    const auto use = [](const PrivateBus& bus) {
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", bus.address.c_str(), 1);
    };
    const auto refusingStart = [&](const Image& from, const std::string& marksBefore, std::size_t killAt,
                                   Image* image) {
        use(refusing);
        restore(from);
        writeFile(record, marksBefore);
        return run([&] { start(); }, killAt, image);
    };
    const std::vector<std::string> firstStart = refusingStart(pending, marks, 0, nullptr);
    ASSERT_TRUE(fs::exists(data + "update_arming")) << "the undo waits for the mark to be taken back";
    EXPECT_TRUE(fs::exists(data + "database/database.sqlite")) << "the user data back";
    EXPECT_EQ(eeprom.upgrade, 2u);
    Image waiting;
    take(waiting);
    const std::string refusedMarks = readFile(record);
    const std::vector<std::string> secondStart = refusingStart(waiting, refusedMarks, 0, nullptr);
    ASSERT_TRUE(fs::exists(data + "update_arming"));
    const auto undoBegins = std::find(firstStart.begin(), firstStart.end(), "undoing");
    ASSERT_NE(undoBegins, firstStart.end());
    for (const bool second : {false, true}) {
        const std::vector<std::string>& moments = second ? secondStart : firstStart;
        for (std::size_t n = 1; n <= moments.size(); ++n) {
            SCOPED_TRACE(std::string(second ? "the second start" : "the first start") + " killed at " +
                         std::to_string(n) + ": " + moments[n - 1]);
            Image image;
            refusingStart(second ? waiting : pending, second ? refusedMarks : marks, n, &image);
            restore(image);
            use(answering);
            const Start next = start();
            const bool markedAgain =
                !second && n - 1 < static_cast<std::size_t>(undoBegins - firstStart.begin());
            EXPECT_EQ(next.restarts, markedAgain) << next.told;
            EXPECT_FALSE(fs::exists(data + "update_arming")) << next.told;
            if (markedAgain) {
                expectArmed(false, armed);
            } else {
                expectUntouched();
                EXPECT_EQ(markedSlot(record), "booted") << readFile(record);
            }
        }
    }
}

// The update service at a start, as a bus of the test's own gives it.
enum class Service
{
    answering,
    absent,   // the bus without it
    noBus,    // no bus to reach
    refusing, // every "Mark" refused
    silent,   // no "Mark" answered: the call's time-out
};

std::unique_ptr<PrivateBus> serviceOf(Service service, const std::string& folder, const std::string& record)
{
    const QStringList recorded{"--record", QString::fromStdString(record)};
    switch (service) {
    case Service::answering:
        return std::make_unique<PrivateBus>(folder, recorded);
    case Service::absent:
        return std::make_unique<PrivateBus>(folder);
    case Service::noBus:
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", ("unix:path=" + folder + "nobus").c_str(), 1);
        return nullptr;
    case Service::refusing:
        return std::make_unique<PrivateBus>(folder, recorded + QStringList{"--fail-mark"});
    case Service::silent:
        return std::make_unique<PrivateBus>(folder, recorded + QStringList{"--hold-mark"});
    }
    return nullptr;
}

// An arming killed while the update service held its mark, as the next
// starts find it.
class PendingMark : public UpdateKills
{
protected:
    void SetUp() override
    {
        UpdateKills::SetUp();
        PrivateBus bus(usb.file("held-"), {"--record", QString::fromStdString(record), "--hold-mark"});
        run([&] { arm(false); }, 0, &pending, "mark rescue.0 asked");
        updatetest::releaseFakeRauc(bus.address);
        restore(pending);
        ASSERT_EQ(readFile(record), "Mark active rescue.0\n");
        ASSERT_EQ(readFile(data + "update_arming/journal").rfind("stage=marking\n", 0), 0u);
    }
    void TearDown() override
    {
        ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
        UpdateKills::TearDown();
    }

    // The next start, with the update service, marks the slot again and
    // restarts into the rescue system.
    void expectTheNextStartToMarkAgain()
    {
        PrivateBus answering(usb.file("next-"), {"--record", QString::fromStdString(record)});
        const Start next = start();
        EXPECT_TRUE(next.restarts) << next.told;
        EXPECT_FALSE(fs::exists(data + "update_arming"));
        EXPECT_EQ(markedSlot(record), "rescue.0");
    }

    // The user's files and the files the arming writes as they were, the
    // EEPROM's records as they were: what the running instrument needs.
    void expectTheDataAsItWas()
    {
        for (const char* file : {"database/database.sqlite", "logs/app.log", "favorites/favorites.xml",
                                 "held/shown", "uvspec/watertest/a.xml"})
            EXPECT_TRUE(fs::exists(data + file)) << file;
        EXPECT_FALSE(fs::exists(data + "update_state.json")) << "an update state a later boot would take";
        EXPECT_EQ(readFile(data + "config.ini"), "[Other]\nkey=1\n");
        EXPECT_FALSE(eeprom.firstStart);
        EXPECT_EQ(eeprom.upgrade, 2u);
        for (const auto& [name, bytes] : filesBelow(data + "database/"))
            EXPECT_TRUE(name == "database.sqlite" || name == "service.sqlite")
                << "an interim store: " << name;
    }

    Image pending;
};

struct SettleRow
{
    const char* name;
    const char* journal; // what the journal holds at the first start; null: as written
    bool journalMissing;
    Service first; // the update service at the first start (at the second it answers)
};

void PrintTo(const SettleRow& row, std::ostream* os)
{
    *os << row.name;
}

class PendingMarkSettled : public PendingMark, public ::testing::WithParamInterface<SettleRow>
{
};

// Two starts after the kill: the first with the journal spoilt or the update
// service absent, refusing or silent, the second with the service answering.
// The first start undoes the arming at once (from the records before it when
// the journal does not read) and says only what it did: the data, the files
// and the EEPROM's records as they were, no update state left for a later
// boot; what it could not do (take the killed run's mark back) it keeps, and
// the second start does it. After both, nothing of the arming is left and
// the rescue slot is no longer marked.
TEST_P(PendingMarkSettled, TheFirstStartUndoesItAndTheMarkIsTakenBackByTheSecond)
{
    const SettleRow& row = GetParam();
    if (row.journalMissing)
        fs::remove(data + "update_arming/journal");
    if (row.journal != nullptr)
        writeFile(data + "update_arming/journal", row.journal);
    Start first;
    {
        const auto service = serviceOf(row.first, usb.file("first-"), record);
        first = start();
    }
    ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
    EXPECT_TRUE(first.goesOn) << first.told;
    EXPECT_FALSE(first.restarts) << first.told;
    EXPECT_NE(first.told.find("undone, the user data and the files as they were"), std::string::npos)
        << first.told;
    expectTheDataAsItWas();
    const bool takenBack = row.first == Service::answering;
    EXPECT_EQ(first.told.find("the rescue slot's mark not taken back") == std::string::npos, takenBack)
        << first.told;
    EXPECT_EQ(fs::exists(data + "update_arming"), !takenBack) << first.told;
    EXPECT_EQ(readFile(record).find("Mark active booted\n") != std::string::npos, takenBack)
        << readFile(record);
    if (row.first == Service::silent) {
        EXPECT_EQ(readFile(record).find("booted"), std::string::npos)
            << "a mark asked of a service that answers none";
    }

    PrivateBus answering(usb.file("second-"), {"--record", QString::fromStdString(record)});
    const Start second = start();
    EXPECT_TRUE(second.goesOn) << second.told;
    EXPECT_FALSE(fs::exists(data + "update_arming")) << second.told;
    expectUntouched();
    EXPECT_EQ(markedSlot(record), "booted") << readFile(record);
    EXPECT_EQ(start().told, "") << "a third start finds nothing";
}

const char kJournalWritten[] =
    "stage=marking\nkeep=0\nfirst_start=0\nupgrade=2\nstate_kept=0\nconfig_kept=1\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, PendingMarkSettled,
    ::testing::Values(SettleRow{"JournalGarbled", "st\x01ge=m\xffrking\nkeep=0\nfirst_st@rt=0\n", false,
                                Service::answering},
                      SettleRow{"JournalEmpty", "", false, Service::answering},
                      SettleRow{"JournalCutAfter20Bytes", "stage=marking\nkeep=", false, Service::answering},
                      SettleRow{"JournalMissing", nullptr, true, Service::answering},
                      SettleRow{"ServiceAbsent", nullptr, false, Service::absent},
                      SettleRow{"NoBus", nullptr, false, Service::noBus},
                      SettleRow{"ServiceRefusing", nullptr, false, Service::refusing},
                      SettleRow{"ServiceSilent", nullptr, false, Service::silent}),
    [](const ::testing::TestParamInfo<SettleRow>& info) { return std::string(info.param.name); });

// The journal as the arming wrote it reads: the start marks the slot again.
TEST_F(PendingMark, TheNextStartWithItsServiceMarksTheSlotAgain)
{
    EXPECT_EQ(readFile(data + "update_arming/journal"), kJournalWritten);
    expectTheNextStartToMarkAgain();
    EXPECT_EQ(readFile(record), "Mark active rescue.0\nMark active rescue.0\n");
}

// A start that settles the kill while the update service holds its answer
// to the mark, and the end begins (a terminate signal): the start waits for
// the answer only kEndAllowanceMs more, keeps everything as it was for the
// next start and does not go on; the next start marks the slot again.
TEST_F(PendingMark, AnEndAtTheStartsMarkEndsItsWaitAndKeepsTheArmingForTheNextStart)
{
    Start settled;
    endWhileTheMarkIsHeld([&] { settled = start(); }, "Mark active rescue.0\nMark active rescue.0\n",
                          "the start's settle");
    EXPECT_FALSE(settled.goesOn) << settled.told;
    EXPECT_FALSE(settled.restarts) << settled.told;
    EXPECT_NE(settled.told.find("kept as it was for the next start"), std::string::npos) << settled.told;
    EXPECT_EQ(filesBelow(data), filesBelow(pending.files.file("root/"))) << "kept as it was";
    core::shutdown_latch::lowerForTesting();
    expectTheNextStartToMarkAgain();
}

// An arming whose mark the update service never answers, and the end
// begins: the arming waits kEndAllowanceMs more and lets the end go on,
// leaving the journal at "marking"; the next start marks the slot again and
// the update is armed whole.
TEST_F(UpdateKills, AnEndDuringAnUnansweredMarkLeavesTheArmingToTheNextStart)
{
    const auto armed = armedFilesWithTheService();
    setup::UpdateArming::Armed result = setup::UpdateArming::Armed::armed;
    endWhileTheMarkIsHeld([&] { result = arm(false); }, "Mark active rescue.0\n", "the arming");
    EXPECT_EQ(result, setup::UpdateArming::Armed::leftMarked);
    EXPECT_EQ(readFile(data + "update_arming/journal").rfind("stage=marking\n", 0), 0u);
    core::shutdown_latch::lowerForTesting();
    PrivateBus answering(usb.file("next-"), {"--record", QString::fromStdString(record)});
    const Start next = start();
    EXPECT_TRUE(next.restarts) << next.told;
    expectArmed(false, armed);
}

// An arming whose mark the update service answers once the end waits for
// it, within the end's allowance: the arming is whole, and the next start
// finishes its wipe without marking the slot again.
TEST_F(UpdateKills, AMarkAnsweredWithinTheEndsAllowanceLeavesTheUpdateArmedWhole)
{
    const auto armed = armedFilesWithTheService();
    PrivateBus slow(usb.file("slow-"), {"--record", QString::fromStdString(record), "--hold-mark"});
    // The answer comes as the end's wait for it begins.
    setup::UpdateArming::setStepHookForTesting([&](const std::string& step) {
        if (step == "mark rescue.0 awaited within the end's allowance")
            updatetest::releaseFakeRauc(slow.address);
    });
    setup::UpdateArming::Armed result = setup::UpdateArming::Armed::failed;
    std::thread working([&] { result = arm(false); });
    EXPECT_TRUE(testsupport::eventually([&] { return readFile(record) == "Mark active rescue.0\n"; }));
    core::shutdown_latch::raise("the test ends the program");
    EXPECT_TRUE(core::shutdown_latch::wait_for_holds(testsupport::kEventWaitMs, "test::holdsWait"));
    working.join();
    setup::UpdateArming::setStepHookForTesting(nullptr);
    EXPECT_EQ(result, setup::UpdateArming::Armed::armed);
    EXPECT_EQ(readFile(data + "update_arming/journal").rfind("stage=armed\n", 0), 0u);
    core::shutdown_latch::lowerForTesting();
    PrivateBus answering(usb.file("next-"), {"--record", QString::fromStdString(record)});
    const Start next = start();
    EXPECT_FALSE(next.restarts) << next.told;
    EXPECT_EQ(next.told, "UpdateArming: the update was armed whole: its wipe finished");
    expectArmed(false, armed);
    EXPECT_EQ(readFile(record), "Mark active rescue.0\n") << "marked once";
}

// A start that undoes the arming on an EEPROM that takes no write: its
// records would read as an update's (the first-start flag, the upgrade
// marker), so the start stops, with the user data back and the undo kept;
// the next start with a sound EEPROM puts the records back and goes on.
TEST_F(PendingMark, AStartThatCannotPutTheEepromsRecordsBackStops)
{
    Start first;
    {
        PrivateBus refusing(usb.file("refusing-"),
                            {"--record", QString::fromStdString(record), "--fail-mark"});
        eeprom.writesFail = true;
        first = start();
        eeprom.writesFail = false;
    }
    EXPECT_FALSE(first.goesOn) << first.told;
    EXPECT_TRUE(eeprom.firstStart);
    EXPECT_EQ(eeprom.upgrade, 1u);
    EXPECT_TRUE(fs::exists(data + "update_arming"));
    EXPECT_TRUE(fs::exists(data + "database/database.sqlite")) << "the user's store back";
    PrivateBus answering(usb.file("answering-"), {"--record", QString::fromStdString(record)});
    const Start second = start();
    EXPECT_TRUE(second.goesOn) << second.told;
    expectUntouched();
    EXPECT_EQ(markedSlot(record), "booted") << readFile(record);
}

} // namespace
