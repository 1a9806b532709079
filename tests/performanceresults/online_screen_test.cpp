// The performance-test online screen over the stored factory tests: the
// limits each record gives, the marks of the results against them, what a
// stop leaves, the pacing of noise and drift readings, the check standard's
// cuvettes, the chart read from the report step's thread, the result screen
// it pushes, and the pages' pictures.

#include "methods/calculation/WavelengthWindows.h"
#include "performanceresults/results_rig.h"

#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "methods/steps/MF_WavePath.h"
#include "qdchart/AutoScale.h"
#include "support/chart_image.h"

#include <cmath>

#include <thread>

namespace {

using context::OnlineScreenPerformanceTestContext;
using context::PerformanceTestOnlineResultContext;
using performanceresults::failText;
using performanceresults::passText;
using performanceresults::PerformanceResultsPages;
using performanceresults::Rows;
using translator::UVTranslator;

// The drawn texts of the chart's x axis.
QStringList bottomLabels(model::ChartModel& chart)
{
    testsupport::renderChart(chart);
    QStringList texts;
    auto locked = chart.lockChart();
    for (const auto& scale : locked->scales()) {
        auto* automatic = dynamic_cast<const qdchart::AutoScale*>(scale.get());
        if (automatic != nullptr && automatic->position() == qdchart::kSideBottom && automatic->inner())
            for (const auto& label : automatic->inner()->labels())
                texts << QString::fromStdString(label.text);
    }
    return texts;
}

} // namespace

// The limits follow the record: wavelength accuracy 1.5 nm plus the
// calibration uncertainty, photometric accuracy the tolerance of each
// reference absorbance plus its uncertainty (tolerance steps at 0.6, 2.1 and
// 2.6), noise and stray light the limit of the unit, " %" shown in
// transmission except for stray light.
TEST_F(PerformanceResultsPages, TheLimitsFollowTheRecord)
{
    const UVTranslator& tr = UVTranslator::current();
    editTest("601", [](MFPerformanceTestRecord& r) { r.m_calibrationUncertainty1 = decfloat("0.14"); });
    auto accuracy = screenOf("601");
    EXPECT_EQ(accuracy->limitValue(), "1.64");
    EXPECT_EQ(accuracy->overallStatusRows(),
              (Rows{{tr.getLimitStr() + " / " + tr.getStatusStr(), "± 1.64 nm / ---"}}));

    struct Case
    {
        const char* reference;
        const char* uncertainty;
        const char* limit;
    };
    const Case cases[] = {{"1.0000", "0.0100", "±0.0150"}, {"0.5000", "0.0100", "±0.0120"},
                          {"2.1000", "0.0100", "±0.0200"}, {"3.0000", "0.0100", "±0.0100"},
                          {"0.5999", "0", "±0.0020"},      {"0.6000", "0", "±0.0050"},
                          {"2.0999", "0", "±0.0050"},      {"2.1000", "0", "±0.0100"},
                          {"2.5999", "0", "±0.0100"},      {"2.6000", "0", "±0.0000"}};
    for (std::size_t first = 0; first < std::size(cases); first += 5) {
        editTest("701", [&](MFPerformanceTestRecord& r) {
            decfloat* references[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                                      &r.m_refAbsorbance4, &r.m_refAbsorbance5};
            decfloat* uncertainties[] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                         &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4,
                                         &r.m_calibrationUncertainty5};
            bool* active[] = {&r.m_wavelength1Active, &r.m_wavelength2Active, &r.m_wavelength3Active,
                              &r.m_wavelength4Active, &r.m_wavelength5Active};
            for (int k = 0; k < 5; ++k) {
                *references[k] = decfloat(cases[first + k].reference);
                *uncertainties[k] = decfloat(cases[first + k].uncertainty);
                *active[k] = true;
            }
        });
        auto photometric = screenOf("701");
        ASSERT_EQ(photometric->tableRows().size(), 5u);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(photometric->tableRows()[k][1], cases[first + k].limit) << cases[first + k].reference;
        EXPECT_EQ(photometric->referenceRows()[0][1], cases[first].reference);
    }

    editTest("801", [](MFPerformanceTestRecord& r) {
        r.m_unit = ePerformanceTestUnit_Absorbance;
        r.m_limitA = decfloat("0.001");
    });
    EXPECT_EQ(screenOf("801")->limitValue(), "0.0010");
    for (const char* id : {"801", "C01"})
        editTest(id, [](MFPerformanceTestRecord& r) {
            r.m_unit = ePerformanceTestUnit_Transmission;
            r.m_limitT = decfloat("0.05");
        });
    EXPECT_EQ(screenOf("801")->limitValue(), "0.05 %");
    EXPECT_EQ(screenOf("C01")->limitValue(), "0.05");
}

