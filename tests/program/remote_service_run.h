#pragma once
// The running program with a test PC on the USB device port's line from the
// start, on an X display of the test's own where the test taps as a user
// does: the rig of the program tests that drive remote service mode and the
// touch screen together.

#include "gui_run.h"
#include "support/PtyFixture.h"
#include "support/hesk3_peer.h"
#include "support/private_display.h"
#include "support/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace programtest {

// The proof constant the program copies from resources/config/hesk3.ini.
inline constexpr std::uint32_t kRemoteProof = 0x4B3E91D7;

// Places on the 480 x 272 window.
struct Place
{
    int x;
    int y;
};
inline constexpr Place kPhotometricButton{70, 65};
inline constexpr Place kFirstMethodStart{360, 62}; // the method list's first row
// The measuring screens' start and home buttons.
inline constexpr Place kStart{437, 67};
inline constexpr Place kHome{437, 237};

// A tap the program did not take (its touch guard dropped it, or no control
// was there to take it) is tried again, this often.
inline constexpr int kTapAttempts = 20;
// The guard's time: a control takes a press once it has been shown this long.
inline constexpr int kTouchGuardMs = 300;

// The program with the PC's line at start, on the test's display; with the
// simulators' arguments, the environment's variables and the wrapper
// (GuiRun) given, on roots that `prepare` fills before the program starts
// (the data and sysfs roots of an instrument that ran before), with the
// program's command line.
class RemoteServiceRun
{
public:
    explicit RemoteServiceRun(SimulatorArguments simulatorArguments = {},
                              const std::vector<std::pair<QString, QString>>& environment = {},
                              const QStringList& wrapper = {},
                              const std::function<void(const testsupport::HostRoots&)>& prepare = {},
                              const QStringList& arguments = {})
        : m_prepared((prepare ? prepare(m_roots) : void(), true)),
          m_gui(m_roots, arguments, std::move(simulatorArguments), m_display.name(), environment, wrapper)
    {
    }

    GuiRun& gui() { return m_gui; }
    testsupport::Hesk3Peer& pc() { return m_pc; }
    devicetest::PtyDevice& line() { return m_line; }
    const testsupport::PrivateDisplay& display() const { return m_display; }
    const testsupport::HostRoots& roots() const { return m_roots; }

    // Up, with the PC's line opened: the start is over.
    bool started()
    {
        return m_gui.started() && m_gui.waitForOutput(kReady) &&
               within(kProgramStepMs, [&] { return programmedRaw(m_line); });
    }
    // The chamber checked as a user does it (the lid opened and closed).
    bool chamberChecked()
    {
        return m_gui.waitForOutput("check chamber") && cell("lid=0") &&
               m_gui.waitForOutput("Succeed LidMonitor open status: 0") && cell("lid=1");
    }
    // Up with its start-up complete: the chamber checked and the warm-up over.
    bool homeUp()
    {
        return started() && chamberChecked() && m_gui.waitForOutput("HomeContext::run() end", 240000);
    }

    // The page on top, as the screen navigator logged it last; empty before
    // it logged one.
    std::string page() const
    {
        const std::string& out = m_gui.output();
        std::size_t at = std::string::npos;
        std::size_t length = 0;
        for (const char* change : {"pushContext", "popContext", "replaceContext", "resetContextStack"}) {
            const std::string marker = std::string("ContextManager::") + change + " page ";
            const auto found = out.rfind(marker);
            if (found != std::string::npos && (at == std::string::npos || found > at)) {
                at = found;
                length = marker.size();
            }
        }
        if (at == std::string::npos)
            return std::string();
        const auto end = out.find_first_of("\r\n", at);
        return out.substr(at + length, end - at - length);
    }
    bool waitForPage(const std::string& name, int timeoutMs = kProgramStepMs)
    {
        return m_gui.readUntil([&] { return page() == name; }, timeoutMs);
    }
    // Waits for the text to come once more than it had come before.
    bool waitForMore(const std::string& text, std::size_t before, int timeoutMs = kProgramStepMs)
    {
        return m_gui.waitForOutput(text, timeoutMs, before + 1);
    }

