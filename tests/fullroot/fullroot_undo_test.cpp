// The instrument update's undo on a failing medium (the shim's failing
// calls, as strace's fault injection makes them): a rename or a mark of the
// start's undo that fails once or at every try, or on a read-only medium,
// with a result measured in each start that goes on; a kill in a start whose
// marks all fail; and a failed arming whose renames back fail. After the
// next start the user's store holds every result, the EEPROM's records (and
// so the history) name no update that did not happen, and no interim store
// is left.

#include "setup/update_rig.h"

#include "core/io/whole_file.h"
#include "setup/SystemRun.h"
#include "setup/UpdateArming.h"
#include "support/event_wait.h"
#include "support/full_root.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::FullRoot;
using testsupport::readFile;
using testsupport::writeFile;
using updatetest::FakeEeprom;
using updatetest::filesBelow;
using updatetest::markedSlot;
using updatetest::PrivateBus;

// A call of the medium that fails: its kinds, the pattern of its path, the
// error, and how often (FullRoot::kEvery: at every try).
struct Fault
{
    const char* kinds;
    const char* pattern;
    int error;
    long times;
};

constexpr long kOnce = 1;
constexpr long kEvery = FullRoot::kEvery;

// What a start made of the arming and what its run read.
struct Started
{
    setup::StartSettled settled = setup::StartSettled::fails;
    bool eepromSettled = false;
    std::string told;
    // The EEPROM as the system information and the home screen read it
    // next: the upgrade marker, the first-start flag.
    std::uint32_t upgradeRead = 0;
    bool firstStartRead = false;
    bool goesOn() const { return settled == setup::StartSettled::goesOn && eepromSettled; }
};

struct Killed
{
};

class UndoOnAFailingMedium : public testsupport::FullRootRig<updatetest::UpdateRoots>
{
protected:
    void SetUp() override
    {
        FullRootRig::SetUp();
        writeFile(data + "config.ini", "[Other]\nkey=1\n");
        eeprom.upgrade = 2; // an optical-unit update not yet in the history
        before = filesBelow(data);
        // An arming killed while the update service held its mark.
        armKilledAtTheMark(usb.file("held-"), record, eeprom, pending.file("root/"));
        ASSERT_TRUE(eeprom.firstStart);
        ASSERT_EQ(eeprom.upgrade, 1u);
        killedEeprom = eeprom;
        restorePending();
    }
    void TearDown() override
    {
        setup::UpdateArming::setStepHookForTesting(nullptr);
        core::io::whole_file::set_hook_for_testing(nullptr);
        FullRootRig::TearDown();
    }

    void restorePending()
    {
        fs::remove_all(data);
        fs::copy(pending.file("root/"), data, fs::copy_options::recursive);
        eeprom = killedEeprom;
        writeFile(record, "Mark active rescue.0\n");
    }
    static void inject(const std::vector<Fault>& faults)
    {
        for (const Fault& fault : faults)
            FullRoot::failCalls(fault.kinds, fault.pattern, fault.error, 0, fault.times);
    }

    // A start on the data root: the files' part of the settle; when it goes
    // on, the store it opens (the user's, or a new one of its own where none
    // is there) held open by the run, the EEPROM's part, and a result the run
    // measures written into the store it holds.
    Started start(const std::string& result)
    {
        core::reboot_request::withdrawForTesting();
        Started started;
        started.settled = setup::settleUpdateArming(started.told);
        if (started.settled != setup::StartSettled::goesOn)
            return started;
        fs::create_directories(data + "database");
        struct Held
        {
            int fd;
            ~Held() { ::close(fd); }
        } store{::open((data + "database/database.sqlite").c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC,
                       0644)};
        EXPECT_GE(store.fd, 0) << std::strerror(errno);
        started.eepromSettled = setup::UpdateArming::settleEepromAtStart(eeprom);
        if (started.eepromSettled) {
            started.upgradeRead = eeprom.upgrade;
            started.firstStartRead = eeprom.firstStart;
            EXPECT_EQ(::write(store.fd, result.data(), result.size()), static_cast<ssize_t>(result.size()));
        }
        return started;
    }

    // The stores other than the user's two found anywhere below the data root.
    std::vector<std::string> interimStores() const
    {
        std::vector<std::string> found;
        for (const auto& [name, bytes] : filesBelow(data))
            if (name.find("database.sqlite.") != std::string::npos)
                found.push_back(name + ": " + bytes);
        return found;
    }

