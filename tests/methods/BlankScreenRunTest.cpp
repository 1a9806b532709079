// The online blank screen and its blank result screen in a parameter
// screen's place: a photometric method at 546.0 nm measures its blank on the
// simulated cell, the screen stores it with the method, the sample prompt's
// start brings the blank result and the photometric screen, and a second run
// reuses the stored blank.

#include "context/measurement/BlankResultContext.h"
#include "context/home/HomeContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Sample.h"
#include "methods/SavedBlanks.h"
#include "methods/step_play.h"

#include <gtest/gtest.h>

using namespace steptest;

TEST(BlankScreenRun, PhotometricBlankIsMeasuredStoredAndLeadsToTheSamples)
{
    // The pages need the GUI application, made before the rig's.
    testsupport::guiApplication();
    StepRig rig;
    ASSERT_TRUE(rig.ready());
    ASSERT_TRUE(rig.cellControl("position=1\nlid=1"));
    method::Method m = photometricMethod("101", eAnalysisTypeid_AnalysisType_Photometric, {"546.0"});
    stepOf<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
    add<method::MF_Sample>(m);
    add<method::MF_Photometric>(m);
    add<method::MF_EndOfMethod>(m);
    ASSERT_TRUE(rig.storeMethod(m));

    coreex::CServiceHandler handler;
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    project.setResourceServiceProxy(rig.run.resources);
    project.setJobServiceProxy(rig.jobs());
    hmitest::HmiRig hmi(&project);
    ASSERT_NE(g_homeContext, nullptr);
    hmi::ContextManager* navigator = g_homeContext->contextManager();

    auto* screen = new context::OnlineScreenBlankContext(navigator, resource::MethodEditSession("101"));
    context::BlankResultContext* result = screen->blankResultContext();
    ASSERT_NE(result, nullptr);
    const std::uint64_t job = rig.run.start(m, job::JobUserContext::kRackModeSaved, screen);
    ASSERT_NE(job, 0u);
    screen->setJobId(job);
    navigator->pushContext(screen);

    // The blank prompt; its start measures the blank, which is stored.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->isShowPrompt() && screen->isShowPromptStartButton(); },
                                       60000));
    EXPECT_FALSE(screen->isShowSamplePrompt());
    screen->promptStartButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->isShowSamplePrompt(); }, 60000));
    EXPECT_EQ(screen->waveLength1_Blank_Value(), translator::UVTranslator::current().getEMeasurementStatus_DoneStr());

    MFBlankRecord stored;
    {
        resource::MethodReadSession read("101");
        rig.run.resources->requestSession(read);
        ASSERT_TRUE(read.isActive());
        stored = stepOf<method::MF_Blank>(read.getMethod())->getRecord();
        rig.run.resources->releaseSession(read);
    }
    EXPECT_EQ(stored.m_content_1.rfind("546.0,", 0), 0u) << stored.m_content_1;
    EXPECT_EQ(stored.m_content_1, stored.m_content);
    EXPECT_EQ(stored.m_savedTime_1.size(), 19u) << stored.m_savedTime_1;
    EXPECT_EQ(stored.m_blankValidationVec, "1,1,1,5460");
    EXPECT_FALSE(stored.m_remeasureBlank);

    // The sample prompt's start: the blank result screen and the
    // photometric screen follow with the job id.
    screen->promptStartButtonEvent();
    ASSERT_NE(result->sampleScreen(), nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            const auto stack = navigator->getContextStack();
            return !stack.empty() && stack.back() == result->sampleScreen();
        },
        60000));
    EXPECT_EQ(result->sampleScreen()->jobId(), job);
    EXPECT_FALSE(result->userStop());

    rig.run.jobs.proxy->terminateJobs();
    EXPECT_TRUE(rig.run.jobs.reaches(job, job::eJobStateRemoved));
    navigator->resetContextStack();
    testsupport::settle();
    EXPECT_EQ(rig.cellCommands("MBLK").size(), 1u);

    // A second run reuses the stored blank: with the lid closed and no prompt
    // for the blank asked for, it goes on to the samples by itself.
    auto* again = new context::OnlineScreenBlankContext(navigator, resource::MethodEditSession("101"));
    context::OnlineScreenPhotometricContext* sample = again->blankResultContext()->sampleScreen();
    const std::uint64_t second = rig.run.start(m, job::JobUserContext::kRackModeSaved, again);
    again->setJobId(second);
    navigator->pushContext(again);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            const auto stack = navigator->getContextStack();
            return !stack.empty() && stack.back() == sample;
        },
        60000));
    EXPECT_EQ(rig.cellCommands("MBLK").size(), 1u) << "the stored blank is reused";
    rig.run.jobs.proxy->terminateJobs();
    EXPECT_TRUE(rig.run.jobs.reaches(second, job::eJobStateRemoved));
    navigator->resetContextStack();
    testsupport::settle();
}
