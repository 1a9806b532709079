#include "core/log.h"
#include "core/platform.h"
#include "core/thread.h"
#include "core/util/Process.h"
#include "core/util/ProcessRunner.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

using core::util::Process;
using core::util::ProcessRunner;

namespace {

// Runs body and returns what the "CORE" channel wrote meanwhile.
template <typename Body> std::string coreLines(Body body)
{
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}

bool hasLine(const std::string& out, const std::string& message)
{
    // Lines carry prefixes; the message ends each line.
    return out.find(message + "\n") != std::string::npos;
}

} // namespace

TEST(Process, BuildsTheCommandLineAndWithholdsMachineCommands)
{
    if (core::platform::kTargetBuild)
        GTEST_SKIP() << "the target build runs these commands";
    struct Case
    {
        const char* command;
        const char* arguments;
        const char* logged;
    };
    const Case cases[] = {
        {"reboot", "", "withheld: reboot"},
        {"shutdown -P 0", "", "withheld: shutdown -P 0"},
        {"umount -fl", "/media/usb", "withheld: umount -fl /media/usb"},
        {"hwclock", " ", "withheld: hwclock  "},
        {"echo 8 > /sys/class/backlight/backlight/brightness", "",
         "withheld: echo 8 > /sys/class/backlight/backlight/brightness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        std::string output = "unchanged";
        bool ok = false;
        const std::string out = coreLines([&] { ok = Process::execute(c.command, c.arguments, output, 10); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(output, "unchanged");
        EXPECT_TRUE(hasLine(out, c.logged)) << out;
    }
    std::string out = coreLines([] {
        EXPECT_EQ(Process::execute({"umount", "-fl", "/media/usb; rm x"}), 0);
    });
    EXPECT_TRUE(hasLine(out, "withheld: umount -fl /media/usb; rm x")) << out;
}

TEST(Process, LogsOutputAndReportsStatus)
{
    std::string output = "kept";
    std::string out =
        coreLines([&] { EXPECT_EQ(Process::execute("printf", "'one\\ntwo\\nthree\\n'", output), 0); });
    EXPECT_TRUE(hasLine(out, "one") && hasLine(out, "two") && hasLine(out, "three")) << out;
    EXPECT_EQ(output, "kept");

    EXPECT_FALSE(Process::execute("exit", "1", output, 0));
    EXPECT_EQ(Process::execute("exit", "1", output), 1);
    EXPECT_EQ(Process::execute("no-such-program-here", "", output), 1);
    EXPECT_EQ(output, "kept");

    // Without any-level statements on "CORE" the output is not logged.
    core::log::channel& ch = core::log::log_channel_CORE();
    const uint32_t saved = ch.levelWord();
    ch.setLevelWord(saved & ~core::log::kLevelAny);
    out = coreLines([&] { EXPECT_EQ(Process::execute("echo", "silent", output), 0); });
    ch.setLevelWord(saved);
    EXPECT_EQ(out.find("silent"), std::string::npos) << out;
}

TEST(Process, ArgumentVectorsRunWithoutAShell)
{
    testsupport::TempDir dir;
    const std::string marker = dir.file("marker");
    const std::string hostile = "x; touch " + marker;
    const std::string out = coreLines([&] { EXPECT_EQ(Process::execute({"printf", "%s\\n", hostile}), 0); });
    EXPECT_TRUE(hasLine(out, hostile)) << out;
    EXPECT_EQ(::access(marker.c_str(), F_OK), -1);

    EXPECT_EQ(Process::execute({"false"}), 1);
    EXPECT_EQ(Process::execute({"no-such-program-here"}), 1);
    EXPECT_EQ(Process::execute(std::vector<std::string>{}), 1);
}

TEST(ProcessRunner, StatusAfterRun)
{
    struct Case
    {
        const char* line;
        int32_t status;
    };
    const Case cases[] = {{"true", 0}, {"exit 3", 1}, {"", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ProcessRunner runner(c.line, 7);
        EXPECT_EQ(runner.getStatus(), 1);
        EXPECT_EQ(runner.getName(), "ProcessRunner");
        core::thread t(&runner);
        ASSERT_TRUE(t.start());
        ASSERT_TRUE(t.join());
        EXPECT_EQ(t.runResult(), 0);
        EXPECT_EQ(runner.getStatus(), c.status);
    }
    const std::string out = coreLines([] { ProcessRunner("", 1).run(); });
    EXPECT_TRUE(hasLine(out, "Command line is corrupt!")) << out;
    EXPECT_NE(out.find("CONSTRUCTOR ProcessRunner() id 1, this 0x"), std::string::npos) << out;
}
