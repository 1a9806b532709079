// The scan, quantification and colour online screens on stored methods,
// their reports given by hand: what each prepares from its method, how
// reports change it, what a stop hands on.

#include "brelantismodel/VuvizChartModel.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/scanquantcolour/OnlineScreenColorContext.h"
#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"
#include "context/scanquantcolour/OnlineScreenScanContext.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Report.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "support/online_run_rig.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

#include <thread>

namespace {

using context::OnlineScreenColorContext;
using context::OnlineScreenQuantificationContext;
using context::OnlineScreenScanContext;

QString stoppedText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

method::Method quantificationOf(const std::string& id, ECalculationType calculation, EResultNum results,
                                std::vector<bool> activeWavelengths2to5 = {})
{
    method::Method m =
        steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Quantification, {"546.0"});
    MFWavePathRecord& wave = steptest::stepOf<method::MF_WavePath>(m)->getRecord();
    bool* active[] = {&wave.m_wavelength2Active, &wave.m_wavelength3Active, &wave.m_wavelength4Active,
                      &wave.m_wavelength5Active};
    for (std::size_t k = 0; k < activeWavelengths2to5.size(); ++k)
        *active[k] = activeWavelengths2to5[k];
    MFQuantificationRecord& q = steptest::add<method::MF_Quantification>(m)->getRecord();
    q.m_resultNum = results;
    q.m_result_1_name = "Conc";
    q.m_result_1_unit = "mg/l";
    q.m_result_2_name = "Fe";
    q.m_result_3_name = "Cu";
    q.m_result_curve_name = "Curve";
    q.m_result_curve_unit = "g/l";
    steptest::add<method::MF_Photometric>(m);
    steptest::add<method::MF_Calculation>(m)->getRecord().m_calculationType = calculation;
    return m;
}

method::Method scanOf(const std::string& id, EUnit unit, bool withScanStep = true)
{
    method::Method m = testsupport::makeMethod(id, "Scan " + id, eAnalysisTypeid_AnalysisType_Scan);
    MFWavePathRecord& wave = steptest::add<method::MF_WavePath>(m)->getRecord();
    wave.m_minWavelength = decfloat("400.0");
    wave.m_maxWavelength = decfloat("500.0");
    wave.m_step = decfloat("1.0");
    steptest::add<method::MF_Blank>(m);
    steptest::add<method::MF_PeakValley>(m)->getRecord().m_peakvalleyType = ePeakValleyType_Peak;
    if (withScanStep)
        steptest::add<method::MF_Scan>(m)->getRecord().m_unit = unit;
    return m;
}

method::Method colourOf(const std::string& id, EColorScale scale, EObserver observer)
{
    method::Method m = steptest::photometricMethod(id, eAnalysisTypeid_AnalysisType_Color, {"350.0"});
    MFColorRecord& colour = steptest::add<method::MF_Color>(m)->getRecord();
    colour.m_colorScale = scale;
    colour.m_observer = observer;
    colour.m_result_unit = "AV";
    steptest::add<method::MF_Photometric>(m);
    return m;
}

class OnlineScreens : public testsupport::OnlineRunRig
{
protected:
    template <typename Screen> Screen* make(const std::string& id, const method::Method& m)
    {
        EXPECT_TRUE(steps->storeMethod(m));
        return new Screen(navigator(), resource::MethodEditSession(id));
    }
    // Pushes the screen and ends its analysis; the screen pushed over it,
    // or null.
    context::ContextBase* endAnalysis(context::OnlineScreenPhotometricContext* screen, bool stopped)
    {
        navigator()->pushContext(screen);
        screen->analysis_done(stopped);
        testsupport::waitUntil([&] { return top() != screen; }, 10000);
        return top() != screen ? top() : nullptr;
    }
};

} // namespace

