// Steps' adaptors made in a job's thread reaching the receiving screens'
// slots, queued in the GUI thread and in order.

#include "measurement/measurement_rig.h"

#include "context/measurement/ContextInterfaceLidTests.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/measurement/ContextInterfaceMeasurePhoto.h"
#include "context/measurement/ContextInterfaceServiceDiag.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/service/ServiceTestScreens.h"
#include "context/shared/StepScreen.h"
#include "methods/steps/MF_Blank.h"
#include "result/sample/Sample.h"

#include <QPointer>

namespace measurementtest {
namespace {

using context::ContextInterfaceMeasureBlank;
using context::ContextInterfaceMeasurePhoto;
using context::ContextInterfaceMeasureValues;

// Waits until the job has ended and the GUI thread took what it queued.
void waitForSteps(jobtest::ServiceRig& jobs, std::uint64_t job)
{
    EXPECT_TRUE(jobs.reaches(job, job::eJobStateTerminated));
    testsupport::settle();
}

TEST_F(MeasurementPages, BaseAdaptorsReachScreenInOrderAfterTheyAreGone)
{
    addMethod(methodWith("101", "Nitrate", 1, {std::make_shared<method::MF_Blank>()}));
    auto* screen = new context::OnlineScreenPhotometricContext(navigator(), sessionOf("101"));
    navigator()->pushContext(screen);
    const std::uint64_t job = stepsJob(screen, [](job::JobExecutionContext& ctx) {
        auto photo = context::makeAdaptor<ContextInterfaceMeasurePhoto>(ctx);
        photo->notifyInitWavelength({5460, 4000}, 1, true);
        photo->notifyMeasuredValue(ContextInterfaceMeasureValues::Quantity::Absorbance, 1, "0.512");
        photo->notifyMeasuredValue(ContextInterfaceMeasureValues::Quantity::Transmittance, 0, "30.7");
        photo->notifyLidDetected(false, true);
        photo->notifyMeasurementFinished(258);
        photo->notifyAnalysisFinished(true);
        // The adaptor goes before the GUI thread takes its calls.
    });
    EXPECT_TRUE(jobs.reaches(job, job::eJobStateTerminated));
    // The end of the analysis, after the values in their order: the start
    // of the measurement did not blank the value that followed it.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return qobject_cast<context::PhotometricResultContext*>(top()); }));
    EXPECT_EQ(screen->waveLength1_A_Value(), "0.512");
    EXPECT_EQ(screen->lamda_T_Value(), "*30.7");
    // The base took the lid report: the prompt shows without start button.
    EXPECT_FALSE(screen->lidCloseStatus());
    EXPECT_TRUE(screen->isShowPrompt());
    EXPECT_FALSE(screen->isShowPromptStartButton());
    EXPECT_EQ(screen->jobId(), 0u) << "the step ended on a user stop";
}

TEST_F(MeasurementPages, BaseBlankAdaptorReachesTheBlankScreenItWasMadeFor)
{
    addMethod(methodWith("601", "Accuracy", 7));
    auto* performance = new context::OnlineScreenPerformanceTestBlankContext(navigator(), sessionOf("601"));
    navigator()->pushContext(performance);
    const auto blankSteps = [](int analysisType) {
        return [analysisType](job::JobExecutionContext& ctx) {
            auto blank = context::makeBlankAdaptor(ctx, analysisType);
            blank->notifyInitWavelength({5460}, 2, false);
            blank->notifyValue(1, 3, 0, "0.123", "2");
            blank->notifyValue(1, 6, 0, "9", "9");
            blank->notifyValue(2, 0, 5461, "0.001", "7");
            Q_EMIT blank->signal_blank_analysis_done(false, true);
        };
    };
    const std::uint64_t job = stepsJob(performance, blankSteps(7));
    waitForSteps(jobs, job);
    EXPECT_TRUE(testsupport::waitUntil([&] { return performance->blankDoneCount() == 1; }));
    // Mode 2 (a spectrum): no fixed wavelengths; the sixth value is none.
    EXPECT_EQ(performance->rowCount(), 1);
    ASSERT_EQ(performance->measuredRows().size(), 1u);
    EXPECT_EQ(performance->measuredRows()[0], model::TextRow({"", "0.123", "2"}));
    ASSERT_FALSE(performance->listRows().empty());
    EXPECT_EQ(performance->listRows().back(), model::TextRow({"546.1", "0.001"}));

    // The coded test's blank screen takes the first wavelength alone.
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 77, "L1")}));
    auto* coded = new context::OnlineScreenSpectroBlankContext(navigator(), sessionOf("501"));
    navigator()->pushContext(coded);
    const std::uint64_t second = stepsJob(coded, blankSteps(5));
    waitForSteps(jobs, second);
    testsupport::settle();
    EXPECT_LE(coded->listRows().size(), 2u);
    EXPECT_EQ(coded->getChartModel(), nullptr);
}