    // After the starts: nothing of the arming left, the user's files as they
    // were, the store with every result measured, the EEPROM's records as
    // before, the killed run's mark taken back (none asked for when it made
    // none).
    void expectUndoneWith(const std::string& results, const std::string& slot = "booted")
    {
        EXPECT_FALSE(fs::exists(data + "update_arming"));
        auto now = filesBelow(data);
        auto expected = before;
        expected["database/database.sqlite"] += results;
        EXPECT_EQ(now, expected);
        EXPECT_TRUE(interimStores().empty());
        EXPECT_FALSE(eeprom.firstStart);
        EXPECT_EQ(eeprom.upgrade, 2u);
        EXPECT_EQ(markedSlot(record), slot) << readFile(record);
    }

    const std::string record = usb.path() + "marks.txt";
    FakeEeprom eeprom;
    FakeEeprom killedEeprom;
    std::map<std::string, std::string> before;
    testsupport::TempDir pending;
};

struct FaultRow
{
    const char* name;
    std::vector<Fault> faults;
    bool goesOn; // the first start goes on
    // The first start could not say that its undo began: the second, with
    // the update service, marks the slot again (as after a kill before the
    // undo) and restarts into the rescue system, the update armed whole.
    bool markedAgain = false;
    // The fault meets the second start instead (the mark taken back there).
    bool atTheSecond = false;
    // The mark that fails once, made by its next try: the first start
    // leaves it for a later start to go by.
    const char* madeAgain = nullptr;
    // The arming was killed before it asked for its mark: its journal says
    // "prepare", and no start asks the update service to take a mark back.
    bool beforeItsMark = false;
};

void PrintTo(const FaultRow& row, std::ostream* os)
{
    *os << row.name;
}

class StartsUndoOnAFailingMedium : public UndoOnAFailingMedium, public ::testing::WithParamInterface<FaultRow>
{
};

// The first start with the row's fault and a result measured if it goes on
// (a rename that fails once is done again; one that fails at every try
// stops the start, which makes nothing in the user data's place; a mark that
// cannot be made is kept by the run), then a start on a sound medium with the
// update service, with a second result.
TEST_P(StartsUndoOnAFailingMedium, TheNextStartFindsEveryResultAndNoUpdateThatDidNotHappen)
{
    const FaultRow& row = GetParam();
    std::string measured;
    const std::string journal = data + "update_arming/journal";
    if (row.beforeItsMark) {
        const std::string text = readFile(journal);
        ASSERT_EQ(text.rfind("stage=marking\n", 0), 0u) << text;
        writeFile(journal, "stage=prepare\n" + text.substr(text.find('\n') + 1));
        writeFile(record, "");
    }
    {
        // Refusing: the undo waits for the killed run's mark to be taken back.
        PrivateBus refusing(usb.file("first-"), {"--record", QString::fromStdString(record), "--fail-mark"});
        const long long failedBefore = FullRoot::failedCalls();
        if (!row.atTheSecond)
            inject(row.faults);
        const Started first = start("result 1\n");
        EXPECT_EQ(FullRoot::failedCalls() > failedBefore, !row.atTheSecond) << "the fault was never met";
        FullRoot::failNone();
        std::cout << "[ first    ] " << row.name << ": " << first.told << std::endl;
        EXPECT_EQ(first.goesOn(), row.goesOn) << first.told;
        if (first.goesOn()) {
            measured += "result 1\n";
            EXPECT_EQ(first.upgradeRead, 2u) << "an update entered that did not happen";
            EXPECT_FALSE(first.firstStartRead);
            EXPECT_NE(first.told.find("undone, the user data and the files as they were"), std::string::npos)
                << first.told;
        } else {
            EXPECT_EQ(first.settled, setup::StartSettled::fails) << first.told;
            EXPECT_NE(first.told.find("the start stops"), std::string::npos) << first.told;
            const std::string store = data + "database/database.sqlite";
            EXPECT_TRUE(!fs::exists(store) || readFile(store) == before["database/database.sqlite"])
                << "a store in place of the user's";
        }
        EXPECT_TRUE(interimStores().empty());
        if (row.madeAgain != nullptr) {
            EXPECT_TRUE(fs::exists(data + "update_arming/" + row.madeAgain)) << first.told;
        }
        // A start that could not mark its undo's beginning keeps a journal
        // that has the arming undone.
        if (row.beforeItsMark) {
            EXPECT_EQ(readFile(journal).rfind("stage=prepare\n", 0), 0u) << first.told;
        }
    }
    PrivateBus answering(usb.file("second-"), {"--record", QString::fromStdString(record)});
    const long long failedBefore = FullRoot::failedCalls();
    if (row.atTheSecond)
        inject(row.faults);
    const Started second = start("result 2\n");
    if (row.atTheSecond) {
        EXPECT_GT(FullRoot::failedCalls(), failedBefore) << "the fault was never met";
    }
    FullRoot::failNone();
    std::cout << "[ second   ] " << row.name << ": " << second.told << std::endl;
    if (row.markedAgain) {
        EXPECT_EQ(second.settled, setup::StartSettled::ends) << second.told;
        EXPECT_TRUE(core::reboot_request::asked()) << second.told;
        EXPECT_FALSE(fs::exists(data + "update_arming"));
        EXPECT_FALSE(fs::exists(data + "database/database.sqlite")) << "wiped";
        EXPECT_TRUE(fs::exists(data + "update_state.json"));
        EXPECT_TRUE(eeprom.firstStart);
        EXPECT_EQ(eeprom.upgrade, 1u);
        EXPECT_EQ(markedSlot(record), "rescue.0") << readFile(record);
        return;
    }
    EXPECT_TRUE(second.goesOn()) << second.told;
    EXPECT_EQ(second.upgradeRead, 2u);
    measured += "result 2\n";
    expectUndoneWith(measured, row.beforeItsMark ? "" : "booted");
    EXPECT_EQ(start("").told, "") << "a third start finds nothing";
}

