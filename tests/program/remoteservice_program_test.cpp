// Remote service mode of the running program, driven by a test PC speaking
// the remote protocol on the USB device port's line, with the simulated
// measuring cell, on an X display of the test's own where the test taps as a
// user does. Every way a PC's session can end brings the home screen back:
// a touch measurement then starts, and the next PC enters service again.
#include "remote_service_run.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <string>

namespace {

using programtest::ask;
using programtest::GuiRun;
using programtest::programmedRaw;
using programtest::RemoteServiceRun;
using programtest::touchMeasurementStarts;
using programtest::within;

// The protocol closes a silent PC's session after 10 s; generous beyond.
constexpr int kSessionEndMs = 60000;

// How the PC is in service when its session ends.
enum class Context
{
    OneRequest, // one request without a session (service mode all the same)
    Service,    // service entered, no method
    Method,     // a method runs and shows its screen
};

// How the session ends.
enum class End
{
    Close,          // a close without a leave
    Silence,        // the PC stops answering: the protocol's time-out
    LeaveThenClose, // as a PC ends a service session in order
    HangUp,         // the cable is pulled; another host is plugged in
};

struct EndPath
{
    const char* name;
    Context context;
    const char* method; // the remote method in method context
    const char* page;   // the page it shows
    End end;
};

const EndPath kEndPaths[] = {
    {"close-in-service", Context::Service, "", "", End::Close},
    {"close-in-method", Context::Method, "VORTLAKPTBF", "OnlinePerformanceBlankScreen.qml", End::Close},
    {"time-out-in-service", Context::Service, "", "", End::Silence},
    {"time-out-in-method", Context::Method, "VORTLAKOTLid", "Service_LidTest.qml", End::Silence},
    {"leave-then-close", Context::Service, "", "", End::LeaveThenClose},
    {"hang-up-then-new-pc", Context::Method, "VORTLAKPTBF", "OnlinePerformanceBlankScreen.qml", End::HangUp},
    {"one-request-then-silence", Context::OneRequest, "", "", End::Silence},
};

// The PC opens a session: its first telegram puts the home screen into
// remote service mode, and the session it opened goes on there. It enters
// service; in method context it starts the method, whose screen shows. A PC
// of one request asks for the service state only (no session: state 0).
void enterService(RemoteServiceRun& run, const EndPath& path)
{
    GuiRun& gui = run.gui();
    const std::size_t started = gui.count("start Service succeed.");
    if (path.context == Context::OneRequest) {
        const auto state = ask(run.pc(), [](qdhesk3::MRequest& r) {
                               r.mutable_getservicestaterequest();
                           }).getservicestateresponse();
        ASSERT_TRUE(state.success()) << gui.output();
        EXPECT_EQ(state.servicestate(), qdhesk3::MGetServiceStateResponse::kNull);
        ASSERT_TRUE(run.waitForMore("start Service succeed.", started)) << gui.output();
        ASSERT_TRUE(run.waitForPage("ServiceHome.qml")) << run.page();
        return;
    }
    ASSERT_TRUE(run.pc().openSession()) << gui.output();
    ASSERT_TRUE(run.waitForMore("start Service succeed.", started)) << gui.output();
    ASSERT_TRUE(run.waitForPage("ServiceHome.qml")) << run.page();
    ASSERT_TRUE(run.pc().enterService("anna")) << gui.output();
    if (path.context == Context::Service)
        return;
    const auto executed = programtest::startRemoteMethod(run, path.method);
    ASSERT_TRUE(executed.executemethodresponse().success()) << executed.ShortDebugString();
    ASSERT_TRUE(run.waitForPage(path.page)) << run.page();
}

// A PC without a session times out without one.
void endSession(RemoteServiceRun& run, End end, bool withSession = true)
{
    testsupport::Hesk3Peer& pc = run.pc();
    switch (end) {
    case End::LeaveThenClose:
        EXPECT_TRUE(
            ask(pc, [&](qdhesk3::MRequest& r) { r.mutable_leaveservicerequest()->set_session(pc.proof()); })
                .leaveserviceresponse()
                .success());
        [[fallthrough]];
    case End::Close:
        EXPECT_TRUE(ask(pc, [](qdhesk3::MRequest& r) { r.mutable_closesessionrequest(); })
                        .closesessionresponse()
                        .success());
        break;
    case End::Silence: {
        const std::string timedOut =
            withSession ? "service timeout: close session" : "service timeout: no session";
        EXPECT_TRUE(run.gui().waitForOutput(timedOut, kSessionEndMs, run.gui().count(timedOut) + 1))
            << run.gui().output();
        break;
    }
    case End::HangUp: {
        const std::string lost = "UsbgadgetVDD: serial line ttyGadget lost";
        const std::size_t before = run.gui().count(lost);
        run.line().pull();
        EXPECT_TRUE(run.waitForMore(lost, before)) << run.gui().output();
        break;
    }
    }
}

} // namespace

