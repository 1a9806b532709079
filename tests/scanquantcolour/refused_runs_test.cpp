// Scan runs through the real screens against tools/measurecell-sim whose
// cell answers one measurement in a way the instrument refuses: a value that
// is no number in the sample's or the blank's answer, its last package lost.
// Each is one failed measurement: its popup tells the user to try again and
// has its button, the screen stands at its result and says the measurement
// failed (never a stop nobody made, never still measuring), nothing of it
// stands as a value, and the instrument goes on.

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/BlankResultContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/scanquantcolour/OnlineScreenScanContext.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "support/refused_run_rig.h"

namespace {

using context::OnlineScreenScanContext;
using context::ScanOnlineResultContext;

class RefusedScan : public testsupport::RefusedRunRig
{
protected:
    // The factory's scan method of the slot from 500.0 to 600.0 nm, started
    // on its parameter screen: its online blank screen, or null.
    context::OnlineScreenBlankContext* startScan(int id)
    {
        storeUserMethod(id);
        auto* params =
            open(new context::ScanParametersContext(navigator(), std::to_string(id)), "scanParametersPage");
        params->setMinWaveLengthValue("500.0");
        params->setMaxWaveLengthValue("600.0");
        params->setStep_nmValue("1.0");
        return startOnlineFrom(*params);
    }
    // The text the chart of the page on top shows over its curve, empty
    // when it shows none.
    QString chartNote()
    {
        testsupport::settle();
        QObject* note = hmi->find("scanStopped");
        return note != nullptr && note->property("visible").toBool() ? note->property("text").toString()
                                                                     : QString();
    }
};

} // namespace

TEST_F(RefusedScan, ASampleWhoseAnswerIsRefusedEndsOnItsResultThatSaysItFailed)
{
    const struct
    {
        const char* fault;
        const char* grab;
    } cases[] = {{"spoil=SSPL@middle", "refused"}, {"lose=SSPL@last", "lastpackagelost"}};
    int id = 201;
    for (const auto& c : cases) {
        context::OnlineScreenBlankContext* blank = startScan(id++);
        ASSERT_NE(blank, nullptr) << c.fault;
        ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(
            *blank, [&] { return stepLog && stepLog->text().find(kBlankStepWaits) != std::string::npos; },
            [&] { EXPECT_TRUE(steps->cellControl(c.fault)); }))
            << c.fault;
        auto* result = waitForTop<ScanOnlineResultContext>();
        ASSERT_NE(result, nullptr) << c.fault;
        EXPECT_TRUE(failureTold()) << c.fault;
        hmi->screenshot(std::string("ScanResult-") + c.grab + "-sample", "scanquantcolour");
        EXPECT_FALSE(ErrorInteractions::errorStopped()) << c.fault;
        answerTheFailure();
        EXPECT_EQ(chartNote(), failedText()) << c.fault;
        // Its answer refused whole: none of its points stand.
        EXPECT_TRUE(result->scanPoints().empty()) << c.fault;
        EXPECT_EQ(result->getListAllDataChart_model()->rowCount(), 0) << c.fault;
        EXPECT_TRUE(steps->run.jobs.reaches(job, job::eJobStateRemoved)) << c.fault;
        hmi->screenshot(std::string("ScanResult-") + c.grab + "-sample-answered", "scanquantcolour");
        ASSERT_TRUE(steps->cellControl("spoil=\nlose="));
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(RefusedScan, ABlankWhoseAnswerIsRefusedSaysItFailedAndKeepsItsPopup)
{
    const struct
    {
        const char* fault;
        const char* grab;
    } cases[] = {{"spoil=SBLK@middle", "refused"}, {"lose=SBLK@last", "lastpackagelost"}};
    int id = 211;
    for (const auto& c : cases) {
        context::OnlineScreenBlankContext* blank = startScan(id++);
        ASSERT_NE(blank, nullptr) << c.fault;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] {
                return stepLog && stepLog->text().find(kBlankStepWaits) != std::string::npos &&
                       blank->isShowPrompt() && blank->isShowPromptStartButton();
            },
            60000))
            << c.fault;
        ASSERT_TRUE(steps->cellControl(c.fault));
        blank->promptStartButtonEvent();
        auto* result = waitForTop<context::BlankResultContext>();
        ASSERT_NE(result, nullptr) << c.fault;
        EXPECT_TRUE(failureTold()) << c.fault;
        EXPECT_TRUE(popupStillShown()) << c.fault << ": closed by the page after it";
        hmi->screenshot(std::string("ScanBlank-") + c.grab, "scanquantcolour");
        EXPECT_FALSE(ErrorInteractions::errorStopped()) << c.fault;
        answerTheFailure();
        EXPECT_EQ(chartNote(), failedText()) << c.fault;
        // Nothing of its answer drawn, no mark where it broke off.
        auto* chart = qobject_cast<brelantismodel::VuvizChartModel*>(result->getChartModel());
        ASSERT_NE(chart, nullptr) << c.fault;
        EXPECT_TRUE(chart->shownPoints().empty()) << c.fault;
        hmi->screenshot(std::string("ScanBlank-") + c.grab + "-answered", "scanquantcolour");
        ASSERT_TRUE(steps->cellControl("spoil=\nlose="));
        steps->run.jobs.proxy->terminateJobs();
        navigator()->resetContextStack();
        testsupport::settle();
    }
}
