// SIGTERM to the real program at the ends of a run: during the start, in
// the start-up's steps, with a measurement running, with a popup shown, with
// each service test screen a PC opened, in remote service mode with a method
// starting, with a cancel under way and with the PC silent while its method
// runs (the PC is told the service ended), in the measuring cell's boot-loader
// pause, with the cell gone silent (the start's initialisation job, a held
// measurement, a PC's B01 reading the cuvette position), with a production
// station's measurement or barcode-reader test waiting, with a factory reset
// just begun, which is then done whole or not at all, with an instrument
// update checking its bundle or being armed (the user data kept or wiped;
// the update service's mark answering late or never, which the end waits for
// only as long as its allowance and then leaves to the next start, a user
// folder of 150,000 files to wipe, a SIGKILL at the mark), which is then
// armed whole with its EEPROM records or not at all, also after the next
// start, with a
// coded kit's measured sample in its calculation, its report or its
// printout, with the adjustment screen's worker waiting for its
// compartment popup, and with an optical-unit update under way (a cell
// without firmware, in its boot loader, updated from the stick), which takes
// no further step and leaves the cell in its boot loader for the next start
// to offer the update again, or in its last step, the image whole on the
// board, whose task the end waits for before its screen goes and whose
// completion the next start makes (the blanks of the old optics cleared, the
// update entered in the instrument history once), also after a SIGKILL in
// that step's pause, and with a PC's lamp write whose reset the cell has
// taken, whose records the end waits for (after a SIGKILL the next start
// makes them as the lamp's counters show them, also once the lamp burned on
// past the counters read before it, and drops a reset that never reached
// the cell). Each ends
// in order with the ordinary exit code and no sanitizer report, no wait of
// the end runs to its bound (a wait that would have held the end up says it
// was cut short), and a job the shutdown terminates begins no further step,
// except that a measured sample's result is finished: after the next start it
// is stored whole, and what the paper and the screen showed of it is what is
// stored. The time from the signal to the exit is printed; the verdict rests
// on the end's lines, in the order the program guarantees them (kLatchRaised),
// not on the time. A run whose signal came after the row's wait was over, or
// whose lines cannot tell, is run again; a wait of the end that ran to its
// bound fails the row as such, and so does a row whose wait was never met.
// The rows with a cut run once more with the latch's raise held between its
// line and the latch seen raised (EndsHeld): the verdict is the same.
#include "remote_service_run.h"
#include "stored_records.h"

#include "update_run.h"

#include "core/mfcall_scheduler.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/EepromDelegate.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "remoteservice/certified_tool_files.h"
#include "resource/ResourceType.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/StringResult.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"
#include "result/sample/SampleList.h"
#include "support/fi_frame.h"
#include "support/private_bus.h"
#include "support/recordchecks.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using programtest::GuiRun;
using programtest::kArmedKeeping;
using programtest::kArmedWiping;
using programtest::kBundleChecked;
using programtest::killed;
using programtest::kNotArmed;
using programtest::kPopupYes;
using programtest::kReady;
using programtest::kSetupButton;
using programtest::kToolboxButton;
using programtest::RemoteServiceRun;
using programtest::UpdateOutcome;
using programtest::UpdateRig;
using programtest::upgradeEntries;
using programtest::userFilesLeft;
using programtest::writeUserFiles;

constexpr auto npos = std::string::npos;

// How the run is brought to the moment of the signal.
enum class Moment
{
    StartUnderWay,   // the components' start, before its end
    StartSlowWarmUp, // the same, the warm-up's engine held as on a slow machine
    WarmUpBegun,     // the home screen's start-up has begun (identity, cell connect)
    ChamberPopup,    // the start-up's check-chamber popup waits for the user
    InitialisingJob, // an initialisation method runs as a job
    Measurement,     // a touch measurement measures
    ServiceScreen,   // a PC's service method shows its screen, its job runs
    ExecuteInFlight, // a PC's method start is under way
    CancelInFlight,  // a PC's cancel of its running method is under way
    BootLoaderPause, // the cell's pause after its boot-loader command
    StationRun,      // a station's sample measurement waits for the lid
    StationBarcode,  // a station's barcode-reader test waits for a code
    FactoryReset,    // a factory reset confirmed on the toolbox screen has just begun
    KitCalculation,  // a coded kit's measured sample: its calculation begins
    KitReport,       // the same: its report step begins (before its printout)
    KitPrintout,     // the same: its result printed, the printout goes on
    // An instrument update from the toolbox, the user data kept or wiped: its
    // bundle check under way, or the rescue slot being marked.
    UpdateCheckKeeping,
    UpdateCheckWiping,
    UpdateArmingKeeping,
    UpdateArmingWiping,
    AdjustmentStart,         // the adjustment's Start: its worker waits for the compartment popup
    OpticalUnitFirstCommand, // an optical-unit update: its first command answered
    OpticalUnitPackage,      // the same: its first data package sent, the board programs it
    OpticalUnitLastStep,     // the same: its last step, the board booting the image taken whole
    // The same update's boot failed, the board left in its boot loader with
    // the whole image: its boot refused, or the board silent from its boot
    // step on. The screen has told the failure.
    OpticalUnitBootRefused,
    OpticalUnitBootSilent,
    LampWrite,         // a PC's lamp write: the cell took its counter's reset, its answer awaited
    LampWriteNotTaken, // a PC's lamp write whose reset never reached the cell, answered
    SessionClosed,     // a PC's session closed the row's time after its method's start was answered
};

bool isUpdateMoment(Moment moment)
{
    return moment == Moment::UpdateCheckKeeping || moment == Moment::UpdateCheckWiping ||
           moment == Moment::UpdateArmingKeeping || moment == Moment::UpdateArmingWiping;
}
bool updateArming(Moment moment)
{
    return moment == Moment::UpdateArmingKeeping || moment == Moment::UpdateArmingWiping;
}
bool updateKeeps(Moment moment)
{
    return moment == Moment::UpdateCheckKeeping || moment == Moment::UpdateArmingKeeping;
}

bool isFailedBootMoment(Moment moment)
{
    return moment == Moment::OpticalUnitBootRefused || moment == Moment::OpticalUnitBootSilent;
}

bool isOpticalUnitMoment(Moment moment)
{
    return moment == Moment::OpticalUnitFirstCommand || moment == Moment::OpticalUnitPackage ||
           moment == Moment::OpticalUnitLastStep || isFailedBootMoment(moment);
}

// A coded kit's measured sample: its result is due whatever the end.
bool isKitMoment(Moment moment)
{
    return moment == Moment::KitCalculation || moment == Moment::KitReport || moment == Moment::KitPrintout;
}

struct EndRow
{
    const char* name;
    Moment moment;
    const char* method = ""; // the PC's remote method
    const char* page = "";   // the page it shows
    // A line the end writes when the signal cut a wait short; the row's
    // moment missed when neither it nor a bound came, nor the line of a
    // pause over (pauseOver()) after the end began.
    const char* cut = nullptr;
    // The method's test passes at once and its screen leaves by itself
    // (USB-B: the PC's own link): the signal comes once it was shown.
    bool leavesAtOnce = false;
    // For the simulated cell, once the run is up: what it is told before the
    // row's measurement or method begins, and once the row's moment has come
    // (its line to the program gone silent, say).
    const char* cellBefore = nullptr;
    const char* cellAfter = nullptr;
    // A line the run writes once it is in the wait the signal is to meet.
    const char* until = nullptr;
    // An instrument update's arming met by the end: what the next start
    // makes of it is judged too.
    struct Arming
    {
        // The update service answers the mark that long after the signal
        // (-1: only once the program has ended).
        int markAfterMs = 0;
        int userFiles = 0;   // files of the user folder "kovadirect" to wipe
        bool judgedAtNextStart() const { return markAfterMs != 0 || userFiles != 0; }
    } arming{};
    // A SIGKILL in place of the SIGTERM: the row is judged by what the next
    // start makes of what the kill left.
    bool killed = false;
    // How long after the start of its method was answered the PC closes its
    // session (the signal follows once the instrument took the close).
    int sessionClosedAfterMs = 0;
    // The raise of the shutdown latch held that long between its line and
    // the latch seen raised, as a stalled raising thread holds it (the held
    // runs of the rows, kHeldLatchMs).
    int latchPauseMs = 0;
    // The lamps' use between a kill and the next start (the counters of
    // both grow by it, as burning makes them).
    std::uint64_t burnBeforeTheNextStart = 0;
};

// The line of a cell exchange the shutdown cut short.
#define CELL_CUT(code) "MeasureCellVDDAdapter: the exchange of " code " cut short by the shutdown"

// The report of a result measured when the signal came: stored, not printed.
constexpr char kNotPrinted[] = "MF_Report::executeImpl switching off: the result is neither printed";
// An optical-unit update the end cut short.
constexpr char kOpticalUnitUpdateCut[] = "MF_SubboardFwUpdate: the update cut short by the shutdown";
// An optical-unit update given up, told on the screen.
constexpr char kOpticalUnitUpdateFailed[] = "MF_SubboardFwUpdate: update given up: ";

// The remote service's read of the PC line, cut by the shutdown.
constexpr char kLinkReadCut[] = "SerialDriverHesk3::read the read of the PC line cut short by the shutdown";

// The cell takes a lamp counter's reset without a word: the program awaits
// its answer.
constexpr char kCounterSilent[] = "silent-ack=TCLS,XCLS";
// The same from the X lamp's counters (1234, 3), and a reset that never
// reaches the cell.
constexpr char kCounterSilentFromFewUses[] = "silent-ack=TCLS,XCLS\nlamp-counters=1234,12,1234,3";
constexpr char kCounterLostFromFewUses[] = "ignore=TCLS,XCLS\nlamp-counters=1234,12,1234,3";