// Wavelength accuracy: the rows of the active reference peaks, the measured
// peak and its deviation from the results, green within ±limit (the limit
// itself passes), arrows and red beyond it, and a peak that is zero or no
// number "NaN" with ">2.50" in red. Lists of another length never reach
// past the table.
TEST_F(PerformanceResultsPages, WavelengthAccuracyMarksEachPeak)
{
    editTest("601", [](MFPerformanceTestRecord& r) {
        r.m_calibrationUncertainty1 = decfloat("0.14");
        method::calculation::setActiveWavelengths(r, {});
        r.m_wavelength1Active = r.m_wavelength2Active = r.m_wavelength4Active = true;
        r.m_wavelength1 = decfloat("656.1");
        r.m_wavelength2 = r.m_wavelength4 = decfloat("400.00");
    });
    struct Case
    {
        QVector<QString> results;
        Rows rows;
        QString overall;
    };
    const Case cases[] = {
        {{"656.4,1.64", "656.4,-1.65", "0,0", "Passed"},
         {{"1", "656.10", "656.4", "1.64", "Green"},
          {"2", "400.00", "656.4", "↓-1.65", "Red"},
          {"4", "400.00", "NaN", ">2.50", "Red"}},
         "±1.64nm/" + passText()},
        // Too few entries, one without ",": what is missing never passes.
        {{"656.4", "Failed"},
         {{"1", "656.10", "656.4", "---", "Red"},
          {"2", "400.00", "NaN", ">2.50", "Red"},
          {"4", "400.00", "NaN", ">2.50", "Red"}},
         "±1.64nm/" + failText()},
        // Surplus entries are ignored.
        {{"656.0,-0.1", "400.1,0.1", "400.2,0.2", "401,1", "402,2", "Passed"},
         {{"1", "656.10", "656.0", "-0.1", "Green"},
          {"2", "400.00", "400.1", "0.1", "Green"},
          {"4", "400.00", "400.2", "0.2", "Green"}},
         "±1.64nm/" + passText()},
    };
    for (const Case& c : cases) {
        auto screen = screenOf("601");
        screen->initTable({});
        ASSERT_EQ(screen->listAllDataRows().size(), 3u);
        EXPECT_EQ(screen->listAllDataRows()[2], (std::vector<QString>{"4", "400.00", "---", "---"}));
        screen->setPerformanceTestResults(c.results);
        EXPECT_EQ(screen->listAllDataRows(), c.rows) << c.results.value(0).toStdString();
        EXPECT_EQ(screen->overallStatusRows()[0][1], c.overall);
        EXPECT_EQ(screen->getListAllDataChart_model()->rows(), c.rows);
    }
}

// Noise, drift and stray light: the single value against the limit, the
// arrow and red above it, drift judged by its size and shown without its
// sign when it passes; "NaN" and any verdict but "Passed" never pass.
TEST_F(PerformanceResultsPages, SingleValuesAreJudgedAgainstTheLimit)
{
    for (const char* id : {"801", "A01"})
        editTest(id, [](MFPerformanceTestRecord& r) {
            r.m_unit = ePerformanceTestUnit_Absorbance;
            r.m_limitA = decfloat("0.0010");
            r.m_duration = 60;
            r.m_interval = 10;
        });
    struct Case
    {
        const char* id;
        QVector<QString> results;
        QString shown;
        QColor colour;
        QString status;
    };
    const Case cases[] = {
        {"801", {"0.0010", "Passed"}, "0.0010", Qt::green, passText()},
        {"801", {"0.0011", "Failed"}, "↑0.0011", Qt::red, failText()},
        {"801", {"NaN", "Passed"}, "NaN", Qt::red, passText()},
        {"801", {"0.0001", "passed"}, "0.0001", Qt::green, failText()},
        {"A01", {"-0.00123", "Failed"}, "↓0.0012", Qt::red, failText()},
        {"A01", {"-0.0008", "Passed"}, "0.0008", Qt::green, passText()},
        {"A01", {"0.0015", "Failed"}, "↑0.0015", Qt::red, failText()},
    };
    for (const Case& c : cases) {
        auto screen = screenOf(c.id);
        ASSERT_EQ(screen->getYUnit(), UVTranslator::current().getEUnit_absorbanceStr()) << c.id;
        QSignalSpy colour(screen.get(), &OnlineScreenPerformanceTestContext::resultTextColorChanged);
        EXPECT_EQ(screen->resultValue(), "---");
        screen->setPerformanceTestResults(c.results);
        EXPECT_EQ(screen->resultValue(), c.shown) << c.results.value(0).toStdString();
        EXPECT_EQ(screen->resultTextColor(), c.colour) << c.results.value(0).toStdString();
        EXPECT_EQ(screen->statusValue(), c.status);
        EXPECT_EQ(colour.count(), 1);
    }
}

