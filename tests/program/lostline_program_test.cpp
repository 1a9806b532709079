// Serial lines of the running program whose device goes away and comes
// back: the simulated measuring cell and peripheral microcontroller are
// stopped while connected and started again on the same terminal name.
#include "gui_run.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using programtest::GuiRun;
using programtest::kReady;

// User and system CPU time of the process in milliseconds.
double cpuMs(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends with the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Share of one core the program used over the window; its output is read
// meanwhile.
double cpuShareOver(GuiRun& gui, int windowMs)
{
    QElapsedTimer timer;
    const double before = cpuMs(gui.pid());
    timer.start();
    gui.readFor(windowMs);
    return (cpuMs(gui.pid()) - before) / static_cast<double>(timer.elapsed());
}

// How much more of a core the program may use while the line is lost than
// while it is connected and idle: a loop polling the dead line takes about a
// tenth of a core, while a busy machine adds far less to an idle program.
constexpr double kLostLineMargin = 0.05;

struct LineCase
{
    const char* simulator;
    const char* link;
    const char* lost;      // the one line of the loss
    const char* connected; // the end of the connect sequence
};

const LineCase kLines[] = {
    {"measurecell-sim", "ttyCell", "MeasureCellVDD: serial line ttyCell lost",
     "MeasureCellDelegate::connectCell connected"},
    {"sim-peripheraluc", "ttyPeripheralUc", "PeripheralUcVDD: serial line ttyPeripheralUc lost",
     "PeripheralUcVDD::identifyStep microcontroller"},
};

} // namespace

// The device is stopped while connected: one line tells of the loss, the
// program does not poll the dead line (its share of a core while the line is
// lost stays near its share while connected and idle, measured just before),
// and the device started again on the same terminal name is connected again.
// How fast the line is found again is a figure, recorded and not judged.
// Long: a start of the program for each line, and two 5 s windows of its CPU
// share in each.
TEST(LostLineProgram, DeviceStoppedWhileConnectedIsReportedOnceAndConnectedAgain)
{
    for (const LineCase& line : kLines) {
        SCOPED_TRACE(line.simulator);
        testsupport::HostRoots roots;
        GuiRun gui(roots);
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
        ASSERT_TRUE(gui.waitForOutput(line.connected)) << gui.output();
        const double idle = cpuShareOver(gui, 5000);
        RecordProperty(std::string(line.link) + "_idle_cpu_percent", std::to_string(100.0 * idle));

        ASSERT_TRUE(gui.devices().stop(line.simulator));
        ASSERT_TRUE(gui.waitForOutput(line.lost)) << gui.output();
        const double lost = cpuShareOver(gui, 5000);
        RecordProperty(std::string(line.link) + "_cpu_percent", std::to_string(100.0 * lost));
        EXPECT_LT(lost, idle + kLostLineMargin)
            << "CPU share while the line is lost: " << lost << ", while connected and idle: " << idle;
        EXPECT_EQ(gui.count(line.lost), 1u) << gui.output();

        const std::size_t connections = gui.count(line.connected);
        ASSERT_TRUE(gui.devices().restart(line.simulator, line.link));
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(gui.waitForOutput(line.connected, 60000, connections + 1)) << gui.output();
        RecordProperty(std::string(line.link) + "_reconnect_ms", static_cast<int>(timer.elapsed()));
        EXPECT_EQ(gui.count(line.lost), 1u);
        gui.terminate();
    }
}

// A cell that answers "busy", with broken frames or not at all, fails the
// connect; the connect is tried again, the failure is reported once, and
// once the cell answers well it is connected. Long: a start of the program
// for each failure, each waiting for its failed connect (a silent cell fails
// it only at the connect step's 15 s limit) and the next try.
TEST(LostLineProgram, FailingCellIsConnectedOnceItAnswersWell)
{
    for (const char* mode : {"busy", "garbled-crc", "silent"}) {
        SCOPED_TRACE(mode);
        testsupport::HostRoots roots;
        GuiRun gui(roots, {}, {{"measurecell-sim", {"--mode", mode}}});
        ASSERT_TRUE(gui.started());
        ASSERT_TRUE(gui.waitForOutput("MeasureCellDelegate::connectCell failed")) << gui.output();
        // It tries again while the cell still fails (the simulator traces
        // every command it takes).
        auto tries = [&] {
            const std::string trace = testsupport::readFile(roots.devRoot() + "ttyCell.log");
            std::size_t n = 0;
            for (auto at = trace.find("GTMA"); at != std::string::npos; at = trace.find("GTMA", at + 4))
                ++n;
            return n;
        };
        QElapsedTimer timer;
        timer.start();
        while (tries() < 2 && timer.elapsed() < 60000)
            QThread::msleep(100);
        ASSERT_GE(tries(), 2u);
        ASSERT_TRUE(testsupport::controlSimulator(roots.devRoot() + "ttyCell.ctl", "mode=normal"));
        ASSERT_TRUE(gui.waitForOutput("MeasureCellDelegate::connectCell connected")) << gui.output();
        EXPECT_EQ(gui.count("MeasureCellDelegate::connectCell failed"), 1u) << gui.output();
        gui.terminate();
    }
}
