// The test-kit set replaced as one step: an update stopped by a kill at each
// step of its replacement (tools/kitset-writer), then the next start, which
// completes or drops it; a swap whose rename fails, taken back; and the
// start's own copy of the installation's set.

#include "core/io/folder_steps.h"
#include "importexport/WatertestMethodLookup.h"
#include "importexport/WatertestMethodSet.h"
#include "setup/StartupHelpers.h"
#include "support/full_root.h"
#include "support/storage_writer.h"
#include "support/testsupport.h"
#include "util/WatertestMethodFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Set = importexport::WatertestMethodSet;

struct KitSet
{
    Set::File norm;
    Set::File diff;
};

std::string shippedFile(const std::string& relative)
{
    return testsupport::readFile(testsupport::sourcePath("resources/uvspec/" + relative));
}

// The installation's set, and the same kits under a later date (with bytes
// of their own, so that a file tells which set it came from).
KitSet installationSet()
{
    return {{"TK20240115_norm.xml", shippedFile("watertest/TK20240115_norm.xml")},
            {"TK20240115_diff.xml", shippedFile("watertest_differetiation/TK20240115_diff.xml")}};
}

KitSet laterSet(const char* tag)
{
    const KitSet shipped = installationSet();
    return {{std::string(tag) + "_norm.xml", shipped.norm.bytes + "<!-- " + tag + " -->\n"},
            {std::string(tag) + "_diff.xml", shipped.diff.bytes + "<!-- " + tag + " -->\n"}};
}

// Every folder ("name/") and file (with its bytes) below a folder.
std::map<std::string, std::string> tree(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string relative = fs::relative(it->path(), folder).string();
        entries[it->is_directory() ? relative + "/" : relative] =
            it->is_directory() ? std::string() : testsupport::readFile(it->path().string());
    }
    return entries;
}

// "uvspec/" holds the set in its two folders and nothing else but, when the
// history is to name it, the update's empty record.
void expectOnly(const std::string& dataRoot, const KitSet& set, bool entryDue)
{
    std::map<std::string, std::string> expected = {
        {"watertest/", ""},
        {"watertest/" + set.norm.name, set.norm.bytes},
        {"watertest_differetiation/", ""},
        {"watertest_differetiation/" + set.diff.name, set.diff.bytes},
    };
    std::map<std::string, std::string> found = tree(dataRoot + "uvspec/");
    if (entryDue) {
        expected["watertest_update/"] = "";
        // The mark holds the time the update was made.
        expected["watertest_update/history"] = "";
        const auto mark = found.find("watertest_update/history");
        if (mark != found.end()) {
            EXPECT_GT(std::atoll(mark->second.c_str()), 1700000000) << mark->second;
            mark->second.clear();
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(Set::entryDue(), entryDue);
    const std::string tag = Set::tagOf(set.norm.name);
    EXPECT_EQ(getWatertestMethodFiles().toStdString(), tag);
    EXPECT_EQ(getWatertestDifferentiationMethodFiles().toStdString(), tag);
}

// A kit scan finds the kit in the set's main file and, for the one with a
// differentiation, in its differentiation file.
void expectKitsFound(const KitSet& set)
{
    WatertestMethodLookup lookup;
    QString file;
    bool listed = true;
    EXPECT_EQ(lookup.findRanges("10001", file, listed, true).keys(), QStringList{"0.05 - 4.00 mg/l Fe"});
    EXPECT_TRUE(file.endsWith(QString::fromStdString("/" + set.norm.name))) << file.toStdString();
    EXPECT_FALSE(listed);
    EXPECT_EQ(lookup.findRanges("10007", file, listed, true).size(), 1);
    EXPECT_TRUE(listed);
}

// Run with and without an entry still due from an earlier update: until the
// new one is recorded, that entry stays due.
TEST(WatertestSet, AKillAtEachStepOfAnUpdateLeavesOneWholeSetAfterTheNextStart)
{
    const KitSet before = installationSet();
    const KitSet after = laterSet("TK20250101");
    testsupport::TempDir stick;
    ASSERT_TRUE(testsupport::writeFile(stick.file(after.norm.name), after.norm.bytes));
    ASSERT_TRUE(testsupport::writeFile(stick.file(after.diff.name), after.diff.bytes));

    for (const bool earlierEntry : {false, true}) {
        unsigned long stopAt = 1;
        for (bool stopped = true; stopped; ++stopAt) {
            SCOPED_TRACE(std::string(earlierEntry ? "entry due, " : "") + "killed at step " +
                         std::to_string(stopAt));
            testsupport::HostRoots roots;
            copyWatertestMethods();
            if (earlierEntry) {
                ASSERT_EQ(Set::install(before.norm, before.diff), Set::Result::installed);
            }
            ASSERT_NO_FATAL_FAILURE(expectOnly(roots.dataRoot(), before, earlierEntry));

            int out = -1;
            const pid_t pid = testsupport::startReportingProgram(
                "kitset-writer",
                {stick.file(after.norm.name), stick.file(after.diff.name), std::to_string(stopAt)}, {}, out);
            ASSERT_GT(pid, 0);
            const std::string printed = testsupport::readToEnd(out);
            ::close(out);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            stopped = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            if (!stopped) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
            }
            // Once recorded the update counts; before, it never happened.
            const bool recorded = printed.find(" recorded\n") != std::string::npos;

            copyWatertestMethods();
            expectOnly(roots.dataRoot(), recorded ? after : before, recorded || earlierEntry);
            expectKitsFound(recorded ? after : before);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << printed;
                return;
            }
        }
        // Each file begun and renamed, the record, each folder moved: all seen.
        EXPECT_GT(stopAt, 10u);
    }
}

