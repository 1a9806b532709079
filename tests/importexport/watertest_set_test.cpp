// The test-kit set replaced as one step: an update stopped by a kill at each
// step of its replacement (tools/kitset-writer), then the next start, which
// completes or drops it; a swap whose rename fails, taken back; and the
// start's own copy of the installation's set.

#include "importexport/WatertestMethodLookup.h"
#include "importexport/WatertestMethodSet.h"
#include "setup/StartupHelpers.h"
#include "support/storage_writer.h"
#include "support/testsupport.h"
#include "util/WatertestMethodFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <sys/wait.h>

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
    if (entryDue) {
        expected["watertest_update/"] = "";
        expected["watertest_update/history"] = "";
    }
    EXPECT_EQ(tree(dataRoot + "uvspec/"), expected);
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
        Set::set_hook_for_testing([&, at = std::string(at)](const std::string& step) {
            if (step != at)
                return;
            reached = true;
            fs::create_directories(inTheWay);
            testsupport::writeFile(inTheWay + "/kept", "x");
        });
        const Set::Result result = Set::install(after.norm, after.diff);
        Set::set_hook_for_testing({});
        EXPECT_TRUE(reached);
        EXPECT_EQ(result, Set::Result::notWritten);
        expectOnly(roots.dataRoot(), before, true);

        copyWatertestMethods();
        expectOnly(roots.dataRoot(), before, true);
        expectKitsFound(before);
    }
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
