// Whole performance tests on the simulated measuring cell, started from
// their parameter screens: the blank on the blank screen, the blank result
// screen, the test's online screen and its result screen, with the job's
// verdict marked against the record's limits.

#include "context/performance/PerformanceParameterScreens.h"
#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "context/service/ServiceHomeContext.h"
#include "importexport/FactoryMethods.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Scan.h"
#include "methods/steps/MF_WavePath.h"
#include "performance/performance_rig.h"
#include "support/online_run_rig.h"
#include "support/titled_method.h"
#include "translator/UVTranslator.h"

namespace perfruns {

using context::BlankPerformanceTestResultContext;
using context::OnlineScreenPerformanceTestBlankContext;
using context::OnlineScreenPerformanceTestContext;
using context::PerformanceTestOnlineResultContext;

// The cell as a good bench: no fault, the sample of the test.
std::string bench(const char* sample)
{
    return std::string("sample=") + sample +
           "\nwavelength-offset=0\nphotometric-error=0\nnoise=0\ndrift=0\nbaseline-tilt=0\nstray-light=0";
}

class PerformanceRuns : public testsupport::OnlineRunRig
{
protected:
    void SetUp() override
    {
        OnlineRunRig::SetUp();
        ASSERT_TRUE(performancetest::createDefaultListFile());
    }
    // A performance test in the 10 mm holder with the steps its parameter
    // screen needs; its blank is measured anew.
    static method::Method testMethod(const std::string& id, int type,
                                     const std::function<void(MFWavePathRecord&)>& wavelengths,
                                     const std::function<void(MFPerformanceTestRecord&)>& test, bool scan)
    {
        method::Method m = testsupport::makeMethod(id, "Performance " + id, type);
        steptest::add<method::MF_OpticalPath>(m)->getRecord().m_cuvettePosition = eCuvettePosition_10mm;
        MFWavePathRecord& wave = steptest::add<method::MF_WavePath>(m)->getRecord();
        wave.m_backgroundCorrect = false;
        wavelengths(wave);
        steptest::add<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
        test(steptest::add<method::MF_PerformanceTest>(m)->getRecord());
        if (scan)
            steptest::add<method::MF_Scan>(m);
        else
            steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_absorbance;
        steptest::add<method::MF_Calculation>(m);
        steptest::add<method::MF_Report>(m);
        steptest::add<method::MF_EndOfMethod>(m);
        return m;
    }
    // Noise at 500 nm for 3 s against a limit of 0.0010 A.
    static method::Method noiseTest()
    {
        return testMethod(
            "801", eAnalysisTypeid_AnalysisType_PhotometricNoise,
            [](MFWavePathRecord& w) {
                w.m_wavelengthNum = 1;
                w.m_wavelength1 = decfloat("500.0");
            },
            [](MFPerformanceTestRecord& r) {
                r.m_unit = ePerformanceTestUnit_Absorbance;
                r.m_wavelength1 = decfloat("500.0");
                r.m_wavelengthNum = 1;
                r.m_duration = 3;
                r.m_limitA = decfloat("0.0010");
            },
            false);
    }
    // The holmium peak at 485.21 nm, scanned from 470 to 500 nm.
    static method::Method wavelengthAccuracyTest()
    {
        return testMethod(
            "601", eAnalysisTypeid_AnalysisType_WavelengthAccuracy,
            [](MFWavePathRecord& w) {
                w.m_minWavelength = decfloat("470.0");
                w.m_maxWavelength = decfloat("500.0");
                w.m_step = decfloat("1.0");
            },
            [](MFPerformanceTestRecord& r) {
                r.m_wavelength1 = decfloat("485.21");
                r.m_wavelength1Active = true;
                r.m_refAbsorbance1 = decfloat("1.0000");
                r.m_wavelengthNum = 1;
                r.m_calibrationUncertainty1 = decfloat("0.2");
            },
            true);
    }