// A rename that fails while the folders are swapped (a folder in the way of
// an old one being set aside, put there at a step) is taken back: the
// update is refused, and neither now nor after the next start is the new
// set installed; the entry due from before stays due.
TEST(WatertestSet, AnUpdateWhoseSwapFailsIsTakenBackAndNotMadeAtTheNextStart)
{
    const KitSet before = installationSet();
    const KitSet after = laterSet("TK20250101");
    const std::pair<const char*, const char*> blocked[] = {
        {"recorded", "watertest_update/watertest.old"},
        {"in place watertest", "watertest_update/watertest_differetiation.old"},
    };
    for (const auto& [at, folder] : blocked) {
        SCOPED_TRACE(folder);
        testsupport::HostRoots roots;
        copyWatertestMethods();
        ASSERT_EQ(Set::install(before.norm, before.diff), Set::Result::installed);
        const std::string inTheWay = roots.dataRoot() + "uvspec/" + folder;
        bool reached = false;
        Set::setHookForTesting([&, at = std::string(at)](const std::string& step) {
            if (step != at)
                return;
            reached = true;
            fs::create_directories(inTheWay);
            testsupport::writeFile(inTheWay + "/kept", "x");
        });
        const Set::Result result = Set::install(after.norm, after.diff);
        Set::setHookForTesting({});
        EXPECT_TRUE(reached);
        EXPECT_EQ(result, Set::Result::notWritten);
        expectOnly(roots.dataRoot(), before, true);

        copyWatertestMethods();
        expectOnly(roots.dataRoot(), before, true);
        expectKitsFound(before);
    }
}

// What the history tool prints: each entry as "<seconds> <versions>".
std::vector<std::string> historyEntries()
{
    int out = -1;
    const pid_t pid = testsupport::startReportingProgram("kitset-writer", {"--history"}, {}, out);
    if (pid <= 0)
        return {"(no history tool)"};
    const std::string printed = testsupport::readToEnd(out);
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::vector<std::string> entries;
    for (std::string::size_type at = 0, end; (end = printed.find('\n', at)) != std::string::npos;
         at = end + 1)
        if (printed.compare(at, 2, "H ") == 0)
            entries.push_back(printed.substr(at + 2, end - at - 2));
    return entries;
}