const EndRow kRows[] = {
    {"start-under-way", Moment::StartUnderWay},
    {"start-slow-warm-up", Moment::StartSlowWarmUp, "", "", "StartupWarmUp: the engine's hold cut short"},
    {"warm-up-begun", Moment::WarmUpBegun},
    {"chamber-popup", Moment::ChamberPopup},
    {"initialising-job", Moment::InitialisingJob},
    {"measurement", Moment::Measurement},
    {"service-usb-a", Moment::ServiceScreen, "VORTLAKOTUSA", "Service_USBATest.qml"},
    {"service-qr-reader", Moment::ServiceScreen, "VORTLAKOTBCR", "Service_QRReaderTest.qml"},
    {"service-lid", Moment::ServiceScreen, "VORTLAKOTLid", "Service_LidTest.qml"},
    {"service-cuvette", Moment::ServiceScreen, "VORTLAKOTHol", "Service_CuvetteTest.qml"},
    {"service-initial", Moment::ServiceScreen, "VORTLAKOTIni", "Service_InitialTest.qml"},
    {"service-usb-b", Moment::ServiceScreen, "VORTLAKOTUSB", "Service_USBBTest.qml", nullptr, true},
    {"service-diagnosis", Moment::ServiceScreen, "VORTLAKOTDia", "Service_Diagnosis.qml"},
    {"service-history", Moment::ServiceScreen, "VORTLAKEXHis", "Service_InstrumentHistory.qml"},
    // The PC silent while its method runs: the service's read of the PC line.
    {"service-link-read", Moment::ServiceScreen, "VORTLAKOTLid", "Service_LidTest.qml", kLinkReadCut},
    {"execute-in-flight", Moment::ExecuteInFlight, "VORTLAKPTBF", "",
     "the wait for the GUI thread cut short"},
    {"cancel-in-flight", Moment::CancelInFlight, "VORTLAKOTLid", "Service_LidTest.qml",
     "HeskServicePlugin::cancelMethod pause cut short"},
    {"boot-loader-pause", Moment::BootLoaderPause, "", "", CELL_CUT("GTMA")},
    {"station-run", Moment::StationRun},
    {"station-barcode", Moment::StationBarcode, "", "", "scanBarcode: the wait for a code cut short"},
    {"factory-reset-begun", Moment::FactoryReset},
    // The cell silent: a connect the delegate would begin, the stop of a
    // held measurement, a PC's B01 in its cuvette-position read.
    {"silent-cell-initialising-job", Moment::InitialisingJob, "", "", nullptr, false, nullptr, "mode=silent"},
    {"silent-cell-held-measurement", Moment::Measurement, "", "", CELL_CUT("STPM"), false, "hold=1",
     "mode=silent"},
    {"silent-cell-service-b01", Moment::ServiceScreen, "VORTLAKPTBF", "OnlinePerformanceBlankScreen.qml",
     CELL_CUT("RSCT"), false, "mode=silent", nullptr, "MF_OpticalPath::executeImpl"},
    // A coded kit's measured sample: stored whole, not printed, or its
    // printout stopped.
    {"kit-calculation", Moment::KitCalculation, "", "", kNotPrinted},
    {"kit-report", Moment::KitReport, "", "", kNotPrinted},
    {"kit-printout", Moment::KitPrintout, "", "", "LinePrinterProxyAdapter: the printout cut short"},
    // The bundle check's answer comes once the end has begun: nothing is
    // armed. The rescue slot's answer comes once the end waits: armed whole.
    {"update-check-keeping", Moment::UpdateCheckKeeping, "", "", "the update is not armed"},
    {"update-check-wiping", Moment::UpdateCheckWiping, "", "", "the update is not armed"},
    {"update-arming-keeping", Moment::UpdateArmingKeeping},
    {"update-arming-wiping", Moment::UpdateArmingWiping},
    // A slow update service, a large wipe, a kill: armed whole however long
    // they take, or, after the next start, whole or not at all. A mark
    // answered after the end's allowance, or never, is left to the journal:
    // the next start marks the slot again.
    {"update-arming-wiping-mark-2500ms", Moment::UpdateArmingWiping, "", "", nullptr, false, nullptr, nullptr,
     nullptr, {2500}},
    {"update-arming-keeping-mark-10000ms", Moment::UpdateArmingKeeping, "", "", nullptr, false, nullptr, nullptr,
     nullptr, {10000}},
    {"update-arming-wiping-mark-never-answered", Moment::UpdateArmingWiping, "", "", nullptr, false, nullptr,
     nullptr, nullptr, {-1}},
    {"update-arming-wiping-150000-files", Moment::UpdateArmingWiping, "", "", nullptr, false, nullptr, nullptr,
     nullptr, {0, 150000}},
    {"update-arming-wiping-killed", Moment::UpdateArmingWiping, "", "", nullptr, false, nullptr, nullptr, nullptr,
     {}, true},
    // A screen's own thread running when the screens go.
    {"adjustment-start", Moment::AdjustmentStart},
    // An optical-unit update: no further step once the end began.
    {"optical-unit-first-command", Moment::OpticalUnitFirstCommand, "", "", kOpticalUnitUpdateCut},
    {"optical-unit-package", Moment::OpticalUnitPackage, "", "", kOpticalUnitUpdateCut},
    {"optical-unit-last-step", Moment::OpticalUnitLastStep, "", "", kOpticalUnitUpdateCut},
    {"optical-unit-last-step-killed",
     Moment::OpticalUnitLastStep,
     "",
     "",
     nullptr,
     false,
     nullptr,
     nullptr,
     nullptr,
     {},
     true},
    // Its boot failed: nothing completed, the update offered again.
    {"optical-unit-boot-refused", Moment::OpticalUnitBootRefused, "", "", nullptr, false, "boot=fail"},
    {"optical-unit-boot-silent", Moment::OpticalUnitBootSilent},
    // A lamp change the cell has taken: the end waits for its records, or
    // the next start makes them.
    {"lamp-write-awaiting-its-answer", Moment::LampWrite, "", "", nullptr, false, kCounterSilent},
    // Killed, then 1300 flashes before the next start: past both counters.
    {"lamp-write-killed", Moment::LampWrite, "", "", nullptr, false, kCounterSilentFromFewUses, nullptr, nullptr,
     {}, true, 0, 0, 1300},
    {"lamp-write-never-reaching-the-cell-killed", Moment::LampWrite, "", "", nullptr, false,
     kCounterLostFromFewUses, nullptr, nullptr, {}, true, 0, 0, 1300},
    // The session's close leaves service mode while the shutdown ends the
    // method's job: its observer is let go as the job reports its end.
    {"session-closed-0ms", Moment::SessionClosed, "VORTLAKOTLid", "", nullptr, false, nullptr, nullptr, nullptr, {},
     false, 0},
    {"session-closed-20ms", Moment::SessionClosed, "VORTLAKOTLid", "", nullptr, false, nullptr, nullptr, nullptr,
     {}, false, 20},
    {"session-closed-30ms", Moment::SessionClosed, "VORTLAKOTLid", "", nullptr, false, nullptr, nullptr, nullptr,
     {}, false, 30},
    // The reset lost on the line: the counter read after it says so, and
    // nothing is recorded.
    {"lamp-write-never-reaching-the-cell", Moment::LampWriteNotTaken, "", "", nullptr, false,
     "ignore=TCLS,XCLS"},
};

// Lines of a wait that ran to its bound at the end.
constexpr const char* kBounds[] = {
    "did not take the call in",         // a wait for the GUI thread
    "timeout in systemShutdown",        // a component's shutdown step
    "not terminated!",                  // a job that ignored the shutdown
    "the wait for the jobs ran out",    // the job service's wait for its jobs
    "the warm-up still holds the cell", // the station's wait for the cell
    "scanBarcode: no code read in",     // the station's barcode-reader test
    "hold(s) still held after",         // work that must end whole (a factory reset)
    // A cell exchange that sat out a silent cell: the five reads of the
    // cuvette position, the reading for a stop's answer.
    "MeasureCellVDDAdapter::getcuvettepos failed,i:4",
    "MeasureCellVDDAdapter::stopMeasure>>>Incomplete? 13",
    // A connect of the cell begun after the end began, with its pause.
    "MeasureCellVDD::bootloaderack waits ",
};

// Of those, the lines of the end's own waits (its walk, its wait for the
// jobs and for the holds), written once every thread can see the end, and
// the lines of a wait's beginning, whose wait ends with the latch: one that
// a thread began once it had seen the end is what they catch.
constexpr const char* kEndsOwnBounds[] = {"timeout in systemShutdown", "not terminated!",
                                          "the wait for the jobs ran out", "hold(s) still held after"};
constexpr const char* kBegunBounds[] = {"MeasureCellVDD::bootloaderack waits "};

// The order the program's lines are judged by. The latch's line is written
// before any thread can see the end: a line a thread writes because it saw
// the end (a row's cut, the end's own steps and bounds) comes after it, and
// such a line before it is a thread that saw the end before it was told. A
// line written without a word of the end (a pause over, a wait run to its
// bound, a command sent) may come after the latch's line from a thread that
// had not seen the end yet: only before the latch's line does its place
// tell (it came before the end). A run where such a line after the latch's
// line is all that tells the moment proves nothing and is run again; what a
// thread did once it saw the end is judged from that thread's own line of it.
constexpr char kLatchRaised[] = "shutdown_latch: raised (terminate signal)";
// The latch's line of a factory reset's restart, its own end.
constexpr char kResetRestarts[] = "shutdown_latch: raised (the factory reset restarts the instrument)";
// What a thread writes when the end cut its wait short.
constexpr char kCutShort[] = "cut short by the shutdown";
constexpr char kEndWaitsForHold[] = "shutdown_latch: the end waits for ";
constexpr char kPause[] = "MeasureCellVDD::bootloaderack waits ";
constexpr char kPauseOver[] = "MeasureCellVDD::Set m_cellState after: 1 eCellStateGTMA";

// The kit rows' paper: what the simulated printer printed.
programtest::SimulatorArguments simulatorsFor(Moment moment, const std::string& paper)
{
    // A cell that answers "busy" is connected again and again, each try with
    // its boot-loader pause.
    if (moment == Moment::BootLoaderPause)
        return {{"measurecell-sim", {"--mode", "busy"}}};
    // A cell without firmware: the start offers its update.
    if (isOpticalUnitMoment(moment))
        return {{"measurecell-sim", {"--boot-loader"}}};
    // The printer the results print on, as the run script starts it.
    if (isKitMoment(moment))
        return {{"sim-lineprinter", {"--model", "USB-L17", "--paper", QString::fromStdString(paper)}}};
    return {};
}

std::vector<std::pair<QString, QString>> environmentFor(Moment moment)
{
    if (moment == Moment::StartSlowWarmUp)
        return {{"BRELANTIS_WARMUP_HOLD_MS", "10000"}};
    return {};
}

