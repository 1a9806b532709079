// Methods run end to end as jobs without a user interface: the stand-in
// screen records what the steps' adaptors raise and answers with job
// messages; a test step waits through the shared step wait.

#include "context/shared/CContext.h"
#include "context/shared/StepScreen.h"
#include "job/Job.h"
#include "job/OmsJobUserContext.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Title.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepWait.h"
#include "resource/ResultSessions.h"
#include "result/ResultHelper.h"
#include "support/job_run_rig.h"
#include "support/screen_standin.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>

using namespace jobtest;

namespace {

std::atomic<int> g_terminates{0};

// Raises a few adaptor signals, then waits in the shared step wait for the
// measurement start (8114), writes the sample's results and reports them;
// a stop (8115, or a Terminate) ends it with false.
class MeasureStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 121;

    MeasureStep() : MFNode(kType) {}

    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<MeasureStep>(); };
    }

    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx) override
    {
        m_screen = context::makeAdaptor<context::CContext>(ctx);
        m_screen->notifyInitWavelength({5460, 6200}, 1, true);
        m_screen->notifyLidDetected(true, true);
        return true;
    }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        method::StepWait wait(ctx);
        for (;;) {
            wait.wait();
            job::JobMessage message;
            if (!wait.takeMessage(message))
                continue;
            if (message.getMessageId() == method::JobMessageMeasurementStop::kMessageId) {
                m_screen->notifyAnalysisFinished(true);
                return false;
            }
            if (message.getMessageId() != method::JobMessageMeasurementStart::kMessageId)
                continue;
            const int sample = static_cast<int>(ctx.getCurrentSampleIndex());
            MethodHelper::addResultText(ctx, "Absorbance", decfloat("0.5") + decfloat(sample), 1, 0);
            MethodHelper::addResultStringList(ctx, "Wavelengths", {"546.0", "620.0"}, 5, 0);
            m_screen->notifyMeasurementFinished(sample);
            return true;
        }
    }
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) override
    {
        m_screen->notifyResults({"done"});
        m_screen.reset();
        return true;
    }
    bool onTerminate(job::JobExecutionContext&) override
    {
        ++g_terminates;
        return true;
    }

private:
    std::shared_ptr<context::CContext> m_screen;
};

method::Method measuringMethod()
{
    method::Method method;
    auto title = std::make_shared<method::MF_Title>();
    title->getRecord().method_id = "101";
    method.addChild(title);
    method.addChild(std::make_shared<MeasureStep>());
    method.addChild(std::make_shared<method::MF_EndOfMethod>());
    return method;
}

class HeadlessRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        method::registerStepClasses();
        method::MFFactory::getInstance().registerElement(MeasureStep());
        g_terminates = 0;
    }

    std::uint64_t startOn(const method::Method& method, int n, context::ContextBase* screen)
    {
        return rig.startOn(method, n, screen);
    }
    std::vector<std::string> savedValues(std::vector<std::string> slots, const std::string& group,
                                         std::string* status = nullptr)
    {
        return rig.savedValues(std::move(slots), group, status);
    }

    int argc = 0;
    QCoreApplication app{argc, nullptr};
    JobRunRig rig;
};

} // namespace

TEST_F(HeadlessRun, TheScreenAnswersTheStepAndTheResultsAreInTheSavedRack)
{
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    screen.onSignal("signal_lid_detected", method::JobMessageMeasurementStart::kMessageId,
                    std::make_shared<method::JobMessageMeasurementStart>());
    const std::uint64_t id = rig.start(measuringMethod(), job::JobUserContext::kRackModeSaved, &screen);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(rig.jobs.reaches(id, job::eJobStateRemoved));

    EXPECT_EQ(screen.jobId(), id);
    EXPECT_EQ(screen.signalNames(),
              (std::vector<std::string>{"signal_init_wavelength_value", "signal_lid_detected",
                                        "signal_measurement_finished", "signal_results"}));
    const auto raised = screen.raised();
    EXPECT_EQ(raised[0].args.at(0).value<QVector<int>>(), (QVector<int>{5460, 6200}));
    EXPECT_EQ(raised[0].args.at(1).toBool(), true);
    std::string status;
    EXPECT_EQ(savedValues({}, "Absorbance", &status), std::vector<std::string>{"0.5"});
    EXPECT_EQ(status, "0");
}

TEST_F(HeadlessRun, ThreeSamplesRunTheBlockThreeTimes)
{
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    screen.onSignal("signal_lid_detected", method::JobMessageMeasurementStart::kMessageId);
    const std::uint64_t id = startOn(measuringMethod(), 3, &screen);
    ASSERT_TRUE(rig.jobs.reaches(id, job::eJobStateRemoved));

    std::vector<int> indexes;
    for (const auto& raised : screen.raised())
        if (raised.signal == "signal_measurement_finished")
            indexes.push_back(raised.args.at(0).toInt());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(screen.adaptorCount(), 3u);
    std::string status;
    EXPECT_EQ(savedValues({"S1", "S2", "S3"}, "Absorbance", &status),
              (std::vector<std::string>{"0.5", "1.5", "2.5"}));
    EXPECT_EQ(savedValues({"S1", "S3"}, "Wavelengths"), (std::vector<std::string>{"546.0", "546.0"}));
    EXPECT_EQ(status, "0");
}

TEST_F(HeadlessRun, ATerminateEndsTheStepWaitAsAStop)
{
    testsupport::ScreenStandIn screen(rig.jobs.proxy);
    const std::uint64_t id = startOn(measuringMethod(), 2, &screen);
    ASSERT_TRUE(screen.waitForSignal("signal_lid_detected"));
    EXPECT_EQ(await(rig.jobs.proxy->terminateJob(id)), job::component::eJobServiceStatusOk);
    ASSERT_TRUE(rig.jobs.reaches(id, job::eJobStateRemoved));

    EXPECT_EQ(g_terminates.load(), 1);
    const auto names = screen.signalNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "signal_analysis_finished");
    EXPECT_EQ(screen.raised().back().args.at(0).toBool(), true);
    std::string status;
    savedValues({"S1"}, "Absorbance", &status);
    EXPECT_EQ(status, "2");
}

TEST_F(HeadlessRun, AJobWithoutScreenRunsToItsEnd)
{
    const std::uint64_t id = startOn(measuringMethod(), 1, nullptr);
    // Nobody answers the step; the test does, as the PC would.
    EXPECT_TRUE(rig.jobs.reaches(id, job::eJobStateStarted));
    EXPECT_EQ(
        await(rig.jobs.proxy->sendJobMessage(id, method::JobMessageMeasurementStart::kMessageId, nullptr)),
        job::component::eJobServiceStatusOk);
    ASSERT_TRUE(rig.jobs.reaches(id, job::eJobStateRemoved));
    std::string status;
    EXPECT_EQ(savedValues({"S1"}, "Absorbance", &status), std::vector<std::string>{"0.5"});
    EXPECT_EQ(status, "0");
}
