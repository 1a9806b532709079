// What the start finds in the data root besides good stores: a store with a
// damaged page, a main store destroyed beside a good backup or without one,
// a settings record that does not read, damaged list files, a complete store
// without its backup or with a backup that cannot be made, and a data root
// that cannot be written.
#include "gui_run.h"
#include "support/full_root.h"
#include "support/private_display.h"
#include "support/read_only_folders.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using programtest::GuiRun;
using programtest::kReady;

// A first start: both stores made complete.
void firstStart(const testsupport::HostRoots& roots)
{
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    ASSERT_EQ(gui.terminate(), 101) << gui.output();
}

std::string queryText(const std::string& path, const char* sql)
{
    std::string text;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return text;
}

bool execSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return ok;
}

// The files beside path whose names begin with its name and the mark.
std::vector<std::string> keptAside(const std::string& path, const std::string& mark)
{
    std::vector<std::string> kept;
    const std::string prefix = fs::path(path).filename().string() + "." + mark + ".";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            kept.push_back(entry.path().string());
    return kept;
}

// The ways a main store is destroyed: its header overwritten with 100
// random bytes, and the file cut in half.
bool overwriteHeader(const std::string& path)
{
    std::mt19937 random(4711);
    std::string bytes(100, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool cutInHalf(const std::string& path)
{
    std::error_code error;
    fs::resize_file(path, fs::file_size(path) / 2, error);
    return !error;
}

struct Destruction
{
    const char* name;
    bool (*apply)(const std::string& path);
};
const Destruction kDestructions[] = {{"100 random bytes at offset 0", overwriteHeader},
                                     {"cut in half", cutInHalf}};

// Overwrites the page header of the table's root page.
bool damageTable(const std::string& path, const std::string& table)
{
    const long pageSize = std::stol(queryText(path, "PRAGMA page_size"));
    const long root = std::stol(
        queryText(path, ("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'").c_str()));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((root - 1) * pageSize);
    const char garbage[16] = {'\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f', '\x7f'};
    file.write(garbage, sizeof garbage);
    return static_cast<bool>(file);
}

} // namespace

// A store with a damaged table page is reported at start; its version still
// reads, so the start goes on, and the home screen shows what failed.
TEST(StoreStartProgram, DamagedStoreIsReportedAndTheStartGoesOn)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string service = roots.dataRoot() + "database/service.sqlite";
    ASSERT_TRUE(damageTable(service, "ObjectStorage"));

    testsupport::PrivateDisplay display;
    GuiRun gui(roots, {}, {}, display.name());
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("HomeContext::popupStartProblem(")) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
    const std::string out = gui.output();
    const auto report = out.find("SetupDelegatePlugin: store " + service + " is damaged");
    EXPECT_NE(report, std::string::npos) << out;
    EXPECT_LT(report, out.find(kReady));
    EXPECT_EQ(out.find("SetupDelegatePlugin: store " + roots.dataRoot() + "database/database.sqlite"),
              std::string::npos);
    const auto popup = out.find("HomeContext::popupStartProblem(");
    EXPECT_EQ(out.find("HomeContext::popupStartProblem(", popup + 1), std::string::npos) << "once";
    EXPECT_NE(out.find("System error 48.290: store " + service + " is damaged", popup), std::string::npos) << out;
    if (!display.name().empty()) {
        EXPECT_TRUE(display.screenshot("home", "StartProblem-DamagedStore"));
    }
    gui.terminate();
}

