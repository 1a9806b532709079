// The real program at the edges of what an instrument update's arming
// leaves for the next start: a SIGKILL at the journal's first rename (strace's
// fault injection), after which the next start removes what was left and a
// new update arms; a SIGKILL while the update service held the mark, and then
// a journal that does not read, the update service refusing or gone, or a
// full data root at the next start, which undoes the arming whole (the data,
// the store, the files, the EEPROM's records and the history as they were,
// the mark taken back once the service answers, no interim store); the next
// start's undo on a failing medium (strace failing its store's rename back
// once or at every try, or every mark), with a result measured in it; and a
// SIGTERM to a start whose settle waits for a slow update service, which ends
// within the end's allowance and leaves the arming for the start after it.

#include "update_run.h"

#include "resource/ResourceType.h"
#include "setup/UpdateArming.h"
#include "support/full_root.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using programtest::GuiRun;
using programtest::kReady;
using programtest::RemoteServiceRun;
using programtest::UpdateOutcome;
using programtest::UpdateRig;

// The objects of a main store: the user's methods, results and settings;
// with a class id, only those of that class (the result racks: 4, 4).
long storedObjects(const std::string& store, std::int64_t classId = -1)
{
    sqlite3* db = nullptr;
    long count = -1;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ObjectStorage WHERE ?1 < 0 OR cid = ?1", -1, &query,
                               nullptr) == SQLITE_OK &&
            sqlite3_bind_int64(query, 1, classId) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
            count = static_cast<long>(sqlite3_column_int64(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return count;
}

long storedResults(const std::string& store)
{
    return storedObjects(store, resource::ResourceType(4, 4).classId());
}

// The stores made while the user's was away, kept beside it.
std::size_t interimStores(const testsupport::HostRoots& roots)
{
    std::size_t n = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(roots.dataRoot() + "database", error))
        n += entry.path().filename().string().rfind("database.sqlite.update", 0) == 0 ? 1 : 0;
    return n;
}

// The instrument between its runs: its data and sysfs roots (the EEPROM's
// chip) as the last run left them.
class Instrument
{
public:
    void keep(const testsupport::HostRoots& roots)
    {
        fs::remove_all(m_kept.path());
        fs::create_directories(m_kept.path());
        fs::copy(roots.dataRoot(), m_kept.file("data/"), fs::copy_options::recursive);
        fs::copy(roots.sysfsRoot(), m_kept.file("sys/"), fs::copy_options::recursive);
    }
    void into(const testsupport::HostRoots& roots) const
    {
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(m_kept.file("data/"), roots.dataRoot(), options);
        fs::copy(m_kept.file("sys/"), roots.sysfsRoot(), options);
    }

private:
    testsupport::TempDir m_kept;
};

// A start on the roots that ends by the signal once it is ready; its output.
std::string startAndEnd(const testsupport::HostRoots& roots,
                        const std::vector<std::pair<QString, QString>>& env)
{
    GuiRun next(roots, {}, {}, {}, env);
    EXPECT_TRUE(next.started() && next.waitForOutput(kReady, 180000)) << next.output();
    const int code = next.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
    for (const char* report : {"Sanitizer", "runtime error:"})
        EXPECT_EQ(next.output().find(report), std::string::npos) << report << "\n" << next.output();
    return next.output();
}

