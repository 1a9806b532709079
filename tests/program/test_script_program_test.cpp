// scripts/test, CI's verdict ("make test" and .ci/run end with it): its
// status is ctest's, and a red run ends with each failed test's failures.
// Judged on a copy of the script, its failure report and the presets in a
// folder of their own, whose build/dev holds a tiny test tree (nothing to
// build, no display needed).
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <string>

namespace {

struct TinyTree
{
    const char* name;
    const char* tests;  // the tree's CTestTestfile.cmake
    const char* report; // a red run's last lines; nullptr: green, with no report
};

void PrintTo(const TinyTree& tree, std::ostream* os)
{
    *os << tree.name;
}

class TestScript : public ::testing::TestWithParam<TinyTree>
{
};

} // namespace

TEST_P(TestScript, EndsWithCtestsVerdict)
{
    const TinyTree& tree = GetParam();
    const testsupport::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("scripts"));
    fs::create_directories(dir.file("build/dev"));
    for (const char* file : {"scripts/test", "scripts/test-failures", "CMakePresets.json"})
        fs::copy_file(testsupport::sourcePath(file), dir.file(file));
    ASSERT_TRUE(testsupport::writeFile(dir.file("build/dev/CTestTestfile.cmake"), tree.tests));

    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A display is there: the script starts no X server of its own.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    environment.insert(QStringLiteral("JOBS"), QStringLiteral("1"));
    environment.remove(QStringLiteral("TEST_JOBS"));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {QString::fromStdString(dir.file("scripts/test"))});
    ASSERT_TRUE(script.waitForFinished(testsupport::kEventWaitMs));
    const std::string output = script.readAll().toStdString();
    EXPECT_EQ(script.exitStatus(), QProcess::NormalExit);
    if (tree.report == nullptr) {
        EXPECT_EQ(script.exitCode(), 0) << output;
        EXPECT_EQ(output.find("why it failed"), std::string::npos) << output;
        return;
    }
    EXPECT_NE(script.exitCode(), 0) << output;
    const std::string report = tree.report;
    EXPECT_TRUE(output.size() >= report.size() &&
                output.compare(output.size() - report.size(), report.size(), report) == 0)
        << output;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TestScript,
    ::testing::Values(TinyTree{"green", "add_test(tiny.green /bin/true)\n", nullptr},
                      TinyTree{"red",
                               "add_test(tiny.green /bin/true)\n"
                               "add_test(tiny.red /bin/sh -c \"echo 'tiny.cpp:3: Failure'; exit 1\")\n",
                               "==== tiny.red: why it failed\n  tiny.cpp:3: Failure\n"}),
    [](const ::testing::TestParamInfo<TinyTree>& info) { return std::string(info.param.name); });