    static void editRecord(method::Method& m, const std::function<void(MFPerformanceTestRecord&)>& change)
    {
        std::shared_ptr<method::MFNode> step;
        if (MethodHelper::findMFByType(m, method::MF_PerformanceTest::kTypeId, step) >= 0)
            change(std::static_pointer_cast<method::MF_PerformanceTest>(step)->getRecord());
    }

    // Opens the test's parameter screen, starts it and answers the blank and
    // sample prompts; the test's online screen once it is on top (or its
    // result screen already), else null.
    template <typename Parameters>
    OnlineScreenPerformanceTestContext* runFromParameters(const method::Method& m, const char* page)
    {
        // Stored anew for each run, so each measures its blank.
        EXPECT_TRUE(steps->editStored(methodId(m), [&m](method::Method& stored) { stored = m; }) ||
                    steps->storeMethod(m));
        auto* parameters = new Parameters(navigator(), QString::fromStdString(methodId(m)));
        navigator()->pushContext(parameters);
        if (hmi->waitFor(page) == nullptr)
            return nullptr;
        // The blank step shows its prompt once it runs: a start before it
        // would reach the step before it. The blank screen is pushed when
        // the job is made, long before its blank step can report.
        blankPrompts = 0;
        QMetaObject::Connection pushed = QObject::connect(
            navigator(), &hmi::ContextManager::pushPage, [&](const QString&, context::ContextBase* screen) {
                if (auto* shown = qobject_cast<OnlineScreenPerformanceTestBlankContext*>(screen))
                    QObject::connect(shown, &context::UVContextBase::isShowPromptChanged,
                                     [this] { ++blankPrompts; });
            });
        parameters->startButtonEvent();
        blank = waitForTop<OnlineScreenPerformanceTestBlankContext>();
        QObject::disconnect(pushed);
        if (blank == nullptr)
            return nullptr;
        EXPECT_EQ(blank->jobId(), parameters->runningJobId());
        result = blank->afterBlankScreen();
        if (result == nullptr || result->followUp() == nullptr)
            return nullptr;
        if (!testsupport::answerBlankAndSamplePrompts(*blank, [this] { return blankPrompts > 0; }))
            return nullptr;
        OnlineScreenPerformanceTestContext* online = result->followUp();
        if (!testsupport::waitUntil(
                [&] { return top() == online || qobject_cast<PerformanceTestOnlineResultContext*>(top()); },
                60000))
            return nullptr;
        return online;
    }
    static std::string methodId(const method::Method& m)
    {
        std::string id;
        MethodHelper::getMethodId(m, id);
        return id;
    }
    MFPerformanceTestRecord storedTest(const std::string& id)
    {
        resource::MethodReadSession read(id);
        steps->run.resources->requestSession(read);
        MFPerformanceTestRecord record;
        std::shared_ptr<method::MFNode> step;
        if (read.isActive() &&
            MethodHelper::findMFByType(read.getMethod(), method::MF_PerformanceTest::kTypeId, step) >= 0)
            record = std::static_pointer_cast<method::MF_PerformanceTest>(step)->getRecord();
        steps->run.resources->releaseSession(read);
        return record;
    }
    // The stack from the blank screen up, by class.
    std::vector<std::string> stackFromBlank() const
    {
        std::vector<std::string> names;
        bool seen = false;
        for (context::ContextBase* screen : navigator()->getContextStack()) {
            seen = seen || screen == blank;
            if (seen)
                names.push_back(screen->metaObject()->className());
        }
        return names;
    }