// The backup of the main store is made as soon as the store is complete, so
// a first start killed afterwards leaves it; a start that finds a complete
// store without a backup (left by a start killed before it was made) makes it.
TEST(StoreStartProgram, CompleteMainStoreGetsItsBackup)
{
    testsupport::HostRoots roots;
    const std::string backup = roots.dataRoot() + "backup/database.sqlite";
    {
        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        gui.terminate(SIGKILL);
    }
    EXPECT_EQ(queryText(backup, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"), "4");

    ASSERT_TRUE(fs::remove(backup));
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_EQ(queryText(backup, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"), "4");
    EXPECT_EQ(queryText(backup, "SELECT COUNT(*) FROM ObjectStorage"),
              queryText(roots.dataRoot() + "database/database.sqlite", "SELECT COUNT(*) FROM ObjectStorage"));
    EXPECT_FALSE(fs::exists(backup + ".tmp"));
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
}

// A data root that cannot be written, with its stores in it, is reported at
// start on standard output.
TEST(StoreStartProgram, DataRootThatCannotBeWrittenIsReported)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string data = roots.dataRoot();
    testsupport::ReadOnlyFolders readOnly({data, data + "database", data + "logs"});
    if (!readOnly.done())
        GTEST_SKIP() << "this file system cannot make a folder read-only";

    testsupport::PrivateDisplay display;
    GuiRun gui(roots, {}, {}, display.name());
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput("data root cannot be written, nothing will be saved")) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("HomeContext::popupStartProblem(")) << gui.output();
    EXPECT_TRUE(gui.waitForOutput(
        "System error 48.291: data root cannot be written, nothing will be saved\n" + data))
        << gui.output();
    if (!display.name().empty()) {
        ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
        EXPECT_TRUE(display.screenshot("home", "StartProblem-ReadOnlyDataRoot"));
    }
    gui.terminate();
}

// A main store whose file is destroyed is kept aside and replaced by its
// backup; the start reports the restore and goes on with the backup's
// content.
TEST(StoreStartProgram, DestroyedMainStoreIsRestoredFromItsBackup)
{
    for (const Destruction& destruction : kDestructions) {
        SCOPED_TRACE(destruction.name);
        testsupport::HostRoots roots;
        firstStart(roots);
        const std::string database = roots.dataRoot() + "database/database.sqlite";
        const std::string backup = roots.dataRoot() + "backup/database.sqlite";
        const std::string values = queryText(backup, "SELECT COUNT(*) FROM ObjectStorage");
        ASSERT_TRUE(destruction.apply(database));
        const std::string destroyed = testsupport::readFile(database);

        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        const std::string out = gui.output();
        const std::vector<std::string> kept = keptAside(database, "damaged");
        ASSERT_EQ(kept.size(), 1u) << out;
        const auto report =
            out.find("SetupDelegatePlugin: main store " + database + " could not be opened: kept as " +
                     kept[0] + ", restored from the backup " + backup);
        EXPECT_NE(report, std::string::npos) << out;
        EXPECT_LT(report, out.find(kReady));
        EXPECT_EQ(gui.terminate(), 100) << gui.output();

        EXPECT_EQ(testsupport::readFile(kept[0]), destroyed);
        EXPECT_EQ(queryText(database, "PRAGMA quick_check"), "ok");
        EXPECT_EQ(queryText(database, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"),
                  "4");
        EXPECT_EQ(queryText(database, "SELECT COUNT(*) FROM ObjectStorage"), values);
    }
}

// Without a usable backup the start fails as it did, and the destroyed store
// is left as it is.
TEST(StoreStartProgram, DestroyedMainStoreWithoutUsableBackupFailsTheStart)
{
    struct Backup
    {
        const char* name;
        const char* content; // nullptr: no backup
    };
    for (const Backup& backupCase :
         {Backup{"no backup", nullptr}, Backup{"backup not a store", "SQLite format 3"}}) {
        SCOPED_TRACE(backupCase.name);
        testsupport::HostRoots roots;
        firstStart(roots);
        const std::string database = roots.dataRoot() + "database/database.sqlite";
        const std::string backup = roots.dataRoot() + "backup/database.sqlite";
        ASSERT_TRUE(overwriteHeader(database));
        const std::string destroyed = testsupport::readFile(database);
        if (backupCase.content != nullptr)
            ASSERT_TRUE(testsupport::writeFile(backup, backupCase.content));
        else
            ASSERT_TRUE(fs::remove(backup));

        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        EXPECT_EQ(gui.waitForEnd(120000), 102) << gui.output();
        EXPECT_NE(gui.output().find("Initialize main database error."), std::string::npos) << gui.output();
        EXPECT_EQ(gui.output().find(kReady), std::string::npos);
        EXPECT_EQ(testsupport::readFile(database), destroyed);
        EXPECT_TRUE(keptAside(database, "damaged").empty());
    }
}

// A service store that cannot be opened has no backup: it is kept aside and
// built anew, and the start reports it.
TEST(StoreStartProgram, DestroyedServiceStoreIsKeptAsideAndBuiltAnew)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string service = roots.dataRoot() + "database/service.sqlite";
    ASSERT_TRUE(overwriteHeader(service));
    const std::string destroyed = testsupport::readFile(service);

    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    const std::vector<std::string> kept = keptAside(service, "damaged");
    ASSERT_EQ(kept.size(), 1u) << gui.output();
    EXPECT_NE(gui.output().find("SetupDelegatePlugin: service store " + service +
                                " could not be opened: kept as " + kept[0] +
                                ", built anew with an empty instrument history"),
              std::string::npos)
        << gui.output();
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
    EXPECT_EQ(testsupport::readFile(kept[0]), destroyed);
    EXPECT_EQ(queryText(service, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"), "1");
}

// A settings record whose blob does not read is kept under a name of its own
// and written anew with its defaults; the instrument reads its settings. The
// start that found it reports it, later starts do not.
TEST(StoreStartProgram, GarbageRecordBlobIsKeptAsideAndReplacedByItsDefaults)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string database = roots.dataRoot() + "database/database.sqlite";
    ASSERT_TRUE(
        execSql(database, "UPDATE ObjectStorage SET blob=X'DEADBEEF01' WHERE name='GeneralSettings'"));
    {
        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        const std::string out = gui.output();
        const std::string kept =
            queryText(database, "SELECT name FROM ObjectStorage WHERE name LIKE 'GeneralSettings.damaged.%'");
        ASSERT_NE(kept, "") << out;
        const auto report = out.find("SetupDelegatePlugin: record GeneralSettings in store " + database +
                                     " does not read: kept as " + kept + ", its defaults were written");
        EXPECT_NE(report, std::string::npos) << out;
        EXPECT_LT(report, out.find(kReady));
        EXPECT_NE(out.find("SetupDelegatePlugin: 1 start problems reported"), std::string::npos) << out;
        EXPECT_EQ(out.find("currentGeneralSession is not active"), std::string::npos) << out;
        EXPECT_EQ(gui.terminate(), 100) << gui.output();
    }
    EXPECT_EQ(queryText(database,
                        "SELECT hex(blob) FROM ObjectStorage WHERE name LIKE 'GeneralSettings.damaged.%'"),
              "DEADBEEF01");
    // The default record: its name "GeneralSettings" first, then the date format 0.
    const std::string written =
        queryText(database, "SELECT hex(blob) FROM ObjectStorage WHERE name = 'GeneralSettings'");
    EXPECT_EQ(written.rfind("1000000047656E6572616C53657474696E67730000000000", 0), 0u) << written;

    GuiRun again(roots);
    ASSERT_TRUE(again.started());
    ASSERT_TRUE(again.waitForOutput(kReady)) << again.output();
    EXPECT_EQ(again.output().find("does not read"), std::string::npos) << again.output();
    EXPECT_EQ(again.terminate(), 100) << again.output();
}

// A favourites or performance-test file that does not parse is kept aside and
// reported with the start problems; the lists start empty.
TEST(StoreStartProgram, DamagedListFilesAreKeptAsideAndReported)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string favorites = roots.dataRoot() + "favorites/favorites.xml";
    const std::string tests = roots.dataRoot() + "performancetest/performancetest.xml";
    ASSERT_TRUE(testsupport::writeFile(favorites, "<Favorites><Favorite id=\"901\"><methodID>1"));
    ASSERT_TRUE(testsupport::writeFile(tests, std::string("\0\xff\xfe garbage", 12)));

    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    const std::string out = gui.output();
    for (const auto& [file, what] :
         {std::pair{favorites, "favourites file "}, std::pair{tests, "performance-test file "}}) {
        const std::vector<std::string> kept = keptAside(file, "damaged");
        ASSERT_EQ(kept.size(), 1u) << file;
        EXPECT_NE(out.find("StartupFiles: " + std::string(what) + file + " does not read: kept as " +
                           kept[0] + ", started with an empty list"),
                  std::string::npos)
            << out;
    }
    EXPECT_NE(out.find("SetupDelegatePlugin: 2 start problems reported"), std::string::npos) << out;
    EXPECT_NE(testsupport::readFile(favorites).find("<Favorite id=\"910\">"), std::string::npos);
    EXPECT_NE(testsupport::readFile(tests).find("<PerformanceTest id=\"12\">"), std::string::npos);
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
}

// A data root without the room of a store transaction is a start problem
// that names it, at every start while it lasts; once room is made the start
// is ordinary.
TEST(StoreStartProgram, FullDataRootIsReportedAtStartUntilRoomIsMade)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string data = roots.dataRoot();
    constexpr long long kSlack = 8 << 20;
    const long long capacity = testsupport::FullRoot::usedBytes(data) + kSlack;
    // What the user filled the root with, all but 100 KiB of it.
    const std::string filler = data + "filler";
    ASSERT_TRUE(testsupport::writeFile(filler, ""));
    fs::resize_file(filler, kSlack - 100 * 1024);
    const auto shim = testsupport::FullRoot::environment(data, capacity);
    const std::string problem = "data root is full, results and methods cannot be saved";
    {
        testsupport::PrivateDisplay display;
        GuiRun gui(roots, {}, {}, display.name(), shim);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput("SetupDelegatePlugin: " + problem)) << gui.output();
        ASSERT_TRUE(gui.waitForOutput("HomeContext::popupStartProblem(")) << gui.output();
        EXPECT_TRUE(gui.waitForOutput("System error 48.297: " + problem + "\n" + data)) << gui.output();
        if (!display.name().empty()) {
            ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
            EXPECT_TRUE(display.screenshot("home", "StartProblem-FullDataRoot"));
        }
        gui.terminate();
    }
    ASSERT_TRUE(fs::remove(filler));
    GuiRun gui(roots, {}, {}, {}, shim);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_EQ(gui.output().find(problem), std::string::npos) << gui.output();
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
}