TEST(OnlineScreenTexts, TheMeanOfAStandardsAbsorbancesLeavesOutWhatIsNoNumber)
{
    const struct
    {
        QStringList texts;
        const char* mean;
    } cases[] = {
        {{}, "---"},
        {{"0.1234", "0.1236"}, "0.124"},
        {{"0.100", "0.201"}, "0.150"},
        // Summed as decimals: the halves are exact and round to even.
        {{"0.100", "0.203"}, "0.152"},
        {{"0.1225"}, "0.122"},
        {{"0.5"}, "0.500"},
        {{"x", "0.2"}, "0.200"},
        {{"0.100", "abc", ""}, "0.100"},
        {{"", "NaN"}, "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContextHelper::meanAbsorbanceText(c.texts), c.mean) << c.texts.join('|').toStdString();
}

TEST_F(OnlineScreens, QuantificationPreparesItsResultViewFromTheMethod)
{
    // A formula counts wavelength 1, its active others and lamda.
    auto* list = make<OnlineScreenQuantificationContext>(
        "311", quantificationOf("311", eCalculationType_formula, eResultNum_3, {true, false, true, false}));
    EXPECT_EQ(list->waveLengthSlots(), 4);
    EXPECT_FALSE(list->isSingleMeasurementVisible());
    list->setCurveParamMeasure(true);
    EXPECT_TRUE(list->isSingleMeasurementVisible()) << "a standard shows one wavelength";
    EXPECT_FALSE(list->isSingleResultVisible());
    ASSERT_NE(list->resModel(), nullptr);
    EXPECT_EQ(list->resModel()->header(), (std::vector<QString>{"Name", "Value", "Unit"}));
    EXPECT_EQ(list->resModel()->rows(),
              (model::TextRows{{"Conc", "---", "---"}, {"Fe", "---", "---"}, {"Cu", "---", "---"}}));
    list->setQuantifcationResults({"Conc,1.2,mg/l", "Fe,3.4,mg/l", "Cu,5.6,"});
    EXPECT_EQ(list->resModel()->rows()[2], (std::vector<QString>{"Cu", "5.6", ""}));
    delete list;

    auto* curve = make<OnlineScreenQuantificationContext>(
        "312", quantificationOf("312", eCalculationType_curve, eResultNum_3, {true, true, true, true}));
    EXPECT_EQ(curve->waveLengthSlots(), 2);
    EXPECT_TRUE(curve->isSingleResultVisible());
    EXPECT_EQ(curve->resultNameText(), "Curve");
    EXPECT_EQ(curve->resultValueText(), "---");
    EXPECT_EQ(curve->resultUnitText(), "g/l");
    EXPECT_EQ(curve->curveResUnitValue(), "g/l");
    delete curve;

    auto* single = make<OnlineScreenQuantificationContext>(
        "313", quantificationOf("313", eCalculationType_formula, eResultNum_1));
    EXPECT_TRUE(single->isSingleResultVisible());
    EXPECT_EQ(single->resultNameText(), "Conc");
    EXPECT_EQ(single->resultUnitText(), "mg/l");
    single->setQuantifcationResults({"Conc,1.25,mg/l", "Other,9,x"});
    EXPECT_EQ(single->resultValueText(), "1.25");
    // An entry with fewer fields reads empty where it has none.
    single->setQuantifcationResults({"Conc"});
    EXPECT_EQ(single->resultNameText(), "Conc");
    EXPECT_EQ(single->resultValueText(), "");
    EXPECT_EQ(single->resultUnitText(), "");
    EXPECT_EQ(single->resultTextColor(), QColor(Qt::black));
    delete single;
}

TEST_F(OnlineScreens, AStoppedStandardMarksItsValueAndSendsNoAbsorbance)
{
    auto* screen = make<OnlineScreenQuantificationContext>(
        "314", quantificationOf("314", eCalculationType_curve, eResultNum_1));
    screen->setCurveParamMeasure(true);
    screen->setBlankValues({{"*840.0", "*Done"}, {"546.0", "Done"}});
    QSignalSpy absorbances(screen, &OnlineScreenQuantificationContext::updateCurveAbsorbance);
    navigator()->pushContext(screen);
    // A job that is gone: the stop reaches nobody and the analysis ends.
    screen->setJobId(77);
    screen->stopButtonEvent();
    EXPECT_TRUE(screen->isUserStop());
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() != screen; }, 10000));
    EXPECT_EQ(absorbances.count(), 0);
    ASSERT_FALSE(screen->tableRows().empty());
    EXPECT_EQ(screen->tableRows().front()[1], stoppedText());
    EXPECT_EQ(screen->jobId(), 0u);
}

