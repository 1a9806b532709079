// The USB device port of the running program and the PC side of its line.
#include "gui_run.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <termios.h>

namespace {

using programtest::GuiRun;
using programtest::kReady;

bool within(int timeoutMs, const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The port programs its line raw when it opens it.
bool programmedRaw(const devicetest::PtyDevice& pc)
{
    termios tio{};
    return ::tcgetattr(pc.master(), &tio) == 0 && (tio.c_lflag & ICANON) == 0;
}

// The program is up and has opened the PC's line.
bool upWithLine(GuiRun& gui, const devicetest::PtyDevice& pc)
{
    return gui.started() && gui.waitForOutput(kReady) && within(30000, [&] { return programmedRaw(pc); });
}

} // namespace

TEST(PcLineProgram, PortOpensALinePresentAtStart)
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    ASSERT_FALSE(programmedRaw(pc));
    GuiRun gui(roots);
    EXPECT_TRUE(upWithLine(gui, pc)) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// Without the PC side the port says so once and waits quietly; a terminal
// that appears later is opened, and that is said once too.
TEST(PcLineProgram, PortWaitsQuietlyForALineThatAppearsLater)
{
    const std::string waiting = "UsbgadgetVDD::openLink() cannot open ttyGadget, waiting for it";
    testsupport::HostRoots roots;
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput(waiting)) << gui.output();
    // Many receive periods without the line.
    QThread::msleep(1000);

    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    EXPECT_TRUE(within(30000, [&] { return programmedRaw(pc); }));
    EXPECT_TRUE(gui.waitForOutput("UsbgadgetVDD::openLink() ttyGadget open")) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();

    const std::string& output = gui.output();
    const auto first = output.find(waiting);
    EXPECT_EQ(output.find(waiting, first + 1), std::string::npos) << output;
    EXPECT_EQ(output.find("SerialDriverLinux::open() failed ttyGadget"), std::string::npos) << output;
}

// A test PC speaks the PC-software command set with the running program.
TEST(PcLineProgram, PcSoftwareCommandsAreAnswered)
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    GuiRun gui(roots);
    ASSERT_TRUE(upWithLine(gui, pc)) << gui.output();

    const auto reply = [&](const std::string& line, std::size_t size) {
        pc.send(line + "\r\n");
        return pc.receive(size, 20000);
    };
    // Until the home screen has shown its content the connect answer is the
    // bare code, which still admits the identification commands.
    EXPECT_EQ(reply("CN", 4), "CN\r\n");
    EXPECT_EQ(reply("I3", 13), "I3 A 1.1.04\r\n");
    pc.send("I7\r\nM23\r\n");
    EXPECT_EQ(pc.receive(10, 20000), "I7 A 3\r\n\r\n");
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// A test PC opens a remote-protocol session with the running program over the
// same line: the first telegram opens remote service, which reads it from the
// PC link and answers through it.
TEST(PcLineProgram, RemoteSessionOverTheUsbLine)
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice line(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    GuiRun gui(roots);
    ASSERT_TRUE(upWithLine(gui, line)) << gui.output();

    // The proof constant the program copies from resources/config/hesk3.ini.
    testsupport::Hesk3Peer pc = testsupport::Hesk3Peer::overPty(line, 0x4B3E91D7);
    EXPECT_TRUE(pc.openSession()) << gui.output();
    // The session goes on: a second request is answered too.
    EXPECT_EQ(pc.serviceState(), qdhesk3::MGetServiceStateResponse::kSessionContext);
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}