    OnlineScreenPerformanceTestBlankContext* blank = nullptr;
    BlankPerformanceTestResultContext* result = nullptr;
    // The prompt changes of the blank screen of the run.
    int blankPrompts = 0;
};

QString passedText()
{
    return translator::UVTranslator::current().getColorresultAsbcPassFreeturbidityStr();
}
QString failedText()
{
    return translator::UVTranslator::current().getEResultType_FailStr();
}

// A good bench passes the noise test in green; noise above the limit fails
// it with the arrow in red. Each run goes blank, blank result, online, result
// screen, and stores the time the test was last performed.
TEST_F(PerformanceRuns, NoisePassesAGoodBenchAndFailsAboveItsLimit)
{
    const struct
    {
        const char* fault;
        QString status;
        QColor colour;
        bool arrow;
    } runs[] = {{"noise=0", passedText(), Qt::green, false}, {"noise=0.005", failedText(), Qt::red, true}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.fault);
        ASSERT_TRUE(steps->cellControl(bench("air") + "\n" + run.fault));
        OnlineScreenPerformanceTestContext* online =
            runFromParameters<context::PhotometricNoiseParametersContext>(noiseTest(),
                                                                          "photometricNoisePage");
        ASSERT_NE(online, nullptr);
        auto* shown = waitForTop<PerformanceTestOnlineResultContext>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(stackFromBlank(),
                  (std::vector<std::string>{"context::OnlineScreenPerformanceTestBlankContext",
                                            "context::BlankPerformanceTestResultContext",
                                            "context::OnlineScreenPerformanceTestContext",
                                            "context::PerformanceTestOnlineResultContext"}));
        EXPECT_GT(online->measurementCount(), 1) << "readings came paced";
        EXPECT_EQ(online->statusValue(), run.status);
        EXPECT_EQ(shown->statusValue(), run.status);
        EXPECT_EQ(shown->resultTextColor(), run.colour) << shown->resultValue().toStdString();
        EXPECT_EQ(shown->resultValue().startsWith(QStringLiteral("↑")), run.arrow)
            << shown->resultValue().toStdString();
        EXPECT_FALSE(shown->isMeasurementStop());
        EXPECT_FALSE(storedTest("801").m_lastPerformedTime.empty());
        ASSERT_NE(hmi->waitFor("resultPerformanceScreen"), nullptr);
        hmi->tap("tab1");
        EXPECT_NE(hmi->waitFor("resultValue"), nullptr);
        testsupport::settle();
        hmi->screenshot(std::string("ResultPerformanceScreen-run-") + (run.arrow ? "failed" : "passed"),
                        "performanceresults");
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// Wavelength accuracy on the holmium sample: the result screen opens on its
// results, the peaks found numbered from 1.
TEST_F(PerformanceRuns, WavelengthAccuracyShowsItsPeaksNumberedFromOne)
{
    ASSERT_TRUE(steps->cellControl(bench("holmium")));
    OnlineScreenPerformanceTestContext* online =
        runFromParameters<context::WavelengthAccuracyParametersContext>(wavelengthAccuracyTest(),
                                                                        "wavelengthAccuracyPage");
    ASSERT_NE(online, nullptr);
    auto* shown = waitForTop<PerformanceTestOnlineResultContext>();
    ASSERT_NE(shown, nullptr);
    ASSERT_FALSE(shown->peakNumbers().isEmpty());
    for (int i = 0; i < shown->peakNumbers().size(); ++i)
        EXPECT_EQ(shown->peakNumbers()[i], i + 1);
    ASSERT_FALSE(online->listAllDataRows().empty());
    EXPECT_EQ(online->listAllDataRows()[0][0], "1");
    testsupport::settle();
    hmi->screenshot("ResultPerformanceScreen-run-wavelength", "performanceresults");
}

// In service mode the remote service puts the blank screen on the service
// home: a user stop during the test returns there, with no result screen and
// nothing stored of when the test was performed.
TEST_F(PerformanceRuns, AUserStopInServiceModeReturnsToTheServiceHome)
{
    ASSERT_TRUE(steps->cellControl(bench("air")));
    method::Method m = noiseTest();
    editRecord(m, [](MFPerformanceTestRecord& r) {
        r.m_duration = 120;
        r.m_lastPerformedTime.clear();
    });
    ASSERT_TRUE(steps->storeMethod(m));
    MethodHelper::setCuvettePosUsedForBlankCheck(eCuvettePosition_10mm);
    auto* serviceHome = new context::ServiceHomeContext(navigator());
    navigator()->pushContext(serviceHome);
    ASSERT_NE(hmi->waitFor("serviceHomePage"), nullptr);

    blank = new OnlineScreenPerformanceTestBlankContext(navigator(), resource::MethodEditSession("801"));
    blank->setIsServiceMode(true);
    result = blank->afterBlankScreen();
    ASSERT_NE(result, nullptr);
    OnlineScreenPerformanceTestContext* online = result->followUp();
    ASSERT_NE(online, nullptr);
    QObject::connect(blank, &context::UVContextBase::isShowPromptChanged, [this] { ++blankPrompts; });
    const std::uint64_t job = steps->run.start(m, job::JobUserContext::kRackModeSaved, blank);
    ASSERT_NE(job, 0u);
    blank->setJobId(job);
    navigator()->pushContext(blank);
    ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(*blank, [this] { return blankPrompts > 0; }));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return top() == online && online->measurementCount() > 0; }, 60000));

    // The user's stop (the page shows no stop button in service mode: the
    // remote service's user stops the test through the screen).
    EXPECT_EQ(hmi->find("stopbutton"), nullptr);
    online->stopButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == serviceHome; }, 60000));
    ASSERT_NE(hmi->waitFor("serviceHomePage"), nullptr);
    testsupport::settle();
    EXPECT_EQ(navigator()->getContextStack().back(), serviceHome);
    for (context::ContextBase* screen : navigator()->getContextStack())
        EXPECT_EQ(qobject_cast<PerformanceTestOnlineResultContext*>(screen), nullptr);
    EXPECT_EQ(hmi->find("resultPerformanceScreen"), nullptr);
    EXPECT_TRUE(storedTest("801").m_lastPerformedTime.empty());
}