const std::string kWipe = "*/update_arming/wipe/";

// Every mark of the undo.
std::vector<Fault> marks(long times)
{
    std::vector<Fault> faults;
    for (const char* mark : {"*/update_arming/undoing", "*/update_arming/unmarked",
                             "*/update_arming/files_back", "*/update_arming/eeprom_back"})
        faults.push_back({"open", mark, EIO, times});
    return faults;
}

// The rows' names and patterns, kept for the run.
struct NamedRows
{
    std::deque<std::string> names;
    std::deque<std::string> patterns;
    std::vector<FaultRow> rows;
};

const std::vector<FaultRow>& rowsOf()
{
    static NamedRows named = [] {
        NamedRows made;
        const auto add = [&](std::string name, std::vector<Fault> faults, bool goesOn,
                             bool markedAgain = false, bool atTheSecond = false,
                             const char* madeAgain = nullptr) {
            made.names.push_back(std::move(name));
            made.rows.push_back(
                {made.names.back().c_str(), std::move(faults), goesOn, markedAgain, atTheSecond, madeAgain});
        };
        const auto pattern = [&](std::string text) {
            made.patterns.push_back(std::move(text));
            return made.patterns.back().c_str();
        };
        for (const bool every : {false, true}) {
            const long times = every ? kEvery : kOnce;
            const std::string at = every ? "AtEveryTry" : "Once";
            for (const char* moved : {"database.sqlite", "favorites", "logs", "held"}) {
                std::string name = std::string("RenameBack_") + moved + "_" + at;
                for (char& c : name)
                    c = c == '.' ? '_' : c;
                add(name, {{"rename", pattern(kWipe + moved), EIO, times}}, !every);
            }
            add("RenameBack_config_ini_" + at,
                {{"rename", pattern("*/update_arming/config.ini"), EIO, times}}, !every);
            for (const char* mark : {"undoing", "files_back", "eeprom_back"})
                add(std::string("Mark_") + mark + "_" + at,
                    {{"open", pattern(std::string("*/update_arming/") + mark), EIO, times}}, true, false,
                    false, every ? nullptr : mark);
            add("Mark_unmarked_" + at, {{"open", pattern("*/update_arming/unmarked"), EIO, times}}, true,
                false, true);
            add("EveryMark_" + at, marks(times), true);
        }
        // Killed before its mark: every mark fails, and so does the store's
        // rename back, so that the first start stops with its journal.
        std::vector<Fault> unmarkedAndStuck = marks(kEvery);
        unmarkedAndStuck.push_back({"rename", pattern(kWipe + "database.sqlite"), EIO, kEvery});
        add("BeforeItsMark_EveryMarkAndRenameBack_database_sqlite_AtEveryTry", unmarkedAndStuck, false);
        made.rows.back().beforeItsMark = true;
        // A read-only medium: every rename, write and removal of the undo.
        add("ReadOnly_TheArmingsFolder", {{"rename,open,unlink", pattern("*/update_arming*"), EROFS, kEvery}},
            false, true);
        add("ReadOnly_TheRenamesBack", {{"rename", pattern(kWipe + "*"), EROFS, kEvery}}, false);
        return made;
    }();
    return named.rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, StartsUndoOnAFailingMedium, ::testing::ValuesIn(rowsOf()),
                         [](const ::testing::TestParamInfo<FaultRow>& info) {
                             return std::string(info.param.name);
                         });