TEST_F(OnlineScreens, ScanScreenSetsItsRangeAndListsEveryPoint)
{
    auto* absorbance = make<OnlineScreenScanContext>("211", scanOf("211", eUnitid_Unit_absorbance));
    EXPECT_FALSE(absorbance->isSingleMeasurementVisible());
    EXPECT_EQ(absorbance->peakValleyType(), 1);
    EXPECT_EQ(absorbance->getYUnit(), "A");
    auto world = absorbance->chart()->worldPort();
    EXPECT_EQ(world.xMin, 400.0);
    EXPECT_EQ(world.xMax, 500.0);
    EXPECT_DOUBLE_EQ(world.yMin, -0.2);
    EXPECT_DOUBLE_EQ(world.yMax, 0.7);
    const auto& tr = translator::UVTranslator::current();
    EXPECT_EQ(absorbance->getListAllDataChart_model()->header(),
              (std::vector<QString>{"", "", tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr()}));
    QSignalSpy inserted(absorbance->getListAllDataChart_model(), &QAbstractItemModel::rowsInserted);
    absorbance->updateData("401.0", "0.69");
    EXPECT_DOUBLE_EQ(absorbance->chart()->worldPort().yMax, 0.7);
    absorbance->updateData("402.0", "0.7");
    EXPECT_DOUBLE_EQ(absorbance->chart()->worldPort().yMax, 0.9);
    // A value that is no number is listed, not plotted.
    absorbance->updateData("403.0", "E12");
    EXPECT_EQ(absorbance->chart()->shownPoints().size(), 2u);
    EXPECT_EQ(absorbance->getListAllDataChart_model()->rows(),
              (model::TextRows{{"--", "--", "401.0", "0.69"},
                               {"--", "--", "402.0", "0.7"},
                               {"--", "--", "403.0", "E12"}}));
    EXPECT_EQ(inserted.count(), 3) << "one announced row per point";
    EXPECT_EQ(absorbance->getListPeakAndValleyChart_model()->rows().size(), 3u);
    absorbance->reset();
    EXPECT_TRUE(absorbance->chart()->shownPoints().empty());
    EXPECT_DOUBLE_EQ(absorbance->chart()->worldPort().yMax, 0.7);
    EXPECT_TRUE(absorbance->getListAllDataChart_model()->rows().empty());
    absorbance->setPeaksValleys({{450.0, 0.5}, {420.0, 0.4}}, {});
    absorbance->setPeaksValleys({{470.0, 0.3}, {430.0, 0.2}}, {{410.0, 0.1}});
    EXPECT_EQ(absorbance->peaks(), (OnlineScreenScanContext::Points{{430.0, 0.2}, {470.0, 0.3}}));
    EXPECT_EQ(absorbance->valleys(), (OnlineScreenScanContext::Points{{410.0, 0.1}}));
    delete absorbance;

    auto* transmission = make<OnlineScreenScanContext>("212", scanOf("212", eUnitid_Unit_transmittance));
    EXPECT_EQ(transmission->getYUnit(), "%T");
    world = transmission->chart()->worldPort();
    EXPECT_DOUBLE_EQ(world.yMin, -20.0);
    EXPECT_DOUBLE_EQ(world.yMax, 120.0);
    EXPECT_EQ(transmission->getListAllDataChart_model()->header().back(), tr.getTransmittanceHeader());
    transmission->updateData("400.0", "-20");
    EXPECT_DOUBLE_EQ(transmission->chart()->worldPort().yMin, -40.0);
    delete transmission;

    // Without the scan step: empty models, no unit, points only as placeholders.
    auto* none = make<OnlineScreenScanContext>("213", scanOf("213", eUnitid_Unit_absorbance, false));
    ASSERT_NE(none->getListAllDataChart_model(), nullptr);
    EXPECT_EQ(none->getYUnit(), "");
    none->updateData("400.0", "0.1");
    EXPECT_TRUE(none->getListAllDataChart_model()->rows().empty());
    EXPECT_EQ(none->getListPeakAndValleyChart_model()->rows().size(), 1u);
    delete none;
}