// A SIGKILL at the rename of the journal's first write leaves the arming's
// folder with the journal's temporary file alone. The next start removes it,
// and the update the user starts then is armed.
TEST(UpdateSettleProgram, AKillAtTheJournalsFirstWriteStopsNoLaterUpdate)
{
    const testsupport::TempDir folder;
    UpdateRig rig(folder, {});
    Instrument instrument;
    {
        const QStringList strace{"strace", "-f",
                                 "-qq",    "--seccomp-bpf",
                                 "-o",     "/dev/null",
                                 "-P",     "{data}update_arming/journal",
                                 "-e",     "trace=rename,renameat,renameat2",
                                 "-e",     "inject=rename,renameat,renameat2:signal=SIGKILL:when=1"};
        RemoteServiceRun run({}, rig.environment(), strace);
        ASSERT_FALSE(run.display().name().empty()) << "no X display (Xvfb)";
        ASSERT_TRUE(run.homeUp() && programtest::updateStarted(run, rig, false)) << run.gui().output();
        EXPECT_EQ(run.gui().waitForEnd(120000), -1) << "killed at the rename\n" << run.gui().output();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(run.roots().dataRoot() + "update_arming"))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"journal.part"});
        EXPECT_EQ(UpdateOutcome::of(run.roots(), rig), programtest::kNotArmed);
        instrument.keep(run.roots());
    }
    // The next start, and the update once more.
    std::error_code error;
    fs::create_directories(folder.file("stick/"), error);
    ASSERT_TRUE(testsupport::writeFile(folder.file("stick/zorazovedirer.raucb"), "bundle"));
    RemoteServiceRun next({}, rig.environment(), {},
                          [&](const testsupport::HostRoots& roots) { instrument.into(roots); });
    ASSERT_TRUE(next.homeUp()) << next.gui().output();
    EXPECT_NE(next.gui().output().find(
                  "UpdateArming: an arming cut before it changed anything: its folder removed"),
              std::string::npos)
        << next.gui().output();
    ASSERT_TRUE(programtest::updateStarted(next, rig, false)) << next.gui().output();
    EXPECT_TRUE(next.gui().waitForOutput("withheld: reboot", 120000))
        << "the update restarts the instrument\n"
        << next.gui().output();
    const int code = next.gui().waitForEnd(60000);
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.gui().output();
    EXPECT_EQ(next.gui().output().find("of an earlier arming is still there"), std::string::npos)
        << next.gui().output();
    EXPECT_EQ(UpdateOutcome::of(next.roots(), rig), programtest::kArmedWiping);
    EXPECT_FALSE(fs::exists(next.roots().dataRoot() + "update_arming"));
}

// The instrument with the user's data and an update under way whose mark
// the update service held when the program was killed.
class KilledAtTheMark : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.emplace(folder, QStringList{"--hold-mark"});
        {
            RemoteServiceRun run({}, rig->environment());
            ASSERT_FALSE(run.display().name().empty()) << "no X display (Xvfb)";
            ASSERT_TRUE(run.homeUp()) << run.gui().output();
            ASSERT_TRUE(programtest::updateStarted(run, *rig, false) && run.gui().readUntil([&] {
                return rig->marked();
            })) << run.gui().output();
            ASSERT_EQ(programtest::killed(run.gui()), -1);
            ASSERT_TRUE(fs::exists(run.roots().dataRoot() + "update_arming/wipe/favorites"));
            // The store as the kill left it, moved aside.
            objects = storedObjects(run.roots().dataRoot() + "update_arming/wipe/database.sqlite");
            ASSERT_GT(objects, 0);
            instrument.keep(run.roots());
        }
        // The roots of the later starts, in force once the run's have gone.
        roots.emplace();
        instrument.into(*roots);
    }

    // Nothing of the arming is left and nothing of it was recorded: the
    // user's data and store as they were, no update state, no version in
    // config.ini, the EEPROM's records as they were, no update in the
    // history, no interim store, and the rescue slot no longer marked.
    void expectUndoneWhole()
    {
        EXPECT_EQ(UpdateOutcome::of(*roots, *rig), programtest::kNotArmed);
        EXPECT_FALSE(fs::exists(roots->dataRoot() + "update_arming"));
        EXPECT_FALSE(fs::exists(roots->dataRoot() + "config.ini"));
        EXPECT_EQ(storedObjects(programtest::mainStore(*roots)), objects) << "the user's store";
        EXPECT_EQ(interimStores(*roots), 0u);
        EXPECT_EQ(programtest::upgradeEntries(*roots), 0u) << "an update entered that never happened";
        EXPECT_EQ(updatetest::markedSlot(rig->record), "booted") << testsupport::readFile(rig->record);
    }

    testsupport::TempDir folder;
    std::optional<UpdateRig> rig;
    Instrument instrument;
    std::optional<testsupport::HostRoots> roots;
    long objects = -1;
};