    // A tap on the window, as a finger does it.
    bool tap(Place place)
    {
        if (!m_window && !findWindow())
            return false;
        return xdotool({"mousemove", QString::number(m_window->x + place.x),
                        QString::number(m_window->y + place.y), "click", "1"});
    }
    // Taps until a control takes the press, then waits for the text to come
    // once more; false when it does not come. A press the touch guard drops
    // (the page has just come) or that lands on no control, a greyed one
    // (not there or not on yet) or a popup's own body (a popup still over
    // the control, or closing) is tried again once the guard's time has
    // passed, as a person tries again.
    bool tapFor(Place place, const std::string& text, int timeoutMs = kProgramStepMs)
    {
        const std::string press = "TouchGuard: a press at ";
        const std::size_t before = m_gui.count(text);
        for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
            const std::size_t presses = m_gui.count(press);
            if (!tap(place) || !m_gui.waitForOutput(press, kProgramStepMs, presses + 1))
                return false;
            if (pressTaken(press, presses))
                return m_gui.waitForOutput(text, timeoutMs, before + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(kTouchGuardMs));
        }
        return false;
    }

    bool cell(const std::string& line)
    {
        return testsupport::controlSimulator(m_roots.devRoot() + "ttyCell.ctl", line);
    }

    // Plugs in a stick holding the folder's files, as the program sees one
    // outside the instrument: the folder moves onto the bus whole, so that
    // the stick never shows without them. True once the program has it.
    bool plugInStick(const std::string& folder)
    {
        const char* recognized = "USBMemoryStick recognized on mount point";
        const std::size_t before = m_gui.count(recognized);
        std::error_code error;
        std::filesystem::create_directories(m_roots.devRoot() + "usb", error);
        if (!error)
            std::filesystem::rename(folder, m_roots.devRoot() + "usb/sda1", error);
        return !error && m_gui.waitForOutput(recognized, kProgramStepMs, before + 1);
    }

private:
    // Whether the press logged after the first `earlier` ones went to a control.
    bool pressTaken(const std::string& press, std::size_t earlier) const
    {
        const std::string& out = m_gui.output();
        std::size_t at = out.find(press);
        for (std::size_t n = 0; n < earlier && at != std::string::npos; ++n)
            at = out.find(press, at + 1);
        if (at == std::string::npos)
            return false;
        const std::string line = out.substr(at, out.find_first_of("\r\n", at) - at);
        return line.find(" taken: ") != std::string::npos &&
               line.find(" taken: nothing") == std::string::npos &&
               line.find(" taken: QQuickPopupItem") == std::string::npos &&
               line.find("(greyed)") == std::string::npos;
    }

    bool xdotool(const QStringList& arguments, QString* output = nullptr)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(m_display.name()));
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return false;
        if (output != nullptr)
            *output = QString::fromLocal8Bit(tool.readAllStandardOutput());
        return true;
    }
    bool findWindow()
    {
        QString shown;
        if (!xdotool(
                {"search", "--sync", "--onlyvisible", "--name", "KovaPlus", "getwindowgeometry", "--shell"},
                &shown))
            return false;
        Place at{-1, -1};
        for (const QString& row : shown.split('\n')) {
            if (row.startsWith("X="))
                at.x = row.mid(2).toInt();
            if (row.startsWith("Y="))
                at.y = row.mid(2).toInt();
        }
        if (at.x < 0 || at.y < 0)
            return false;
        m_window = at;
        return true;
    }

    testsupport::HostRoots m_roots;
    testsupport::PrivateDisplay m_display;
    devicetest::PtyDevice m_line{m_roots.devRoot(), "ttyGadget", false}; // cooked until the program opens it
    bool m_prepared;
    GuiRun m_gui;
    testsupport::Hesk3Peer m_pc = testsupport::Hesk3Peer::overPty(m_line, kRemoteProof);
    std::optional<Place> m_window;
};

