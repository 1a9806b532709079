// The home screen in the real brelantis-gui with the simulated devices: its
// start-up, what the built-in reader, the PC cable and the EEPROM tell it, and
// a production station driving the instrument while it warms up.
#include "gui_run.h"
#include "support/PtyFixture.h"
#include "support/fi_frame.h"
#include "support/testsupport.h"

#include "device/component/peripherals/EEPROMProxy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <filesystem>
#include <functional>
#include <termios.h>

using programtest::GuiRun;
using programtest::programmedRaw;
using programtest::within;

namespace {

// The program has opened the PC's line.
bool lineOpened(const devicetest::PtyDevice& pc)
{
    return within(60000, [&] { return programmedRaw(pc); });
}

// What the station reads up to and including the text, or all it got.
std::string receiveUntil(const devicetest::PtyDevice& pc, const std::string& text, int timeoutMs = 30000)
{
    std::string got;
    QElapsedTimer timer;
    timer.start();
    while (got.find(text) == std::string::npos && timer.elapsed() < timeoutMs)
        got += pc.receive(1 << 12, 200);
    return got;
}

// The payload of the next final-inspection frame ("<none>" when none came).
std::string fiAnswer(const devicetest::PtyDevice& pc, int timeoutMs = 60000)
{
    std::string received;
    testsupport::FiFrame frame;
    QElapsedTimer timer;
    timer.start();
    while (!testsupport::takeFiFrame(received, frame)) {
        if (timer.elapsed() > timeoutMs)
            return "<none>";
        received += pc.receive(1 << 12, 200);
    }
    EXPECT_TRUE(frame.crcOk);
    return frame.payload;
}

// Applies one setting of the simulated cell and waits until it took it.
bool cellControl(const testsupport::HostRoots& roots, const std::string& line)
{
    return testsupport::controlSimulator(roots.devRoot() + "ttyCell.ctl", line);
}

} // namespace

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

// A machine that stalls while the cell connects (the whole program stopped
// for longer than a connect takes at most): waking, the start finds its time
// for the connect past, waits for the connect under way and goes by what the
// cell answered, the optical unit running, never to the unit's update.
TEST(HomeProgram, AStallWhileTheCellConnectsLeavesTheStartToTheCellsAnswer)
{
    testsupport::HostRoots roots;
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput("HomeContext::runStartUp waits for the cell's connect")) << gui.output();
    ASSERT_EQ(::kill(static_cast<pid_t>(gui.pid()), SIGSTOP), 0);
    // The stall itself, 45 s being the longest connect.
    QThread::sleep(50);
    ASSERT_EQ(::kill(static_cast<pid_t>(gui.pid()), SIGCONT), 0);
    const auto said = [&gui](const char* text) { return gui.output().find(text) != std::string::npos; };
    ASSERT_TRUE(gui.readUntil([&] { return said("check chamber") || said("optical unit firmware update needed"); },
                              120000))
        << gui.output();
    EXPECT_FALSE(said("optical unit firmware update needed")) << gui.output();
    EXPECT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
    const int code = gui.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << gui.output();
}