// The check standard: four cuvette rows from the record, each value in its
// cuvette's row with three decimals (a fifth overwrites the last), the
// deviations judged against the tolerance; a missing deviation is red.
TEST_F(PerformanceResultsPages, TheCheckStandardFillsItsCuvettesInTurn)
{
    editTest("D02", [](MFPerformanceTestRecord& r) {
        r.m_calibrationUncertainty1 = r.m_calibrationUncertainty2 = decfloat("0.0100");
        r.m_calibrationUncertainty3 = r.m_calibrationUncertainty4 = decfloat("0.0100");
        r.m_refAbsorbance1 = decfloat("0.5");
    });
    auto screen = screenOf("D02");
    EXPECT_EQ(screen->pageTitle(), UVTranslator::current().getEAnalysisType_TervalinnivoraStr().arg("525"));
    screen->initTable({});
    ASSERT_EQ(screen->tableRows().size(), 4u);
    EXPECT_EQ(screen->tableRows()[0], (std::vector<QString>{"0.500", "±0.010", "---", "---"}));
    for (const char* value : {"0.5012", "1.1", "1.2", "1.3", "1.4"})
        screen->setWaveLength1_A_Value(value);
    EXPECT_EQ(screen->tableRows()[0][2], "0.501");
    EXPECT_EQ(screen->tableRows()[2][2], "1.200");
    EXPECT_EQ(screen->tableRows()[3][2], "1.400");

    screen->setPerformanceTestResults({"0.0105", "0.010", "-0.0105", "NaN", "Failed"});
    const Rows& rows = screen->getResultModel()->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][3], "↑0.0105");
    EXPECT_EQ(rows[0].back(), "Red");
    EXPECT_EQ(rows[1].back(), "Green");
    EXPECT_EQ(rows[2][3], "↓-0.0105");
    EXPECT_EQ(rows[2].back(), "Red");
    EXPECT_EQ(rows[3].back(), "Red");
    EXPECT_EQ(screen->overallStatusRows()[0][1], failText());
}

// The check standard's cuvettes: each start press counts the cuvette being
// measured (at most 4) and asks the job for a reading; each reading done
// offers the next cuvette; a repeat of the step moves back.
TEST_F(PerformanceResultsPages, CheckStandardStartsCountTheCuvettes)
{
    auto screen = screenOf("D01");
    screen->initTable({});
    screen->setJobId(listeningJob());
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        screen->startButtonEvent();
        counts.push_back(screen->recordMeasurementCountWhenStart());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4, 4}));
    EXPECT_TRUE(testsupport::waitUntil([&] { return taken().size() == 4; }));
    EXPECT_EQ(taken(), (std::vector<std::uint16_t>(4, 8114)));

    screen->update_measure_count(1);
    EXPECT_EQ(screen->nivoraMeasureTabIndex(), 2);
    EXPECT_EQ(screen->nivoraTipText(), "445/2");
    screen->measurement_done(2);
    EXPECT_EQ(screen->nivoraMeasureTabIndex(), 3);
    EXPECT_TRUE(screen->isShowPrompt());
    EXPECT_EQ(screen->nivoraTipText(), "445/3");
}

