// The whole component system on an empty data root: stores filled from the
// factory databases, the scheduler threads, the ordered end, and how the
// stores are treated at the next start.
#include "gui_run.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using programtest::GuiRun;
using programtest::kReady;

// Version word and number of stored values of a store file.
struct StoreState
{
    std::string version;
    std::size_t values = 0;
};

StoreState readStore(const std::string& path)
{
    StoreState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT val FROM ObjectStorageConfig WHERE key = 'DatabaseVersion'", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            state.version = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ObjectStorage", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            state.values = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return state;
}

// Threads of the process whose name (first 15 characters) is one of the
// scheduler names.
int countSchedulerThreads(qint64 pid)
{
    const std::set<std::string> names = {
        "Scheduler for u", "Scheduler of dr", "ORVBCRDeviceSch", "Scheduler of ke", "ORVDeviceSchedu",
        "ORVPrinterDevic", "Scheduler for U", "JobService_Sche", "USBObserver_Sch", "InteractionServ",
        "ResultServiceSc", "PeripheralUcPro", "SetupManagerSch", "TransferHelper_", "ProtocolService",
        "DiscoveryServic", "Scheduler of Re"};
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += names.count(name) != 0 ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(WiringProgram, FirstStartFillsBothStoresAndASecondStartIsOrdinary)
{
    testsupport::HostRoots roots;
    const std::string database = roots.dataRoot() + "database/";
    {
        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        EXPECT_EQ(countSchedulerThreads(gui.pid()), 18);
        EXPECT_EQ(gui.terminate(), 101) << gui.output();
        EXPECT_NE(gui.log().find(kReady), std::string::npos);
        EXPECT_EQ(gui.log().find("not terminated"), std::string::npos) << gui.log();
    }
    EXPECT_TRUE(fs::exists(roots.dataRoot() + "backup/database.sqlite"));
    const StoreState main = readStore(database + "database.sqlite");
    const StoreState service = readStore(database + "service.sqlite");
    EXPECT_EQ(main.version, "4");
    EXPECT_EQ(service.version, "1");
    EXPECT_GT(main.values, 0u);
    EXPECT_GT(service.values, 0u);

    GuiRun second(roots);
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(second.waitForOutput(kReady)) << second.output();
    EXPECT_EQ(second.terminate(), 100) << second.output();
    EXPECT_EQ(second.log().find("not terminated"), std::string::npos) << second.log();
    EXPECT_EQ(readStore(database + "database.sqlite").values, main.values);
}

// A main store that never got its version (an interrupted first start) is
// filled at the next start; a service store at a wrong version is kept
// aside and rebuilt.
TEST(WiringProgram, UnfinishedMainStoreIsFilledAndAWrongServiceStoreIsKeptAside)
{
    testsupport::HostRoots roots;
    const std::string database = roots.dataRoot() + "database/";
    ASSERT_TRUE(testsupport::writeFile(database + ".keep", ""));
    {
        objectstorage::objectstorageapp_sqlite main(database + "database.sqlite", 1);
        objectstorage::objectstorageapp_sqlite service(database + "service.sqlite", 2);
        ASSERT_TRUE(main.isOpen() && service.isOpen());
        ASSERT_TRUE(service.setDbVersion("2"));
    }
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_EQ(gui.terminate(), 100) << gui.output();

    EXPECT_EQ(readStore(database + "database.sqlite").version, "4");
    EXPECT_GT(readStore(database + "database.sqlite").values, 0u);
    EXPECT_EQ(readStore(database + "service.sqlite").version, "1");
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(database))
        if (entry.path().filename().string().rfind("service.sqlite.v2.", 0) == 0)
            kept.push_back(entry.path().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readStore(kept.front()).version, "2");
}

// A main store that cannot be opened ends the start: logged, with the
// failed-start status, and nothing runs.
TEST(WiringProgram, MainStoreThatCannotBeOpenedFailsTheStart)
{
    testsupport::HostRoots roots;
    ASSERT_TRUE(
        testsupport::writeFile(roots.dataRoot() + "database/database.sqlite", "not a database at all"));
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    EXPECT_FALSE(gui.waitForOutput(kReady, 60000));
    EXPECT_EQ(gui.terminate(), 102) << gui.output();
    const std::string log = gui.log();
    EXPECT_NE(log.find("Initialize main database error."), std::string::npos) << log;
    EXPECT_EQ(log.find(kReady), std::string::npos);
}