// Sends a request without waiting for its answer.
void send(testsupport::Hesk3Peer& pc, qdhesk3::MRequest request, std::int32_t id)
{
    request.set_id(id);
    qdhesk3::MTelegram telegram;
    *telegram.mutable_request() = request;
    pc.send(telegram);
}

// The certified diagnosis settings the diagnosis method imports before it
// starts, for either edition, in the service import folder.
void placeDiagnosisTool(const testsupport::HostRoots& roots)
{
    const ServiceTool_DiagnosisRecord tool = certifiedtools::diagnosisScanTool();
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "service/import/Diag_DIAG_.xml",
                                       certifiedtools::toolDocument({&tool})));
}

// In service mode, with the PC's method started and its page shown; the
// method's handle.
std::uint32_t startMethod(RemoteServiceRun& run, const EndRow& row)
{
    GuiRun& gui = run.gui();
    if (std::string(row.method) == "VORTLAKOTDia")
        placeDiagnosisTool(run.roots());
    const auto executed = programtest::startRemoteMethod(run, row.method);
    EXPECT_TRUE(executed.executemethodresponse().success()) << executed.ShortDebugString() << gui.output();
    if (row.leavesAtOnce)
        EXPECT_TRUE(gui.waitForOutput(std::string("ContextManager::pushContext page ") + row.page))
            << run.page();
    else
        EXPECT_TRUE(run.waitForPage(row.page)) << run.page();
    EXPECT_TRUE(gui.waitForOutput("Create method(")) << gui.output();
    return executed.executemethodresponse().handle();
}

// The PC opens a session and enters service mode on the home screen.
bool inServiceMode(RemoteServiceRun& run)
{
    return run.pc().openSession() && run.waitForPage("ServiceHome.qml") && run.pc().enterService("anna");
}

// A user starts the first photometric method by touch; true once the cell
// measures its blank or, with a blank kept from before, its sample.
bool measuring(RemoteServiceRun& run)
{
    GuiRun& gui = run.gui();
    const std::string blankWaits = "MF_Blank before initLidStatus = 0, m_remeasureBlank=";
    if (!run.tapFor(programtest::kPhotometricButton, "Create context List_method.qml") ||
        !run.waitForPage("List_method.qml") || !run.tapFor(programtest::kFirstMethodStart, blankWaits))
        return false;
    const std::string& out = gui.output();
    const bool blank = out.compare(out.rfind(blankWaits) + blankWaits.size(), 1, "1") == 0;
    if (blank)
        return run.tapFor(programtest::kStart, "MeasureCellVDD::calibblank photo blank start");
    return gui.waitForOutput("MF_Blank::backExecuteImpl futureJobMessagesIn 8119") &&
           run.tapFor(programtest::kStart, "MeasureCellVDD::photometric photo sample start");
}

// The run's simulated devices stop; what the cell received is all in its
// trace then.
void stopTheDevices(RemoteServiceRun& run)
{
    for (const char* sim :
         {"measurecell-sim", "sim-lineprinter", "sim-peripheraluc", "sim-barcode", "sim-poweroff"})
        run.gui().devices().stop(sim);
}

// The station enters final inspection: true once the instrument said so.
bool inFinalInspection(RemoteServiceRun& run)
{
    devicetest::PtyDevice& station = run.line();
    station.send("@GTFA\r\n");
    std::string received;
    testsupport::FiFrame frame;
    QElapsedTimer timer;
    timer.start();
    while (!testsupport::takeFiFrame(received, frame) && timer.elapsed() < 60000)
        received += station.receive(1 << 12, 200);
    return frame.payload == "<1>";
}

// The station enters final inspection and starts a sample measurement,
// which the cell holds; the lid is opened meanwhile: the run stops the cell
// and waits for the lid to close.
bool stationWaitsForTheLid(RemoteServiceRun& run)
{
    GuiRun& gui = run.gui();
    if (!inFinalInspection(run))
        return false;
    devicetest::PtyDevice& station = run.line();
    const std::size_t starts = gui.count("JobSamsara::LidJobStart");
    const std::size_t stops = gui.count("MeasureCellDelegate::stopImpl");
    if (!run.cell("hold=1"))
        return false;
    station.send("@MSPL<1,546,1000,1000>\r\n");
    return gui.waitForOutput("JobSamsara::LidJobStart", 60000, starts + 1) && run.cell("lid=0") &&
           gui.waitForOutput("MeasureCellDelegate::stopImpl", 60000, stops + 1);
}

// What a factory reset changes, as the next start finds it.
struct ResetState
{
    bool mainStore;
    bool favourites;
    bool performanceTests;
    bool firstStart;

    static ResetState of(const testsupport::HostRoots& roots)
    {
        const auto there = [&](const char* file) {
            return QFileInfo::exists(QString::fromStdString(roots.dataRoot() + file));
        };
        const std::string chip = testsupport::readFile(roots.sysfsRoot() + "bus/i2c/devices/0-0050/eeprom");
        device::component::EepromData identity;
        std::uint16_t sub = 0;
        const std::size_t size = device::component::EepromDelegate::kRecordSize;
        const bool read = chip.size() >= size &&
                          device::component::EepromDelegate::decodeRecord(
                              std::vector<std::uint8_t>(chip.begin(), chip.begin() + size), identity, sub);
        return {there("database/database.sqlite"), there("favorites/favorites.xml"),
                there("performancetest/performancetest.xml"), read && identity.firstStart};
    }
    bool operator==(const ResetState& other) const
    {
        return mainStore == other.mainStore && favourites == other.favourites &&
               performanceTests == other.performanceTests && firstStart == other.firstStart;
    }
};

std::ostream& operator<<(std::ostream& os, const ResetState& state)
{
    return os << "main store " << state.mainStore << ", favourites " << state.favourites
              << ", performance tests " << state.performanceTests << ", first start " << state.firstStart;
}

// An instrument started as usual, and the same after a whole reset.
constexpr ResetState kResetNone{true, true, true, false};
constexpr ResetState kResetWhole{false, false, false, true};

constexpr programtest::Place kFactoryResetButton{71, 58};
constexpr char kResetBegun[] = "SetupToolboxContext::operator()";
constexpr char kResetDone[] = "SetupToolboxContext::factoryReset done";

// The factory reset confirmed twice on the toolbox screen: true once it has
// begun.
bool factoryResetBegun(RemoteServiceRun& run)
{
    if (!run.homeUp())
        return false;
    EXPECT_EQ(ResetState::of(run.roots()), kResetNone);
    return run.tapFor(kSetupButton, "ContextManager::pushContext page Setup.qml") &&
           run.tapFor(kToolboxButton, "ContextManager::pushContext page Setup_Toolbox.qml") &&
           run.tapFor(kFactoryResetButton, "SetupToolboxContext::factoryResetEvent(") &&
           run.tapFor(kPopupYes, "SetupToolboxContext::confirmFactoryReset(") &&
           run.tapFor(kPopupYes, kResetBegun);
}

// The update under way: true once the bundle check waits for its answer or
// the rescue slot's marking for its own.
bool updateUnderWay(RemoteServiceRun& run, const UpdateRig& rig, const EndRow& row)
{
    if (!run.homeUp() || !writeUserFiles(run.roots(), row.arming.userFiles) ||
        !programtest::updateStarted(run, rig, updateKeeps(row.moment)))
        return false;
    if (updateArming(row.moment))
        return run.gui().readUntil([&] { return rig.marked(); });
    return run.gui().waitForOutput(kBundleChecked);
}

// SIGTERM with the update's answer held; the answer comes once the bundle
// check saw the end (its line of the cut, from the latch's line on) or once
// the end waits for the arming (the rescue slot's), and not before the row's
// time after the signal. A killed row's SIGKILL leaves the service to answer
// the next start's mark at once. The exit code, -1 when the program did not
// end or was killed.
int endTheUpdate(GuiRun& gui, const UpdateRig& rig, const EndRow& row)
{
    if (row.killed) {
        const int code = killed(gui);
        rig.release();
        return code;
    }
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(static_cast<pid_t>(gui.pid()), SIGTERM);
    if (row.arming.markAfterMs < 0) {
        const int code = gui.waitForEnd(60000);
        rig.release();
        return code;
    }
    const char* answerAt = updateArming(row.moment) ? kEndWaitsForHold
                           : row.cut != nullptr     ? row.cut
                                                    : kCutShort;
    const auto answerDue = [&] {
        const std::string& out = gui.output();
        const auto raised = out.find(kLatchRaised);
        return raised != npos && out.find(answerAt, raised) != npos;
    };
    if (gui.readUntil(answerDue)) {
        gui.readFor(static_cast<int>(std::max<qint64>(0, row.arming.markAfterMs - sinceSignal.elapsed())));
        rig.release();
    }
    return gui.waitForEnd(60000);
}

// What the next boot finds of an arming the end met, and what the next start
// makes of it. An update whose rescue slot is marked is what the rescue
// system installs at the next boot: whole (the wipe chosen, config.ini, the
// EEPROM's records), never half. Then the program starts again on the same
// roots: an arming up to its mark is finished (marked again, the instrument
// restarts into the rescue system at once, every record left for after the
// installation), a whole one's wipe is finished, a half one is undone with
// the data untouched; the arming's folder is gone and no file of the wiped
// user folder is left.
void expectArmedWholeOrNotAfterTheNextStart(RemoteServiceRun& run, const UpdateRig& rig, Moment moment)
{
    const UpdateOutcome armed = updateKeeps(moment) ? kArmedKeeping : kArmedWiping;
    const UpdateOutcome atEnd = UpdateOutcome::of(run.roots(), rig);
    if (atEnd.marked) {
        EXPECT_EQ(atEnd, armed) << "the next boot installs a half-armed update";
    }
    stopTheDevices(run);
    GuiRun next(run.roots(), {}, {}, {}, rig.environment());
    // Up and ended by the signal, or ended by itself (a restart).
    EXPECT_TRUE(next.started());
    next.waitForOutput(kReady, 180000);
    const int code = next.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
    const bool restarted = next.output().find("the instrument restarts into the rescue system") != npos;
    EXPECT_EQ(restarted, next.output().find("withheld: reboot") != npos) << next.output();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(run.roots().dataRoot() + "update_arming")))
        << next.output();
    if (restarted) {
        EXPECT_EQ(UpdateOutcome::of(run.roots(), rig), armed) << next.output();
    } else if (!atEnd.marked) {
        EXPECT_EQ(UpdateOutcome::of(run.roots(), rig), kNotArmed) << next.output();
    }
    if (atEnd.marked && !updateKeeps(moment)) {
        EXPECT_EQ(userFilesLeft(run.roots()), 0u) << next.output();
    }
}