// Noise readings start a second apart, counted from the request of the
// previous one: a reading done early waits for the rest of the second on a
// timer, one done late asks for the next at once.
TEST_F(PerformanceResultsPages, NoiseReadingsArePacedByTheInterval)
{
    editTest("801", [](MFPerformanceTestRecord& r) { r.m_duration = 60; });
    auto screen = screenOf("801");
    std::uint32_t tick = 1000;
    screen->setTickSource([&tick] { return tick; });
    screen->setJobId(listeningJob());
    screen->markMeasurementStart();
    tick = 1400;
    screen->measurement_done(0);
    EXPECT_TRUE(screen->timerActive());
    EXPECT_EQ(screen->timerInterval(), 600);
    EXPECT_TRUE(taken().empty());
    tick = 2200;
    screen->measurement_done(1);
    EXPECT_FALSE(screen->timerActive());
    EXPECT_TRUE(testsupport::waitUntil([&] { return taken().size() == 1; }));
    EXPECT_EQ(taken(), (std::vector<std::uint16_t>{8114}));
    tick = 2300;
    screen->measurement_done(2);
    EXPECT_EQ(screen->timerInterval(), 900) << "counted from the request at 2200";
    // The timer's own request.
    EXPECT_TRUE(testsupport::waitUntil([&] { return taken().size() == 2; }, 10000));
}

// While the check standard's prompt shows, its next cuvette's start button
// follows the lid as the cell reports it: hidden while open, back once
// closed; the tip asks to close the lid meanwhile.
TEST_F(PerformanceResultsPages, TheCheckStandardsStartButtonFollowsTheLid)
{
    auto* screen = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("D01"));
    screen->initTable({});
    screen->update_measure_count(1);
    ASSERT_EQ(screen->nivoraMeasureTabIndex(), 2);
    screen->lidCloseStatusChanged(true);
    screen->setIsShowPrompt(true);
    navigator()->pushContext(screen);
    page = rig->waitFor("onlinePerformanceScreen");
    ASSERT_NE(page, nullptr);
    const auto shown = [&](const char* name) {
        testsupport::settle();
        QObject* button = rig->find(name);
        return button != nullptr && button->property("visible").toBool();
    };
    const auto tip = [&] {
        QObject* prompt = rig->find("measurementPrompt");
        return prompt != nullptr ? prompt->property("tipText").toString() : QString();
    };
    const QString closeLid = UVTranslator::current().getStartWhenLidCloseStr();
    EXPECT_TRUE(shown("promptButton2"));
    EXPECT_FALSE(shown("promptButton3"));
    EXPECT_FALSE(tip().contains(closeLid)) << tip().toStdString();

    // Both ways the cell reports the lid: its status, and an opening seen
    // during the step.
    screen->lidCloseStatusChanged(false);
    EXPECT_FALSE(shown("promptButton2"));
    EXPECT_TRUE(tip().endsWith(closeLid)) << tip().toStdString();
    screenshot("OnlinePerformanceScreen-nivora-lidopen");
    screen->lidCloseStatusChanged(true);
    EXPECT_TRUE(shown("promptButton2"));
    EXPECT_TRUE(screen->isShowPrompt());
    screen->setLidCloseStatus(false, false);
    EXPECT_FALSE(shown("promptButton2"));
    EXPECT_TRUE(screen->isShowPrompt());
    screen->lidCloseStatusChanged(true);
    EXPECT_TRUE(shown("promptButton2"));
    EXPECT_FALSE(shown("promptStartbutton"));
}

