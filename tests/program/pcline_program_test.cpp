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
using programtest::programmedRaw;
using programtest::within;

// The program is up and has opened the PC's line.
bool upWithLine(GuiRun& gui, const devicetest::PtyDevice& pc)
{
    return gui.started() && gui.waitForOutput(kReady) && within(30000, [&] { return programmedRaw(pc); });
}

// The proof constant the program copies from resources/config/hesk3.ini.
constexpr std::uint32_t kProofConstant = 0x4B3E91D7;

// The program with a PC on its line from the start, which speaks the remote
// protocol through `remote` and writes and reads text through `line`.
struct RunWithPc
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice line{roots.devRoot(), "ttyGadget", false}; // cooked until the program opens it
    GuiRun gui{roots};
    testsupport::Hesk3Peer remote = testsupport::Hesk3Peer::overPty(line, kProofConstant);

    bool up() { return upWithLine(gui, line); }
};

// Reads the line until the text has come (telegrams of the remote session
// may come in between); false when it does not come in time.
bool answered(const devicetest::PtyDevice& pc, const std::string& text, int timeoutMs = 30000)
{
    std::string seen;
    QElapsedTimer timer;
    timer.start();
    while (seen.find(text) == std::string::npos) {
        if (timer.elapsed() > timeoutMs)
            return false;
        seen += pc.receive(1 << 16, 200);
    }
    return true;
}

// The home screen has refused service mode (a first start's welcome popup
// stays open, so its start-up is not complete), and the PC's session goes
// on: the remote service its first telegram opened keeps running.
bool refusedWithTheSessionKept(RunWithPc& run)
{
    return run.gui.waitForOutput("machine startup not complete.") &&
           run.remote.serviceState() == qdhesk3::MGetServiceStateResponse::kSessionContext;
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
    // Once the start has read the cell, the optical unit's firmware and
    // serial number are those the simulated cell holds.
    ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
    EXPECT_EQ(reply("I4", 12), "I4 A 2.1.3\r\n");
    EXPECT_EQ(reply("I6", 14), "I6 A OU-0001\r\n");
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// A test PC opens a remote-protocol session with the running program over the
// same line: the first telegram opens remote service, which reads it from the
// PC link and answers through it.
TEST(PcLineProgram, RemoteSessionOverTheUsbLine)
{
    RunWithPc run;
    ASSERT_TRUE(run.up()) << run.gui.output();
    EXPECT_TRUE(run.remote.openSession()) << run.gui.output();
    // Further requests are answered too.
    EXPECT_TRUE(refusedWithTheSessionKept(run)) << run.gui.output();
    EXPECT_NE(run.gui.terminate(), -1) << run.gui.output();
}

// A glitch on the cable: a remote frame cut short, two 0x00 and a lone 0x00.
// A remote session opens as before, and so do the command lines, also after
// another stray 0x00.
TEST(PcLineProgram, RemoteSessionAndCommandLinesAnswerAfterBrokenBytes)
{
    RunWithPc run;
    ASSERT_TRUE(run.up()) << run.gui.output();
    run.line.send(std::string("\0\xA1\x02\x07\x07\x0A\x05\x08\x05", 9)); // the state request less its end
    run.line.send(std::string(2, '\0'));
    run.line.send(std::string(1, '\0'));
    EXPECT_TRUE(run.remote.openSession()) << run.gui.output();
    EXPECT_TRUE(refusedWithTheSessionKept(run)) << run.gui.output();

    run.line.send(std::string(1, '\0'));
    run.line.send("CN\r\n");
    EXPECT_TRUE(answered(run.line, "CN")) << run.gui.output();
    run.line.send(std::string(1, '\0') + "I3\r\n");
    EXPECT_TRUE(answered(run.line, "I3 A 1.1.04\r\n")) << run.gui.output();
    EXPECT_NE(run.gui.terminate(), -1) << run.gui.output();
}

// Fifty state requests in one write: fifty responses, in order.
TEST(PcLineProgram, RequestsThatArriveTogetherAreAllAnsweredInOrder)
{
    RunWithPc run;
    ASSERT_TRUE(run.up()) << run.gui.output();
    std::string burst;
    std::vector<std::int32_t> sent;
    for (std::int32_t id = 1; id <= 50; ++id) {
        qdhesk3::MRequest request;
        request.set_id(id);
        request.mutable_getservicestaterequest();
        burst += testsupport::Hesk3Peer::frameOf(request);
        sent.push_back(id);
    }
    run.line.send(burst);
    // One response leaves about every 200 ms: generous waits, each ending
    // when its response is in.
    std::vector<std::int32_t> ids;
    for (std::size_t n = 0; n < sent.size(); ++n) {
        const auto* response =
            run.remote.await([](const qdhesk3::MTelegram& t) { return t.has_response(); }, 60000);
        ASSERT_NE(response, nullptr) << testing::PrintToString(ids) << "\n" << run.gui.log();
        ids.push_back(response->telegram.response().id());
        EXPECT_TRUE(response->telegram.response().getservicestateresponse().success());
    }
    EXPECT_EQ(ids, sent);
    EXPECT_NE(run.gui.terminate(), -1) << run.gui.output();
}
