#pragma once
// A measuring run through the real screens against tools/measurecell-sim:
// the method stored, its job started on the online blank screen, the blank
// measured, the sample prompt answered, until the blank result screen's
// sample screen is on top. The user interface runs (the HMI component with
// the application's plug-in); a QML warning fails the test.

#include "context/home/HomeContext.h"
#include "context/measurement/BlankResultContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/parameters/ParameterContext.h"
#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "importexport/FactoryMethods.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "support/logcapture.h"
#include "support/qtmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace testsupport {

// Answers an online blank screen's prompts as its user: the blank prompt's
// start (once ready says the step waits for it, when given) when the screen
// asks for a blank, then the sample prompt's start, which brings the blank
// result and the sample screen. beforeSample runs just before the sample
// prompt's start. False when a prompt does not come.
template <typename BlankScreen>
bool answerBlankAndSamplePrompts(BlankScreen& blank, const std::function<bool()>& ready = {},
                                 const std::function<void()>& beforeSample = {})
{
    if (!testsupport::waitUntil(
            [&] { return (!ready || ready()) && blank.isShowPrompt() && blank.isShowPromptStartButton(); }, 60000))
        return false;
    if (!blank.isShowSamplePrompt()) {
        blank.promptStartButtonEvent();
        if (!testsupport::waitUntil([&] { return blank.isShowSamplePrompt(); }, 60000))
            return false;
    }
    if (beforeSample)
        beforeSample();
    blank.promptStartButtonEvent();
    return true;
}

class OnlineRunRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pages need the GUI application, made before the rig's.
        testsupport::guiApplication();
        steps.emplace();
        ASSERT_TRUE(steps->ready());
        ASSERT_TRUE(steps->cellControl("position=1\nlid=1"));
        project.setResourceServiceProxy(steps->run.resources);
        project.setJobServiceProxy(steps->jobs());
        hmi.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        if (steps) {
            if (holdSample)
                steps->cellControl("hold=0");
            steps->run.jobs.proxy->terminateJobs();
        }
        if (hmi) {
            navigator()->resetContextStack();
            testsupport::settle();
        }
        hmi.reset();
        steps.reset();
        testsupport::expectNoQmlWarnings(messages);
    }
    // Photometric method "101" at 546.0 and 400.0 nm (A and %T): blank,
    // sample, measurement, calculation, report.
    static method::Method photometric101()
    {
        method::Method m =
            steptest::photometricMethod("101", eAnalysisTypeid_AnalysisType_Photometric, {"546.0", "400.0"});
        steptest::add<method::MF_Sample>(m);
        steptest::add<method::MF_Photometric>(m)->getRecord().m_unit = eUnitid_Unit_both;
        steptest::add<method::MF_Calculation>(m);
        steptest::add<method::MF_Report>(m);
        steptest::add<method::MF_EndOfMethod>(m);
        return m;
    }
    hmi::ContextManager* navigator() const { return g_homeContext->contextManager(); }
    context::ContextBase* top() const
    {
        const auto stack = navigator()->getContextStack();
        return stack.empty() ? nullptr : stack.back();
    }

    // Stores the method (its blank measured anew), starts its job on the
    // online blank screen and answers the blank and sample prompts; the
    // sample screen once it is on top, or null. prepare runs on the online
    // blank screen before its push.
    context::OnlineScreenPhotometricContext*
    runToSampleScreen(const std::string& id, method::Method m,
                      const std::function<void(context::OnlineScreenBlankContext&)>& prepare = {})
    {
        context::OnlineScreenBlankContext* blank = startRun(id, std::move(m), prepare);
        return blank != nullptr ? answerPrompts(*blank) : nullptr;
    }
    // As runToSampleScreen up to the pushed online blank screen (null
    // without its blank result screen); the prompts are left to the caller.
    context::OnlineScreenBlankContext*
    startRun(const std::string& id, method::Method m,
             const std::function<void(context::OnlineScreenBlankContext&)>& prepare = {})
    {
        steptest::stepOf<method::MF_Blank>(m)->getRecord().m_remeasureBlank = true;
        EXPECT_TRUE(steps->storeMethod(m));
        auto* blank = new context::OnlineScreenBlankContext(navigator(), resource::MethodEditSession(id));
        context::BlankResultContext* result = blank->blankResultContext();
        if (result == nullptr)
            return nullptr;
        if (prepare)
            prepare(*blank);
        watchSteps();
        job = steps->run.start(m, job::JobUserContext::kRackModeSaved, blank);
        EXPECT_NE(job, 0u);
        blank->setJobId(job);
        navigator()->pushContext(blank);
        return blank;
    }
    // Reads what the steps log from here on, until the prompts are answered
    // (before the job starts).
    void watchSteps() { stepLog.emplace(core::log::log_channel_ALWAYS(), "steps"); }
    // On the online blank screen of a running job (its steps watched): the
    // blank and sample prompts answered; the sample screen once it is on
    // top, or null. The prompt shows while the optical path step still
    // checks the cuvette, and that step takes every job message: the start
    // is pressed once the blank step has said it waits for it.
    context::OnlineScreenPhotometricContext* answerPrompts(context::OnlineScreenBlankContext& blank)
    {
        context::BlankResultContext* result = blank.blankResultContext();
        if (result == nullptr)
            return nullptr;
        if (!answerRunPrompts(blank))
            return nullptr;
        context::OnlineScreenPhotometricContext* online = result->sampleScreen();
        if (online == nullptr || !testsupport::waitUntil([&] { return top() == online; }, 60000))
            return nullptr;
        return online;
    }
    // Answers the blank and sample prompts of the online blank screen (its
    // steps watched); false when they did not show.
    bool answerRunPrompts(context::OnlineScreenBlankContext& blank)
    {
        const bool answered = answerBlankAndSamplePrompts(
            blank, [&] { return !stepLog || stepLog->text().find(kBlankStepWaits) != std::string::npos; },
            [&] {
                if (holdSample) {
                    EXPECT_TRUE(steps->cellControl("hold=1"));
                }
            });
        stepLog.reset();
        return answered;
    }
    // Stores the factory's user method of that id ("101" to "420", in the
    // factory's order), changed as given.
    void storeUserMethod(int id, const std::function<void(method::Method&)>& change = {})
    {
        const auto methods = importexport::userMethods();
        const std::size_t index = static_cast<std::size_t>((id / 100 - 1) * 20 + id % 100 - 1);
        ASSERT_LT(index, methods.size()) << id;
        method::Method copy = *methods[index];
        if (change)
            change(copy);
        ASSERT_TRUE(steps->storeMethod(copy));
    }
    // Pushes the parameter screen and waits for its page.
    template <typename Screen> Screen* open(Screen* screen, const char* pageName)
    {
        navigator()->pushContext(screen);
        EXPECT_NE(hmi->waitFor(pageName), nullptr) << pageName;
        return screen;
    }
    // The start button of the parameter screen (answer, when given, then
    // answers what the start asks) and its online blank screen once it is on
    // top with its job, or null; the prompts are left to the caller.
    context::OnlineScreenBlankContext* startOnlineFrom(context::ParameterContext& screen,
                                                       const std::function<void()>& answer = {})
    {
        watchSteps();
        screen.startMethod();
        if (answer)
            answer();
        auto* blank = waitForTop<context::OnlineScreenBlankContext>();
        if (blank != nullptr)
            job = blank->jobId();
        return blank;
    }
    // As startOnlineFrom, then the online blank screen's prompts; the sample
    // screen of the type once it is on top, or null.
    template <typename Screen>
    Screen* startFrom(context::ParameterContext& screen, const std::function<void()>& answer = {})
    {
        context::OnlineScreenBlankContext* blank = startOnlineFrom(screen, answer);
        return blank != nullptr ? qobject_cast<Screen*>(answerPrompts(*blank)) : nullptr;
    }
    // The screen of the type on top once it is there, or null.
    template <typename Screen> Screen* waitForTop(int timeoutMs = 60000) const
    {
        Screen* screen = nullptr;
        testsupport::waitUntil([&] { return (screen = qobject_cast<Screen*>(top())) != nullptr; }, timeoutMs);
        return screen;
    }

    // A test that stops or leaves the sample's measurement sets this: the
    // simulated cell then holds the sample's answers until the stop, so the
    // run cannot end before the test acts on it.
    bool holdSample = false;
    static constexpr const char* kBlankStepWaits = "MF_Blank before initLidStatus";

    testsupport::QtMessages messages;
    std::optional<testsupport::ChannelLogCapture> stepLog;
    std::optional<steptest::StepRig> steps;
    coreex::CServiceHandler handler;
    hmi::component::ProjectHmiPluginProxyProvider project{&handler};
    std::optional<hmitest::HmiRig> hmi;
    std::uint64_t job = 0;
};

} // namespace testsupport