// The x axis of noise and drift counts readings up to the number the test
// takes, baseline flatness spans its scan; all three label whole numbers,
// wavelength accuracy keeps one decimal.
TEST_F(PerformanceResultsPages, TheChartsXAxisFitsTheTestInWholeNumbers)
{
    editTest("801", [](MFPerformanceTestRecord& r) { r.m_duration = 60; });
    struct Case
    {
        const char* id;
        int duration;
        int interval;
        double xMax; // 0: the scan's range, not checked here
        int decimals;
    };
    const Case cases[] = {
        {"801", 60, 0, 60, 0},
        {"A01", 600, 60, 10, 0},
        {"A01", 90, 60, 1, 0},
        // A drift without interval counts one reading a second.
        {"A01", 120, 0, 120, 0},
        {"B01", 0, 0, 0, 0},
        {"601", 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        if (c.duration > 0)
            editTest(c.id, [&](MFPerformanceTestRecord& r) {
                r.m_unit = ePerformanceTestUnit_Absorbance;
                r.m_duration = c.duration;
                r.m_interval = c.interval;
            });
        auto screen = screenOf(c.id);
        auto* chart = qobject_cast<brelantismodel::VuvizChartModel*>(screen->getChartModel());
        ASSERT_NE(chart, nullptr) << c.id;
        EXPECT_EQ(chart->xDecimals(), c.decimals) << c.id;
        if (c.xMax > 0) {
            EXPECT_EQ(chart->worldPort().xMin, 0.0) << c.id;
            EXPECT_EQ(chart->worldPort().xMax, c.xMax) << c.id << " " << c.duration;
        }
        // The drawn labels.
        testsupport::renderChart(*chart);
        auto locked = chart->lockChart();
        for (const auto& scale : locked->scales()) {
            auto* automatic = dynamic_cast<const qdchart::AutoScale*>(scale.get());
            if (automatic == nullptr || automatic->position() != qdchart::kSideBottom || !automatic->inner())
                continue;
            ASSERT_FALSE(automatic->inner()->labels().empty()) << c.id;
            for (const auto& label : automatic->inner()->labels())
                EXPECT_EQ(QString::fromStdString(label.text).contains('.'), c.decimals > 0)
                    << c.id << " " << label.text;
        }
    }
}

// The time charts name their x axis at its lower right, as the spectra name
// theirs, on the run and on its result: noise reads once a second over its
// duration ("t [s]"); drift counts its readings, one per interval.
TEST_F(PerformanceResultsPages, TheTimeChartsNameTheirXAxis)
{
    const translator::UVTranslator& tr = UVTranslator::current();
    struct Case
    {
        const char* id;
        const char* name;
        int duration;
        int interval;
        double xMax;
        QString axis;
    };
    const Case cases[] = {
        {"801", "noise", 60, 0, 60, tr.getTimeAxisStr()},
        {"A01", "drift", 300, 10, 30, tr.getMeasurementsStr()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        editTest(c.id, [&](MFPerformanceTestRecord& r) {
            r.m_unit = ePerformanceTestUnit_Absorbance;
            r.m_duration = c.duration;
            r.m_interval = c.interval;
        });
        auto* online = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession(c.id));
        online->setIsShowPrompt(true);
        navigator()->pushContext(online);
        page = rig->waitFor("onlinePerformanceScreen");
        ASSERT_NE(page, nullptr);
        online->setIsShowPrompt(false);
        for (int i = 0; i < static_cast<int>(c.xMax); ++i)
            online->setWaveLength1_A_Value(QString::number(0.0002 * ((i * 7) % 5) - 0.0004));
        ASSERT_NE(rig->waitFor("performanceChart"), nullptr);
        auto* chart = qobject_cast<brelantismodel::VuvizChartModel*>(online->getChartModel());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->worldPort().xMin, 0.0);
        EXPECT_EQ(chart->worldPort().xMax, c.xMax);
        ASSERT_TRUE(waitShown("xAxisName"));
        EXPECT_EQ(find("xAxisName")->property("text").toString(), c.axis);
        screenshot(std::string("OnlinePerformanceScreen-") + c.name + "-chart");

        online->setPerformanceTestResults({"0.0004", "Passed"});
        online->analysis_done(false);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
        page = rig->waitFor("resultPerformanceScreen");
        ASSERT_NE(page, nullptr);
        rig->tap("tab0");
        ASSERT_NE(rig->waitFor("performanceChart"), nullptr);
        ASSERT_TRUE(waitShown("xAxisName"));
        EXPECT_EQ(find("xAxisName")->property("text").toString(), c.axis);
        screenshot(std::string("ResultPerformanceScreen-") + c.name + "-chart");
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// A stop marks the first value still waiting and clears the verdict; the
// results that arrive after it fill the cells but are not judged and the
// result screen shows them without deviations, colours or a verdict.
TEST_F(PerformanceResultsPages, AStopLeavesTheTablesAsTheyStood)
{
    const QString stop = UVTranslator::current().getEMeasurementStatus_StopStr();
    OnlineScreenPerformanceTestContext* screen = accuracyOfThreeWavelengths();
    ASSERT_EQ(screen->tableRows().size(), 3u);
    screen->setJobId(listeningJob());
    screen->setWaveLength1_A_Value("0.9990");
    screen->stopButtonEvent();
    screen->stopButtonEvent();
    EXPECT_EQ(screen->tableRows()[0][2], "0.9990");
    EXPECT_EQ(screen->tableRows()[1][2], stop);
    EXPECT_EQ(screen->tableRows()[2][2], "---");
    EXPECT_EQ(screen->overallStatusRows()[0][1], "---");
    EXPECT_TRUE(testsupport::waitUntil([&] { return taken().size() == 1; }));
    EXPECT_EQ(taken(), (std::vector<std::uint16_t>{8080}));

    screen->setPerformanceTestResults({"0.0500", "0.0001", "0.0002", "Failed"});
    EXPECT_EQ(screen->tableRows()[0],
              (std::vector<QString>{"400.0", screen->tableRows()[0][1], "0.9990", "0.0500"}));
    EXPECT_EQ(screen->overallStatusRows()[0][1], failText());
    EXPECT_EQ(screen->statusValue(), "---");

    screen->analysis_done(true);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    auto* result = qobject_cast<PerformanceTestOnlineResultContext*>(top());
    EXPECT_TRUE(result->isMeasurementStop());
    const Rows& shown = result->getResultModel()->rows();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& row : shown)
        EXPECT_EQ(row[3], "---");
    EXPECT_EQ(shown[2][2], "---") << "the last cuvette was never measured";
    EXPECT_NE(result->getReferenceModel(), nullptr);
}

// A reading whose answer the cell's adapter refused (the step tells the
// screen the measurement failed, then the end) judges nothing: the result
// says the test failed, not that it was stopped, and nothing of the refused
// answer stands as a value.
TEST_F(PerformanceResultsPages, AFailedReadingEndsOnAResultThatSaysTheTestFailed)
{
    OnlineScreenPerformanceTestContext* screen = accuracyOfThreeWavelengths();
    screen->setJobId(listeningJob());
    screen->setWaveLength1_A_Value("0.9990");
    EXPECT_EQ(screen->overallStatusRows()[0][1], "---");
    screen->analysis_failed();
    screen->analysis_done(true);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    auto* result = qobject_cast<PerformanceTestOnlineResultContext*>(top());
    EXPECT_FALSE(result->isMeasurementStop()) << "a stop nobody made";
    ASSERT_NE(result->getOverallStatusModel(), nullptr);
    EXPECT_EQ(result->getOverallStatusModel()->rows()[0][1], failText());
    const Rows& shown = result->getResultModel()->rows();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& row : shown)
        EXPECT_EQ(row[2], "---");
    page = rig->waitFor("resultPerformanceScreen");
    ASSERT_NE(page, nullptr);
    screenshot("ResultPerformanceScreen-failed");
}