TEST_F(OnlineScreens, ColourScreenListsTheScaleAndCountsAnisidineReadings)
{
    auto* lab = make<OnlineScreenColorContext>("411", colourOf("411", eColorScale_cielab, eObserver_10));
    EXPECT_EQ(lab->isSingleColorVisible(), 0);
    EXPECT_EQ(lab->unitValue(), 2);
    ASSERT_NE(lab->resModel(), nullptr);
    EXPECT_EQ(lab->resModel()->rows(),
              (model::TextRows{{"L*₁₀", "---"}, {"a*₁₀", "---"}, {"b*₁₀", "---"}, {"C*ab,₁₀", "---"}}));
    EXPECT_EQ(lab->resFootText(),
              translator::UVTranslator::current().getColorresultNormStr() + "CIE 015:2018");
    // A stop: every name stopped, the underscores kept.
    lab->stopButtonEvent();
    ASSERT_NE(endAnalysis(lab, true), nullptr);
    EXPECT_EQ(lab->colorResults(), QVector<QString>({"L*₁₀," + stoppedText(), "a*₁₀," + stoppedText(),
                                                     "b*₁₀," + stoppedText(), "C*ab__₁₀," + stoppedText()}));
    navigator()->resetContextStack();

    auto* av = make<OnlineScreenColorContext>("412", colourOf("412", eColorScale_av, eObserver_2));
    EXPECT_EQ(av->nameInfo().right(5), " [AV]");
    av->setBlankValues({{"*840.0", "*Done"}, {"350.0", "Done"}});
    for (const char* reading : {"0.11", "0.22", "0.33", "0.44"})
        av->setWaveLength1_A_Value(reading);
    EXPECT_EQ(av->measureCount(), 3);
    EXPECT_EQ(av->colorRows()[2][1], "0.44") << "a fourth reading overwrites the reacted one";
    av->update_measure_count(1);
    EXPECT_EQ(av->colorRows()[0][1], "0.11");
    EXPECT_EQ(av->colorRows()[1][1], "---");
    EXPECT_EQ(av->colorRows()[2][1], "---");
    EXPECT_EQ(av->clolorMeasureTabIndex(), 2);
    av->update_measure_count(3);
    EXPECT_EQ(av->measurementCountWhenStart(), 4);
    av->startButtonEvent();
    av->startButtonEvent();
    EXPECT_EQ(av->measurementCountWhenStart(), 3);
    av->update_measure_count(9);
    EXPECT_EQ(av->measureCount(), 3) << "held to the readings there are";
    // The colour adaptor's absorbance and transmittance texts reach the
    // screen from the step's thread, kept as they came.
    context::ContextInterfaceMeasureColor adaptor(nullptr, av);
    av->adaptorCreated(adaptor, 0);
    std::thread step([&] { Q_EMIT adaptor.updateAbsorTransValueResults({"0.123", "75.3", ""}); });
    step.join();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !av->measureResults().empty(); }, 10000));
    EXPECT_EQ(av->measureResults(), (std::vector<std::string>{"0.123", "75.3", ""}));
    delete av;

    // Home before the end: home, no result screen.
    auto* home = make<OnlineScreenColorContext>("413", colourOf("413", eColorScale_av, eObserver_2));
    QSignalSpy homes(home, &context::UVContextBase::goHome);
    navigator()->pushContext(home);
    home->goHomeButtonEvent();
    ASSERT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }, 10000));
    EXPECT_EQ(top(), home);
}

TEST_F(OnlineScreens, ResultTabsShowWhatTheStepsReported)
{
    auto* quantification = make<OnlineScreenQuantificationContext>(
        "321", quantificationOf("321", eCalculationType_formula, eResultNum_3));
    quantification->setBlankValues({{"*840.0", "*Done"}, {"546.0", "Done"}});
    quantification->setQuantifcationResults({"Conc,1.25,mg/l", "Fe,0.40,mg/l", "Cu,NaN,mg/l"});
    navigator()->pushContext(quantification);
    ASSERT_NE(hmi->waitFor("onlineScreen"), nullptr);
    hmi->tap("tab1");
    testsupport::settle();
    hmi->screenshot("OnlineQuantification-results", "scanquantcolour");
    // A prompt selects its one tab, whichever the user had chosen, and
    // back on the values the first tab is selected again.
    QObject* tabs = hmi->find("onlineTabs");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->property("currentIndex").toInt(), 1);
    quantification->setIsShowPrompt(true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return tabs->property("currentIndex").toInt() == 0; }));
    quantification->setIsShowPrompt(false);
    testsupport::settle();
    hmi->tap("tab1");
    EXPECT_TRUE(testsupport::waitUntil([&] { return tabs->property("currentIndex").toInt() == 1; }));
    tabs->setProperty("currentIndexTab", 0);
    EXPECT_EQ(tabs->property("currentIndex").toInt(), 0);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return hmi->find("onlineContent")->property("source").toString().contains("Measurement"); }));

    auto* lab = make<OnlineScreenColorContext>("421", colourOf("421", eColorScale_cielab, eObserver_2));
    navigator()->pushContext(lab);
    testsupport::waitUntil([&] { return top() == lab; }, 10000);
    testsupport::settle();
    hmi->tap("tab1");
    testsupport::settle();
    hmi->screenshot("OnlineColour-cielab", "scanquantcolour");
}