constexpr programtest::Place kAdjustmentButton{330, 52};
constexpr programtest::Place kAdjustmentStart{437, 92};

// The setup menu's adjustment screen, its Start tapped: true once its
// worker asks for the compartment popup.
bool adjustmentStarted(RemoteServiceRun& run)
{
    return run.homeUp() && run.tapFor(kSetupButton, "ContextManager::pushContext page Setup.qml") &&
           run.tapFor(kAdjustmentButton, "ContextManager::pushContext page Setup_Adjustment.qml") &&
           run.tapFor(kAdjustmentStart, "SetupAdjustmentContext::popupChamberCheck(");
}

bool toldBefore(RemoteServiceRun& run, const EndRow& row)
{
    return row.cellBefore == nullptr || run.cell(row.cellBefore);
}

constexpr programtest::Place kTestKitButton{330, 195}; // the home screen's test kits
constexpr char kKitSample[] = "MF_TervalinPhotometric::executeImpl";
constexpr char kCalculationBegins[] = "MF_Calculation::beforeMethodFunctionExecuteImpl";
constexpr char kCalculationEnds[] = "MF_Calculation::afterMethodFunctionExecuteImpl";
constexpr char kReportBegins[] = "MF_Report::beforeMethodFunctionExecuteImpl";
constexpr char kReportEnds[] = "MF_Report::afterMethodFunctionExecuteImpl";

// The printer and the built-in reader plugged into the USB bus, as the run
// script shows them: the printer's port and the reader's entry below the bus,
// the reader's node a link to the simulated one.
bool plugInPrinterAndReader(const testsupport::HostRoots& roots)
{
    const std::string dev = roots.devRoot();
    std::error_code error;
    std::filesystem::create_directories(dev + "usb", error);
    if (!error)
        std::filesystem::create_symlink("ttyBarcode", dev + "ttyBuiltInBCR", error);
    return !error && testsupport::writeFile(dev + "usb/ttyUSB0", "") &&
           testsupport::writeFile(dev + "usb/ttyBuiltInBCR", "");
}

// Lines of the paper that begin with the text.
std::size_t printedLines(const std::string& paper, const std::string& text)
{
    std::size_t n = 0;
    for (auto at = paper.find("printed: " + text); at != npos; at = paper.find("printed: " + text, at + 1))
        ++n;
    return n;
}

// From the home screen a user opens the test-kit screen and scans the iron
// kit's code; its zero is measured at the start button, then the lid opened
// and closed on the sample tab measures the sample. True once the sample
// measures.
bool kitSampleMeasures(RemoteServiceRun& run)
{
    GuiRun& gui = run.gui();
    const std::string zeroWaits = "MF_Blank before initLidStatus = 0, m_remeasureBlank=1";
    const std::string lidWatched =
        "SpectroMeasureContext::startThread (LINE: 1002),page=SpectroMeasurement.qml";
    const std::string opened = "Succeed LidMonitor open status: 0";
    if (!plugInPrinterAndReader(run.roots()) ||
        !run.tapFor(kTestKitButton, "ContextManager::pushContext page SpectroMainScreen.qml") ||
        !run.waitForPage("SpectroMainScreen.qml"))
        return false;
    const std::size_t watches = gui.count(lidWatched);
    if (QProcess::execute(QString::fromStdString(testsupport::programPath("sim-barcode")),
                          {"--dev-root", QString::fromStdString(run.roots().devRoot()), "--test", "10001",
                           "--lot", "LOT00001"}) != 0 ||
        !gui.waitForOutput(zeroWaits) ||
        !run.tapFor(programtest::kStart, "MeasureCellVDD::calibblank photo blank start") ||
        !run.waitForMore(lidWatched, watches))
        return false;
    // The page's lid watch reads the lid as it begins: a lid opened before
    // that is no opening it sees.
    const bool watching = gui.readUntil([&] {
        const std::string& out = gui.output();
        const auto page = out.rfind(lidWatched);
        return page != npos && out.find("JobSamsara::LidJobStart", page) != npos;
    });
    if (!watching)
        return false;
    const std::size_t opens = gui.count(opened);
    return run.cell("lid=0") && run.waitForMore(opened, opens) && run.cell("lid=1") &&
           gui.waitForOutput(kKitSample);
}

constexpr programtest::Place kPopupContinue{240, 238}; // a popup's only button
constexpr char kUpdateOffered[] = "optical unit firmware update needed";
// What the program wrote of the update's steps to the board.
constexpr const char* kUpdateWrites[] = {"srst_writedBytes", "udfm_writedBytes", "fileInfo_writedBytes",
                                         "writedSize is", "gtma_writedBytes"};

// The optical unit's firmware of three packages on a stick plugged in.
bool plugInStickWithFirmware(RemoteServiceRun& run)
{
    const testsupport::TempDir stick;
    std::string image(3 * 10240 - 100, '\0');
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + 3);
    return testsupport::writeFile(stick.file("KovaUV.bin"), image) && run.plugInStick(stick.path());
}

constexpr char kProgressPage[] = "ContextManager::pushContext page SubboardFw_Update.qml";
constexpr char kPress[] = "TouchGuard: a press at ";

// The line of the press logged after the first `earlier` ones; empty before it came.
std::string pressLine(const GuiRun& gui, std::size_t earlier)
{
    const std::string& out = gui.output();
    std::size_t at = out.find(kPress);
    for (std::size_t n = 0; n < earlier && at != npos; ++n)
        at = out.find(kPress, at + 1);
    return at == npos ? std::string() : out.substr(at, out.find_first_of("\r\n", at) - at);
}

// The start found the cell without firmware and offers its update, which a
// user starts from the stick: true once its progress screen is up. The
// page's own start, queued with the page, asks for a stick; or, the stick
// seen first, it offers the update at once. Either popup has its only button
// in the same place: which one took the press tells the way.
bool opticalUnitUpdateStarted(RemoteServiceRun& run)
{
    GuiRun& gui = run.gui();
    if (!run.started() || !gui.waitForOutput(kUpdateOffered, 180000) ||
        !run.waitForPage("Setup_FWUpdate.qml") || !plugInStickWithFirmware(run))
        return false;
    for (int attempt = 0; attempt < programtest::kTapAttempts; ++attempt) {
        const std::size_t presses = gui.count(kPress);
        if (!run.tap(kPopupContinue) || !gui.waitForOutput(kPress, 60000, presses + 1))
            return false;
        const std::string press = pressLine(gui, presses);
        if (press.find(" taken: QQuickMouseArea in okCancelButton1") != npos) // the offer's Continue
            return gui.waitForOutput(kProgressPage);
        if (press.find(" taken: QQuickMouseArea in okCancelButton3") != npos) // the prompt's OK
            return run.tapFor(programtest::kStart, "SetupFWUpdateContext:: the optical unit update offered") &&
                   run.tapFor(kPopupContinue, kProgressPage);
        // Dropped (the popup has just come), or no popup yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(programtest::kTouchGuardMs));
    }
    return false;
}

// Occurrences of any of the texts in the text, from `from` to `to`.
std::size_t countAny(const std::string& text, const std::vector<std::string>& what, std::size_t from,
                     std::size_t to = npos)
{
    std::size_t n = 0;
    for (const std::string& one : what)
        for (auto at = text.find(one, from); at != npos && at < to; at = text.find(one, at + one.size()))
            ++n;
    return n;
}

// What the simulated cell took of an update: its commands, header and
// packages, from the update's first command on.
std::size_t updateItemsTaken(const testsupport::HostRoots& roots)
{
    std::istringstream trace(testsupport::readFile(roots.devRoot() + "ttyCell.log"));
    std::size_t n = 0;
    bool begun = false;
    for (std::string line; std::getline(trace, line);) {
        begun = begun || line == "SRST";
        if (begun && (line == "SRST" || line == "UDFM" || line.rfind("(update ", 0) == 0 || line == "GTMA" ||
                      line == "CONN"))
            ++n;
    }
    return n;
}

// The thread name a line begins with ("[Scheduler ]"), empty when none.
std::string threadOf(const std::string& out, std::size_t at)
{
    const auto begin = out.rfind('\n', at);
    const std::size_t from = begin == npos ? 0 : begin + 1;
    const auto end = out.find(']', from);
    return out.compare(from, 1, "[") == 0 && end != npos && end < at ? out.substr(from, end + 1 - from)
                                                                     : std::string();
}

// Where the thread first wrote, from `from` on, that it saw the end: a wait
// of it cut short, something it did not do as the shutdown had begun; npos
// when it never did.
std::size_t sawTheEnd(const std::string& out, const std::string& thread, std::size_t from)
{
    std::size_t seen = npos;
    for (const char* line : {"cut short by the shutdown", "the shutdown has begun"})
        for (auto at = out.find(line, from); at != npos && at < seen; at = out.find(line, at + 1))
            if (threadOf(out, at) == thread) {
                seen = at;
                break;
            }
    return seen;
}

// Where the thread that sends the update's steps to the board first wrote
// that it saw the end: a pause or read of its step cut short, a step not
// begun; npos when it never did. A command it sent before that went out
// before it could see the end, also when its line comes after the latch's.
std::size_t updateSawTheEnd(const std::string& out, std::size_t endAt)
{
    const auto first = out.find(kUpdateWrites[0]);
    if (first == npos)
        return npos;
    const std::string thread = threadOf(out, first);
    std::size_t seen = npos;
    for (const char* line :
         {CELL_CUT("SRST"), CELL_CUT("UDFM"), CELL_CUT("the firmware header"), CELL_CUT("a firmware package"),
          CELL_CUT("GTMA"), CELL_CUT("CONN"), "MeasureCellVDDAdapter: the sub-board update's step "})
        for (auto at = out.find(line, endAt); at != npos && at < seen; at = out.find(line, at + 1))
            if (threadOf(out, at) == thread) {
                seen = at;
                break;
            }
    return seen;
}

