// The scan parameter screen's start against the simulated measuring cell and
// a job service whose method jobs run until they are terminated: one start,
// one job, its online blank screen; a stored blank used again behind the
// waiting popup, and a blank restart that measures anew at once.

#include "scanquantcolour/scanquantcolour_rig.h"

#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Title.h"

#include <atomic>

namespace {

using context::ScanParametersContext;

class ScanStart : public scanquantcolourtest::ScanQuantColourRig
{
protected:
    void SetUp() override
    {
        ScanQuantColourRig::SetUp();
        parts.start(*this, project);
    }
    void TearDown() override
    {
        parts.endJobs();
        ScanQuantColourRig::TearDown();
        parts.stop();
    }
    context::OnlineScreenBlankContext* onlineScreen() const
    {
        return qobject_cast<context::OnlineScreenBlankContext*>(top());
    }
    ScanParametersContext* open(const char* methodId)
    {
        return push(new ScanParametersContext(navigator(), std::string(methodId)), "scanParametersPage", false);
    }
    // A blank of holder position 1 saved now under the method's factor.
    void storeValidBlank(const std::string& methodId)
    {
        MethodHelper::setCuvettePosUsedForBlankCheck(1);
        resource::MethodEditSession edit(methodId);
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        std::string factor;
        ASSERT_TRUE(ContextHelper::generateBlankRelatedFactor(edit, factor, true, 0));
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(edit.getMethod(), method::MF_Blank::kTypeId, step);
        MFBlankRecord& blank = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
        method::savedblanks::content(blank, 1) = "546.0,0.1,1;";
        method::savedblanks::savedTime(blank, 1) = core::datetime(true).toString();
        blank.m_blankValidationVec = factor;
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }

    testsupport::RunStartParts parts;
    jobtest::ServiceRig& jobs = parts.jobs;
    std::atomic<int>& created = parts.created;
};

} // namespace

TEST_F(ScanStart, OneStartOneJobAndItsOnlineBlankScreen)
{
    ScanParametersContext* screen = open("201");
    screen->setMethodNameValue("Spectrum");
    screen->startButtonEvent();
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return onlineScreen() != nullptr; }, 60000));
    EXPECT_EQ(created.load(), 1);
    EXPECT_NE(screen->runningJobId(), 0u);
    EXPECT_EQ(onlineScreen()->jobId(), screen->runningJobId());
    EXPECT_EQ(stored<method::MF_Title>("201").m_method_title, "Spectrum") << "stored before the start";
    EXPECT_TRUE(stored<method::MF_Blank>("201").m_remeasureBlank);

    screen->startButtonEvent();
    testsupport::settle();
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(created.load(), 1) << "no second job while the first runs";
}

TEST_F(ScanStart, AValidBlankWaitsBehindThePopupAndABlankRestartMeasuresAnew)
{
    storeValidBlank("202");
    ScanParametersContext* screen = open("202");
    screen->startButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() != 0; }, 60000));
    EXPECT_FALSE(stored<method::MF_Blank>("202").m_remeasureBlank) << "the stored blank is used again";
    EXPECT_TRUE(waitShown("waitingPopup"));
    EXPECT_EQ(top(), screen) << "the online screen shows itself once the job asks";

    jobs.proxy->terminateJobs();
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->runningJobId() == 0; }, 60000));
    EXPECT_TRUE(waitGone("waitingPopup"));

    screen->restartBlankButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return onlineScreen() != nullptr; }, 60000));
    EXPECT_TRUE(onlineScreen()->isBlankRestart());
    EXPECT_EQ(created.load(), 2);
}