// One run of the program for every way a session ends: close without a leave
// in service context and while a method runs, the time-out of a silent PC in
// each, a leave then a close, the PC's line hanging up with another host
// plugged in afterwards, and a PC that asked once without a session and fell
// silent. Each time the home screen is back (its page, and its
// grab "Home-after-<path>"), the home screen left service mode once, a touch
// measurement starts, and the next PC enters service mode again.
// Long (about three minutes): three protocol time-outs of 10 s, and a
// measurement per path.
TEST(RemoteServiceProgram, EverySessionEndReturnsTheHomeScreen)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        << "the test taps with xdotool (scripts/setup installs it)";
    RemoteServiceRun run;
    ASSERT_FALSE(run.display().name().empty()) << "no X display (Xvfb)";
    GuiRun& gui = run.gui();
    ASSERT_TRUE(run.homeUp()) << gui.output();

    for (const EndPath& path : kEndPaths) {
        SCOPED_TRACE(path.name);
        const std::string exited = "HomeContext::closeServiceMode(";
        const std::string asked = "normal leave service and close session.";
        ASSERT_NO_FATAL_FAILURE(enterService(run, path));
        const std::size_t exits = gui.count(exited);
        const std::size_t asks = gui.count(asked);
        endSession(run, path.end, path.context != Context::OneRequest);
        EXPECT_TRUE(run.waitForMore(exited, exits, kSessionEndMs)) << "left service mode";
        EXPECT_TRUE(run.waitForPage("Home.qml")) << run.page();
        EXPECT_TRUE(run.display().screenshot("home", std::string("Home-after-") + path.name));
        ASSERT_EQ(run.page(), "Home.qml") << gui.output();
        if (path.end == End::HangUp) {
            // Another host is plugged in; its line opens.
            run.line().plug();
            ASSERT_TRUE(within(60000, [&] { return programmedRaw(run.line()); })) << gui.output();
        }
        ASSERT_NO_FATAL_FAILURE(touchMeasurementStarts(run));
        EXPECT_EQ(gui.count(asked), asks + 1) << "the home screen was asked once";
        EXPECT_EQ(gui.count(exited), exits + 1) << "service mode was left once";
    }
    // The next PC enters service again, and leaves in order.
    ASSERT_NO_FATAL_FAILURE(enterService(run, kEndPaths[0]));
    const std::size_t exits = gui.count("HomeContext::closeServiceMode(");
    endSession(run, End::LeaveThenClose);
    EXPECT_TRUE(run.waitForMore("HomeContext::closeServiceMode(", exits)) << gui.output();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}

// A PC that closes its session and opens a new one at once (as the close's
// answer comes, and 50 and 100 ms later) gets that session each time:
// service mode ends, takes the PC again, and the new session serves it.
TEST(RemoteServiceProgram, ASessionOpenedRightAfterACloseIsGranted)
{
    RemoteServiceRun run;
    ASSERT_FALSE(run.display().name().empty()) << "no X display (Xvfb)";
    GuiRun& gui = run.gui();
    testsupport::Hesk3Peer& pc = run.pc();
    ASSERT_TRUE(run.homeUp()) << gui.output();
    ASSERT_NO_FATAL_FAILURE(enterService(run, kEndPaths[0]));
    for (const int pauseMs : {0, 50, 100}) {
        SCOPED_TRACE(pauseMs);
        const std::size_t exits = gui.count("HomeContext::closeServiceMode(");
        const std::size_t starts = gui.count("start Service succeed.");
        ASSERT_TRUE(ask(pc, [](qdhesk3::MRequest& r) { r.mutable_closesessionrequest(); })
                        .closesessionresponse()
                        .success());
        if (pauseMs > 0)
            pc.listen(pauseMs); // the PC's pause before it opens again
        ASSERT_TRUE(pc.openSession()) << "answered and granted\n" << gui.output();
        EXPECT_TRUE(run.waitForMore("HomeContext::closeServiceMode(", exits)) << "service mode ended";
        ASSERT_TRUE(run.waitForMore("start Service succeed.", starts)) << gui.output();
        ASSERT_TRUE(run.waitForPage("ServiceHome.qml")) << run.page();
        EXPECT_TRUE(pc.enterService("anna")) << "the new session serves the PC";
    }
    endSession(run, End::LeaveThenClose);
    EXPECT_TRUE(run.waitForPage("Home.qml")) << run.page();
    EXPECT_NE(gui.terminate(), -1) << gui.output();
}
