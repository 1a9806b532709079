// The performance-test blank result screen: its title by test, the table
// or the single view, the rows marked from the first stopped one, its close
// in and out of service mode, the stop that keeps it on view, and the test's
// online screen it leads on to.

#include "performanceresults/results_rig.h"

#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_WavePath.h"
#include "model/NormalListModel.h"
#include "model/RowPropertiesModel.h"
#include "setup/SystemInfo.h"

namespace blankresult {

using context::BlankPerformanceTestResultContext;
using performanceresults::PerformanceResultsPages;
using Screen = context::OnlineScreenPerformanceTestBlankContext;
using translator::UVTranslator;

QString stop()
{
    return UVTranslator::current().getEMeasurementStatus_StopStr();
}

std::vector<int> highlightedRows(const model::NormalListModel& table)
{
    std::vector<int> rows;
    for (int row = 0; row < table.rowCount(QModelIndex()); ++row) {
        const auto* properties = table.data(table.index(row, 0), model::ListModel::RowStateRole)
                                     .value<model::RowPropertiesModel*>();
        if (properties != nullptr && properties->style() == model::RowPropertiesModel::Highlighted1)
            rows.push_back(row);
    }
    return rows;
}

} // namespace blankresult

using namespace blankresult;

// The title names the test: photometric accuracy by its number and
// reference material, noise by its test medium when it has one, the check
// standard by its wavelength.
TEST_F(PerformanceResultsPages, TheBlankResultIsTitledByItsTest)
{
    const UVTranslator& tr = UVTranslator::current();
    const struct
    {
        const char* id;
        const char* material;
        const char* medium;
        QString title;
    } cases[] = {
        {"703", "R2", "", tr.getPTMethodNamePA() + " 3 - R2"},
        {"801", "", "Air", tr.getPhotometricNoiseStr() + " - Air"},
        {"801", "", "", tr.getPhotometricNoiseStr()},
        {"D02", "", "", tr.getEAnalysisType_TervalinnivoraStr().arg("525")},
    };
    for (const auto& c : cases) {
        editTest(c.id, [&](MFPerformanceTestRecord& r) {
            r.m_refMaterial_ID = c.material;
            r.m_testMedia = c.medium;
        });
        BlankPerformanceTestResultContext screen(navigator(), resource::MethodEditSession(c.id));
        EXPECT_EQ(screen.pageTitle(), c.title) << c.id;
    }
}

// Photometric accuracy shows its table even for two rows, where noise shows
// the single view. With three rows or more the rows from the first stopped
// one on are marked, and the λ row while it shows.
TEST_F(PerformanceResultsPages, TheBlankTableMarksTheRowsFromTheFirstStoppedOne)
{
    for (const char* id : {"701", "801"}) {
        edit(id, [](method::Method& m) { recordOf<method::MF_WavePath>(m).m_backgroundCorrect = false; });
        BlankPerformanceTestResultContext two(navigator(), resource::MethodEditSession(id));
        two.setBlankResults({{"*840.0", "0.5"}, {"546.0", "0.4"}});
        EXPECT_EQ(two.isSingleMeasurementVisible(), std::string(id) == "801") << id;
    }
    for (const bool correction : {true, false}) {
        accuracyWithCorrection({"440.0", "546.0", "635.0"});
        edit("701",
             [&](method::Method& m) { recordOf<method::MF_WavePath>(m).m_backgroundCorrect = correction; });
        BlankPerformanceTestResultContext screen(navigator(), resource::MethodEditSession("701"));
        screen.setBlankResults({{"*840.0", "0.5"}, {"440.0", "0.4"}, {"546.0", stop()}, {"635.0", "---"}});
        ASSERT_NE(screen.getListModel(), nullptr);
        const std::vector<int> marked = correction ? std::vector<int>{0, 2, 3} : std::vector<int>{1, 2};
        EXPECT_EQ(highlightedRows(*screen.getListModel()), marked) << correction;
    }
}

