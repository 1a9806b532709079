// The operation tests of the service menu (cuvette changer, lid, barcode
// reader, USB ports) in running jobs against the simulated cell and barcode
// reader, with the recording stand-in as their test screen.

#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "methods/steps/MF_OperationCuvette.h"
#include "methods/steps/MF_OperationLid.h"
#include "methods/steps/MF_OperationQrReader.h"
#include "methods/steps/MF_OperationUsbA.h"
#include "methods/step_play.h"
#include "support/logcapture.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

using namespace steptest;
using testsupport::ScreenStandIn;

namespace {

template <typename Step> method::Method operationMethod(int analysisType)
{
    method::Method m = testsupport::makeMethod("O01", "Operation test", analysisType);
    add<Step>(m);
    return m;
}

bool terminated(StepRig& rig, std::uint64_t job)
{
    return rig.run.jobs.plugin.reached(job, job::eJobStateTerminatePending);
}

// Lid detection is off: the cell hands the lid's next change over at once,
// as the wrong state.
bool lidDetectionOff(StepRig& rig)
{
    device::component::SgetlidStatus status;
    return rig.cell.proxy->getlidStatus().get(status, cellcomp::kWaitMs) && status._error.isError();
}

} // namespace

TEST(OperationTests, CuvetteTestRelaysTheStartAndEachChangeUntilTheScreenFinishes)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=2\ncuvette=0"));
    {
        testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "cuvette");
        ScreenStandIn screen(rig.jobs());
        int reports = 0;
        screen.onSignalCall("sendCuvettePosition", [&] {
            // The operator turns the holder twice; a go-on message changes nothing.
            if (++reports == 1) {
                rig.cellControl("position=4\ncuvette=1");
            } else if (reports == 2) {
                screen.after(0, kGoOn);
                rig.cellControl("position=6\ncuvette=0");
            } else {
                screen.after(0, kFinish);
            }
        });
        const Finished end = runToEnd(rig, operationMethod<method::MF_OperationCuvette>(23), 1, screen);
        ASSERT_TRUE(end.removed);
        EXPECT_EQ(end.status, "0");
        EXPECT_EQ(argsOf(screen, "sendCuvettePosition"), (std::vector<QVariantList>{{2u}, {4u}, {6u}}));
        EXPECT_FALSE(terminated(rig, end.id));
        EXPECT_TRUE(rig.reactions.popups().empty());
        const std::string text = log.text();
        EXPECT_NE(text.find("MF_OperationCuvette::resolveRuntimeResourcesImpl()"), std::string::npos);
        EXPECT_NE(text.find("MF_OperationCuvette::executeImpl: CuvettePos= 6"), std::string::npos);
    }

    // A stop ends the test with false and the job's end.
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "stop");
    ScreenStandIn stopped(rig.jobs());
    stopped.onSignal("sendCuvettePosition", kStop);
    const Finished stop = runToEnd(rig, operationMethod<method::MF_OperationCuvette>(23), 1, stopped);
    ASSERT_TRUE(stop.removed);
    EXPECT_NE(stop.status, "0");
    EXPECT_EQ(countOf(stopped, "sendCuvettePosition"), 1u);
    EXPECT_NE(log.text().find("MF_OperationCuvette::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n"),
              std::string::npos);
    EXPECT_TRUE(terminated(rig, stop.id));
}

TEST(OperationTests, CuvetteTestFailsOnAPositionTheCellDidNotDeliver)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    // The cell answers no holder position.
    ASSERT_TRUE(rig.cellControl("position=0"));
    ScreenStandIn screen(rig.jobs());
    const Finished end = runToEnd(rig, operationMethod<method::MF_OperationCuvette>(23), 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_NE(end.status, "0");
    EXPECT_EQ(countOf(screen, "sendCuvettePosition"), 0u);
    EXPECT_EQ(rig.reactions.popups(), (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{53u, 570u}}));
    EXPECT_FALSE(terminated(rig, end.id));
}