// What an update row leaves: the cell took every step the program sent, and
// none it sent once it saw the end, and the next start, the cell still in its
// boot loader with what it took of the image, offers the update again.
void expectTheUpdateOfferedAgain(RemoteServiceRun& run, std::size_t endAt)
{
    const std::string& out = run.gui().output();
    const std::vector<std::string> writes(std::begin(kUpdateWrites), std::end(kUpdateWrites));
    EXPECT_EQ(countAny(out, writes, updateSawTheEnd(out, endAt)), 0u)
        << "a step sent once the updating thread saw the end\n"
        << out;
    stopTheDevices(run);
    EXPECT_EQ(updateItemsTaken(run.roots()), countAny(out, writes, 0))
        << testsupport::readFile(run.roots().devRoot() + "ttyCell.log");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(run.roots().devRoot() + "ttyCell.firmware")));
    GuiRun next(run.roots(), {}, {{"measurecell-sim", {"--boot-loader"}}});
    EXPECT_TRUE(next.started() && next.waitForOutput(kUpdateOffered, 180000) &&
                next.waitForOutput("ContextManager::pushContext page Setup_FWUpdate.qml"))
        << next.output();
    const int code = next.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
}

// Method 101's blank step holds a blank measured with the optics before
// the update; false when it has no blank step.
bool storeABlankOfTheOldOptics(const testsupport::HostRoots& roots)
{
    return programtest::changeStoredMethod(programtest::mainStore(roots), "101", [](method::Method& m) {
        std::shared_ptr<method::MFNode> step;
        if (MethodHelper::findMFByType(m, method::MF_Blank::kTypeId, step) < 0)
            return false;
        MFBlankRecord& record = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        record.m_remeasureBlank = false;
        record.m_content = "546.0,0.1,2;";
        record.m_savedTime = "2024-01-01 10:00:00";
        return true;
    });
}

bool aBlankStored(const testsupport::HostRoots& roots)
{
    objectstorage::objectstorageapp_sqlite db(programtest::mainStore(roots), 1);
    method::Method m;
    coreex::MetaData meta;
    std::shared_ptr<method::MFNode> step;
    return programtest::readMethod(db, "101", m, meta) &&
           MethodHelper::findMFByType(m, method::MF_Blank::kTypeId, step) >= 0 &&
           !std::static_pointer_cast<method::MF_Blank>(step)->getRecord().m_content.empty();
}

// The start's warm-up has begun: what the last run left (an optical-unit
// update, a lamp change) is settled, with what the cell told.
constexpr char kStartSettled[] = "check chamber";

// A start on the roots with the optical unit running the image it took; it
// ends once it has settled what the last run left.
void startAgain(const testsupport::HostRoots& roots)
{
    GuiRun next(roots);
    ASSERT_TRUE(next.started() && next.waitForOutput(kReady) && next.waitForOutput(kStartSettled))
        << next.output();
    const int code = next.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
}

// The board took the connect that follows the boot of its new image.
bool connectTaken(RemoteServiceRun& run)
{
    stopTheDevices(run);
    std::istringstream trace(testsupport::readFile(run.roots().devRoot() + "ttyCell.log"));
    bool booted = false;
    for (std::string line; std::getline(trace, line);) {
        booted = booted || line == "GTMA";
        if (booted && line == "CONN")
            return true;
    }
    return false;
}

// What a row whose end cut the update's last step leaves, the image whole on
// the board: the next start completes the update (the blanks of the old
// optics cleared, the update entered in the history) and the start after it
// does nothing of it again.
// The devices stopped after a row that sent the whole image to the board,
// method 101 holding a blank of the old optics: the history's upgrade
// entries so far.
void beforeTheNextStartOfAWholeImage(RemoteServiceRun& run, std::size_t& entries)
{
    stopTheDevices(run);
    const testsupport::HostRoots& roots = run.roots();
    ASSERT_FALSE(testsupport::readFile(roots.devRoot() + "ttyCell.firmware").empty()) << "the image is whole";
    ASSERT_TRUE(storeABlankOfTheOldOptics(roots));
    entries = upgradeEntries(roots);
}

// The update's notes left in the data root.
std::size_t opticalUnitNotes(const testsupport::HostRoots& roots)
{
    std::size_t notes = 0;
    for (const auto& file : std::filesystem::directory_iterator(roots.dataRoot()))
        notes += file.path().filename().string().rfind("opticalunit_update_due", 0) == 0 ? 1 : 0;
    return notes;
}

// With a start without the cell first (it stays silent): nothing is known
// of the board there, and that start leaves the update as it finds it.
void expectTheUpdateCompletedAtTheNextStart(RemoteServiceRun& run, bool aStartWithoutTheCellFirst = false)
{
    const testsupport::HostRoots& roots = run.roots();
    const testsupport::StepFactoryScope steps;
    std::size_t entries = 0;
    ASSERT_NO_FATAL_FAILURE(beforeTheNextStartOfAWholeImage(run, entries));
    if (aStartWithoutTheCellFirst) {
        ASSERT_EQ(opticalUnitNotes(roots), 1u);
        {
            GuiRun celless(roots, {}, {{"measurecell-sim", {"--mode", "silent"}}});
            EXPECT_TRUE(celless.started() && celless.waitForOutput(kUpdateOffered, 180000)) << celless.output();
            EXPECT_NE(celless.output().find("the board did not answer"), npos) << celless.output();
            const int code = celless.terminate();
            EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << celless.output();
        }
        EXPECT_EQ(opticalUnitNotes(roots), 1u) << "a start that knew nothing of the board let the update go";
        EXPECT_TRUE(aBlankStored(roots));
        EXPECT_EQ(upgradeEntries(roots), entries);
    }
    ASSERT_NO_FATAL_FAILURE(startAgain(roots));
    EXPECT_FALSE(aBlankStored(roots)) << "the blanks of the old optics kept";
    EXPECT_EQ(upgradeEntries(roots), entries + 1) << "the update is not in the history once";
    // The entry holds the version the board reports (the simulated cell's).
    const auto history = programtest::storedHistory(roots);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().m_opticalUnit_FW, "2.1.3");
    // A blank of the new optics stays; nothing is entered again.
    ASSERT_TRUE(storeABlankOfTheOldOptics(roots));
    ASSERT_NO_FATAL_FAILURE(startAgain(roots));
    EXPECT_TRUE(aBlankStored(roots));
    EXPECT_EQ(upgradeEntries(roots), entries + 1);
}

// What a row whose update's boot failed leaves, the board in its boot
// loader with the whole image: the next start offers the update again and
// completes nothing of it (the blanks of the old optics kept, nothing
// entered in the history, no note left).
void expectTheFailedUpdateOfferedAgain(RemoteServiceRun& run)
{
    const testsupport::HostRoots& roots = run.roots();
    const testsupport::StepFactoryScope steps;
    std::size_t entries = 0;
    ASSERT_NO_FATAL_FAILURE(beforeTheNextStartOfAWholeImage(run, entries));
    {
        GuiRun next(roots, {}, {{"measurecell-sim", {"--boot-loader"}}});
        EXPECT_TRUE(next.started() && next.waitForOutput(kUpdateOffered, 180000) &&
                    next.waitForOutput("ContextManager::pushContext page Setup_FWUpdate.qml"))
            << next.output();
        EXPECT_NE(next.output().find("the board runs no firmware"), npos) << next.output();
        const int code = next.terminate();
        EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
    }
    EXPECT_TRUE(aBlankStored(roots)) << "a blank cleared for an update that did not complete";
    EXPECT_EQ(upgradeEntries(roots), entries) << "an update entered that did not complete";
    for (const auto& file : std::filesystem::directory_iterator(roots.dataRoot()))
        EXPECT_NE(file.path().filename().string().rfind("opticalunit_update_due", 0), 0u)
            << file.path().filename().string();
}

// The cell took a lamp counter's reset (its trace of accepted commands).
bool counterResetTaken(const testsupport::HostRoots& roots)
{
    const std::string trace = testsupport::readFile(roots.devRoot() + "ttyCell.log");
    return trace.find("TCLS") != npos || trace.find("XCLS") != npos;
}

// The notes of lamp changes left in the data root.
std::size_t lampChangeNotes(const testsupport::HostRoots& roots)
{
    std::size_t notes = 0;
    for (const auto& file : std::filesystem::directory_iterator(roots.dataRoot()))
        notes += file.path().filename().string().rfind("lamp_change_due", 0) == 0 ? 1 : 0;
    return notes;
}

// The row's cell lets no reset of a lamp counter reach it.
bool counterResetLost(const EndRow& row)
{
    return row.cellBefore != nullptr && std::string(row.cellBefore).find("ignore=") != npos;
}

// In service mode, the PC writes the lamp usage 0 without waiting for the
// answer: true once the cell took the reset, or, where the reset never
// reaches it, once the change's note is made (its command follows).
bool lampWriteUnderWay(RemoteServiceRun& run, const EndRow& row)
{
    if (!run.homeUp() || !inServiceMode(run) || !toldBefore(run, row))
        return false;
    qdhesk3::MRequest request;
    qdhesk3::MSetPropertyRequest* set = request.mutable_setpropertyrequest();
    set->set_session(run.pc().proof());
    set->set_path("Setup.Device.LampUsage");
    set->mutable_property()->set_value_int32(0);
    send(run.pc(), request, 7003);
    if (counterResetLost(row))
        return run.gui().readUntil([&] { return lampChangeNotes(run.roots()) == 1; });
    return run.gui().readUntil([&] { return counterResetTaken(run.roots()); });
}

// The lamp change's entries in the history: a reset from the counter the
// cell had.
std::size_t lampResetEntries(const testsupport::HostRoots& roots)
{
    const auto entries = programtest::storedHistory(roots);
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        return !e.m_old_lampUsage.empty() && e.m_old_lampUsage != "0" && e.m_new_lampUsage == "0";
    }));
}

// A start on the roots after a lamp row; it ends once it has settled what
// the row left, told as given.
void startAfterTheLampRow(const testsupport::HostRoots& roots, const char* told)
{
    GuiRun next(roots);
    ASSERT_TRUE(next.started() && next.waitForOutput(kReady) && next.waitForOutput(kStartSettled))
        << next.output();
    if (told != nullptr) {
        EXPECT_NE(next.output().find(told), npos) << next.output();
    }
    const int code = next.terminate();
    EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << next.output();
}