// In service mode the blank result's close leads back to the service home
// through the blank screen, without the click lock.
TEST_F(PerformanceResultsPages, TheBlankResultClosesToTheServiceHomeInServiceMode)
{
    const std::size_t below = navigator()->getContextStack().size();
    auto* screen = blankScreen("801");
    screen->setIsServiceMode(true);
    screen->setJobId(listeningJob());
    navigator()->pushContext(screen);
    QSignalSpy serviceHome(screen, &Screen::goServiceHome);
    QSignalSpy closed(screen, &Screen::resultBlankClose);
    screen->analysis_done(false);
    BlankPerformanceTestResultContext* result = screen->afterBlankScreen();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == result->followUp(); }));
    // Back on the blank result (its test's screen taken away).
    navigator()->popContext(result->followUp());
    ASSERT_EQ(top(), result);
    ASSERT_NE(rig->waitFor("resultPerformanceBlankScreen"), nullptr);
    rig->tap("closeButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return serviceHome.count() == 1; }));
    EXPECT_EQ(g_AllClicksDisabled, 0);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(navigator()->getContextStack().size(), below);
}

// Stopped after the correction value alone: the first wavelength still
// without a value shows Stop; the blank result screen stays on view with
// that row, its home button, and no job.
TEST_F(PerformanceResultsPages, AStopMarksTheWavelengthWhereTheBlankEnded)
{
    accuracyWithCorrection({"440.0", "546.0", "635.0"});
    const std::uint64_t job = listeningJob();
    auto* screen = blankScreen("701");
    screen->setJobId(job);
    const std::size_t below = navigator()->getContextStack().size();
    navigator()->pushContext(screen);
    QSignalSpy home(screen, &Screen::goHome);
    screen->init_WaveLength_Value({8400, 4400, 5460, 6350});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->stopButtonEvent();
    screen->blank_analysis_done(true, true);
    screen->analysis_done(true);
    context::BlankPerformanceTestResultContext* result = screen->afterBlankScreen();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == result; }));
    EXPECT_EQ(screen->listRows()[1][1], stop());
    EXPECT_EQ(screen->listRows()[2][1], "---");
    EXPECT_EQ(screen->jobId(), 0u);
    ASSERT_EQ(result->blankRows().size(), 4u);
    EXPECT_EQ(result->blankRows()[1][1], stop());
    EXPECT_TRUE(result->property("isHomeBtnVisible").toBool());
    const auto stack = navigator()->getContextStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), result->followUp()), 0) << "the test does not go on";
    EXPECT_EQ(home.count(), 0);
    EXPECT_TRUE(tookExactly({8080}));
    page = rig->waitFor("resultPerformanceBlankScreen");
    ASSERT_NE(page, nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceBlankScreen-stopped");

    // Its home leads home through the blank screen; its close pops both
    // and tells the blank screen's creator.
    QSignalSpy resultHome(result, &context::UVContextBase::goHome);
    result->goHomeButtonEvent();
    EXPECT_EQ(resultHome.count(), 1);
    EXPECT_EQ(home.count(), 1);
    QSignalSpy closed(screen, &Screen::resultBlankClose);
    result->resultScreenCloseButtonEvent();
    EXPECT_NE(g_AllClicksDisabled, 0) << "the click lock";
    context::UVContextBase::enableAllClicks();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(navigator()->getContextStack().size(), below);
}

// The end of the blank shows the blank result screen with the job, which
// puts the test's online screen on top and lets the job go on (8113); their
// restart and blank close come back through the blank screen to its creator.
TEST_F(PerformanceResultsPages, TheBlankResultLeadsOnToTheTestAndBack)
{
    const std::uint64_t job = listeningJob();
    auto* screen = blankScreen("801");
    screen->setJobId(job);
    screen->setCuvettePos("10 mm");
    const std::size_t below = navigator()->getContextStack().size();
    navigator()->pushContext(screen);
    context::BlankPerformanceTestResultContext* result = screen->afterBlankScreen();
    ASSERT_NE(result, nullptr);
    context::UVContextBase* online = result->followUp();
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(screen->followUpScreen(), online) << "the sample steps report to the online screen";
    screen->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() == online; }));
    const auto stack = navigator()->getContextStack();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], result);
    EXPECT_EQ(result->jobId(), job);
    EXPECT_EQ(online->jobId(), job);
    EXPECT_EQ(online->cuvette_Pos(), "10 mm");
    EXPECT_FALSE(result->property("isHomeBtnVisible").toBool());
    EXPECT_TRUE(tookExactly({8113}));

    // The online screen's restart pops it and the blank result, and comes
    // back through the blank screen to its creator.
    QSignalSpy restart(screen, &Screen::restart);
    Q_EMIT online->restart(true);
    ASSERT_EQ(restart.count(), 1);
    EXPECT_TRUE(restart.at(0).at(0).toBool());
    EXPECT_EQ(navigator()->getContextStack().size(), below + 1);
    EXPECT_EQ(top(), screen);
}