// The report step reads the chart from its own thread while the screen adds
// points; a screen without its method answers no chart and stays safe.
TEST_F(PerformanceResultsPages, TheChartIsReadSafelyFromTheJobThread)
{
    editTest("801", [](MFPerformanceTestRecord& r) { r.m_duration = 200; });
    auto screen = screenOf("801");
    std::atomic<bool> done{false};
    std::atomic<std::size_t> largest{0};
    std::thread reader([&] {
        while (!done) {
            qdchart::WorldPort port;
            std::vector<qdchart::WorldPoint> points;
            if (screen->spectrumChart(port, points))
                largest = std::max<std::size_t>(largest, points.size());
        }
    });
    for (int i = 0; i < 200; ++i)
        screen->setWaveLength1_A_Value(QString::number(0.001 * (i % 7)));
    done = true;
    reader.join();
    EXPECT_EQ(screen->getChartPoints().size(), 200u);
    EXPECT_EQ(screen->getChartPoints()[3], (std::pair<double, double>{4.0, 0.003}));
    EXPECT_LE(largest.load(), 200u);

    // A method that is not stored: no chart, no tables, nothing breaks.
    auto empty = screenOf("999");
    qdchart::WorldPort port;
    std::vector<qdchart::WorldPoint> points;
    EXPECT_FALSE(empty->spectrumChart(port, points));
    empty->initTable(blankRows({"500"}));
    empty->setWaveLength1_A_Value("0.1");
    empty->setPerformanceTestResults({"1", "Passed"});
    empty->update_measure_count(0);
    empty->reset();
    EXPECT_EQ(empty->getResultModel(), nullptr);
    EXPECT_TRUE(empty->pageTitle().isEmpty());
}