// The lamps burned on while the cell was off: both counters of both grow.
void burnTheLamps(const testsupport::HostRoots& roots, std::uint64_t use)
{
    std::istringstream kept(testsupport::readFile(roots.devRoot() + "ttyCell.lamps"));
    std::uint64_t counters[4] = {};
    ASSERT_TRUE(kept >> counters[0] >> counters[1] >> counters[2] >> counters[3])
        << "the cell kept no counters";
    std::ofstream burned(roots.devRoot() + "ttyCell.lamps", std::ios::trunc);
    for (std::uint64_t& counter : counters)
        burned << counter + use << ' ';
    burned << '\n';
    ASSERT_TRUE(burned.flush());
}

// What a lamp row leaves: where the cell took the reset, the old lamp's
// blanks cleared and the change in the history once, at the end itself or,
// after a kill, once the next start has read the counter (the lamp burned
// on meanwhile) and made them; where it never reached the cell, nothing
// made of it; no note of a change due.
void expectTheLampChangeWhole(RemoteServiceRun& run, const EndRow& row)
{
    stopTheDevices(run);
    const testsupport::HostRoots& roots = run.roots();
    const bool lost = counterResetLost(row);
    if (row.killed) {
        EXPECT_EQ(lampChangeNotes(roots), 1u) << "the kill left no note of the change";
        ASSERT_NO_FATAL_FAILURE(burnTheLamps(roots, row.burnBeforeTheNextStart));
        ASSERT_NO_FATAL_FAILURE(startAfterTheLampRow(roots, lost ? "shows the change left half not made"
                                                                 : "shows the change left half made"));
    } else {
        EXPECT_NE(run.gui().output().find("LampChange::change"), npos);
        EXPECT_NE(run.gui().output().find("changed, "), npos) << run.gui().output();
    }
    EXPECT_EQ(lampChangeNotes(roots), 0u);
    EXPECT_EQ(lampResetEntries(roots), lost ? 0u : 1u)
        << "the history does not hold the change as the cell did";
}

// In service mode, the PC starts the row's method and, the row's time after
// the answer, closes its session without waiting for that answer: true once
// the instrument took the close from the line.
bool sessionClosedAfterStart(RemoteServiceRun& run, const EndRow& row)
{
    const char* taken = "CommandSet::HeskDataReceived(";
    if (!run.homeUp() || !inServiceMode(run))
        return false;
    const auto executed = programtest::startRemoteMethod(run, row.method);
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    // Every telegram taken before is in the output once the start's last line is.
    if (!executed.executemethodresponse().success() || !run.gui().waitForOutput("Create method("))
        return false;
    const std::size_t telegrams = run.gui().count(taken);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::max<qint64>(0, row.sessionClosedAfterMs - sinceAnswer.elapsed())));
    qdhesk3::MRequest close;
    close.mutable_closesessionrequest();
    send(run.pc(), close, 7004);
    return run.gui().waitForOutput(taken, 60000, telegrams + 1);
}

// In service mode, the PC writes the lamp usage 0, which never reaches the
// cell: true once the PC was answered that it failed.
bool lampWriteRefused(RemoteServiceRun& run, const EndRow& row)
{
    if (!run.homeUp() || !inServiceMode(run) || !toldBefore(run, row))
        return false;
    const qdhesk3::MResponse answer = programtest::ask(run.pc(), [&](qdhesk3::MRequest& r) {
        qdhesk3::MSetPropertyRequest* set = r.mutable_setpropertyrequest();
        set->set_session(run.pc().proof());
        set->set_path("Setup.Device.LampUsage");
        set->mutable_property()->set_value_int32(0);
    });
    EXPECT_TRUE(answer.has_setpropertyresponse()) << answer.ShortDebugString();
    EXPECT_FALSE(answer.setpropertyresponse().success()) << "the PC told of a write the cell never took";
    return answer.has_setpropertyresponse() && !answer.setpropertyresponse().success();
}

// What the lost reset leaves: the cell's counter as it was, nothing in the
// history, no note, also after the next start.
void expectTheLampChangeNotMade(RemoteServiceRun& run)
{
    const std::string out = run.gui().output();
    EXPECT_NE(out.find("its read shows the change not made"), npos) << out;
    stopTheDevices(run);
    const testsupport::HostRoots& roots = run.roots();
    EXPECT_FALSE(counterResetTaken(roots));
    EXPECT_EQ(lampChangeNotes(roots), 0u);
    ASSERT_NO_FATAL_FAILURE(startAfterTheLampRow(roots, nullptr));
    EXPECT_EQ(lampResetEntries(roots), 0u) << "a reset the cell never took is in the history";
    EXPECT_EQ(lampChangeNotes(roots), 0u);
}

// Brings the run to the row's moment; false when it could not. Paper: what
// the kit rows' printer prints.
bool bringTo(RemoteServiceRun& run, const EndRow& row, const std::string& paper, const UpdateRig* rig)
{
    GuiRun& gui = run.gui();
    switch (row.moment) {
    case Moment::StartUnderWay:
    case Moment::StartSlowWarmUp:
        return gui.started() && gui.waitForOutput("InstrumentInfoService::systemStartInProgressImpl()");
    case Moment::WarmUpBegun:
        return run.started() && gui.waitForOutput("HomeContext::run() m_isWarmup=1");
    case Moment::ChamberPopup:
        return run.started() && gui.waitForOutput("check chamber");
    case Moment::InitialisingJob:
        return run.started() && run.chamberChecked() &&
               gui.waitForOutput("MF_FilterInitialization::executeImpl");
    case Moment::Measurement:
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            ADD_FAILURE() << "the row taps with xdotool (scripts/setup installs it)";
            return false;
        }
        return run.homeUp() && toldBefore(run, row) && measuring(run);
    case Moment::ServiceScreen:
        return run.homeUp() && inServiceMode(run) && toldBefore(run, row) &&
               (startMethod(run, row), !::testing::Test::HasFailure());
    case Moment::ExecuteInFlight: {
        if (!run.homeUp() || !inServiceMode(run))
            return false;
        qdhesk3::MRequest request;
        request.mutable_executemethodrequest()->set_session(run.pc().proof());
        request.mutable_executemethodrequest()->set_method(row.method);
        send(run.pc(), request, 7001);
        return gui.waitForOutput("HeskServicePlugin::executeMethod(");
    }
    case Moment::CancelInFlight: {
        if (!run.homeUp() || !inServiceMode(run))
            return false;
        const std::uint32_t handle = startMethod(run, row);
        if (::testing::Test::HasFailure())
            return false;
        qdhesk3::MRequest request;
        request.mutable_cancelmethodrequest()->set_handle(handle);
        send(run.pc(), request, 7002);
        return gui.waitForOutput("HeskServicePlugin::cancelMethod(");
    }
    case Moment::BootLoaderPause:
        // A pause that begins once the start is over.
        return run.started() && gui.waitForOutput(kPause, 60000, gui.count(kPause) + 1);
    case Moment::StationRun:
        return run.started() && gui.waitForOutput("check chamber") && stationWaitsForTheLid(run);
    case Moment::StationBarcode:
        // No code is scanned: the test waits for one.
        return run.started() && gui.waitForOutput("check chamber") && inFinalInspection(run) &&
               (run.line().send("@RBCD\r\n"), gui.waitForOutput("cmdStr is :  @RBCD"));
    case Moment::FactoryReset:
        return factoryResetBegun(run);
    case Moment::AdjustmentStart:
        return adjustmentStarted(run);
    case Moment::KitCalculation:
        return run.homeUp() && kitSampleMeasures(run) && gui.waitForOutput(kCalculationBegins);
    case Moment::KitReport:
        // The report's pause before it prints has begun.
        return run.homeUp() && kitSampleMeasures(run) && gui.waitForOutput(kCalculationEnds);
    case Moment::KitPrintout:
        // The paper shows the result; the kit's lot and expiry follow.
        return run.homeUp() && kitSampleMeasures(run) &&
               gui.readUntil([&] { return printedLines(testsupport::readFile(paper), "Result ") != 0; },
                             120000);
    case Moment::UpdateCheckKeeping:
    case Moment::UpdateCheckWiping:
    case Moment::UpdateArmingKeeping:
    case Moment::UpdateArmingWiping:
        return rig != nullptr && updateUnderWay(run, *rig, row);
    case Moment::OpticalUnitFirstCommand:
        // The task has reported the step and asks for the next, which
        // pauses before its command.
        return opticalUnitUpdateStarted(run) &&
               gui.waitForOutput("m_pContext->set_fwPercent(curPercent)_sum = 1\r\n");
    case Moment::OpticalUnitPackage:
        return opticalUnitUpdateStarted(run) && gui.waitForOutput("package_idx_1: writedSize is", 120000);
    case Moment::OpticalUnitLastStep:
        // The board's first answer to the boot of its new image.
        return opticalUnitUpdateStarted(run) && gui.waitForOutput("gtma_readedBytes", 180000);
    case Moment::OpticalUnitBootRefused:
        return opticalUnitUpdateStarted(run) && toldBefore(run, row) &&
               gui.waitForOutput(kOpticalUnitUpdateFailed, 240000);
    case Moment::OpticalUnitBootSilent:
        // Silent once the last package is in, before the boot.
        return opticalUnitUpdateStarted(run) && gui.waitForOutput("package_idx_3: readedSize is", 180000) &&
               run.cell("mode=silent") && gui.waitForOutput(kOpticalUnitUpdateFailed, 240000);
    case Moment::LampWrite:
        return lampWriteUnderWay(run, row);
    case Moment::SessionClosed:
        return sessionClosedAfterStart(run, row);
    case Moment::LampWriteNotTaken:
        return lampWriteRefused(run, row);
    }
    return false;
}

// The line a pause of the moment writes once it is over, however it ended:
// before the end began, the signal missed the pause; after it, without the
// row's cut, the pause ran its length.
const char* pauseOver(Moment moment)
{
    switch (moment) {
    case Moment::BootLoaderPause:
        return kPauseOver;
    case Moment::CancelInFlight:
        return "HeskServicePlugin::cancelMethod done";
    case Moment::OpticalUnitFirstCommand:
        return "udfm_writedBytes";
    case Moment::OpticalUnitPackage:
        return "package_idx_1: readedSize is";
    case Moment::OpticalUnitLastStep:
        return "CONN_readedString";
    default:
        return nullptr;
    }
}

