// The home screen's start-up in the real brelantis-gui with the simulated
// devices.
#include "gui_run.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using programtest::GuiRun;

TEST(HomeProgram, TheWarmUpStartsAndSigtermDuringItEndsTheRunInOrder)
{
    testsupport::HostRoots roots;
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(programtest::kReady)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("HomeContext::run() m_isWarmup=1")) << gui.output();
    // Warming up: the check-chamber popup waits for the user.
    ASSERT_TRUE(gui.waitForOutput("HomeContext::run(") && gui.waitForOutput("check chamber")) << gui.output();
    EXPECT_EQ(gui.output().find("QmlQt..Warning: qrc:/"), std::string::npos) << gui.output();
    EXPECT_EQ(gui.output().find("QmlQt..Critical"), std::string::npos) << gui.output();

    const int code = gui.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << gui.output();
    const std::string log = gui.log();
    EXPECT_NE(log.find("HomeContext::run() m_isWarmup=1"), std::string::npos);
    EXPECT_NE(log.find("Exiting with ExitCode"), std::string::npos) << log;
    EXPECT_EQ(gui.output().find("withheld: shutdown"), std::string::npos) << gui.output();
    EXPECT_EQ(gui.output().find("withheld: reboot"), std::string::npos) << gui.output();
}
