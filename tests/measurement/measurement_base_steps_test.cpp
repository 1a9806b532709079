// The measuring-screen base answering a real optical-path step that runs
// in a job against tools/measurecell-sim.

#include "context/home/HomeContext.h"
#include "context/shared/UVContextBase.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/step_rig.h"
#include "support/qtmessages.h"
#include "translator/UVTranslator.h"

#include <optional>

namespace measurementtest {
namespace {

// A blank screen's answer to the step's recheck: the path is right, go on.
class RecheckingScreen : public context::UVContextBase
{
public:
    RecheckingScreen(hmi::ContextManager* manager, const std::string& id)
        : UVContextBase(QStringLiteral("OnlinePerformanceBlankScreen.qml"), manager,
                        resource::MethodEditSession(id))
    {
    }
    void beforeBlankOpticalPathRecheck(int cuvettepos) override
    {
        ++rechecks;
        sendJobMessage(kOpticalPathContinue);
    }
    int rechecks = 0;
};

class MeasurementSteps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(steps.ready());
        project.setResourceServiceProxy(steps.run.resources);
        project.setJobServiceProxy(steps.jobs());
        g_AllClicksDisabled = 0;
        MethodHelper::setCuvettePosUsedForBlankCheck(0);
        rig.emplace(&project);
        ASSERT_NE(g_homeContext, nullptr);
    }
    void TearDown() override
    {
        g_homeContext->contextManager()->resetContextStack();
        testsupport::settle();
        rig.reset();
        testsupport::expectNoQmlWarnings(messages);
    }
    // Stores a method with an automatic optical path ("101") and starts it
    // for a new screen, which is pushed; the job id (0 when none started).
    std::uint64_t startOpticalPath(RecheckingScreen*& screen)
    {
        method::Method m = testsupport::makeMethod("101", "Nitrate", 1);
        m.addChild(std::make_shared<method::MF_OpticalPath>());
        m.addChild(std::make_shared<method::MF_EndOfMethod>());
        if (!steps.storeMethod(m))
            return 0;
        screen = new RecheckingScreen(g_homeContext->contextManager(), "101");
        coreex::MetaData metadata;
        const std::uint64_t job = job::JobStarter(steps.jobs()).start(m, 1, metadata, 2, screen);
        screen->setJobId(job);
        g_homeContext->contextManager()->pushContext(screen);
        return job;
    }
    // Waits, serving the user interface, until the job has ended.
    bool ended(std::uint64_t job)
    {
        return testsupport::waitUntil(
            [&] { return steps.run.jobs.plugin.reached(job, job::eJobStateTerminated); }, 60000);
    }
    MFOpticalPathRecord storedPath(const std::string& id)
    {
        resource::MethodReadSession read(id);
        steps.run.resources->requestSession(read);
        MFOpticalPathRecord record;
        std::shared_ptr<method::MFNode> step;
        if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), 16, step) >= 0)
            record = std::static_pointer_cast<method::MF_OpticalPath>(step)->getRecord();
        steps.run.resources->releaseSession(read);
        return record;
    }

    // The user interface's application, before the rigs would make a plain one.
    QGuiApplication& app = testsupport::guiApplication();
    testsupport::QtMessages messages;
    steptest::StepRig steps;
    hmi::component::ProjectHmiPluginProxyProvider project{nullptr};
    std::optional<hmitest::HmiRig> rig;
};

TEST_F(MeasurementSteps, EmptyHolderIsRefusedUntilACuvetteComes)
{
    ASSERT_TRUE(steps.cellControl("position=0"));
    RecheckingScreen* screen = nullptr;
    const std::uint64_t job = startOpticalPath(screen);
    ASSERT_NE(job, 0u);

    // No cuvette in the holder: the step is told and the user sees why.
    QObject* message = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            message = rig->find("okCancelMessage");
            return message != nullptr && message->property("visible").toBool();
        },
        30000));
    EXPECT_EQ(message->property("text").toString(),
              translator::UVTranslator::current().getPopupInvalidholderposContentStr());

    // A 20 mm cuvette: the method takes its path length and goes on.
    ASSERT_TRUE(steps.cellControl("position=4"));
    EXPECT_TRUE(ended(job));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QObject* popup = rig->find("okCancelPopup");
        return popup == nullptr || !popup->property("opened").toBool();
    }));
    EXPECT_EQ(screen->rechecks, 0);
    EXPECT_FALSE(screen->userStopped());
    screen->releaseMethodSession();
    const MFOpticalPathRecord stored = storedPath("101");
    EXPECT_EQ(stored.m_cuvettePosition, 4);
    EXPECT_EQ(stored.m_currentPathLength.toString(), "20");
    EXPECT_TRUE(steps.reactions.popups().empty());
}

TEST_F(MeasurementSteps, FirstCuvetteIsRememberedAndRechecked)
{
    ASSERT_TRUE(steps.cellControl("position=1"));
    RecheckingScreen* screen = nullptr;
    const std::uint64_t job = startOpticalPath(screen);
    ASSERT_NE(job, 0u);
    EXPECT_TRUE(ended(job));
    EXPECT_EQ(screen->rechecks, 1);
    EXPECT_EQ(MethodHelper::getCuvettePosUsedForBlankCheck(), 1);
    EXPECT_TRUE(steps.reactions.popups().empty());
}

} // namespace
} // namespace measurementtest