// An analysis that ends outside service mode stores when the test was last
// performed and pushes the result screen; in service mode it stores nothing
// and a user stop returns to the service menu without a result screen.
TEST_F(PerformanceResultsPages, TheEndStoresTheTimeOutsideServiceModeOnly)
{
    editTest("801", [](MFPerformanceTestRecord& r) {
        r.m_duration = 60;
        r.m_lastPerformedTime.clear();
        r.m_testMedia = "Air";
    });
    auto* service = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("801"));
    service->setIsServiceMode(true);
    navigator()->pushContext(service);
    QSignalSpy serviceHome(service, &OnlineScreenPerformanceTestContext::goServiceHome);
    service->analysis_done(true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return serviceHome.count() == 1; }));
    EXPECT_EQ(qobject_cast<PerformanceTestOnlineResultContext*>(top()), nullptr);
    EXPECT_TRUE(stored<method::MF_PerformanceTest>("801").m_lastPerformedTime.empty());

    auto* screen = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("801"));
    navigator()->pushContext(screen);
    EXPECT_EQ(screen->pageTitle(), UVTranslator::current().getPhotometricNoiseStr() + " - Air");
    screen->setPerformanceTestResults({"0.0002", "Passed"});
    screen->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    auto* result = qobject_cast<PerformanceTestOnlineResultContext*>(top());
    EXPECT_EQ(result->resultValue(), "0.0002");
    EXPECT_EQ(result->statusValue(), passText());
    EXPECT_EQ(result->resultTextColor(), QColor(Qt::green));
    EXPECT_FALSE(stored<method::MF_PerformanceTest>("801").m_lastPerformedTime.empty());
}

