// What the start finds in the data root besides good stores: a store with a
// damaged page, a complete store without its backup, and a data root that
// cannot be written.
#include "gui_run.h"
#include "support/private_display.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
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

// Makes folders unwritable for the test's lifetime: mode 0555 for a user,
// the immutable attribute for root (whom modes do not stop).
class ReadOnlyFolders
{
public:
    explicit ReadOnlyFolders(std::vector<std::string> folders) : m_folders(std::move(folders))
    {
        for (const std::string& folder : m_folders)
            if (!setImmutable(folder, true))
                return;
        m_done = true;
    }
    ~ReadOnlyFolders()
    {
        for (const std::string& folder : m_folders)
            setImmutable(folder, false);
    }
    bool done() const { return m_done; }

private:
    static bool setImmutable(const std::string& folder, bool on)
    {
        if (::geteuid() != 0)
            return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    std::vector<std::string> m_folders;
    bool m_done = false;
};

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
    ReadOnlyFolders readOnly({data, data + "database", data + "logs"});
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
