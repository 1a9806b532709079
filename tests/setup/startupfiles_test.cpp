// The files of the data root that the program checks at start, and the way
// the program ends, on a temporary data root.
#include "core/platform.h"
#include "core/reboot_request.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "setup/RunMode.h"
#include "setup/StartupFiles.h"
#include "support/testsupport.h"

#include "coreex/xml_checksum.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Restores the run mode a test changes.
class RunModeGuard
{
public:
    RunModeGuard() : m_saved(g_ExitCode) {}
    ~RunModeGuard() { g_ExitCode = m_saved; }

private:
    std::int32_t m_saved;
};

} // namespace

TEST(StartupFiles, DatabaseFileCheck)
{
    RunModeGuard guard;
    testsupport::HostRoots roots;
    const std::string database = roots.dataRoot() + "database/database.sqlite";

    // Missing: a database-creation run with fresh folders.
    g_ExitCode = kExitCodeOrdinaryRun;
    bool created = false;
    setup::checkDatabaseFile(created);
    EXPECT_EQ(g_ExitCode, kExitCodeDatabaseCreation);
    EXPECT_TRUE(created);
    EXPECT_TRUE(fs::is_directory(roots.dataRoot() + "backup"));

    // Empty: removed, run mode unchanged.
    g_ExitCode = kExitCodeOrdinaryRun;
    created = false;
    ASSERT_TRUE(testsupport::writeFile(database, ""));
    setup::checkDatabaseFile(created);
    EXPECT_FALSE(fs::exists(database));
    EXPECT_EQ(g_ExitCode, kExitCodeOrdinaryRun);
    EXPECT_FALSE(created);

    // Present: nothing happens.
    ASSERT_TRUE(testsupport::writeFile(database, "SQLite format 3"));
    setup::checkDatabaseFile(created);
    EXPECT_TRUE(fs::exists(database));
    EXPECT_EQ(g_ExitCode, kExitCodeOrdinaryRun);
}

namespace {

// A store file stamped with the version (its schema's "0" when empty).
bool makeStore(const std::string& path, const std::string& version)
{
    objectstorage::objectstorageapp_sqlite store(path, 1);
    return store.isOpen() && (version.empty() || store.setDbVersion(version));
}

std::string versionOf(const std::string& path)
{
    std::string version;
    return objectstorage::objectstorageapp_sqlite::fileVersion(path, version) ? version : "unreadable";
}

} // namespace

// A creation run backs up the store it completed, and nothing else: not a
// store it left incomplete, not over a complete backup; a backup without a
// complete store is replaced.
TEST(StartupFiles, DatabaseCreationRunEndsWithBackupCopyOfACompleteStore)
{
    RunModeGuard guard;
    testsupport::HostRoots roots;
    fs::create_directories(roots.dataRoot() + "database");
    fs::create_directories(roots.dataRoot() + "backup");
    const std::string database = roots.dataRoot() + "database/database.sqlite";
    const std::string backup = roots.dataRoot() + "backup/database.sqlite";
    const auto creationRun = [](bool foldersCreated) {
        g_ExitCode = kExitCodeDatabaseCreation;
        setup::finishDatabaseRun(foldersCreated);
        EXPECT_EQ(g_ExitCode, kExitCodeCreatedDatabase);
    };

    // Incomplete (never stamped), or not a store at all: no backup.
    ASSERT_TRUE(makeStore(database, ""));
    creationRun(true);
    EXPECT_FALSE(fs::exists(backup));
    ASSERT_TRUE(testsupport::writeFile(database, "db"));
    creationRun(true);
    EXPECT_FALSE(fs::exists(backup));

    // Complete: copied; folders not created: no copy.
    fs::remove(database);
    ASSERT_TRUE(makeStore(database, "4"));
    creationRun(false);
    EXPECT_FALSE(fs::exists(backup));
    creationRun(true);
    EXPECT_EQ(versionOf(backup), "4");
    EXPECT_FALSE(fs::exists(backup + ".tmp"));

    // A backup holding an incomplete store is replaced, a complete one kept.
    fs::remove(backup);
    ASSERT_TRUE(makeStore(backup, ""));
    creationRun(true);
    EXPECT_EQ(versionOf(backup), "4");
    const auto kept = fs::last_write_time(backup);
    creationRun(true);
    EXPECT_EQ(fs::last_write_time(backup), kept);

    g_ExitCode = kExitCodeOrdinaryRun;
    setup::finishDatabaseRun(true);
    EXPECT_EQ(g_ExitCode, kExitCodeOrdinaryRun);
}

TEST(StartupFiles, FavouritesAndPerformanceTestFilesCreatedWhenMissingOrTiny)
{
    testsupport::HostRoots roots;
    const std::string favorites = roots.dataRoot() + "favorites/favorites.xml";
    const std::string tests = roots.dataRoot() + "performancetest/performancetest.xml";

    setup::ensureFavoritesFile();
    setup::ensurePerformanceTestFile();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(favorites.c_str()));
    EXPECT_TRUE(coreex::xml_checksum::verify(doc)); // sealed from the first start
    EXPECT_EQ(testsupport::readFile(tests).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

    // One byte is rebuilt, and that is no start problem.
    ASSERT_TRUE(testsupport::writeFile(favorites, "x"));
    setup::ensureFavoritesFile();
    EXPECT_NE(testsupport::readFile(favorites).find("<Favorite id=\"910\">"), std::string::npos);
    EXPECT_TRUE(setup::takeStartFileProblems().empty());
}

