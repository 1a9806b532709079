// A photometric run through the real screens against tools/measurecell-sim
// whose cell answers once with a value that is no number: in the sample's
// answer, or in the blank's. Each is told as one failed measurement with an
// OK and the advice to try again (the error popups as the program shows
// them), never as a hardware error that wants a restart; the sample's run
// ends on its result screen (its restart the way to measure again), nothing
// of it shown as a value; the blank's on its blank result screen, which says
// it failed, not that it was stopped.

#include "context/measurement/BlankResultContext.h"
#include "context/measurement/BlankWavelengthRows.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "methods/step_play.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "support/refused_run_rig.h"
#include "translator/UVTranslator.h"

#include <algorithm>

namespace {

using RefusedRun = testsupport::RefusedRunRig;

} // namespace

TEST_F(RefusedRun, ASampleWhoseAnswerIsRefusedIsToldAsFailedAndEndsOnItsResult)
{
    context::OnlineScreenBlankContext* blank = startRun("101", photometric101());
    ASSERT_NE(blank, nullptr);
    ASSERT_TRUE(testsupport::answerBlankAndSamplePrompts(
        *blank, [&] { return stepLog && stepLog->text().find(kBlankStepWaits) != std::string::npos; },
        [&] { EXPECT_TRUE(steps->cellControl("spoil=MSPL@first")); }));
    auto* result = waitForTop<context::PhotometricResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(failureTold());
    hmi->screenshot("OnlineRun-refused-sample", "photometric");
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    answerTheFailure();
    // Nothing of it shown as a value.
    for (const auto& row : result->rows())
        for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_EQ(row[i], QStringLiteral("---")) << row[i].toStdString();
    hmi->screenshot("OnlineRun-refused-sample-result", "photometric");
}

TEST_F(RefusedRun, ABlankWhoseAnswerIsRefusedIsToldAsFailedNotAsAStop)
{
    context::OnlineScreenBlankContext* blank = startRun("101", photometric101());
    ASSERT_NE(blank, nullptr);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            return stepLog && stepLog->text().find(kBlankStepWaits) != std::string::npos &&
                   blank->isShowPrompt() && blank->isShowPromptStartButton();
        },
        60000));
    ASSERT_TRUE(steps->cellControl("spoil=MBLK@first"));
    blank->promptStartButtonEvent();
    auto* result = waitForTop<context::BlankResultContext>();
    ASSERT_NE(result, nullptr);
    // Told over its result, which the result's opening does not close.
    EXPECT_TRUE(failureTold());
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_TRUE(holds(result->blankRows(), tr.getEResultType_FailStr()));
    EXPECT_FALSE(holds(result->blankRows(), tr.getEMeasurementStatus_StopStr())) << "a stop nobody made";
    // Its answer refused whole: no wavelength of it left as if still to come.
    EXPECT_FALSE(holds(result->blankRows(), context::BlankWavelengthRows::noValueText()));
    hmi->screenshot("OnlineRun-refused-blank", "photometric");
    EXPECT_FALSE(ErrorInteractions::errorStopped());
    answerTheFailure();
    hmi->screenshot("OnlineRun-refused-blank-result", "photometric");
}