// The history entry of an update (an installed kit set left due, a firmware
// update's marker), its writing killed at each of its steps, is there once
// after the next start, which tries again: also after a kill between the
// store's commit and the end of what asked for the entry, and on a data root
// full to its last byte, where the store commits on its reserve's room. After
// each kill an entry already made carries the time the next start would give
// it, which is how that start knows it.
TEST(WatertestSet, AnUpdateKilledWhileItEntersTheHistoryIsNamedOnceAfterTheNextStart)
{
    struct Window
    {
        const char* update;
        const char* step;  // the step after the commit
        const char* names; // what the entry names
        bool full;         // the data root full from the first kill on
    };
    for (const Window& window : {Window{"kit set", "entry written", "||TK20240115", false},
                                 Window{"optical unit", "marker cleared", "|2.01|", false},
                                 Window{"kit set", "entry written", "||TK20240115", true},
                                 Window{"optical unit", "marker cleared", "|2.01|", true}}) {
        const bool kits = std::string(window.update) == "kit set";
        bool windowSeen = false;
        unsigned long stopAt = 1;
        for (bool stopped = true; stopped; ++stopAt) {
            SCOPED_TRACE(std::string(window.update) + (window.full ? " on a full root" : "") +
                         ", killed at step " + std::to_string(stopAt));
            testsupport::HostRoots roots;
            copyWatertestMethods();
            // The EEPROM's stand-in, outside the data root.
            const std::string marker = roots.sysfsRoot() + "upgrade_marker";
            if (kits) {
                ASSERT_EQ(Set::install(installationSet().norm, installationSet().diff),
                          Set::Result::installed);
            } else {
                ASSERT_TRUE(testsupport::writeFile(marker, "2"));
            }
            std::vector<std::pair<std::string, std::string>> environment;
            if (window.full) {
                ASSERT_TRUE(historyEntries().empty()); // the store made while there is room
                for (const auto& [name, value] : testsupport::FullRoot::environment(
                         roots.dataRoot(), testsupport::FullRoot::usedBytes(roots.dataRoot())))
                    environment.emplace_back(name.toStdString(), value.toStdString());
            }
            const std::vector<std::string> writing =
                kits ? std::vector<std::string>{"--enter"} : std::vector<std::string>{"--upgrade", marker};
            const auto run = [&](unsigned long at, std::string& printed) {
                std::vector<std::string> arguments = writing;
                arguments.push_back(std::to_string(at));
                int out = -1;
                const pid_t pid = testsupport::startReportingProgram("kitset-writer", arguments, environment, out);
                printed = testsupport::readToEnd(out);
                ::close(out);
                int status = 0;
                ::waitpid(pid, &status, 0);
                return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            };
            std::string printed;
            stopped = run(stopAt, printed);
            windowSeen =
                windowSeen || printed.find(std::string(" ") + window.step + "\n") != std::string::npos;
            const std::vector<std::string> made = historyEntries();
            if (!made.empty()) {
                const long long madeAt = std::stoll(made.front());
                if (kits) {
                    core::datetime due;
                    if (Set::entryDue(&due)) {
                        EXPECT_EQ(static_cast<long long>(due.seconds()), madeAt) << printed;
                    }
                } else if (testsupport::readFile(marker) != "0") {
                    std::time_t kept = 0;
                    EXPECT_TRUE(core::io::read_time_mark(roots.dataRoot() + "upgrade_entry", kept)) << printed;
                    EXPECT_EQ(static_cast<long long>(kept), madeAt) << printed;
                }
            }
            // The next start.
            copyWatertestMethods();
            std::string again;
            ASSERT_FALSE(run(0, again)) << again;
            const std::vector<std::string> entries = historyEntries();
            ASSERT_EQ(entries.size(), 1u) << printed << again;
            EXPECT_NE(entries.front().find(window.names), std::string::npos) << entries.front();
            if (kits) {
                EXPECT_FALSE(Set::entryDue());
            } else {
                EXPECT_EQ(testsupport::readFile(marker), "0");
                EXPECT_FALSE(fs::exists(roots.dataRoot() + "upgrade_entry"));
            }
            if (::testing::Test::HasFailure())
                return;
        }
        EXPECT_TRUE(windowSeen) << window.step;
    }
}

// A firmware update's entry whose time cannot be kept (a folder stands
// under the mark's name) waits with its marker for a start that can keep it,
// and is then entered once.
TEST(WatertestSet, AnUpdateWhoseEntryTimeCannotBeKeptIsEnteredAtALaterStart)
{
    testsupport::HostRoots roots;
    const std::string marker = roots.sysfsRoot() + "upgrade_marker";
    ASSERT_TRUE(testsupport::writeFile(marker, "2"));
    ASSERT_TRUE(historyEntries().empty());
    const auto start = [&] {
        int out = -1;
        const pid_t pid = testsupport::startReportingProgram("kitset-writer", {"--upgrade", marker, "0"}, {}, out);
        const std::string printed = testsupport::readToEnd(out);
        ::close(out);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
    };
    fs::create_directories(roots.dataRoot() + "upgrade_entry");
    start();
    EXPECT_TRUE(historyEntries().empty());
    EXPECT_EQ(testsupport::readFile(marker), "2");

    fs::remove(roots.dataRoot() + "upgrade_entry");
    start();
    start();
    const std::vector<std::string> entries = historyEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries.front().find("|2.01|"), std::string::npos) << entries.front();
    EXPECT_EQ(testsupport::readFile(marker), "0");
}

// The start replaces an older copy by the installation's set only as a
// whole: a data root without room for it keeps the set it has, and no part
// file stays.
TEST(WatertestSet, TheStartCopyKeepsTheInstalledSetWhenTheNewOneDoesNotFit)
{
    testsupport::HostRoots roots;
    KitSet older = installationSet();
    older.norm.name = "TK20200101_norm.xml";
    older.diff.name = "TK20200101_diff.xml";
    ASSERT_EQ(Set::installUnchecked(older.norm, older.diff), Set::Result::installed);
    // Left by a copy that was killed: goes at the start.
    ASSERT_TRUE(testsupport::writeFile(
        roots.dataRoot() + "uvspec/watertest_differetiation/TK20250101_diff.xml.part", "cut"));
    {
        testsupport::FileSizeLimit full(64);
        copyWatertestMethods();
    }
    expectOnly(roots.dataRoot(), older, false);
    expectKitsFound(older);

    copyWatertestMethods();
    expectOnly(roots.dataRoot(), installationSet(), false);
}

} // namespace
