// Start-up helpers of the program entry, on temporary folders.
#include "setup/StartupHelpers.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QMessageLogContext>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void makeMethodFile(const std::string& folder, const std::string& name)
{
    fs::create_directories(folder);
    ASSERT_TRUE(testsupport::writeFile(folder + name, "<Method/>"));
}

} // namespace

TEST(StartupHelpers, ParseMethodFileDate)
{
    struct Case
    {
        const char* name;
        int year;
        int month;
        int day;
    };
    const Case cases[] = {
        {"TK20230109_norm", 2023, 1, 9},
        {"TK20241231_diff", 2024, 12, 31},
        {"TKabcd0109_norm", 0, 1, 9},
        {"TK2023", 2023, 0, 0},
        {"TK", 0, 0, 0},
        {"", 0, 0, 0},
        {"TK 2023 1 9", 202, 3, 1},
        {"TK2023xx09", 2023, 0, 9},
        {"TK-2020-1-1", -202, 0, 1},
    };
    for (const Case& c : cases) {
        int year = -1;
        std::uint8_t month = 99, day = 99;
        parseMethodFileDate(c.name, year, month, day);
        EXPECT_EQ(year, c.year) << c.name;
        EXPECT_EQ(month, c.month) << c.name;
        EXPECT_EQ(day, c.day) << c.name;
    }
}

TEST(StartupHelpers, MethodCopyIsCurrentByFirstFileDate)
{
    struct Case
    {
        const char* installed; // nullptr: no method file
        const char* copied;
        bool current;
    };
    const Case cases[] = {
        {"TK20230109_norm.xml", "TK20230109_norm.xml", true},
        {"TK20230109_norm.xml", "TK20230110_norm.xml", true},
        {"TK20240101_norm.xml", "TK20230109_norm.xml", false},
        {"TK20230201_norm.xml", "TK20230131_norm.xml", false},
        {"TKxxxx0101_norm.xml", "TKyyyy0101_norm.xml", true}, // both dated 0-1-1
        {"TK20230109_norm.xml", "TKxxxxxxxx_norm.xml", false},
        {"TK20230109_norm.xml", nullptr, false},
        {nullptr, "TK20230109_norm.xml", false},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const std::string installed = dir.file("install/");
        const std::string copied = dir.file("data/");
        fs::create_directories(installed);
        fs::create_directories(copied);
        if (c.installed)
            makeMethodFile(installed, c.installed);
        if (c.copied)
            makeMethodFile(copied, c.copied);
        EXPECT_EQ(isMethodCopyCurrent(installed, copied), c.current)
            << (c.installed ? c.installed : "-") << " / " << (c.copied ? c.copied : "-");
    }
}

TEST(StartupHelpers, FirstMethodFileByNameDecides)
{
    testsupport::TempDir dir;
    const std::string installed = dir.file("install/");
    const std::string copied = dir.file("data/");
    makeMethodFile(installed, "TK20240101_norm.xml");
    makeMethodFile(installed, "TK20200101_norm.xml"); // first by name
    makeMethodFile(installed, "AAA.txt");             // not a method file
    makeMethodFile(copied, "TK20210101_norm.xml");
    EXPECT_TRUE(isMethodCopyCurrent(installed, copied));
}

TEST(StartupHelpers, DatabaseDirectoriesReplaceTheBackupFolder)
{
    testsupport::HostRoots roots;
    const std::string backupFile = roots.dataRoot() + "backup/database.sqlite";
    fs::create_directories(roots.dataRoot() + "backup");
    ASSERT_TRUE(testsupport::writeFile(backupFile, "old"));

    EXPECT_TRUE(createDatabaseDirectories());
    EXPECT_TRUE(fs::is_directory(roots.dataRoot() + "database"));
    EXPECT_TRUE(fs::is_directory(roots.dataRoot() + "backup"));
    EXPECT_FALSE(fs::exists(backupFile));
}

TEST(StartupHelpers, WatertestFoldersRebuiltWhenOneIsMissing)
{
    testsupport::HostRoots roots;
    const std::string normal = roots.dataRoot() + "uvspec/watertest/";
    const std::string diff = roots.dataRoot() + "uvspec/watertest_differetiation/";
    makeMethodFile(normal, "TK20991231_norm.xml");

    copyWatertestMethods();
    // Both folders exist again; the stale copy went with the old folder.
    EXPECT_TRUE(fs::is_directory(normal));
    EXPECT_TRUE(fs::is_directory(diff));
    EXPECT_FALSE(fs::exists(normal + "TK20991231_norm.xml"));
}

TEST(StartupHelpers, QtMessageLine)
{
    const QMessageLogContext withPlace("/src/qml/Home.qml", 42, "void Home::show()", "default");
    EXPECT_EQ(formatQtMessage(QtWarningMsg, withPlace, "binding loop"),
              "QmlQt..Warning: binding loop (Home.qml:42, void Home::show())");
    const QMessageLogContext none;
    const std::pair<QtMsgType, const char*> types[] = {
        {QtDebugMsg, "Debug"}, {QtInfoMsg, "Info"}, {QtCriticalMsg, "Critical"}, {QtFatalMsg, "Fatal"}};
    for (const auto& [type, name] : types)
        EXPECT_EQ(formatQtMessage(type, none, "x"),
                  std::string("QmlQt..") + name + ": x (--File--:0, --Func--)");
}

TEST(StartupHelpersDeathTest, CrashSignalWritesItsLineAndEndsTheProcess)
{
    // Forked children share the crash log path with this process.
    GTEST_FLAG_SET(death_test_style, "fast");
    testsupport::TempDir dir;
    const std::string crashLog = dir.file("crash.log");
    ASSERT_TRUE(testsupport::writeFile(crashLog, "before\n"));
    for (int signal : {SIGABRT, SIGSEGV, SIGQUIT}) {
        EXPECT_EXIT(
            {
                installCrashHandlers();
                setCrashLogFile(crashLog);
                std::raise(signal);
                std::_Exit(0); // reached only when the signal did not end the process
            },
            ::testing::KilledBySignal(signal),
            "Crash error: sigal number\\(" + std::to_string(signal) + "\\)");
    }
    // The lines were appended to the log file as well.
    EXPECT_EQ(testsupport::readFile(crashLog),
              "before\nCrash error: sigal number(6)\n"
              "Crash error: sigal number(11)\nCrash error: sigal number(3)\n");
}