// Where the end began in the program's own order: its line of the latch
// the signal raised; without one (the signal raised nothing), where the
// output stood when the signal went out.
std::size_t endBegan(const std::string& out, std::size_t atSignal)
{
    const auto raised = out.find(kLatchRaised);
    return raised != npos ? raised : atSignal;
}

// The steps that began after `from`, by class (a step's line of its
// beginning, not its further lines of it).
std::vector<std::string> beganAfter(const std::string& out, std::size_t from)
{
    const std::string hook = "::beforeMethodFunctionExecuteImpl";
    std::vector<std::string> steps;
    for (auto at = out.find(hook, from); at != npos; at = out.find(hook, at + 1)) {
        const std::size_t after = at + hook.size();
        if (after < out.size() && out[after] != '\n' && out[after] != '\r')
            continue;
        const auto name = out.find_last_of("| ", at);
        steps.push_back(out.substr(name == npos ? 0 : name + 1, at - (name == npos ? 0 : name + 1)));
    }
    return steps;
}

// The job service's line of a running job it terminated at the end.
constexpr char kTerminating[] = "found running => TERMINATING";

// The line that tells the row's moment over, however it ended: the start's
// end, the reset's, the kit's step that follows, the pause's (pauseOver()).
const char* momentOver(Moment moment)
{
    switch (moment) {
    case Moment::StartUnderWay:
    case Moment::StartSlowWarmUp:
        return kReady;
    case Moment::FactoryReset:
        return kResetDone;
    case Moment::KitCalculation:
        return kCalculationEnds;
    case Moment::KitReport:
        return kReportBegins;
    case Moment::KitPrintout:
        return kReportEnds;
    default:
        return pauseOver(moment);
    }
}

template <std::size_t N> bool among(const char* const (&lines)[N], const char* line)
{
    return std::find(std::begin(lines), std::end(lines), std::string(line)) != std::end(lines);
}

// A line of a wait of the run that ran to its bound (neither the end's own
// nor a wait's beginning) from `endAt` on; null when none came.
const char* runBoundAfter(const std::string& out, std::size_t endAt)
{
    for (const char* bound : kBounds)
        if (!among(kEndsOwnBounds, bound) && !among(kBegunBounds, bound) && out.find(bound, endAt) != npos)
            return bound;
    return nullptr;
}

// Where a bound's line stands once the end had begun for its wait, npos when
// nowhere: a wait's beginning once its thread had seen the end, any other
// from the latch's line on.
std::size_t boundAfterTheEnd(const std::string& out, const char* bound, std::size_t endAt)
{
    if (!among(kBegunBounds, bound))
        return out.find(bound, endAt);
    for (auto at = out.find(bound, endAt); at != npos; at = out.find(bound, at + 1))
        if (sawTheEnd(out, threadOf(out, at), endAt) < at)
            return at;
    return npos;
}

// Why the signal missed what the row is about, empty when it met it; a
// moment missed on a slow machine proves nothing. The output stood at
// `brought` when the run was at the moment, and the end began at `endAt`.
// The moment is met where the program's lines say so in the order they
// guarantee (kLatchRaised): its end's line before the latch's line says it
// was over first; a row's cut from the latch's line on says the end met
// it; a line of its end by itself, or of a wait run to its bound, after the
// latch's line does not tell whether the end came first.
std::string missed(const EndRow& row, const std::string& out, std::size_t brought, std::size_t endAt)
{
    const auto cameFirst = [&](const char* line) { return out.find(line, brought) < endAt; };
    // The reset's restart had raised the latch when the signal came, which
    // then raised nothing: the lines read before the signal do not tell
    // that, as the pipe may hand them over later. Any other end of its own
    // is the program's, and the verdict tells it.
    if (row.moment == Moment::FactoryReset && out.find(kLatchRaised) == npos &&
        out.find(kResetRestarts) != npos)
        return std::string("the reset was over: '") + kResetRestarts + "' came first";
    // A wait of the end that ran to its bound: the verdict tells it.
    for (const char* own : kEndsOwnBounds)
        if (out.find(own, endAt) != npos)
            return "";
    const char* over = momentOver(row.moment);
    if (over != nullptr && cameFirst(over))
        return std::string("the moment was over: '") + over + "' came first";
    if (const char* bound = runBoundAfter(out, endAt))
        return std::string("a wait ran to its bound as the end began: '") + bound +
               "' (its time may have been up before the end could be seen)";
    // The update's answer is held until the end has begun.
    if (isUpdateMoment(row.moment))
        return "";
    // The close the line took is served, unless the end cut the read of it short.
    if (row.moment == Moment::SessionClosed)
        return out.find("HeskServicePlugin::onLeaveService(") == npos ? "the close was not served" : "";
    // Nothing the end cuts to look for: the start goes on to its end, a
    // reset is done whole or not at all, a job is ended, whichever the end
    // met, and the verdict looks at that.
    if (row.cut == nullptr)
        return "";
    // A wait for something: cut short; else it had what it waited for, or
    // its pause ended by itself as the end began.
    if (out.find(row.cut, endAt) != npos)
        return "";
    if (over != nullptr && out.find(over, brought) != npos)
        return std::string("the moment ended by itself as the end began: '") + over + "' came, no '" +
               row.cut + "'";
    return std::string("no '") + row.cut + "' came after the end began";
}

// A line of the end that came after the signal and before the latch's
// line: a thread saw the end before the latch told it (empty when none).
std::string toldBeforeTheLatch(const EndRow& row, const std::string& out, std::size_t atSignal,
                               std::size_t endAt)
{
    for (const char* line : {row.cut, static_cast<const char*>(kCutShort)})
        if (line != nullptr && out.find(line, atSignal) < endAt)
            return std::string("'") + line +
                   "' came before the latch's line: a thread saw the end before it was told";
    return "";
}

// The result racks in the main store, read as the program reads them.
std::vector<std::unique_ptr<result::ResultRack>> storedRacks(const testsupport::HostRoots& roots)
{
    std::vector<std::unique_ptr<result::ResultRack>> racks;
    sqlite3* db = nullptr;
    const std::string path = roots.dataRoot() + "database/database.sqlite";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT blob FROM ObjectStorage WHERE cid = ?", -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, resource::ResourceType(4, 4).classId());
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
            core::bytebuffer blob = testsupport::exactBuffer(
                std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement, 0)));
            auto rack = std::make_unique<result::ResultRack>();
            EXPECT_TRUE(rack->deserialize(blob)) << "a stored rack does not read";
            racks.push_back(std::move(rack));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return racks;
}

// The racks' readers: the step classes, samples and results.
struct RackReading
{
    RackReading()
    {
        sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
        auto& results = result::ResultFactory::getInstance();
        results.registerCreator(result::eResultTypeDecimal, &result::DecfloatResult::create);
        results.registerCreator(result::eResultTypeInteger, &result::IntegerResult::create);
        results.registerCreator(result::eResultTypeString, &result::StringResult::create);
    }
    ~RackReading()
    {
        result::ResultFactory::destroyInstance();
        sample::SampleFactory::destroyInstance();
    }
    testsupport::StepFactoryScope steps;
};

// The first group of every match of the pattern in the text.
std::vector<std::string> matches(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> found;
    for (std::sregex_iterator at(text.begin(), text.end(), pattern), end; at != end; ++at)
        found.push_back((*at)[1].str());
    return found;
}

// Whether every value is one of the stored ones.
::testing::AssertionResult allStored(const std::vector<std::string>& shown,
                                     const std::vector<std::string>& stored)
{
    for (const std::string& value : shown)
        if (std::find(stored.begin(), stored.end(), value) == stored.end())
            return ::testing::AssertionFailure() << value << " shown, not stored";
    return ::testing::AssertionSuccess();
}

// What a kit row leaves: after the next start on the same roots the store
// holds the kit's result whole (its report's end marks and stamp written),
// no result half, and what the paper and the screen showed of it is what is
// stored.
void expectTheResultStoredWhole(RemoteServiceRun& run, const std::string& paper)
{
    const std::string printed = testsupport::readFile(paper);
    // "printed: Result 1    0.688 [mg/l|"; the sample's absorbance shown.
    const std::vector<std::string> onPaper =
        matches(printed, std::regex(R"(printed: Result \d+ +([^ \[|]+))"));
    const std::vector<std::string> onScreen = matches(
        run.gui().output(),
        std::regex(R"(setWaveLength1_A_Value m_bBlankSRMeasure=0, m_bSpectroBMeasure=\d, value=(\S+))"));
    EXPECT_FALSE(onScreen.empty()) << "the screen showed no result";
    stopTheDevices(run);
    {
        GuiRun next(run.roots());
        ASSERT_TRUE(next.started() && next.waitForOutput(kReady)) << next.output();
        EXPECT_EQ(next.terminate(), 100) << next.output();
    }
    const RackReading reading;
    int kits = 0;
    for (const auto& rack : storedRacks(run.roots())) {
        const sample::AbstractSample* first = rack->getSamples().getSample(0);
        ASSERT_NE(first, nullptr);
        const result::ResultHelper results(rack.get());
        std::string status, stamp, dump;
        int sampleStatus = -1, type = 0;
        rack->getMetaData().getValue("method.resStatus", status);
        results.getResultValue(first->getName(), "SampResStat", sampleStatus);
        results.getResultValue(first->getName(), "ApplicationCatalog", type);
        results.getResultString(first->getName(), "DateTimeAnalysis", stamp);
        rack->dump(dump, 0);
        EXPECT_EQ(status, "0") << "a result stored half\n" << dump;
        EXPECT_EQ(sampleStatus, 0) << dump;
        EXPECT_FALSE(stamp.empty()) << dump;
        if (type != 5)
            continue;
        ++kits;
        std::vector<std::string> concentrations, absorbances;
        std::uint16_t unit = 0;
        results.getResultStrings(first->getName(), "CitationValues", concentrations, unit);
        results.getResultStrings(first->getName(), "AbsorbanceResults", absorbances, unit);
        EXPECT_TRUE(allStored(onPaper, concentrations)) << printed << dump;
        EXPECT_TRUE(allStored(onScreen, absorbances)) << dump;
    }
    EXPECT_EQ(kits, 1) << "the measured sample's result is not stored\n" << printed;
}

