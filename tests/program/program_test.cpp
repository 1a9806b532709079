// Runs the real brelantis-gui on a temporary data root.
#include "coreex/xml_checksum.h"
#include "device/GpioDriverLevelFiles.h"
#include "gui_run.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <pugixml.hpp>

#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using programtest::GuiRun;
using programtest::kReady;

int countChildren(const pugi::xml_node& node)
{
    int n = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        ++n;
    return n;
}

} // namespace

TEST(Program, FirstStartPreparesTheDataRootAndEndsInOrderOnSigterm)
{
    testsupport::HostRoots roots;
    const std::string data = roots.dataRoot();
    // A host run touches nothing outside its roots: not the user's cache.
    testsupport::TempDir home;
    GuiRun gui(roots, {}, {}, {}, {{"HOME", QString::fromStdString(home.path())}, {"XDG_CACHE_HOME", ""}});
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    // The user interface came up in English, without a QML warning.
    EXPECT_NE(gui.output().find("HmiComponent::initQml English loaded"), std::string::npos) << gui.output();
    EXPECT_NE(gui.output().find("HmiComponent::initQml qrc:/main.qml loaded"), std::string::npos);
    EXPECT_EQ(gui.output().find("QmlQt..Warning: qrc:/"), std::string::npos) << gui.output();
    EXPECT_EQ(gui.output().find("QmlQt..Critical"), std::string::npos) << gui.output();

    for (const char* folder : {"logs", "kovadirect", "service/export", "service/import", "service/log",
                               "database", "backup", "uvspec/watertest", "uvspec/watertest_differetiation"})
        EXPECT_TRUE(fs::is_directory(data + folder)) << folder;

    pugi::xml_document favorites;
    ASSERT_TRUE(favorites.load_file((data + "favorites/favorites.xml").c_str()));
    EXPECT_EQ(countChildren(favorites.child("Favorites")), 10);
    EXPECT_STREQ(favorites.child("Favorites").first_child().attribute("id").value(), "901");
    EXPECT_TRUE(coreex::xml_checksum::verify(favorites));

    pugi::xml_document tests;
    ASSERT_TRUE(tests.load_file((data + "performancetest/performancetest.xml").c_str()));
    EXPECT_EQ(countChildren(tests.child("PerformanceTests")), 12);

    // No database file yet: a database-creation run, which ends as 101.
    EXPECT_EQ(gui.terminate(), 101) << gui.output();
    const std::string end = gui.log();
    EXPECT_NE(end.find("................Brelantis 1.1.04 20230109\n"), std::string::npos) << end;
    EXPECT_NE(end.find("-create : creates database new"), std::string::npos);
    EXPECT_NE(end.find("Exiting with ExitCode = 101"), std::string::npos) << end;
    EXPECT_LT(end.find(kReady), end.find("Exiting with ExitCode = 101"));
    // Ended by a signal: the file system is synced, the machine left alone.
    EXPECT_EQ(gui.output().find("withheld: shutdown"), std::string::npos) << gui.output();
    EXPECT_EQ(gui.output().find("withheld: reboot"), std::string::npos) << gui.output();

    // The QML engine's compiled files are below the data root.
    EXPECT_FALSE(fs::exists(home.path() + "/.cache"));
    EXPECT_FALSE(fs::is_empty(data + "qmlcache"));
}

// A warm-up slower than the components' start, as on a loaded machine,
// still never has its QML engine beside the user interface's.
TEST(Program, ASlowWarmUpEndsBeforeTheUserInterfaceMakesItsEngine)
{
    testsupport::HostRoots roots;
    GuiRun gui(roots, {}, {}, {}, {{"BRELANTIS_WARMUP_HOLD_MS", "4000"}});
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    EXPECT_NE(gui.output().find("HmiComponent::createHmi QML engines alive: 1\n"), std::string::npos)
        << gui.output();
    EXPECT_NE(gui.output().find("HmiComponent::initQml qrc:/main.qml loaded"), std::string::npos);
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// Ended by SIGINT here: it takes the same ordered way out as SIGTERM.
TEST(Program, EmptyDatabaseFileIsRemovedAndTheRunIsOrdinary)
{
    testsupport::HostRoots roots;
    const std::string database = roots.dataRoot() + "database/database.sqlite";
    ASSERT_TRUE(testsupport::writeFile(database, ""));
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    // Removed, and a complete store made in its place.
    EXPECT_GT(fs::file_size(database), 0u);
    EXPECT_EQ(gui.terminate(SIGINT), 100) << gui.output();
    EXPECT_NE(gui.log().find("Database size is zero!"), std::string::npos) << gui.log();
    EXPECT_NE(gui.log().find("Exiting with ExitCode = 100"), std::string::npos);
}

// Long: three starts of the whole program, as the options are read only
// at its start.
TEST(Program, CommandLineOptions)
{
    struct Case
    {
        QStringList arguments;
        const char* logged; // nullptr: neither option line
        int exitCode;
    };
    QStringList many;
    for (int i = 0; i < 60; ++i) // with the program name: 61 arguments
        many << "-create";
    const Case cases[] = {
        {{"-help"}, "-create : creates database new", 100},
        {{"-create"}, "creating database by command line and exit", 101},
        {many, nullptr, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.first().toStdString() + " x" + std::to_string(c.arguments.size()));
        testsupport::HostRoots roots;
        // A complete main store: the run is decided by the options alone.
        {
            ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "database/.keep", ""));
            objectstorage::objectstorageapp_sqlite store(roots.dataRoot() + "database/database.sqlite", 1);
            ASSERT_TRUE(store.setDbVersion("4"));
        }
        GuiRun gui(roots, c.arguments);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        EXPECT_EQ(gui.terminate(), c.exitCode) << gui.output();
        const std::string log = gui.log();
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("-create : creates database new"), std::string::npos) << log;
            EXPECT_EQ(log.find("creating database by command line"), std::string::npos) << log;
        }
    }
}

TEST(Program, PowerOffQuitsTheRunWhichThenPowersTheMachineOff)
{
    testsupport::HostRoots roots;
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    // The power-off line of the simulated input goes low (active).
    ASSERT_TRUE(device::GpioDriverLevelFiles::writeLevelFile("gpiochip0", 10, 0));
    // A first start is a database-creation run.
    EXPECT_EQ(gui.waitForEnd(), 101) << gui.output();
    const std::string out = gui.output();
    EXPECT_NE(out.find("SetupDelegatePlugin::systemShuttingDown()"), std::string::npos) << out;
    EXPECT_NE(out.find("withheld: shutdown -P 0"), std::string::npos) << out;
    EXPECT_EQ(out.find("withheld: reboot"), std::string::npos) << out;
}
