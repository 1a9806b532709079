// The measuring-screen base over a stored method: what it loads, its
// properties and navigation, and its job messages.

#include "measurement/measurement_rig.h"

#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/steps/MF_WavePath.h"

#include <QSignalSpy>

namespace measurementtest {
namespace {

using Screen = BaseScreen;

std::shared_ptr<method::MF_Color> colourStep(int scale)
{
    auto step = std::make_shared<method::MF_Color>();
    step->getRecord().m_colorScale = static_cast<EColorScale>(scale);
    return step;
}

TEST_F(MeasurementPages, BaseLoadsTitleAndKindsByAnalysisType)
{
    struct Case
    {
        int type;
        std::vector<std::shared_ptr<method::MFNode>> steps;
        QString title;
        int measurementType;
        bool colorAV;
        bool colorCIE;
    };
    const std::vector<Case> cases = {
        {1, {}, "PHOT: Nitrate", 1, false, false},
        {2, {}, "SCAN: Nitrate", 2, false, false},
        {3, {}, "QUANT: Nitrate", 1, false, false},
        {4, {colourStep(5)}, "COL: Nitrate", 2, true, true},
        {4, {colourStep(1)}, "COL: Nitrate", 1, true, false},
        {4, {colourStep(3)}, "COL: Nitrate", 2, false, false},
        {6, {}, "Nitrate", 2, false, false},
        {7, {}, "Nitrate", 1, false, false},
        {18, {}, "System baseline adjustment", 0, false, false},
        {19, {}, "Dark current adjustment", 0, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(700 + n++);
        addMethod(methodWith(id, "Nitrate", c.type, c.steps));
        Screen screen(navigator(), sessionOf(id));
        EXPECT_EQ(screen.analysisType(), c.type);
        EXPECT_EQ(screen.property("pageTitle").toString(), c.title) << c.type;
        EXPECT_EQ(screen.measurementType(), c.measurementType) << c.type;
        EXPECT_EQ(screen.isColorAVOrColorDiff(), c.colorAV) << c.type;
        EXPECT_EQ(screen.isColorCIEDiff(), c.colorCIE) << c.type;
        EXPECT_EQ(screen.methodId(), id);
        // The performance tests always ask for a blank.
        if (c.type >= 6 && c.type <= 13) {
            EXPECT_TRUE(screen.promptForBlank());
        }
    }
}

TEST_F(MeasurementPages, BaseOfAdjustmentHoldsNoSteps)
{
    addMethod(methodWith("801", "Baseline", 18,
                         {std::make_shared<method::MF_WavePath>(), std::make_shared<method::MF_Blank>(),
                          std::make_shared<method::MF_Sample>(), opticalPathStep(0, 2)}));
    Screen screen(navigator(), sessionOf("801"));
    EXPECT_FALSE(screen.wavePathStep().getCopy());
    EXPECT_FALSE(screen.blankStep().getCopy());
    EXPECT_FALSE(screen.sampleStep().getCopy());
    EXPECT_TRUE(screen.cuvette_Pos().isEmpty());

    addMethod(methodWith("101", "Nitrate", 1,
                         {std::make_shared<method::MF_WavePath>(), std::make_shared<method::MF_Blank>(),
                          std::make_shared<method::MF_Sample>(), opticalPathStep(1, 3)}));
    Screen photometric(navigator(), sessionOf("101"));
    EXPECT_TRUE(photometric.wavePathStep().getCopy());
    EXPECT_TRUE(photometric.blankStep().getCopy());
    EXPECT_TRUE(photometric.sampleStep().getCopy());
    EXPECT_EQ(photometric.pathType(), 1);
    EXPECT_FALSE(photometric.cuvette_Pos().isEmpty());
}

TEST_F(MeasurementPages, BaseTitlesCodedTestWithArticleNumber)
{
    addMethod(methodWith("501", "", 5, {codedTestStep("$pH", 123456, 77, "LOT00001")}));
    Screen screen(navigator(), sessionOf("501"));
    EXPECT_TRUE(screen.property("pageTitle").toString().endsWith(" - 1.23456"))
        << screen.property("pageTitle").toString().toStdString();
    EXPECT_EQ(screen.testNumber(), 77);
    EXPECT_EQ(screen.testLotNo(), "LOT00001");
    EXPECT_EQ(screen.measurementType(), 1);
    EXPECT_TRUE(screen.promptForBlank());
}

TEST_F(MeasurementPages, BaseWithoutStoredMethodKeepsInitialValues)
{
    Screen screen(navigator(), sessionOf("no such method"));
    EXPECT_EQ(screen.analysisType(), 0);
    EXPECT_EQ(screen.measurementType(), 0);
    EXPECT_TRUE(screen.property("pageTitle").toString().isEmpty());
    EXPECT_TRUE(screen.lidCloseStatus());
    EXPECT_TRUE(screen.stopButtonEnable());
    EXPECT_FALSE(screen.checkOpticalPath(1));
}

TEST_F(MeasurementPages, BasePropertiesSignalAsThePagesExpect)
{
    addMethod(methodWith("101", "Nitrate", 1));
    Screen screen(navigator(), sessionOf("101"));
    QSignalSpy stop(&screen, &context::UVContextBase::stopButtonEnableChanged);
    QSignalSpy prompt(&screen, &context::UVContextBase::isShowPromptChanged);
    screen.setStopButtonEnable(true);
    EXPECT_EQ(stop.count(), 0);
    screen.setStopButtonEnable(false);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_FALSE(screen.property("stopButtonEnable").toBool());

    screen.setIsShowPrompt(false);
    EXPECT_EQ(prompt.count(), 1);
    // With the lid open the prompt shows without its start button.
    screen.onlySetLidCloseStatus(false);
    screen.setIsShowPrompt(true);
    EXPECT_EQ(prompt.count(), 2);
    EXPECT_TRUE(screen.isShowPrompt());
    EXPECT_FALSE(screen.isShowPromptStartButton());
    screen.lidCloseStatusChanged(true);
    screen.setIsShowPrompt(true);
    EXPECT_TRUE(screen.isShowPromptStartButton());
}

TEST_F(MeasurementPages, BaseNavigationPopsBeforeItSignals)
{
    addMethod(methodWith("101", "Nitrate", 1));
    auto* below = new Screen(navigator(), sessionOf("101"));
    navigator()->pushContext(below);
    auto* screen = new Screen(navigator(), sessionOf("101"));
    navigator()->pushContext(screen);
    std::vector<context::ContextBase*> topWhenSignalled;
    bool restartArgument = true;
    QObject::connect(screen, qOverload<bool>(&context::UVContextBase::restart), [&](bool cuvette) {
        topWhenSignalled.push_back(top());
        restartArgument = cuvette;
    });
    QMetaObject::invokeMethod(screen, "restartButtonEvent");
    ASSERT_EQ(topWhenSignalled.size(), 1u);
    EXPECT_EQ(topWhenSignalled[0], below);
    EXPECT_FALSE(restartArgument);

    // The blank restart locks the clicks until the next page frees them.
    auto* again = new Screen(navigator(), sessionOf("101"));
    navigator()->pushContext(again);
    QSignalSpy restartBlank(again, &context::UVContextBase::restartBlank);
    again->restartBlankButtonEvent();
    EXPECT_EQ(restartBlank.count(), 1);
    EXPECT_EQ(top(), below);
    EXPECT_EQ(g_AllClicksDisabled, 1);
    below->enableTouch();
    EXPECT_EQ(g_AllClicksDisabled, 0);
}

TEST_F(MeasurementPages, BaseClickLockEndsByItselfAfterTenSeconds)
{
    context::UVContextBase::disableAllClicks("test", 1);
    EXPECT_EQ(g_AllClicksDisabled, 1);
    EXPECT_TRUE(testsupport::waitUntil([] { return g_AllClicksDisabled == 0; }, 30000));
}

TEST_F(MeasurementPages, BaseSendsToItsJobOnlyAndHearsOfUndelivered)
{
    addMethod(methodWith("101", "Nitrate", 1));
    Screen screen(navigator(), sessionOf("101"));
    EXPECT_FALSE(screen.sendJobMessage(context::UVContextBase::kUserStop));

    const std::uint64_t job = listeningJob();
    screen.setJobId(job);
    EXPECT_TRUE(screen.sendJobMessage(context::UVContextBase::kOpticalPathContinue));
    EXPECT_TRUE(tookExactly(job, {8111}));
    EXPECT_TRUE(screen.undelivered.empty());

    endJob(job);
    EXPECT_TRUE(screen.sendJobMessage(context::UVContextBase::kUserStop));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !screen.undelivered.empty(); }, 30000));
    EXPECT_EQ(screen.undelivered, std::vector<std::uint16_t>{8080});
}

} // namespace
} // namespace measurementtest