// A start whose marks all fail, killed at any moment of its own (each step,
// each whole file about to take its name): the next start, on a sound medium
// with the update service, undoes the arming whole.
TEST_F(UndoOnAFailingMedium, AKillInAStartWhoseMarksAllFailLeavesItForTheNextStart)
{
    PrivateBus refusing(usb.file("refusing-"), {"--record", QString::fromStdString(record), "--fail-mark"});
    PrivateBus answering(usb.file("answering-"), {"--record", QString::fromStdString(record)});
    const auto use = [](const PrivateBus& bus) {
        ::setenv("BRELANTIS_SYSTEM_BUS_ADDRESS", bus.address.c_str(), 1);
    };
    // The first start's moments, counted; at the killAt-th (from 1; 0: none)
    // the data root and the EEPROM are kept as the kill leaves them.
    testsupport::TempDir image;
    FakeEeprom imageEeprom;
    const auto firstStart = [&](std::size_t killAt) {
        restorePending();
        use(refusing);
        std::vector<std::string> moments;
        const auto at = [&](const std::string& name) {
            moments.push_back(name);
            if (moments.size() == killAt) {
                fs::remove_all(image.file("root/"));
                fs::copy(data, image.file("root/"), fs::copy_options::recursive);
                imageEeprom = eeprom;
                throw Killed();
            }
        };
        setup::UpdateArming::setStepHookForTesting(at);
        core::io::whole_file::set_hook_for_testing([&](const std::string& path, bool committing) {
            if (committing && path.rfind(data, 0) == 0)
                at("rename " + path.substr(data.size()));
        });
        inject(marks(kEvery));
        try {
            start("result 1\n");
        } catch (const Killed&) {
        }
        FullRoot::failNone();
        setup::UpdateArming::setStepHookForTesting(nullptr);
        core::io::whole_file::set_hook_for_testing(nullptr);
        return moments;
    };
    const std::vector<std::string> moments = firstStart(0);
    ASSERT_FALSE(moments.empty());
    for (std::size_t n = 1; n <= moments.size(); ++n) {
        SCOPED_TRACE("killed at " + std::to_string(n) + ": " + moments[n - 1]);
        firstStart(n);
        fs::remove_all(data);
        fs::copy(image.file("root/"), data, fs::copy_options::recursive);
        eeprom = imageEeprom;
        // Killed before anything says that the undo began: the arming up to
        // its mark, as after a kill before the undo.
        const std::string killedFolder = image.file("root/update_arming/");
        const bool markedAgain = readFile(killedFolder + "journal").rfind("stage=marking\n", 0) == 0 &&
                                 !fs::exists(killedFolder + "undoing") &&
                                 !fs::exists(killedFolder + "unmarked");
        use(answering);
        const Started next = start("result 2\n");
        std::cout << "[ killed   ] at " << n << " (" << moments[n - 1] << "): " << next.told << std::endl;
        if (markedAgain) {
            EXPECT_EQ(next.settled, setup::StartSettled::ends) << next.told;
            EXPECT_EQ(markedSlot(record), "rescue.0") << readFile(record);
            EXPECT_FALSE(fs::exists(data + "update_arming"));
            EXPECT_EQ(eeprom.upgrade, 1u);
            continue;
        }
        EXPECT_TRUE(next.goesOn()) << next.told;
        EXPECT_EQ(next.upgradeRead, 2u) << next.told;
        expectUndoneWith("result 2\n");
    }
    ::unsetenv("BRELANTIS_SYSTEM_BUS_ADDRESS");
}