// A first start whose backup copy does not fit: reported, and the partial
// copy goes at once, so the root keeps its room. The next start with room
// makes the backup.
TEST(StoreStartProgram, BackupThatDoesNotFitLeavesNoPartialCopy)
{
    // A first start on a root of its own tells what one takes.
    long long firstStartBytes = 0;
    long long backupBytes = 0;
    {
        testsupport::HostRoots measured;
        firstStart(measured);
        firstStartBytes = testsupport::FullRoot::usedBytes(measured.dataRoot());
        backupBytes = static_cast<long long>(fs::file_size(measured.dataRoot() + "backup/database.sqlite"));
    }
    testsupport::HostRoots roots;
    const std::string data = roots.dataRoot();
    const std::string backup = data + "backup/database.sqlite";
    {
        GuiRun gui(roots, {}, {}, {},
                   testsupport::FullRoot::environment(data, firstStartBytes - backupBytes / 2));
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        EXPECT_NE(gui.output().find("SetupDelegatePlugin: no backup of the main store " + data +
                                    "database/database.sqlite could be made"),
                  std::string::npos)
            << gui.output();
        EXPECT_FALSE(fs::exists(backup + ".tmp"));
        EXPECT_EQ(gui.terminate(), 101) << gui.output();
    }
    EXPECT_FALSE(fs::exists(backup + ".tmp"));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(queryText(data + "database/database.sqlite",
                        "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"),
              "4");

    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_EQ(queryText(backup, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"), "4");
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
}

// A backup that holds no complete store (a creation run that failed left an
// empty one) is replaced by the complete main store at the next start.
TEST(StoreStartProgram, BackupWithoutACompleteStoreIsReplaced)
{
    testsupport::HostRoots roots;
    firstStart(roots);
    const std::string database = roots.dataRoot() + "database/database.sqlite";
    const std::string backup = roots.dataRoot() + "backup/database.sqlite";
    ASSERT_TRUE(execSql(backup, "UPDATE ObjectStorageConfig SET val='0' WHERE key='DatabaseVersion'"));
    ASSERT_TRUE(execSql(backup, "DELETE FROM ObjectStorage WHERE rowid = (SELECT MIN(rowid) FROM ObjectStorage)"));

    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_NE(gui.output().find("replacing a backup without a complete store"), std::string::npos)
        << gui.output();
    EXPECT_EQ(queryText(backup, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'"), "4");
    EXPECT_EQ(queryText(backup, "SELECT COUNT(*) FROM ObjectStorage"),
              queryText(database, "SELECT COUNT(*) FROM ObjectStorage"));
    EXPECT_EQ(gui.terminate(), 100) << gui.output();
}

// A first start whose backup of the new main store cannot be written reports
// it with the start problems and goes on.
TEST(StoreStartProgram, FailedBackupAtTheFirstStartIsReported)
{
    testsupport::HostRoots roots;
    // A file where the backup folder belongs.
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "backup", "in the way"));
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    const std::string out = gui.output();
    const auto report = out.find("SetupDelegatePlugin: no backup of the main store " + roots.dataRoot() +
                                 "database/database.sqlite could be made: backup " + roots.dataRoot() +
                                 "backup/database.sqlite not written");
    EXPECT_NE(report, std::string::npos) << out;
    EXPECT_LT(report, out.find(kReady));
    EXPECT_EQ(gui.terminate(), 101) << gui.output();
}