// A code the built-in reader reads reaches the home screen, which passes it
// on to the coded-test screens.
TEST(HomeProgram, TheBuiltInReadersScanReachesTheHomeScreen)
{
    testsupport::HostRoots roots;
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
    ASSERT_TRUE(testsupport::controlSimulator(roots.devRoot() + "ttyBarcode.scan", "T-0815-2026-42"));
    EXPECT_TRUE(gui.waitForOutput(") valuessize(35)")) << gui.output();
    EXPECT_NE(gui.output().find("HomeContext::slotInternalBarcodeScan("), std::string::npos);
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// In PC-software mode the PC cable is pulled (the USB device port's
// controller leaves "configured"): the home screen leaves the mode.
TEST(HomeProgram, APulledPcCableLeavesPcSoftwareMode)
{
    testsupport::HostRoots roots;
    const std::string controller = roots.sysfsRoot() + "class/udc/ci_hdrc.0/state";
    ASSERT_TRUE(testsupport::writeFile(controller, "configured\n"));
    devicetest::PtyDevice pc(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(programtest::kReady)) << gui.output();
    ASSERT_TRUE(lineOpened(pc)) << gui.output();
    // The chamber is checked as a user does it: the lid opened and closed.
    ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();
    ASSERT_TRUE(cellControl(roots, "lid=0"));
    // The cell's lid line is polled: it is closed again once the open lid was seen.
    ASSERT_TRUE(gui.waitForOutput("Succeed LidMonitor open status: 0")) << gui.output();
    ASSERT_TRUE(cellControl(roots, "lid=1"));
    ASSERT_TRUE(gui.waitForOutput("HomeContext::run() end", 240000)) << gui.output();

    // The warm-up's job may still be ending: a busy instrument is asked
    // again, as the PC software does.
    std::string connected;
    within(60000, [&] {
        pc.send("CN\r\n");
        connected = receiveUntil(pc, "\r\n");
        return connected.rfind("CN A", 0) == 0;
    });
    ASSERT_EQ(connected.rfind("CN A", 0), 0u) << connected;
    ASSERT_TRUE(gui.waitForOutput("set mode to KovaDirect.")) << gui.output();
    pc.send("LK\r\n");
    ASSERT_NE(receiveUntil(pc, "\r\n").find("LK"), std::string::npos);

    ASSERT_TRUE(testsupport::writeFile(controller, "not attached\n"));
    EXPECT_TRUE(gui.waitForOutput("PC usb cable state change 0.")) << gui.output();
    EXPECT_TRUE(gui.waitForOutput("PC-software mode left.")) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// A record that is there but damaged is the service tools' to look at: the
// start shows the EEPROM error and writes nothing over it.
TEST(HomeProgram, AChipWithADamagedRecordKeepsIt)
{
    testsupport::HostRoots roots;
    device::component::EepromData identity;
    identity.instrumentSNR = "SIM0000001";
    identity.instrumentType = 2;
    std::vector<std::uint8_t> record = device::component::EepromDelegate::encodeRecord(identity);
    record[137] ^= 0x5A; // the checksum no longer matches
    std::string chip(4096, '\xFF');
    chip.replace(0, record.size(), std::string(record.begin(), record.end()));
    const std::string eeprom = roots.sysfsRoot() + "bus/i2c/devices/0-0050/eeprom";
    std::filesystem::create_directories(roots.sysfsRoot() + "bus/i2c/devices/0-0050");
    ASSERT_TRUE(testsupport::writeFile(eeprom, chip));

    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput("HomeContext::popupE2promDataError(")) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
    EXPECT_EQ(testsupport::readFile(eeprom).substr(0, 139), chip.substr(0, 139));
}

// A production station on a freshly started instrument: production mode
// while the home screen waits for the chamber check, the optical unit's
// firmware as the cell reported it at start, its serial number written into
// the cell, and the warm-up going on afterwards.
TEST(StationProgram, WritesTheOpticalUnitsSerialNumberWhileTheHomeScreenWarmsUp)
{
    testsupport::HostRoots roots;
    devicetest::PtyDevice station(roots.devRoot(), "ttyGadget", false); // cooked until the program opens it
    GuiRun gui(roots);
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(lineOpened(station)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput(programtest::kReady)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("check chamber")) << gui.output();

    station.send("YM\r\n");
    ASSERT_NE(receiveUntil(station, "YMOK").find("YMOK"), std::string::npos) << gui.output();
    station.send("PF101\r\n");
    const std::string firmware = receiveUntil(station, "PF101 A 2.1.3");
    EXPECT_NE(firmware.find("PF101 A 2.1.3"), std::string::npos) << firmware;
    station.send("@WPSN<OU-93A7>\r\n");
    EXPECT_EQ(fiAnswer(station), "<1>") << gui.output();
    station.send("@RPSN\r\n");
    EXPECT_EQ(fiAnswer(station), "<OU-93A7>");
    const std::string cellLog = testsupport::readFile(roots.devRoot() + "ttyCell.log");
    EXPECT_NE(cellLog.find("WPSN"), std::string::npos) << cellLog;
    EXPECT_NE(cellLog.find("OU-93A7"), std::string::npos) << cellLog;

    // Leaving production mode, the warm-up takes the cell again.
    station.send("YMQ\r\n");
    ASSERT_NE(receiveUntil(station, "YMQOK").find("YMQOK"), std::string::npos);
    EXPECT_TRUE(gui.waitForOutput("check chamber", 60000, 2)) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}