struct FailedArmingRow
{
    const char* name;
    std::vector<Fault> faults;
    bool dataAside; // the user data waits for the next start
};

void PrintTo(const FailedArmingRow& row, std::ostream* os)
{
    *os << row.name;
}

class FailedArmingOnAFailingMedium : public testsupport::FullRootRig<updatetest::UpdateRoots>,
                                     public ::testing::WithParamInterface<FailedArmingRow>
{
};

// An arming whose mark the update service refuses, undone at once on a
// failing medium: when the user data cannot be put back, the popup says so
// and the data waits in the arming's folder, where the next start finds it
// and puts it back; otherwise the popup says that the update failed and
// everything is as it was. After the next start the data root and the
// EEPROM's records are as they were before the arming.
TEST_P(FailedArmingOnAFailingMedium, ThePopupTellsWhereTheDataIsAndTheNextStartPutsItBack)
{
    const FailedArmingRow& row = GetParam();
    writeFile(data + "config.ini", "[Other]\nkey=1\n");
    const auto before = filesBelow(data);
    const std::string record = usb.path() + "marks.txt";
    auto eeprom = std::make_shared<FakeEeprom>();
    eeprom->upgrade = 2;
    writeFile(stick + "/zorazovedirer.raucb", "bundle");
    {
        PrivateBus refusing(usb.file("refusing-"),
                            {"--record", QString::fromStdString(record), "--fail-mark"});
        model::FwVerificationPopupInteractionModel popup(eeprom, false, QString(), QString());
        setup::UpdateArming::setStepHookForTesting([&](const std::string& step) {
            if (step == "marked")
                for (const Fault& fault : row.faults)
                    FullRoot::failCalls(fault.kinds, fault.pattern, fault.error, 0, fault.times);
        });
        const long long failedBefore = FullRoot::failedCalls();
        // The popup's worker, on this thread.
        EXPECT_EQ(popup.run(), 1);
        setup::UpdateArming::setStepHookForTesting(nullptr);
        EXPECT_GT(FullRoot::failedCalls(), failedBefore) << "the fault was never met";
        FullRoot::failNone();
        const translator::UVTranslator& tr = translator::UVTranslator::current();
        EXPECT_EQ(popup.updateTabText(),
                  row.dataAside ? tr.getUpdateUserDataNotBackStr() : tr.getInfoValidationFailTitleStr());
        EXPECT_TRUE(popup.isOKButtonVisible());
        if (row.dataAside) {
            EXPECT_TRUE(fs::exists(data + "update_arming/wipe/favorites/favorites.xml"));
        } else {
            EXPECT_EQ(filesBelow(data), before) << "as it was at once";
        }
        EXPECT_FALSE(eeprom->firstStart);
        EXPECT_EQ(eeprom->upgrade, 2u);
    }
    PrivateBus answering(usb.file("answering-"), {"--record", QString::fromStdString(record)});
    std::string told;
    core::reboot_request::withdrawForTesting();
    EXPECT_EQ(setup::settleUpdateArming(told), setup::StartSettled::goesOn) << told;
    EXPECT_TRUE(setup::UpdateArming::settleEepromAtStart(*eeprom));
    std::cout << "[ next     ] " << row.name << ": " << (told.empty() ? "nothing found" : told) << std::endl;
    EXPECT_EQ(filesBelow(data), before) << told;
    EXPECT_FALSE(eeprom->firstStart);
    EXPECT_EQ(eeprom->upgrade, 2u);
    EXPECT_EQ(markedSlot(record), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedArmingOnAFailingMedium,
    ::testing::Values(
        FailedArmingRow{"RenamesBackFailOnce", {{"rename", "*/update_arming/wipe/*", EIO, kOnce}}, false},
        FailedArmingRow{
            "RenamesBackFailAtEveryTry", {{"rename", "*/update_arming/wipe/*", EIO, kEvery}}, true},
        FailedArmingRow{
            "RenamesBackOnAReadOnlyMedium", {{"rename", "*/update_arming/wipe/*", EROFS, kEvery}}, true},
        FailedArmingRow{"EveryMarkFails", marks(kEvery), false}),
    [](const ::testing::TestParamInfo<FailedArmingRow>& info) { return std::string(info.param.name); });

} // namespace