inline qdhesk3::MResponse ask(testsupport::Hesk3Peer& pc,
                              const std::function<void(qdhesk3::MRequest&)>& build)
{
    qdhesk3::MRequest request;
    build(request);
    return pc.request(request, 60000);
}

// The lines that tell why a start of a remote method was refused, one for
// each way (the plug-in's and the delegate's).
inline constexpr const char* kStartRefusals[] = {
    "Do not find method.",
    "Dark current is only avaliable on Kova VIS.",
    ") Job(",
    ") no services.",
    "importServiceTool failed.",
    "importServiceDiagnosisTool failed.",
    "session is not Active.",
    ") not find contextBase.",
    ") job create failed.",
    "HeskServiceDelegate::executeMethod wrong context",
};

// The PC starts the remote method in service context; the answer. A start
// whose screen did not come within the program's wait for it is refused,
// as it may be on a stalled machine, and the screen withdrawn once it has
// come: the PC then starts again, as a PC does, for at most a step's bound.
// Any other refusal is the answer.
inline qdhesk3::MResponse startRemoteMethod(RemoteServiceRun& run, const std::string& method)
{
    GuiRun& gui = run.gui();
    const std::string late = ") not find contextBase.";
    const std::string withdrawn = " withdrawn.";
    const auto refusals = [&] {
        std::size_t n = 0;
        for (const char* line : kStartRefusals)
            n += gui.count(line);
        return n;
    };
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const std::size_t refused = refusals(), lateOnes = gui.count(late),
                          withdrawals = gui.count(withdrawn);
        qdhesk3::MResponse answer = ask(run.pc(), [&](qdhesk3::MRequest& r) {
            r.mutable_executemethodrequest()->set_session(run.pc().proof());
            r.mutable_executemethodrequest()->set_method(method);
        });
        // The refusal's line is written before the answer goes out.
        if (!answer.has_executemethodresponse() || answer.executemethodresponse().success() ||
            timer.elapsed() > kProgramStepMs || !gui.readUntil([&] { return refusals() > refused; }) ||
            gui.count(late) == lateOnes || !gui.readUntil([&] { return gui.count(withdrawn) > withdrawals; }))
            return answer;
    }
}

// A user on the home screen starts a photometric method by touch: the
// blank (the first time the method runs) and then the sample are measured by
// the cell, and the result shows; the home button returns.
inline void touchMeasurementStarts(RemoteServiceRun& run)
{
    GuiRun& gui = run.gui();
    const std::string blankWaits = "MF_Blank before initLidStatus = 0, m_remeasureBlank=";
    const std::string sampleWaits = "MF_Blank::backExecuteImpl futureJobMessagesIn 8119";
    const std::size_t sampleSteps = gui.count(sampleWaits);
    ASSERT_TRUE(run.tapFor(kPhotometricButton, "Create context List_method.qml")) << gui.output();
    ASSERT_TRUE(run.waitForPage("List_method.qml")) << run.page();
    ASSERT_TRUE(run.tapFor(kFirstMethodStart, blankWaits)) << gui.output();
    ASSERT_TRUE(run.waitForPage("OnlineBlankScreen.qml")) << run.page();
    const std::string& out = gui.output();
    if (out.compare(out.rfind(blankWaits) + blankWaits.size(), 1, "1") == 0) {
        ASSERT_TRUE(run.tapFor(kStart, "MeasureCellVDD::calibblank photo blank start")) << gui.output();
    }
    ASSERT_TRUE(run.waitForMore(sampleWaits, sampleSteps)) << gui.output();
    ASSERT_TRUE(run.waitForPage("OnlineBlankScreen.qml")) << run.page();
    ASSERT_TRUE(run.tapFor(kStart, "MeasureCellVDD::photometric photo sample start")) << gui.output();
    ASSERT_TRUE(run.waitForPage("ResultScreen.qml")) << run.page();
    ASSERT_TRUE(run.tapFor(kHome, "ContextManager::resetContextStack page Home.qml")) << gui.output();
}

} // namespace programtest