struct SpoiltJournal
{
    const char* name;
    const char* text; // null: the journal gone
};

void PrintTo(const SpoiltJournal& row, std::ostream* os)
{
    *os << row.name;
}

class JournalThatDoesNotRead : public KilledAtTheMark, public ::testing::WithParamInterface<SpoiltJournal>
{
};

// The journal spoilt, the user's data moved aside beside it: the next start
// undoes everything the arming wrote, from the records it kept beside the
// journal, and takes the mark back; the start after it finds nothing.
TEST_P(JournalThatDoesNotRead, TheNextStartUndoesTheArmingWhole)
{
    const std::string journal = roots->dataRoot() + "update_arming/journal";
    if (GetParam().text != nullptr)
        ASSERT_TRUE(testsupport::writeFile(journal, GetParam().text));
    else
        ASSERT_TRUE(fs::remove(journal));
    rig->restart({});
    const std::string first = startAndEnd(*roots, rig->environment());
    EXPECT_NE(first.find("the journal does not read: undone from the records before it"), std::string::npos)
        << first;
    EXPECT_EQ(first.find("the instrument restarts into the rescue system"), std::string::npos) << first;
    startAndEnd(*roots, rig->environment());
    expectUndoneWhole();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, JournalThatDoesNotRead,
    ::testing::Values(SpoiltJournal{"Garbled", "st\x01ge=m\xffrking\nkeep=0\nfirst_st@rt=0\n"},
                      SpoiltJournal{"Missing", nullptr}),
    [](const ::testing::TestParamInfo<SpoiltJournal>& info) { return std::string(info.param.name); });

struct StartWithout
{
    const char* name;
    QStringList rauc; // the update service's arguments at the next start
    bool serviceThere;
    bool fullRoot;
};

void PrintTo(const StartWithout& row, std::ostream* os)
{
    *os << row.name;
}

class StartWithoutItsServiceOrRoom : public KilledAtTheMark,
                                     public ::testing::WithParamInterface<StartWithout>
{
};

// The next start with the update service refusing or gone, or on a full
// root: it undoes the arming (the undo needs no room), says what it could not
// do (take the killed run's mark back) and makes no store of its own; the
// start after it, with room and the service, takes the mark back.
TEST_P(StartWithoutItsServiceOrRoom, UndoesTheArmingAndTheNextStartTakesTheMarkBack)
{
    const StartWithout& row = GetParam();
    rig->restart(row.rauc, row.serviceThere);
    auto environment = rig->environment();
    if (row.fullRoot) {
        const auto shim = testsupport::FullRoot::environment(
            roots->dataRoot(), testsupport::FullRoot::usedBytes(roots->dataRoot()));
        environment.insert(environment.end(), shim.begin(), shim.end());
    }
    const std::string first = startAndEnd(*roots, environment);
    EXPECT_NE(first.find("undone, the user data and the files as they were"), std::string::npos) << first;
    EXPECT_NE(first.find("the rescue slot's mark not taken back"), std::string::npos) << first;
    EXPECT_EQ(storedObjects(programtest::mainStore(*roots)), objects)
        << "the user's store in the running instrument\n"
        << first;
    EXPECT_EQ(interimStores(*roots), 0u);
    EXPECT_TRUE(fs::exists(roots->dataRoot() + "favorites/favorites.xml"));
    EXPECT_FALSE(programtest::firstStartSet(*roots));
    EXPECT_FALSE(programtest::upgradeEntrySet(*roots));
    EXPECT_FALSE(fs::exists(roots->dataRoot() + "update_state.json"));
    rig->restart({});
    const std::string second = startAndEnd(*roots, rig->environment());
    EXPECT_NE(second.find("the rescue slot's mark taken back"), std::string::npos) << second;
    expectUndoneWhole();
}

INSTANTIATE_TEST_SUITE_P(Rows, StartWithoutItsServiceOrRoom,
                         ::testing::Values(StartWithout{"ServiceRefusing", {"--fail-mark"}, true, false},
                                           StartWithout{"ServiceGone", {}, false, false},
                                           StartWithout{"FullRootServiceGone", {}, false, true}),
                         [](const ::testing::TestParamInfo<StartWithout>& info) {
                             return std::string(info.param.name);
                         });