TEST(OperationTests, LidTestReportsTheStartStateThenOpeningAndClosing)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    // The lid starts open.
    ASSERT_TRUE(rig.cellControl("lid=0"));
    ScreenStandIn screen(rig.jobs());
    screen.onSignalCall("sendLidStatus", [&] {
        const QVariantList args = lastArgs(screen, "sendLidStatus");
        if (args.value(1).toBool()) {
            rig.cellControl("lid=1"); // closed
        } else if (!args.value(0).toBool() && countOf(screen, "sendLidStatus") == 2) {
            screen.after(0, kGoOn);
            rig.cellControl("lid=0"); // open
        } else if (args.value(0).toBool()) {
            rig.cellControl("lid=1"); // closed again
        } else {
            screen.after(0, kFinish);
        }
    });
    const Finished end = runToEnd(rig, operationMethod<method::MF_OperationLid>(22), 1, screen);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    EXPECT_EQ(argsOf(screen, "sendLidStatus"),
              (std::vector<QVariantList>{{true, true}, {false, false}, {true, false}, {false, false}}));
    EXPECT_FALSE(terminated(rig, end.id));
    // Lid detection is off again: the next job's lid arbitration is idle.
    EXPECT_TRUE(lidDetectionOff(rig));

    // A stop (and a user stop) end with false and lid detection off.
    for (const std::uint16_t message : {kStop, kUserStop}) {
        ScreenStandIn stopped(rig.jobs());
        stopped.onSignal("sendLidStatus", message);
        const Finished stop = runToEnd(rig, operationMethod<method::MF_OperationLid>(22), 1, stopped);
        ASSERT_TRUE(stop.removed);
        EXPECT_NE(stop.status, "0") << message;
        EXPECT_EQ(countOf(stopped, "sendLidStatus"), 1u);
        EXPECT_TRUE(terminated(rig, stop.id)) << message;
        EXPECT_TRUE(lidDetectionOff(rig)) << message;
    }

    // A lid reading that fails (the cell's lid detection went off under the
    // test) ends the test with false and its popup, without the job's end.
    ScreenStandIn failing(rig.jobs());
    failing.onSignalCall("sendLidStatus", [&] {
        bool closed = false;
        rig.cell.proxy->isDetectlid(false, closed);
    });
    const std::size_t popups = rig.reactions.popups().size();
    const Finished failed = runToEnd(rig, operationMethod<method::MF_OperationLid>(22), 1, failing);
    ASSERT_TRUE(failed.removed);
    EXPECT_NE(failed.status, "0");
    EXPECT_EQ(countOf(failing, "sendLidStatus"), 1u);
    ASSERT_EQ(rig.reactions.popups().size(), popups + 1);
    EXPECT_EQ(rig.reactions.popups().back().first, std::uint32_t(errorhandling::errMeasureCellWrongState));
    EXPECT_FALSE(terminated(rig, failed.id));
    EXPECT_TRUE(lidDetectionOff(rig));
}

TEST(OperationTests, BarcodeTestPassesOnlyOnTheLabelText)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    device::component::USBObserverPluginTfw plugin;
    plugin.deviceStateChanged({15, "RES_SERIALBARCODERD", true});
    ScreenStandIn screen(rig.jobs());
    const std::uint64_t id = rig.run.startOn(operationMethod<method::MF_OperationQrReader>(21), 1, &screen);
    // Each code is sent once it can be read: the first until the step's
    // reader scans (its auto-scan starts with the job), the next after the
    // step reported the last.
    const auto scanned = [&](const std::string& code) {
        const std::size_t before = countOf(screen, "sendQrReaderStatus");
        for (int tries = 0; tries < 15; ++tries)
            if (rig.scan(code) &&
                screen.waitForSignal("sendQrReaderStatus", before + 1, std::chrono::seconds(4)))
                return lastArgs(screen, "sendQrReaderStatus").value(0).toBool();
        ADD_FAILURE() << "no report of " << code;
        return false;
    };
    // The label in lower case does not pass, the label inside a code does,
    // and the pass stays with a later code without it.
    EXPECT_FALSE(scanned("hc944735"));
    EXPECT_TRUE(scanned("xxHC944735yy"));
    EXPECT_TRUE(scanned("HC94473"));
    screen.after(0, kFinish);
    ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
    EXPECT_FALSE(terminated(rig, id));
    EXPECT_EQ(countOf(screen, "sendIsQrReaderRecognized"), 0u);

    // No reader: one report, no scan; the finish still ends the test.
    plugin.deviceStateChanged({15, "RES_SERIALBARCODERD", false});
    ScreenStandIn absent(rig.jobs());
    absent.onSignal("sendIsQrReaderRecognized", kFinish);
    const Finished end = runToEnd(rig, operationMethod<method::MF_OperationQrReader>(21), 1, absent);
    ASSERT_TRUE(end.removed);
    EXPECT_EQ(end.status, "0");
    EXPECT_EQ(argsOf(absent, "sendIsQrReaderRecognized"), (std::vector<QVariantList>{{false}}));
    EXPECT_EQ(countOf(absent, "sendQrReaderStatus"), 0u);
}

TEST(OperationTests, UsbTestsWaitForTheScreenExceptUsbB)
{
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ScreenStandIn usbB(rig.jobs());
    const Finished b = runToEnd(rig, operationMethod<method::MF_OperationUsbA>(25), 1, usbB);
    ASSERT_TRUE(b.removed);
    EXPECT_EQ(b.status, "0");
    EXPECT_EQ(argsOf(usbB, "update_UsbB_CheckResult"), (std::vector<QVariantList>{{false}}));

    const struct
    {
        std::uint16_t message;
        bool finished;
    } cases[] = {{kFinish, true}, {kStop, false}, {kUserStop, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // No adaptor: the screen's messages go to the job straight away.
        ScreenStandIn usbA(rig.jobs());
        const std::uint64_t id = rig.run.startOn(operationMethod<method::MF_OperationUsbA>(20), 1, &usbA);
        ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateStarted));
        rig.jobs()->sendJobMessage(id, kGoOn, nullptr);
        rig.jobs()->sendJobMessage(id, c.message, nullptr);
        ASSERT_TRUE(rig.run.jobs.reaches(id, job::eJobStateRemoved));
        std::string status;
        rig.run.savedValues({}, "MethodID", &status, id);
        EXPECT_EQ(status == "0", c.finished) << status;
        EXPECT_EQ(terminated(rig, id), !c.finished);
        EXPECT_EQ(usbA.adaptorCount(), 0u);
    }
}
