// The blank result screen over a stored method: its table, single view and
// chart from the blank rows, the road on to the sample screen, the
// calibration data point, and leaving it by restart, blank restart, close
// and a moved cuvette.

#include "measurement/blank_methods.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/BlankResultContext.h"
#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/measurement/PreparedContexts.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_WavePath.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

#include <thread>

namespace measurementtest {
namespace {

using context::BlankResultContext;
using namespace blanktest;

std::vector<QString> listTexts(model::NormalListModel* list, int column)
{
    std::vector<QString> out;
    for (const auto& row : list->rows())
        out.push_back(column < static_cast<int>(row.size()) ? row[column] : QString());
    return out;
}

TEST_F(MeasurementPages, BlankResultShowsOneWavelengthLargeAndSeveralInAList)
{
    addMethod(blankMethod("101", 1, false));
    addMethod(blankMethod("102", 1, true));
    const model::TextRows two = {{"*840.0", "*Done"}, {"546.0", "Done"}};
    const model::TextRows four = {{"*840.0", "*Done"}, {"400.0", "Done"}, {"500.0", stopText()}, {"600.0", "---"}};
    struct Case
    {
        std::string id;
        model::TextRows rows;
        bool single;
        QString lamdaText;
        std::vector<QString> listed;
    };
    const std::vector<Case> cases = {
        {"101", two, true, "", {"546.0"}},
        {"102", two, true, "*840.0", {"*840.0", "546.0"}},
        {"101", four, false, "", {"400.0", "500.0", "600.0"}},
        {"102", four, false, "", {"*840.0", "400.0", "500.0", "600.0"}},
    };
    for (const Case& c : cases) {
        BlankResultContext screen(navigator(), sessionOf(c.id));
        screen.setBlankResults(c.rows);
        EXPECT_EQ(screen.isSingleMeasurementVisible(), c.single) << c.id;
        EXPECT_EQ(screen.lamdaWavelengthValue(), c.lamdaText) << c.id;
        ASSERT_NE(screen.getListModel(), nullptr);
        EXPECT_EQ(screen.columnNums(), 2);
        EXPECT_EQ(listTexts(screen.getListModel(), 0), c.listed) << c.id;
        if (c.single) {
            EXPECT_EQ(screen.waveLength1Value(), "546.0");
            EXPECT_EQ(screen.waveLength1_Blank_Value(), "Done");
            EXPECT_EQ(screen.lamda_Blank_Value(), c.lamdaText.isEmpty() ? QString() : QString("*Done"));
            continue;
        }
        // Stopped and missing values are shown disabled; the λ row stays
        // highlighted.
        const int offset = screen.isLamdaVisible() ? 1 : 0;
        model::NormalListModel* list = screen.getListModel();
        auto state = [&](int row) { return list->rowState(row); };
        auto style = [&](int row) {
            auto* properties = list->data(list->index(row, 0), model::ListModel::RowStateRole)
                                   .value<model::RowPropertiesModel*>();
            return properties != nullptr ? properties->style() : model::RowPropertiesModel::Normal;
        };
        EXPECT_EQ(state(offset + 0), model::RowPropertiesModel::Regular);
        EXPECT_EQ(state(offset + 1), model::RowPropertiesModel::Disabled);
        EXPECT_EQ(state(offset + 2), model::RowPropertiesModel::Disabled);
        if (offset == 1) {
            EXPECT_EQ(style(0), model::RowPropertiesModel::Highlighted1);
        }
        // The rows are taken once.
        screen.setBlankResults(two);
        EXPECT_FALSE(screen.isSingleMeasurementVisible());
    }
}

TEST_F(MeasurementPages, BlankResultOfAScanPutsTheCursorOnTheLastWavelength)
{
    addMethod(methodWith("201", "Scan", 2, {wavePathStep(false, "190.0", "1100.0"), std::make_shared<method::MF_Blank>()}));
    BlankResultContext screen(navigator(), sessionOf("201"));
    screen.setBlankResults({{"190.0", "0.01"}, {"645.5", "0.02"}});
    auto* chart = qobject_cast<brelantismodel::VuvizChartModel*>(screen.getChartModel());
    ASSERT_NE(chart, nullptr);
    const qdchart::WorldPort port = chart->worldPort();
    EXPECT_DOUBLE_EQ(port.xMin, 190.0);
    EXPECT_DOUBLE_EQ(port.xMax, 1100.0);
    EXPECT_DOUBLE_EQ(port.yMin, -0.1);
    EXPECT_DOUBLE_EQ(port.yMax, 0.1);
    const auto points = chart->shownPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x, 645.5);
    EXPECT_EQ(screen.getListModel(), nullptr);
}

TEST_F(MeasurementPages, BlankResultMakesTheSampleScreenOfItsAnalysisType)
{
    auto colour = std::make_shared<method::MF_Color>();
    colour->getRecord().m_colorScale = static_cast<EColorScale>(1);
    addMethod(blankMethod("101", 1, true));
    addMethod(blankMethod("201", 2, true));
    addMethod(blankMethod("301", 3, true));
    addMethod(blankMethod("401", 4, true, 1, {colour}));
    addMethod(blankMethod("501", 5, true));
    struct Case
    {
        std::string id;
        const char* className;
    };
    for (const Case& c : std::vector<Case>{{"101", "context::OnlineScreenPhotometricContext"},
                                           {"201", "context::OnlineScreenScanContext"},
                                           {"301", "context::OnlineScreenQuantificationContext"},
                                           {"401", "context::OnlineScreenColorContext"},
                                           {"501", nullptr}}) {
        auto* screen = new BlankResultContext(navigator(), sessionOf(c.id));
        context::OnlineScreenPhotometricContext* sample = screen->sampleScreen();
        if (c.className == nullptr) {
            EXPECT_EQ(sample, nullptr);
            screen->startMeasurementOperation();
            EXPECT_EQ(top(), nullptr);
        } else {
            ASSERT_NE(sample, nullptr) << c.id;
            EXPECT_STREQ(sample->metaObject()->className(), c.className);
            EXPECT_TRUE(context::isPreparedContext(sample));
            EXPECT_EQ(screen->isSpecialColorBlank(), c.id == "401");
        }
        // The sample screen that was never shown goes with the screen.
        QPointer<QObject> watched(sample);
        delete screen;
        EXPECT_TRUE(watched.isNull()) << c.id;
    }
}

TEST_F(MeasurementPages, BlankResultGoesOnToTheSampleScreenOnce)
{
    addMethod(blankMethod("101", 1, true));
    const std::uint64_t job = listeningJob();
    auto* screen = new BlankResultContext(navigator(), sessionOf("101"));
    const model::TextRows rows = {{"*840.0", "*Done"}, {"546.0", "Done"}};
    screen->setBlankResults(rows);
    screen->setJobId(job);
    screen->setCuvettePos("10.0 mm");
    navigator()->pushContext(screen);
    context::OnlineScreenPhotometricContext* sample = screen->sampleScreen();
    EXPECT_FALSE(context::isPreparedContext(screen));

    screen->startMeasurementOperation();
    screen->startButtonEvent();
    EXPECT_EQ(top(), sample);
    EXPECT_FALSE(context::isPreparedContext(sample));
    EXPECT_EQ(sample->jobId(), job);
    EXPECT_EQ(sample->cuvette_Pos(), "10.0 mm");
    EXPECT_EQ(sample->lamdaWavelengthValue(), "*840.0");
    EXPECT_EQ(sample->waveLength1Value(), "546.0");
    EXPECT_TRUE(tookExactly(job, {8113}));

    // The sample screen's restart comes down through this screen, once.
    QSignalSpy restarts(screen, qOverload<bool>(&context::UVContextBase::restart));
    QSignalSpy homes(screen, &context::UVContextBase::goHome);
    Q_EMIT sample->goHome();
    EXPECT_EQ(homes.count(), 1);
    sample->restartButtonEvent(true);
    ASSERT_EQ(restarts.count(), 1);
    EXPECT_TRUE(restarts.at(0).at(0).toBool());
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(g_AllClicksDisabled, 0) << "the blank result's restart sets no click lock";
    endJob(job);
}

TEST_F(MeasurementPages, BlankResultCarriesTheCalibrationDataPoint)
{
    addMethod(blankMethod("301", 3, true));
    auto* screen = new BlankResultContext(navigator(), sessionOf("301"));
    screen->setCurveParamMeasure(true);
    screen->setDataPointsConcentration("2.5");
    screen->setDataPointAbsorbances({"0.101", "0.102"});
    screen->setCurveParamMeasureOverwrite(true);
    screen->setBlankResults({{"*840.0", "*Done"}, {"546.0", "Done"}});
    navigator()->pushContext(screen);
    screen->startMeasurementOperation();
    auto* quantification = qobject_cast<context::OnlineScreenQuantificationContext*>(screen->sampleScreen());
    ASSERT_NE(quantification, nullptr);
    EXPECT_TRUE(quantification->curveParamMeasure());
    EXPECT_EQ(quantification->dataPointsConcentration(), "2.5");
    EXPECT_EQ(quantification->dataPointAbsorbances(), QStringList({"0.101", "0.102"}));
    EXPECT_TRUE(quantification->curveParamMeasureOverwrite());

    // The cancel sends back the absorbances this screen was given.
    QSignalSpy cancels(screen, &BlankResultContext::cancelBackDataPointParam);
    QSignalSpy absorbance(screen, &BlankResultContext::updateCurveAbsorbance);
    Q_EMIT quantification->updateCurveAbsorbance("546.0", "0.3", "50.1");
    ASSERT_EQ(absorbance.count(), 1);
    EXPECT_EQ(absorbance.at(0).at(1).toString(), "0.3");
    Q_EMIT quantification->cancelBackDataPointParam({"9.9"});
    ASSERT_EQ(cancels.count(), 1);
    EXPECT_EQ(cancels.at(0).at(0).toStringList(), QStringList({"0.101", "0.102"}));
    EXPECT_EQ(top(), screen);
}

TEST_F(MeasurementPages, BlankResultWithoutTheMethodsLeaseHasNoSampleScreen)
{
    addMethod(blankMethod("101", 1, true));
    // Another screen holds the method.
    resource::MethodEditSession held("101");
    held.setOwner("job");
    serviceProxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    {
        BlankResultContext screen(navigator(), sessionOf("101"));
        EXPECT_EQ(screen.sampleScreen(), nullptr);
        EXPECT_FALSE(screen.isLamdaVisible());
        screen.startMeasurementOperation();
        EXPECT_EQ(top(), nullptr);
    }
    serviceProxy->releaseSession(held);
}

TEST_F(MeasurementPages, BlankResultLeavesByItsButtons)
{
    addMethod(blankMethod("101", 1, true));
    struct Case
    {
        const char* button;
        const char* signal;
        bool clickLock;
    };
    for (const Case& c : std::vector<Case>{{"resultScreenCloseButtonEvent", SIGNAL(resultBlankClose()), true},
                                           {"restartBlankButtonEvent", SIGNAL(restartBlank()), true},
                                           {"resultScreenOkButtonEvent", SIGNAL(goBackDataPointsList(bool)), false}}) {
        g_AllClicksDisabled = 0;
        auto* screen = new BlankResultContext(navigator(), sessionOf("101"));
        navigator()->pushContext(screen);
        QSignalSpy spy(screen, c.signal);
        ASSERT_TRUE(QMetaObject::invokeMethod(screen, c.button));
        EXPECT_EQ(spy.count(), 1) << c.button;
        EXPECT_EQ(top(), nullptr) << c.button;
        EXPECT_EQ(g_AllClicksDisabled != 0, c.clickLock) << c.button;
        testsupport::settle();
    }
}

TEST_F(MeasurementPages, BlankResultAfterAStopRestartsWhenTheCuvetteMoves)
{
    addMethod(blankMethod("101", 1, true));
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = true;
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "blank_result_watch");
    auto* screen = new BlankResultContext(navigator(), sessionOf("101"));
    screen->setUserStop(true);
    QSignalSpy restarts(screen, qOverload<bool>(&context::UVContextBase::restart));
    navigator()->pushContext(screen);
    EXPECT_TRUE(screen->getIsBlankMeasurementStopped());
    EXPECT_TRUE(screen->property("isHomeBtnVisible").toBool());

