// The photometric online screen in a real run against tools/measurecell-sim:
// the blank screen measures the blank, the sample prompt's start brings the
// online screen with its continue message, the values arrive per wavelength
// and the end shows the result; a stop or home during the run.

#include "context/measurement/BlankResultContext.h"
#include "context/home/HomeContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "hmi/ContextManager.h"
#include "hmi/hmi_rig.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/step_play.h"
#include "photometric/online_helpers.h"
#include "support/logcapture.h"
#include "support/online_run_rig.h"
#include "support/qtmessages.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

namespace {

class PhotometricOnlineRun : public testsupport::OnlineRunRig
{
protected:
    // Runs photometric method "101" at 546.0 and 400.0 nm (A and %T) from
    // its online blank screen until its online screen is on top; that
    // screen, or null.
    context::OnlineScreenPhotometricContext* runToOnlineScreen()
    {
        return runToSampleScreen("101", photometric101());
    }
    context::PhotometricResultContext* waitForResult() const
    {
        return waitForTop<context::PhotometricResultContext>();
    }
};

bool holdsStop(const std::vector<std::vector<QString>>& rows)
{
    for (const auto& row : rows)
        if (std::find(row.begin(), row.end(), onlinetest::stopText()) != row.end())
            return true;
    return false;
}

} // namespace

// Every value arrives, the last batch too, and the blank's and the sample's
// data end without an error record.
TEST_F(PhotometricOnlineRun, ValuesArrivePerWavelengthAndTheResultFollows)
{
    testsupport::ErrorRecordCapture errors;
    context::OnlineScreenPhotometricContext* online = runToOnlineScreen();
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->jobId(), job);
    EXPECT_FALSE(online->isShowPrompt()) << "its prompt start went to the job";
    context::PhotometricResultContext* result = waitForResult();
    ASSERT_NE(result, nullptr);
    const auto rows = result->rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 3u);
    // The blank's wavelength table, in ascending order.
    EXPECT_EQ(rows[0][0], "400.0");
    EXPECT_NEAR(rows[0][1].toDouble(), steptest::modelAbsorbance(400.0), 0.002) << rows[0][1].toStdString();
    EXPECT_EQ(rows[1][0], "546.0");
    EXPECT_NEAR(rows[1][1].toDouble(), 0.850, 0.002) << rows[1][1].toStdString();
    EXPECT_NEAR(rows[1][2].toDouble(), 14.13, 0.05) << rows[1][2].toStdString();
    // Each wavelength's values reached the screen; the last one ended the stop.
    EXPECT_EQ(online->waveLength1_A_Value(), rows[0][1]);
    EXPECT_EQ(online->waveLength2_T_Value(), rows[1][2]);
    EXPECT_EQ(online->getModel()->rows(), rows);
    EXPECT_FALSE(online->stopButtonEnable());
    EXPECT_EQ(online->jobId(), job) << "not stopped: the job id stays";
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    EXPECT_FALSE(errors.holds("INTERNAL_SW_ERROR")) << errors.text();
}

TEST_F(PhotometricOnlineRun, AStopDuringTheRunShowsTheStoppedResult)
{
    holdSample = true;
    context::OnlineScreenPhotometricContext* online = runToOnlineScreen();
    ASSERT_NE(online, nullptr);
    online->stopButtonEvent();
    context::PhotometricResultContext* result = waitForResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(holdsStop(result->rows()));
    EXPECT_EQ(online->jobId(), 0u);
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
}

TEST_F(PhotometricOnlineRun, HomeDuringTheRunEndsByGoingHome)
{
    holdSample = true;
    context::OnlineScreenPhotometricContext* online = runToOnlineScreen();
    ASSERT_NE(online, nullptr);
    QSignalSpy homes(online, &context::UVContextBase::goHome);
    online->goHomeButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }, 60000));
    EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved));
    testsupport::settle();
    EXPECT_EQ(qobject_cast<context::PhotometricResultContext*>(top()), nullptr) << "no result after home";
}