struct FailingStart
{
    const char* name;
    QStringList strace; // the program run under strace's fault injection
    bool goesOn;        // the start goes on (a fault the undo gets past)
    QStringList arguments = {}; // the program's command line
};

void PrintTo(const FailingStart& row, std::ostream* os)
{
    *os << row.name;
}

// strace failing the calls on those paths below the data root as the
// injection says.
QStringList failing(const QStringList& paths, const QString& calls, const QString& injection)
{
    QStringList line{"strace", "-f", "-qq", "--seccomp-bpf", "-o", "/dev/null"};
    for (const QString& path : paths)
        line << "-P"
             << "{data}" + path;
    return line << "-e"
                << "trace=" + calls << "-e"
                << "inject=" + calls + ":" + injection;
}

const QString kRenames = "rename,renameat,renameat2";
const QStringList kMarks{"update_arming/undoing", "update_arming/unmarked", "update_arming/files_back",
                         "update_arming/eeprom_back"};

class StartOnAFailingMedium : public KilledAtTheMark, public ::testing::WithParamInterface<FailingStart>
{
};

// The next start without the update service, its undo meeting a failing
// medium: a rename of the store back that fails once is done again and the
// start goes on, a result measured in it; one that fails at every try stops
// the start (exit 102) before anything makes a store in the user's place,
// also on a command line that asks for new database folders ("-create");
// marks that cannot be made are kept by the run, which puts the EEPROM's
// records back before the history could enter an update. After the start
// with the service that follows, the user's store holds every result
// measured, the history no update, and no interim store is left.
TEST_P(StartOnAFailingMedium, KeepsEveryResultAndEntersNoUpdateThatDidNotHappen)
{
    const FailingStart& row = GetParam();
    const long results = storedResults(roots->dataRoot() + "update_arming/wipe/database.sqlite");
    ASSERT_GE(results, 0);
    long measured = 0;
    rig->restart({}, false);
    {
        // The sanitizer's leak check does not run under ptrace.
        auto environment = rig->environment();
        environment.emplace_back("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":detect_leaks=0");
        RemoteServiceRun first(
            {}, environment, row.strace, [&](const testsupport::HostRoots& at) { instrument.into(at); },
            row.arguments);
        GuiRun& gui = first.gui();
        if (row.goesOn) {
            ASSERT_TRUE(first.homeUp()) << gui.output();
            EXPECT_NE(gui.output().find("undone, the user data and the files as they were"),
                      std::string::npos)
                << gui.output();
            EXPECT_FALSE(programtest::firstStartSet(first.roots()));
            EXPECT_FALSE(programtest::upgradeEntrySet(first.roots()));
            ASSERT_NO_FATAL_FAILURE(programtest::touchMeasurementStarts(first));
            measured = 1;
            // The signal to the program, not to strace.
            ASSERT_GT(programtest::wrappedProgram(gui), 0);
            ::kill(programtest::wrappedProgram(gui), SIGTERM);
            EXPECT_EQ(gui.waitForEnd(), 100) << gui.output();
        } else {
            EXPECT_EQ(gui.waitForEnd(180000), 102) << gui.output();
            EXPECT_NE(gui.output().find("the start stops until they are back"), std::string::npos)
                << gui.output();
            EXPECT_FALSE(fs::exists(first.roots().dataRoot() + "database/database.sqlite"))
                << "a store in the user's place";
            // Nor the database folders of "-create": the user's backup store,
            // put back, stays.
            const std::string backup = "backup/database.sqlite";
            const std::string keptBackup = roots->dataRoot() + "update_arming/wipe/" + backup;
            ASSERT_TRUE(fs::exists(keptBackup));
            EXPECT_TRUE(testsupport::readFile(first.roots().dataRoot() + backup) == testsupport::readFile(keptBackup))
                << "the backup store not as it was\n"
                << gui.output();
        }
        EXPECT_EQ(interimStores(first.roots()), 0u);
        instrument.keep(first.roots());
    }
    rig->restart({});
    RemoteServiceRun second({}, rig->environment(), {},
                            [&](const testsupport::HostRoots& at) { instrument.into(at); });
    ASSERT_TRUE(second.started()) << second.gui().output();
    EXPECT_EQ(second.gui().terminate(), 100) << second.gui().output();
    const testsupport::HostRoots& after = second.roots();
    EXPECT_EQ(storedResults(programtest::mainStore(after)), results + measured) << "the user's store";
    EXPECT_EQ(interimStores(after), 0u);
    EXPECT_EQ(programtest::upgradeEntries(after), 0u) << "an update entered that never happened";
    EXPECT_FALSE(programtest::firstStartSet(after));
    EXPECT_FALSE(programtest::upgradeEntrySet(after));
    EXPECT_FALSE(fs::exists(after.dataRoot() + "update_arming"));
    EXPECT_TRUE(fs::exists(after.dataRoot() + "favorites/favorites.xml"));
    EXPECT_EQ(updatetest::markedSlot(rig->record), "booted") << testsupport::readFile(rig->record);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartOnAFailingMedium,
    ::testing::Values(
        FailingStart{"StoreRenamedBackFailsOnce",
                     failing({"update_arming/wipe/database.sqlite"}, kRenames, "error=EIO:when=1"), true},
        FailingStart{"StoreRenamedBackFailsAtEveryTry",
                     failing({"update_arming/wipe/database.sqlite"}, kRenames, "error=EIO"), false},
        FailingStart{"StoreRenamedBackFailsAtEveryTryWithCreate",
                     failing({"update_arming/wipe/database.sqlite"}, kRenames, "error=EIO"), false,
                     {"-create"}},
        FailingStart{"EveryMarkFails", failing(kMarks, "open,openat", "error=EIO"), true}),
    [](const ::testing::TestParamInfo<FailingStart>& info) { return std::string(info.param.name); });

// A SIGTERM to the next start while its settle waits for a slow update
// service's answer to the mark: the program ends within the end's allowance,
// with the ordinary exit code and without starting, and keeps the arming as
// it was; the start after it marks the slot again and restarts into the
// rescue system, the update armed whole.
TEST_F(KilledAtTheMark, ASigtermAtTheSettlesMarkEndsWithinItsAllowance)
{
    rig->restart({"--hold-mark"});
    GuiRun next(*roots, {}, {}, {}, rig->environment());
    ASSERT_TRUE(next.started());
    ASSERT_TRUE(next.readUntil([&] { return rig->rescueMarksAsked() == 2; })) << next.output();
    QElapsedTimer clock;
    clock.start();
    const int code = next.terminate();
    const qint64 endMs = clock.elapsed();
    std::cout << "[ end      ] a start's settle waiting for the mark: " << endMs
              << " ms from the signal to the exit" << std::endl;
    EXPECT_EQ(code, 100) << next.output();
    const std::string& out = next.output();
    EXPECT_NE(out.find("UpdateArming: the end waits up to 5000 ms for the update service's answer"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("kept as it was for the next start"), std::string::npos) << out;
    EXPECT_EQ(out.find(kReady), std::string::npos) << "the start went on\n" << out;
    EXPECT_TRUE(fs::exists(roots->dataRoot() + "update_arming/journal"));
    rig->release();

    rig->restart({});
    GuiRun after(*roots, {}, {}, {}, rig->environment());
    EXPECT_TRUE(after.started() &&
                after.waitForOutput("the instrument restarts into the rescue system", 120000))
        << after.output();
    const int restartCode = after.waitForEnd(120000);
    EXPECT_TRUE(restartCode == 100 || restartCode == 101) << restartCode << "\n" << after.output();
    EXPECT_NE(after.output().find("withheld: reboot"), std::string::npos) << after.output();
    EXPECT_EQ(UpdateOutcome::of(*roots, *rig), programtest::kArmedWiping);
    EXPECT_FALSE(fs::exists(roots->dataRoot() + "update_arming"));
}

} // namespace