    // The watch's report, from its thread, reaches the screen once.
    std::thread watcher([screen] {
        Q_EMIT screen->signalCuvetteChanged(true);
        Q_EMIT screen->signalCuvetteChanged(true);
    });
    watcher.join();
    ASSERT_TRUE(testsupport::waitUntil([&] { return restarts.count() > 0; }));
    testsupport::settle();
    ASSERT_EQ(restarts.count(), 1);
    EXPECT_TRUE(restarts.at(0).at(0).toBool());
    EXPECT_EQ(top(), nullptr);
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
    EXPECT_EQ(testsupport::countOf(log.text(), "UVContextResultBase::run begin"), 1u) << log.text();
}

// A result screen destroyed while its cuvette watch runs returns only after
// the watch's thread has ended; its restart report reaches nothing later.
TEST_F(MeasurementPages, AResultScreenDestroyedWhileWatchingJoinsFirst)
{
    addMethod(blankMethod("101", 1, true));
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = true;
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "result_base_teardown");
    auto* screen = new BlankResultContext(navigator(), sessionOf("101"));
    screen->onContextPush();
    ASSERT_TRUE(screen->cuvetteWatchArmed());
    ASSERT_TRUE(testsupport::waitUntil([&] { return testsupport::countOf(log.text(), "run begin") == 1; }));
    // A report queued before the end finds no screen.
    Q_EMIT screen->signalCuvetteChanged(true);
    delete screen;
    const std::string text = log.text();
    // The watch may have disarmed itself by then; either way it is joined.
    EXPECT_EQ(testsupport::countOf(text, "UVContextResultBase::~UVContextResultBase m_bThreadLoop="), 1u) << text;
    EXPECT_EQ(testsupport::countOf(text, "UVContextResultBase::run end"), 1u) << text;
    testsupport::settle();
    EXPECT_EQ(top(), nullptr);
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
}

TEST_F(MeasurementPages, BlankResultWithoutAStopWatchesNothing)
{
    addMethod(blankMethod("101", 1, true));
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "blank_result_nowatch");
    auto* screen = new BlankResultContext(navigator(), sessionOf("101"));
    navigator()->pushContext(screen);
    EXPECT_FALSE(screen->cuvetteWatchArmed());
    screen->pop();
    const std::string text = log.text();
    EXPECT_EQ(testsupport::countOf(text, "BlankResultContext::onContextPop m_bThreadLoop=0"), 1u) << text;
    EXPECT_EQ(testsupport::countOf(text, "UVContextResultBase::run begin"), 0u) << text;
}

} // namespace
} // namespace measurementtest