// A list file that does not parse is kept beside itself and reported once; the
// start goes on with the default file. A file that parses stays as it is.
TEST(StartupFiles, DamagedListFilesAreKeptAsideAndReplaced)
{
    struct Case
    {
        const char* file;
        const char* what;
        void (*ensure)();
        const char* defaultSlot;
    };
    const Case cases[] = {
        {"favorites/favorites.xml", "favourites file ", &setup::ensureFavoritesFile, "<Favorite id=\"910\">"},
        {"performancetest/performancetest.xml", "performance-test file ", &setup::ensurePerformanceTestFile,
         "<PerformanceTest id=\"12\">"},
    };
    for (const Case& c : cases) {
        testsupport::HostRoots roots;
        const std::string path = roots.dataRoot() + c.file;
        c.ensure();
        const std::string good = testsupport::readFile(path);
        c.ensure();
        EXPECT_EQ(testsupport::readFile(path), good) << c.file;

        const std::string damaged = "<Favorites><Favorite>\x01";
        ASSERT_TRUE(testsupport::writeFile(path, damaged));
        c.ensure();
        EXPECT_NE(testsupport::readFile(path).find(c.defaultSlot), std::string::npos) << c.file;
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            if (entry.path().filename().string().rfind(fs::path(path).filename().string() + ".damaged.", 0) ==
                0)
                kept.push_back(entry.path().string());
        ASSERT_EQ(kept.size(), 1u) << c.file;
        EXPECT_EQ(testsupport::readFile(kept[0]), damaged);

        const std::vector<errorhandling::ErrInfo> problems = setup::takeStartFileProblems();
        ASSERT_EQ(problems.size(), 1u) << c.file;
        EXPECT_TRUE(problems[0].equals(errorhandling::errFile, setup::kSubStartFileDamaged));
        EXPECT_EQ(problems[0].getParam2(), c.what + path + " does not read");
        EXPECT_EQ(problems[0].getParam1(), "kept as " + kept[0] + ", started with an empty list");
        EXPECT_TRUE(setup::takeStartFileProblems().empty()); // handed over once
    }
}

TEST(StartupFiles, EndOfProgramCommands)
{
    struct Case
    {
        const char* reboot; // nullptr: REBOOT unset
        bool powerOff;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {nullptr, true, {"sync|", "shutdown -P 0| "}},
        {"true", true, {"sync|", "reboot| "}},
        {"TRUE", true, {"sync|", "shutdown -P 0| "}},
        {"1", true, {"sync|", "shutdown -P 0| "}},
        {"", true, {"sync|", "shutdown -P 0| "}},
        {"true", false, {"sync|"}}, // ended by a signal: only sync
        {nullptr, false, {"sync|"}},
    };
    const char* saved = std::getenv("REBOOT");
    const std::string savedValue = saved ? saved : "";
    core::reboot_request::withdrawForTesting();
    for (const Case& c : cases) {
        if (c.reboot)
            ::setenv("REBOOT", c.reboot, 1);
        else
            ::unsetenv("REBOOT");
        std::vector<std::string> seen;
        setup::endDevice(
            [&seen](const std::string& command, const std::string& arguments) {
                seen.push_back(command + "|" + arguments);
                return 0;
            },
            c.powerOff);
        EXPECT_EQ(seen, c.commands) << (c.reboot ? c.reboot : "(unset)") << " powerOff " << c.powerOff;
    }
    if (saved)
        ::setenv("REBOOT", savedValue.c_str(), 1);
    else
        ::unsetenv("REBOOT");
}

// A screen or task asks for the reboot from any thread: the end reboots, and
// the environment, which other threads read at any time, is left as it was.
TEST(StartupFiles, ARebootAskedForByTheProgramLeavesTheEnvironmentAlone)
{
    const char* saved = std::getenv("REBOOT");
    const std::string savedValue = saved ? saved : "";
    ::unsetenv("REBOOT");
    core::reboot_request::withdrawForTesting();
    const auto end = [] {
        std::vector<std::string> seen;
        setup::endDevice(
            [&seen](const std::string& command, const std::string& arguments) {
                seen.push_back(command + "|" + arguments);
                return 0;
            },
            true);
        return seen;
    };
    EXPECT_EQ(end(), (std::vector<std::string>{"sync|", "shutdown -P 0| "}));
    std::thread([] { core::reboot_request::ask(); }).join();
    EXPECT_EQ(std::getenv("REBOOT"), nullptr);
    EXPECT_EQ(end(), (std::vector<std::string>{"sync|", "reboot| "}));
    core::reboot_request::withdrawForTesting();
    if (saved)
        ::setenv("REBOOT", savedValue.c_str(), 1);
}

TEST(StartupFiles, EndOfProgramThroughTheProcessRunner)
{
    if (core::platform::kTargetBuild)
        GTEST_SKIP() << "the target build runs these commands";
    const char* saved = std::getenv("REBOOT");
    const std::string savedValue = saved ? saved : "";
    struct Case
    {
        const char* reboot;
        const char* withheld;
        const char* notRun;
    };
    const Case cases[] = {{nullptr, "withheld: shutdown -P 0  ", "withheld: reboot"},
                          {"true", "withheld: reboot  ", "withheld: shutdown"}};
    for (const Case& c : cases) {
        if (c.reboot)
            ::setenv("REBOOT", c.reboot, 1);
        else
            ::unsetenv("REBOOT");
        testing::internal::CaptureStdout();
        setup::endDevice(setup::processRunner(), true);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string(c.withheld) + "\n"), std::string::npos) << out;
        EXPECT_EQ(out.find(c.notRun), std::string::npos) << out;
    }
    if (saved)
        ::setenv("REBOOT", savedValue.c_str(), 1);
    else
        ::unsetenv("REBOOT");
}