void PrintTo(const EndRow& row, std::ostream* os)
{
    *os << row.name;
}

class EndsProgram : public ::testing::TestWithParam<EndRow>
{
};

TEST_P(EndsProgram, SigtermEndsTheRunInOrderWithoutSittingOutAWait)
{
    const EndRow& row = GetParam();
    bool judged = false;
    std::string miss, missedOut;
    for (int attempt = 1; attempt <= 3 && !judged; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        const testsupport::TempDir folder;
        const std::string paper = folder.file("paper.txt");
        std::optional<UpdateRig> update;
        std::vector<std::pair<QString, QString>> environment = environmentFor(row.moment);
        if (isUpdateMoment(row.moment)) {
            update.emplace(folder, QStringList{updateArming(row.moment) ? "--hold-mark" : "--hold-info"});
            environment = update->environment();
        }
        if (row.latchPauseMs > 0)
            environment.emplace_back("BRELANTIS_LATCH_RAISE_PAUSE_MS", QString::number(row.latchPauseMs));
        RemoteServiceRun run(simulatorsFor(row.moment, paper), environment);
        ASSERT_FALSE(run.display().name().empty()) << "no X display (Xvfb)";
        GuiRun& gui = run.gui();
        ASSERT_TRUE(bringTo(run, row, paper, update ? &*update : nullptr)) << gui.output();
        const std::size_t brought = gui.collectOutput().size();
        if (row.cellAfter != nullptr) {
            ASSERT_TRUE(run.cell(row.cellAfter));
        }
        if (row.until != nullptr) {
            ASSERT_TRUE(gui.waitForOutput(row.until)) << gui.output();
        }

        const std::size_t atSignal = gui.collectOutput().size();
        QElapsedTimer clock;
        clock.start();
        const int code = update       ? endTheUpdate(gui, *update, row)
                         : row.killed ? killed(gui)
                                      : gui.terminate();
        const qint64 endMs = clock.elapsed();
        if (row.killed) {
            // The kill in the last step's pause: the board took no connect.
            if (row.moment == Moment::OpticalUnitLastStep && connectTaken(run)) {
                miss = "the pause was over: the board took the connect";
                continue;
            }
            // The kill after the change's end: its reads decided it.
            if (row.moment == Moment::LampWrite && lampChangeNotes(run.roots()) == 0) {
                miss = "the change was decided before the kill";
                continue;
            }
            judged = true;
            std::cout << "[ end      ] " << row.name << ": " << endMs << " ms from the SIGKILL to the exit"
                      << std::endl;
            EXPECT_EQ(code, -1) << gui.output();
            if (update)
                expectArmedWholeOrNotAfterTheNextStart(run, *update, row.moment);
            else if (row.moment == Moment::LampWrite)
                expectTheLampChangeWhole(run, row);
            else
                expectTheUpdateCompletedAtTheNextStart(run, true);
            continue;
        }
        const std::string& out = gui.output();
        const std::size_t endAt = endBegan(out, atSignal);
        if (const std::string early = toldBeforeTheLatch(row, out, atSignal, endAt); !early.empty()) {
            judged = true;
            ADD_FAILURE() << early << "\n" << out;
            continue;
        }
        miss = missed(row, out, brought, endAt);
        if (!miss.empty()) {
            missedOut = out;
            continue; // the moment had passed when the signal came
        }
        judged = true;
        std::cout << "[ end      ] " << row.name << ": " << endMs << " ms from the signal to the exit"
                  << std::endl;
        RecordProperty("end_ms", std::to_string(endMs));

        EXPECT_TRUE(code == 100 || code == 101) << code << "\n" << out;
        // A wipe of the user data takes the log file along; the console has the line too.
        const std::string& told = update && !updateKeeps(row.moment) ? out : gui.log();
        EXPECT_NE(told.find("Exiting with ExitCode = " + std::to_string(code)), npos) << told;
        for (const char* report : {"Sanitizer", "runtime error:"})
            EXPECT_EQ(out.find(report), npos) << report << "\n" << out;
        EXPECT_NE(out.find(kLatchRaised), npos) << "the signal raised no shutdown latch\n" << out;
        if (row.latchPauseMs > 0) {
            EXPECT_NE(out.find("TerminationSignals: the latch's raise held ", atSignal), npos) << out;
        }
        for (const char* bound : kBounds)
            EXPECT_EQ(boundAfterTheEnd(out, bound, endAt), npos)
                << "a wait ran to its bound: " << bound << "\n"
                << out;
        // A job the shutdown terminated begins no further step but the
        // calculation and report of a measured sample, and measures nothing
        // any more. The job service writes its line once it has set the
        // terminate: what a job began after the last such line is at most
        // the one step and measurement it had looked for a terminate before.
        if (const auto terminating = out.rfind(kTerminating); terminating != npos) {
            const std::size_t jobs = countAny(out, {kTerminating}, 0);
            EXPECT_LE(countAny(out, {"MeasureCellVDD::photometric photo"}, terminating), jobs)
                << "measured after the terminate\n"
                << out;
            std::size_t inFlight = jobs;
            for (const std::string& step : beganAfter(out, terminating)) {
                if (isKitMoment(row.moment) && (step == "MF_Calculation" || step == "MF_Report"))
                    continue;
                EXPECT_TRUE(inFlight > 0) << step << " began after the terminate\n" << out;
                inFlight -= inFlight > 0 ? 1 : 0;
            }
        }

        if (row.cut != nullptr && out.find(row.cut, endAt) == npos) {
            const char* over = pauseOver(row.moment);
            if (over != nullptr && out.find(over, endAt) != npos)
                ADD_FAILURE() << "the pause ran its length: '" << over
                              << "' came after the end began, without '" << row.cut << "'\n"
                              << out;
            else
                ADD_FAILURE() << "not cut short: no '" << row.cut << "'\n" << out;
        }
        // The PC whose method ran is told that the service ended.
        if (row.moment == Moment::ServiceScreen) {
            const auto told = run.pc().await(
                [](const qdhesk3::MTelegram& t) {
                    return t.notification().error().text() == "service shutdown";
                },
                10000, true);
            EXPECT_NE(told, nullptr) << "the PC was not told of the end\n" << out;
        }
        // A reset the signal met is done whole or not at all.
        if (row.moment == Moment::FactoryReset) {
            const ResetState after = ResetState::of(run.roots());
            EXPECT_TRUE(after == kResetWhole || after == kResetNone) << after << "\n" << out;
        }
        // An update the signal met is armed whole, with the wipe the user
        // chose and its EEPROM records, or not armed and nothing wiped.
        if (update) {
            const UpdateOutcome after = UpdateOutcome::of(run.roots(), *update);
            const UpdateOutcome armed = updateKeeps(row.moment) ? kArmedKeeping : kArmedWiping;
            EXPECT_EQ(after, updateArming(row.moment) ? armed : kNotArmed) << out;
            // The end waits for the mark's answer only its allowance long,
            // and says when that was over: never for an answer given at
            // once, always for one after the allowance or none. (One within
            // it may come after it on a stalled machine: the next start
            // judges that row.)
            const int answerMs = row.arming.markAfterMs;
            const bool leftToTheJournal = out.find(programtest::kMarkLeftToTheJournal, endAt) != npos;
            if (!updateArming(row.moment) || answerMs == 0) {
                EXPECT_FALSE(leftToTheJournal) << out;
            } else if (answerMs < 0 || answerMs > static_cast<int>(setup::UpdateArming::kEndAllowanceMs)) {
                EXPECT_TRUE(leftToTheJournal) << out;
            }
            if (row.arming.judgedAtNextStart())
                expectArmedWholeOrNotAfterTheNextStart(run, *update, row.moment);
        }
        // A signal during the start: the start goes on to its end in order,
        // and the end follows it.
        if (row.moment == Moment::StartUnderWay || row.moment == Moment::StartSlowWarmUp) {
            EXPECT_LT(out.find(kReady), out.find("Exiting with ExitCode")) << out;
            EXPECT_EQ(out.find("the component system did not start"), npos) << out;
        }
        // The printout under way stopped: its last rows never came.
        if (row.moment == Moment::KitPrintout) {
            EXPECT_EQ(printedLines(testsupport::readFile(paper), "Test kit expiry date"), 0u)
                << testsupport::readFile(paper);
        }
        if (isKitMoment(row.moment))
            expectTheResultStoredWhole(run, paper);
        // The last step's image is whole on the board: nothing more goes to
        // the board, and the next start completes the update.
        if (row.moment == Moment::OpticalUnitLastStep) {
            EXPECT_EQ(countAny(out, {"gtma_writedBytes"}, updateSawTheEnd(out, endAt)), 0u) << out;
            expectTheUpdateCompletedAtTheNextStart(run);
        } else if (isFailedBootMoment(row.moment))
            expectTheFailedUpdateOfferedAgain(run);
        else if (isOpticalUnitMoment(row.moment))
            expectTheUpdateOfferedAgain(run, endAt);
        if (row.moment == Moment::LampWrite)
            expectTheLampChangeWhole(run, row);
        if (row.moment == Moment::LampWriteNotTaken)
            expectTheLampChangeNotMade(run);
    }
    EXPECT_TRUE(judged) << "the signal never met the row's moment: " << miss << "\n" << missedOut;
}

std::string rowName(const ::testing::TestParamInfo<EndRow>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Ends, EndsProgram, ::testing::ValuesIn(kRows), rowName);

// The rows whose verdict rests on the latch's line (a cut from it on) once
// more, the raise held between its line and the latch seen raised: their
// verdict is the same. The hold is shorter than their moments, so that the
// end can still meet each; a method's start waits for the GUI thread only
// until it takes the call, which it does while the raise is held.
constexpr int kHeldLatchMs = 300;

std::vector<EndRow> heldRows()
{
    std::vector<EndRow> rows;
    for (const EndRow& row : kRows)
        if (row.cut != nullptr && !row.killed && row.moment != Moment::ExecuteInFlight) {
            rows.push_back(row);
            rows.back().latchPauseMs = kHeldLatchMs;
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EndsHeld, EndsProgram, ::testing::ValuesIn(heldRows()), rowName);

} // namespace
