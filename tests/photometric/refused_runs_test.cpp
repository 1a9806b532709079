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

// The rows of a fixed-wavelength blank whose answer is refused after the
// value of 546.0 nm: the rows still without a value say Failed, λ's too
// while it is shown and has none; a λ value that came keeps its Done, and a
// hidden λ row is left as it was.
TEST(RefusedBlankRows, TheCorrectionWavelengthRowFailsWithTheRowsAfterTheBreakWhileShown)
{
    using Rows = context::BlankWavelengthRows;
    const std::string failed = Rows::failedText().toStdString();
    const std::string done = Rows::doneText().toStdString();
    struct Case
    {
        const char* name;
        bool lamdaShown;
        bool lamdaValue;
        std::string lamdaRow;
    };
    const Case cases[] = {
        {"λ shown without its value", true, false, failed},
        {"λ shown with its value", true, true, "*" + done},
        {"λ hidden", false, false, "*" + Rows::noValueText().toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        rows.setLamdaVisible(c.lamdaShown);
        rows.resetValues();
        QVector<int> wavelengths{5460, 4000};
        if (c.lamdaShown)
            wavelengths.prepend(4500);
        rows.setWavelengths(wavelengths,
                            [](int, int tenths) { return QString::number(tenths / 10.0, 'f', 1); });
        ASSERT_EQ(rows.rows().size(), 3u);
        if (c.lamdaValue)
            rows.valueArrived(0, QStringLiteral("0.012"), QStringLiteral("1"));
        rows.valueArrived(1, QStringLiteral("0.250"), QStringLiteral("1"));

        EXPECT_TRUE(rows.markRowsWithoutValue(QString::fromStdString(failed)));
        EXPECT_EQ(rows.rows()[0][1].toStdString(), c.lamdaRow);
        EXPECT_EQ(rows.rows()[1][1].toStdString(), done);
        EXPECT_EQ(rows.rows()[2][1].toStdString(), failed);
        // What the screen's list shows: λ's row first while it is shown.
        const model::TextRows shown = rows.shownRows();
        ASSERT_EQ(shown.size(), c.lamdaShown ? 3u : 2u);
        if (c.lamdaShown) {
            EXPECT_EQ(shown[0][1].toStdString(), c.lamdaRow);
        }
        EXPECT_EQ(shown.back()[1].toStdString(), failed);
    }
}