TEST_F(MeasurementPages, BaseSampleAdaptorsReachTheFollowUp)
{
    addMethod(methodWith("601", "Accuracy", 7));
    auto* blank = new context::OnlineScreenPerformanceTestBlankContext(navigator(), sessionOf("601"));
    navigator()->pushContext(blank);
    context::OnlineScreenPerformanceTestContext online(navigator(), sessionOf("601"));
    blank->setFollowUpScreen(&online);
    const std::uint64_t job = stepsJob(blank, [](job::JobExecutionContext& ctx) {
        context::makeBlankAdaptor(ctx, 7)->notifyValue(1, 1, 0, "0.2", "1");
        auto sample = context::makeAdaptor<context::ContextInterfaceMeasurePerformanceTest>(ctx);
        sample->notifyMeasuredValue(ContextInterfaceMeasureValues::Quantity::Absorbance, 1, "0.7");
        sample->notifyAnalysisFinished(false);
    });
    waitForSteps(jobs, job);
    EXPECT_TRUE(testsupport::waitUntil([&] { return online.analysisEnded(); }));
    EXPECT_EQ(online.waveLength1_A_Value(), "0.7");
    ASSERT_EQ(blank->measuredRows().size(), 1u);
    EXPECT_EQ(blank->measuredRows()[0][1], "0.2");
    EXPECT_FALSE(blank->analysisEnded());
}

TEST_F(MeasurementPages, BaseAdaptorOfScreenThatWentReachesNothing)
{
    addMethod(methodWith("101", "Nitrate", 1));
    QPointer<context::OnlineScreenPhotometricContext> screen(
        new context::OnlineScreenPhotometricContext(navigator(), sessionOf("101")));
    std::atomic<bool> made{false};
    std::atomic<bool> receiverFound{true};
    std::atomic<bool> go{false};
    const std::uint64_t job = stepsJob(screen.data(), [&](job::JobExecutionContext& ctx) {
        while (!go)
            std::this_thread::yield();
        receiverFound = context::receivingScreen(ctx) != nullptr;
        auto photo = context::makeAdaptor<ContextInterfaceMeasurePhoto>(ctx);
        photo->notifyAnalysisFinished(true);
        made = true;
    });
    delete screen.data();
    go = true;
    waitForSteps(jobs, job);
    EXPECT_TRUE(made);
    EXPECT_FALSE(receiverFound);
    // Its flags read false.
    EXPECT_FALSE(context::stepScreenOf(nullptr).isServiceMode());
}

TEST_F(MeasurementPages, BaseMessageToAnEndedJobEndsTheScreensWait)
{
    addMethod(methodWith("101", "Nitrate", 1));
    auto* screen = new context::OnlineScreenPhotometricContext(navigator(), sessionOf("101"));
    navigator()->pushContext(screen);
    const std::uint64_t job = listeningJob();
    screen->setJobId(job);
    endJob(job);
    EXPECT_TRUE(screen->sendJobMessage(context::UVContextBase::kContinueMethod));
    // The screen ends as at the end of its analysis: its result follows.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<context::PhotometricResultContext*>(top()); }, 30000));
    EXPECT_EQ(screen->jobId(), job) << "not stopped by the user";
}

TEST_F(MeasurementPages, BaseServiceTestAdaptorsReachTheirScreens)
{
    QPointer<context::ServiceDiagnosisContext> diagnosis(
        new context::ServiceDiagnosisContext(navigator(), "P01"));
    navigator()->pushContext(diagnosis);
    std::vector<int> percents;
    QObject::connect(diagnosis, &context::ServiceDiagnosisContext::diagnosisPercentChanged, diagnosis,
                     [&] { percents.push_back(diagnosis->diagnosisPercent()); });
    const std::uint64_t job = stepsJob(diagnosis, [](job::JobExecutionContext& ctx) {
        auto diag = context::makeAdaptor<context::ContextInterfaceServiceDiag>(ctx);
        Q_EMIT diag->signalUpdateDiagPercent(40);
        Q_EMIT diag->signalDiagResults({"Lamp: OK", "Filter: OK"});
        Q_EMIT diag->signalDiagComplete(true);
    });
    waitForSteps(jobs, job);
    // A failed diagnosis leaves at once, without a file.
    EXPECT_TRUE(testsupport::waitUntil([&] { return diagnosis.isNull() || top() != diagnosis; }));
    EXPECT_EQ(percents, std::vector<int>{40});

    auto* lid = new context::ServiceLidTestContext(navigator(), "O03");
    navigator()->pushContext(lid);
    const std::uint64_t second = stepsJob(lid, [](job::JobExecutionContext& ctx) {
        auto test = context::makeAdaptor<context::ContextInterfaceLidTests>(ctx);
        Q_EMIT test->sendLidStatus(false, true);
        Q_EMIT test->sendLidStatus(true, false);
    });
    waitForSteps(jobs, second);
    EXPECT_TRUE(testsupport::waitUntil([&] { return lid->current() == 1; }));
    EXPECT_EQ(lid->verdicts().first(), "Passed");
}

} // namespace
} // namespace measurementtest