// The default baseline-flatness test (its factory method) scans the range
// its result names, λ min to λ max of its record, and an empty holder
// passes it at the default limit.
TEST_F(PerformanceRuns, BaselineFlatnessScansItsOwnRangeAndAnEmptyHolderPassesIt)
{
    ASSERT_TRUE(steps->cellControl(bench("air")));
    method::Method flatness;
    for (const auto& m : importexport::serviceMethods())
        if (methodId(*m) == "B01")
            flatness = *m;
    ASSERT_EQ(methodId(flatness), "B01");
    ASSERT_TRUE(steps->storeMethod(flatness));
    auto* parameters = new context::BaselineFlatnessParametersContext(navigator(), "B01");
    navigator()->pushContext(parameters);
    ASSERT_NE(hmi->waitFor("baselineFlatnessPage"), nullptr);
    parameters->startButtonEvent();
    blank = waitForTop<OnlineScreenPerformanceTestBlankContext>();
    ASSERT_NE(blank, nullptr);
    // Blank and sample in one run, after the one prompt.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return blank->isShowPrompt() && blank->isShowPromptStartButton() && blank->jobId() != 0; },
        60000));
    blank->promptStartButtonEvent();
    auto* shown = waitForTop<PerformanceTestOnlineResultContext>(180000);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->statusValue(), passedText()) << shown->resultValue().toStdString();

    const MFPerformanceTestRecord test = storedTest("B01");
    resource::MethodReadSession read("B01");
    steps->run.resources->requestSession(read);
    ASSERT_TRUE(read.isActive());
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(read.getMethod(), wavePath);
    steps->run.resources->releaseSession(read);
    EXPECT_EQ(wavePath.m_minWavelength.toString(), "190.0");
    EXPECT_EQ(wavePath.m_maxWavelength.toString(), "1000.0");
    EXPECT_EQ(test.m_minWavelength.toString(), "190.0");
    ASSERT_NE(hmi->waitFor("resultPerformanceScreen"), nullptr);
    testsupport::settle();
    hmi->screenshot("ResultPerformanceScreen-run-flatness", "performanceresults");
}

} // namespace perfruns