// The pages: the prompt, then the chart and the single value of noise; the
// references and results of photometric accuracy; the result screens of
// wavelength accuracy and noise; the blank result screen that leads on to
// the online screen and lets the job go on.
TEST_F(PerformanceResultsPages, ThePagesShowEachTest)
{
    editTest("801", [](MFPerformanceTestRecord& r) {
        r.m_duration = 20;
        r.m_unit = ePerformanceTestUnit_Absorbance;
        r.m_testMedia = "Air";
    });
    auto* noise = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("801"));
    noise->setIsShowPrompt(true);
    navigator()->pushContext(noise);
    page = rig->waitFor("onlinePerformanceScreen");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(rig->waitFor("measurementPrompt"), nullptr);
    screenshot("OnlinePerformanceScreen-prompt");
    noise->setIsShowPrompt(false);
    for (int i = 0; i < 20; ++i)
        noise->setWaveLength1_A_Value(QString::number(0.0004 * ((i * 7) % 5) - 0.0008));
    ASSERT_NE(rig->waitFor("performanceChart"), nullptr);
    testsupport::settle();
    screenshot("OnlinePerformanceScreen-noise");
    noise->setPerformanceTestResults({"0.0011", "Failed"});
    rig->tap("tab1");
    EXPECT_NE(rig->waitFor("resultValue"), nullptr);
    testsupport::settle();
    noise->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    page = rig->waitFor("resultPerformanceScreen");
    ASSERT_NE(page, nullptr);
    rig->tap("tab1");
    EXPECT_NE(rig->waitFor("resultValue"), nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceScreen-noise");
    navigator()->resetContextStack();
    testsupport::settle();

    editTest(
        "701",
        [](MFPerformanceTestRecord& r) {
            r.m_wavelength1Active = r.m_wavelength2Active = r.m_wavelength3Active = true;
            r.m_wavelength4Active = r.m_wavelength5Active = false;
            r.m_refMaterial_ID = "R2";
        },
        4);
    auto* blank =
        new context::BlankPerformanceTestResultContext(navigator(), resource::MethodEditSession("701"));
    EXPECT_EQ(blank->pageTitle(), UVTranslator::current().getPTMethodNamePA() + " 1 - R2");
    blank->setJobId(listeningJob());
    blank->setBlankResults({{"---", "---"}, {"440.0", "0.0012"}, {"465.0", "0.0009"}, {"590.0", "-0.0004"}});
    navigator()->pushContext(blank);
    page = rig->waitFor("resultPerformanceBlankScreen");
    ASSERT_NE(page, nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceBlankScreen");
    blank->startMeasurementOperation();
    ASSERT_EQ(top(), blank->followUp());
    EXPECT_TRUE(testsupport::waitUntil([&] { return taken().size() == 1; }));
    EXPECT_EQ(taken(), (std::vector<std::uint16_t>{8113}));
    auto* accuracy = blank->followUp();
    page = rig->waitFor("onlinePerformanceScreen");
    accuracy->setWaveLength1_A_Value("0.9991");
    accuracy->setWaveLength2_A_Value("0.5010");
    accuracy->setWaveLength3_A_Value("2.1150");
    accuracy->setPerformanceTestResults({"-0.0009", "0.0010", "0.0150", "Failed"});
    testsupport::settle();
    screenshot("OnlinePerformanceScreen-accuracy");
    navigator()->resetContextStack();
    testsupport::settle();

    editTest("601", [](MFPerformanceTestRecord& r) {
        r.m_wavelength1Active = r.m_wavelength2Active = r.m_wavelength3Active = true;
        r.m_wavelength1 = decfloat("486.00");
        r.m_wavelength2 = decfloat("656.10");
        r.m_wavelength3 = decfloat("546.10");
    });
    auto* wavelength =
        new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("601"));
    wavelength->initTable({});
    navigator()->pushContext(wavelength);
    page = rig->waitFor("onlinePerformanceScreen");
    for (int nm = 400; nm <= 700; nm += 2) {
        const double peak =
            std::exp(-std::pow((nm - 486) / 6.0, 2)) + std::exp(-std::pow((nm - 656) / 6.0, 2));
        wavelength->updateData(QString::number(nm), QString::number(0.1 + 0.5 * peak));
    }
    wavelength->setPeaks({QPointF(486.2, 0.6), QPointF(0, 0), QPointF(546.0, 0.1)});
    wavelength->setPerformanceTestResults({"486.2,0.20", "0,0", "546.0,-0.10", "Failed"});
    wavelength->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    auto* result = qobject_cast<PerformanceTestOnlineResultContext*>(top());
    EXPECT_EQ(result->peakNumbers(), (QVector<int>{1, 3}));
    page = rig->waitFor("resultPerformanceScreen");
    ASSERT_NE(page, nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceScreen-wavelength");
    navigator()->resetContextStack();
    testsupport::settle();

    // The check standard stopped while its third cuvette is measured.
    auto* nivora = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("D03"));
    nivora->initTable({});
    nivora->setJobId(listeningJob());
    navigator()->pushContext(nivora);
    page = rig->waitFor("onlinePerformanceScreen");
    nivora->setWaveLength1_A_Value("0.2507");
    nivora->startButtonEvent();
    nivora->setWaveLength1_A_Value("0.5012");
    nivora->startButtonEvent();
    nivora->stopButtonEvent();
    nivora->analysis_done(true);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    const QString stop = UVTranslator::current().getEMeasurementStatus_StopStr();
    EXPECT_EQ(nivora->tableRows()[2][2], stop);
    EXPECT_EQ(nivora->tableRows()[3][2], "---");
    EXPECT_EQ(nivora->nivoraMeasureTabIndex(), 3);
    page = rig->waitFor("resultPerformanceScreen");
    ASSERT_NE(page, nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceScreen-nivora");
}

// The baseline flatness labels whole nanometres on its blank, its run and
// its result alike; the axis name stays inside the chart on both screens.
TEST_F(PerformanceResultsPages, TheBaselineChartKeepsItsLabelsWhenTheScanEnds)
{
    auto* flatness = new OnlineScreenPerformanceTestContext(navigator(), resource::MethodEditSession("B01"));
    flatness->initTable({});
    navigator()->pushContext(flatness);
    page = rig->waitFor("onlinePerformanceScreen");
    ASSERT_NE(page, nullptr);
    for (int nm = 400; nm <= 500; nm += 2)
        flatness->updateData(QString::number(nm), QString::number(0.001 * (nm % 3)));
    ASSERT_NE(rig->waitFor("performanceSpectrumChart"), nullptr);
    testsupport::settle();
    screenshot("OnlinePerformanceScreen-flatness");
    const QStringList running = bottomLabels(*flatness->getChartModel());
    ASSERT_FALSE(running.isEmpty());
    EXPECT_FALSE(running.join(' ').contains('.')) << running.join(' ').toStdString();

    flatness->setPerformanceTestResults({"0.0009", "Passed"});
    flatness->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return qobject_cast<PerformanceTestOnlineResultContext*>(top()) != nullptr; }));
    auto* result = qobject_cast<PerformanceTestOnlineResultContext*>(top());
    page = rig->waitFor("resultPerformanceScreen");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(rig->waitFor("performanceSpectrumChart"), nullptr);
    testsupport::settle();
    screenshot("ResultPerformanceScreen-flatness");
    ASSERT_NE(result->getModel(), nullptr);
    const QStringList ended = bottomLabels(*result->getModel());
    ASSERT_FALSE(ended.isEmpty());
    EXPECT_FALSE(ended.join(' ').contains('.')) << ended.join(' ').toStdString();
}
