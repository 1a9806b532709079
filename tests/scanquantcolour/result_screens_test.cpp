// The scan, quantification and colour result screens built as their online
// screens build them (points, result texts, colour entries) over methods of
// a real store, and the result page they load: tabs and panels by type, the
// chart and its point and peak tables, the limit colours and arrows, the
// standard's mean, the colour table with its norm line, and the ways out.

#include "scanquantcolour/result_rig.h"

#include "context/scanquantcolour/ColorResultContext.h"
#include "context/scanquantcolour/QuantificationResultContext.h"
#include "context/scanquantcolour/ScanOnlineResultContext.h"
#include "methods/steps/MF_Calculation.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Photometric.h"
#include "methods/steps/MF_Quantification.h"
#include "methods/steps/MF_Scan.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

using context::ColorResultContext;
using context::QuantificationResultContext;
using context::ScanOnlineResultContext;
using model::RowPropertiesModel;
using scanquantcolourtest::cellsOf;
using scanquantcolourtest::Points;
using scanquantcolourtest::pointsAt;
using scanquantcolourtest::portOf;
using scanquantcolourtest::ResultMethod;
using scanquantcolourtest::ScanQuantColourPages;
using scanquantcolourtest::spectrum;
using testsupport::rowLook;
using translator::UVTranslator;

namespace {

// A scan method measuring in the unit and marking peaks and valleys of the
// type.
method::Method scanMethod(const std::string& id, int unit, int peakValleyType)
{
    ResultMethod m(id, 2);
    m.add<method::MF_Scan>().m_unit = static_cast<EUnit>(unit);
    m.add<method::MF_PeakValley>().m_peakvalleyType = static_cast<EPeakValleyType>(peakValleyType);
    return m.method();
}

struct QuantLimits
{
    bool on = false;
    const char* lower = "0.0";
    const char* upper = "100.0";
};

// A quantification method of the calculation type; result 1 (and the
// curve) limited as given, results 2 to 4 on 0 to 10.
method::Method quantMethod(const std::string& id, int calculationType, QuantLimits first)
{
    ResultMethod m(id, 3);
    m.add<method::MF_Photometric>().m_unit = static_cast<EUnit>(1);
    auto& q = m.add<method::MF_Quantification>();
    q.m_result_1_limits = first.on;
    q.m_result_1_lowerlimit = decfloat(first.lower);
    q.m_result_1_upperlimit = decfloat(first.upper);
    q.m_result_curve_limits = first.on;
    q.m_result_curve_lowerlimit = decfloat(first.lower);
    q.m_result_curve_upperlimit = decfloat(first.upper);
    q.m_result_curve_unit = "mg/l";
    q.m_result_2_limits = q.m_result_3_limits = q.m_result_4_limits = true;
    q.m_result_2_upperlimit = q.m_result_3_upperlimit = q.m_result_4_upperlimit = decfloat("10.0");
    m.add<method::MF_Calculation>().m_calculationType = static_cast<ECalculationType>(calculationType);
    return m.method();
}

// A colour method on the scale; fixed-wavelength scales measure in the unit.
method::Method colourMethod(const std::string& id, int scale, int unit, const char* resultUnit = "")
{
    ResultMethod m(id, 4);
    auto& colour = m.add<method::MF_Color>();
    colour.m_colorScale = static_cast<EColorScale>(scale);
    colour.m_result_unit = resultUnit;
    m.add<method::MF_Photometric>().m_unit = static_cast<EUnit>(unit);
    m.add<method::MF_Scan>().m_unit = static_cast<EUnit>(unit);
    return m.method();
}

QString stopText()
{
    return UVTranslator::current().getEMeasurementStatus_StopStr();
}

} // namespace

TEST_F(ScanQuantColourPages, ScanResultListsEveryPointOnceAndNumbersPeaksAndValleys)
{
    const UVTranslator& tr = UVTranslator::current();
    const Points curve = spectrum(300.0, 320.0);
    const Points peaks = pointsAt(curve, {314.5, 305.0});
    const Points valleys = pointsAt(curve, {309.5});
    struct Case
    {
        int type;
        QList<QStringList> marked; // number, letter, wavelength
        QString thirdTab;
        const char* shot;
    };
    const std::vector<Case> cases = {
        {0, {}, QString(), "ResultScreen-scan"},
        {1, {{"1", "P", "305.0"}, {"2", "P", "314.5"}}, tr.getPeaksHeader(), nullptr},
        {2, {{"1", "V", "309.5"}}, tr.getValleysHeader(), "ResultScreen-scan-valleys"},
        {3,
         {{"1", "P", "305.0"}, {"1", "V", "309.5"}, {"2", "P", "314.5"}},
         tr.getPeaksValleysStr(),
         "ResultScreen-scan-peaksvalleys"},
    };
    for (const Case& c : cases) {
        const std::string id = "29" + std::to_string(c.type);
        addMethod(scanMethod(id, 1, c.type));
        auto* screen = new ScanOnlineResultContext(navigator(), resource::MethodEditSession(id), curve,
                                                   portOf(curve), peaks, valleys, false);
        EXPECT_EQ(screen->peakValleyType(), c.type);
        EXPECT_EQ(screen->getYUnit(), tr.getEUnit_absorbanceStr());
        const model::ListChartModel& marked = *screen->getListPeakAndValleyChart_model();
        EXPECT_EQ(cellsOf(marked, 3), c.marked) << "type " << c.type;
        for (int row = 0; row < marked.rowCount(); ++row)
            EXPECT_EQ(rowLook(marked, row).second, c.marked[row][1] == "P"
                                                       ? RowPropertiesModel::Highlighted1
                                                       : RowPropertiesModel::Highlighted2);

        // Every measured point once, in wavelength order, the marked ones
        // numbered among them.
        const model::ListChartModel& all = *screen->getListAllDataChart_model();
        ASSERT_EQ(all.rowCount(), static_cast<int>(curve.size())) << "type " << c.type;
        QList<QStringList> numbered;
        for (int row = 0; row < all.rowCount(); ++row) {
            const QStringList cells = cellsOf(all, 4)[row];
            EXPECT_EQ(cells[2], QString::number(curve[static_cast<std::size_t>(row)].x, 'f', 1));
            EXPECT_EQ(cells[3], QString::number(curve[static_cast<std::size_t>(row)].y, 'f', 3));
            if (!cells[0].isEmpty())
                numbered << cells.mid(0, 3);
        }
        EXPECT_EQ(numbered, c.marked) << "type " << c.type;

        navigator()->pushContext(screen);
        page = rig->waitFor("resultScreen");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(find("tab0")->property("text").toString(), tr.getSpectrumStr());
        EXPECT_EQ(find("tab1")->property("text").toString(), tr.getDataStr());
        if (c.thirdTab.isEmpty()) {
            EXPECT_EQ(find("tab2"), nullptr) << "two tabs without marks";
        } else {
            EXPECT_EQ(find("tab2")->property("text").toString(), c.thirdTab);
        }
        EXPECT_TRUE(testsupport::waitUntil([&] { return shown("resultScanChart"); })) << "opens on the chart";
        EXPECT_FALSE(shown("scanStopped"));
        EXPECT_TRUE(shown("homebutton") && shown("restartBtn"));
        if (c.type != 3 && c.shot != nullptr)
            screenshot(c.shot);
        if (c.type == 3) {
            rig->tap("tab2");
            testsupport::settle();
            screenshot(c.shot);
        }
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(ScanQuantColourPages, ScanResultInTransmittanceStoppedOrWithoutItsStepsAndItsWaysOut)
{
    const UVTranslator& tr = UVTranslator::current();
    const Points curve = spectrum(500.0, 510.0);

    // Transmittance: "%T", two decimals, its header; a peak off the grid is
    // listed as well, with every point still shown.
    addMethod(scanMethod("281", 2, 1));
    Points offGrid = {{505.25, 0.9}};
    auto* screen = new ScanOnlineResultContext(navigator(), resource::MethodEditSession("281"), curve,
                                               portOf(curve), offGrid, {}, true);
    EXPECT_EQ(screen->getYUnit(), tr.getEUnit_transmittanceStr());
    const model::ListChartModel& all = *screen->getListAllDataChart_model();
    EXPECT_EQ(all.header().back(), tr.getTransmittanceHeader());
    EXPECT_EQ(all.rowCount(), static_cast<int>(curve.size()) + 1);
    EXPECT_EQ(cellsOf(all, 4).value(0), QStringList({"", "", "500.0", QString::number(curve[0].y, 'f', 2)}));
    EXPECT_TRUE(cellsOf(all, 3).contains(QStringList({"1", "P", "505.3"})) ||
                cellsOf(all, 3).contains(QStringList({"1", "P", "505.2"})));
    EXPECT_EQ(screen->getSortedModel(), nullptr);
    EXPECT_TRUE(screen->getIsBlankMeasurementStopped());

    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("scanStopped"); })) << "the stop over the chart";
    EXPECT_EQ(find("scanYUnit")->property("text").toString(), tr.getEUnit_transmittanceStr());
    screenshot("ResultScreen-scan-stopped");

    // The page's buttons call these (the page's own tests tap them).
    QSignalSpy home(screen, &ScanOnlineResultContext::goHome);
    screen->goHomeButtonEvent();
    EXPECT_EQ(home.count(), 1);
    QSignalSpy restart(screen, &ScanOnlineResultContext::restart);
    screen->restartButtonEvent();
    ASSERT_EQ(restart.count(), 1);
    EXPECT_FALSE(restart.at(0).at(0).toBool());
    EXPECT_NE(top(), screen) << "restart leaves the screen";
    context::UVContextBase::enableAllClicks();

    // The photometric method "101" has no scan step: empty models and no unit.
    std::unique_ptr<ScanOnlineResultContext> noScan(new ScanOnlineResultContext(
        navigator(), resource::MethodEditSession("101"), curve, portOf(curve), {}, {}, false));
    ASSERT_NE(noScan->getModel(), nullptr);
    ASSERT_NE(noScan->getListAllDataChart_model(), nullptr);
    ASSERT_NE(noScan->getListPeakAndValleyChart_model(), nullptr);
    EXPECT_EQ(noScan->getListAllDataChart_model()->rowCount(), 0);
    EXPECT_EQ(noScan->getYUnit(), QString());
}

TEST_F(ScanQuantColourPages, QuantificationResultJudgesEachResultAgainstItsLimits)
{
    struct Case
    {
        const char* what;
        int calculation;
        QuantLimits limits;
        QVector<QString> results;
        QString value, unit, colourWord;
        QColor colour;
        int arrow;
    };
    const QColor green(Qt::green), red(Qt::red), black(Qt::black);
    const std::vector<Case> cases = {
        {"within", 1, {true, "10.0", "20.0"}, {"Nitrate,12.5,mg/l"}, "12.5", "mg/l", "Green", green, 2},
        {"below",
         1,
         {true, "15.0", "20.0"},
         {"Nitrate,12.5,mg/l"},
         QString::fromUtf8("↓ 12.5"),
         "mg/l",
         "Red",
         red,
         1},
        {"above",
         1,
         {true, "1.0", "10.0"},
         {"Nitrate,12.5,mg/l"},
         QString::fromUtf8("↑ 12.5"),
         "mg/l",
         "Red",
         red,
         1},
        {"on the limit", 1, {true, "10.0", "12.5"}, {"Nitrate,12.5,mg/l"}, "12.5", "mg/l", "Green", green, 3},
        {"limits off", 1, {false, "10.0", "20.0"}, {"Nitrate,12.5,mg/l"}, "12.5", "mg/l", "Black", black, 2},
        {"no number", 1, {false}, {"Nitrate,NaN,mg/l"}, "NaN", "mg/l", "Red", red, 1},
        {"short text", 1, {false}, {"Nitrate"}, "", "", "Red", red, 1},
        {"stopped",
         1,
         {true, "15.0", "20.0"},
         {"Nitrate," + stopText() + ",mg/l"},
         stopText(),
         "mg/l",
         "Red",
         red,
         1},
        {"curve",
         2,
         {true, "0.0", "1.0"},
         {"Iron,2.00,mg/l"},
         QString::fromUtf8("↑ 2.00"),
         "mg/l",
         "Red",
         red,
         1},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "38" + std::to_string(n++);
        addMethod(quantMethod(id, c.calculation, c.limits));
        QuantificationResultContext screen(navigator(), resource::MethodEditSession(id), {{"546.0", "0.412"}},
                                           c.results, false);
        EXPECT_TRUE(screen.isSingleResultVisible()) << c.what;
        EXPECT_EQ(screen.resModel(), nullptr) << c.what;
        EXPECT_EQ(screen.resultValueText(), c.value) << c.what;
        EXPECT_EQ(screen.resultUnitText(), c.unit) << c.what;
        EXPECT_EQ(screen.resultRows().at(0).back(), c.colourWord) << c.what;
        EXPECT_EQ(screen.resultTextColor(), c.colour) << c.what;
        EXPECT_EQ(screen.resultArrowIconVisible(), c.arrow) << c.what;
        EXPECT_EQ(screen.curveResUnitValue(), "mg/l");
    }
}

TEST_F(ScanQuantColourPages, QuantificationResultsTabulateWithRowColoursAndOpenOnTheResultsTab)
{
    const UVTranslator& tr = UVTranslator::current();
    addMethod(quantMethod("390", 1, {true, "10.0", "20.0"}));
    const QVector<QString> results = {"Nitrate,12.5,mg/l", "Nitrite,11.0,mg/l",
                                      "Volatile organic acids,NaN,mg/l", "Phosphate,2.5,mg/l",
                                      "Sulphate,50.0,mg/l"};
    auto* screen = new QuantificationResultContext(navigator(), resource::MethodEditSession("390"),
                                                   {{"546.0", "0.412"}, {"610.0", "---"}}, results, false);
    ASSERT_FALSE(screen->isSingleResultVisible());
    ASSERT_NE(screen->resModel(), nullptr);
    const model::NormalListModel& table = *screen->resModel();
    EXPECT_EQ(table.header(), std::vector<QString>({tr.getNameStr(), tr.getValueStr(), tr.getUnitStr()}));
    EXPECT_EQ(cellsOf(table, 4), QList<QStringList>({{"Nitrate", "12.5", "mg/l", "Green"},
                                                     {"Nitrite", QString::fromUtf8("↑ 11.0"), "mg/l", "Red"},
                                                     {"Volatile organic acids", "NaN", "mg/l", "Red"},
                                                     {"Phosphate", "2.5", "mg/l", "Green"},
                                                     {"Sulphate", "50.0", "mg/l", "Black"}}))
        << "a fifth result is not judged";
    EXPECT_EQ(rowLook(table, 0).second, RowPropertiesModel::Highlighted1);
    EXPECT_EQ(rowLook(table, 1).second, RowPropertiesModel::Highlighted2);
    EXPECT_EQ(rowLook(table, 4).second, RowPropertiesModel::Normal);
    EXPECT_EQ(screen->resultArrowIconVisible(), 0);
    ASSERT_NE(screen->getModel(), nullptr) << "two wavelengths: the photometric table";
    EXPECT_EQ(rowLook(*screen->getModel(), 1).first, RowPropertiesModel::Disabled);

    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find("tab0")->property("text").toString(), tr.getPhotometricDataStr());
    EXPECT_EQ(find("tab1")->property("text").toString(), tr.getResultsStr());
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return find("resultTabs")->property("currentIndex").toInt() == 1;
    })) << "opens on the results";
    EXPECT_TRUE(shown("homebutton") && shown("restartBtn"));
    EXPECT_FALSE(shown("okButton"));
    // A long name takes the name cell's second line, whole.
    QObject* row = find("row2");
    ASSERT_NE(row, nullptr);
    const QObject* name = testsupport::findObject<QObject>(row, "cell0");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Volatile organic acids");
    EXPECT_EQ(name->property("lineCount").toInt(), 2);
    EXPECT_FALSE(name->property("truncated").toBool());
    screenshot("ResultScreen-quantification");
}

TEST_F(ScanQuantColourPages, QuantificationStandardShowsTheMeanAndLeadsBackWithOkOrCancel)
{
    const UVTranslator& tr = UVTranslator::current();
    addMethod(quantMethod("391", 2, {}));
    const auto standard = [&](const QStringList& earlier, bool userStop) {
        auto* screen = new QuantificationResultContext(navigator(), resource::MethodEditSession("391"),
                                                       {{"546.0", "0.415"}}, {}, true);
        screen->setDataPointsConcentration("2.50");
        screen->setDataPointAbsorbances(earlier);
        screen->setIsUserStop(userStop);
        navigator()->pushContext(screen);
        page = rig->waitFor("resultScreen");
        return screen;
    };

    auto* first = standard({}, false);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find("pageTitle")->property("text").toString(), tr.getStandardStr());
    EXPECT_EQ(find("tab0")->property("text").toString(), tr.getStandardStr());
    EXPECT_EQ(find("tab1"), nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("okButton"); }));
    EXPECT_FALSE(shown("close2Button")) << "nothing measured before";
    EXPECT_FALSE(shown("homebutton") || shown("restartBtn"));
    QSignalSpy ok(first, &QuantificationResultContext::goBackDataPointParam);
    first->resultScreenOkButtonEvent();
    EXPECT_EQ(ok.count(), 1);
    EXPECT_NE(top(), first);
    testsupport::settle();

    auto* stopped = standard({"0.410"}, true);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("okButton"); }));
    EXPECT_FALSE(shown("close2Button")) << "not after a stop";
    navigator()->resetContextStack();
    testsupport::settle();
    (void)stopped;

    auto* second = standard({"0.100", "0.201"}, false);
    EXPECT_EQ(second->dataPointsMeasCount(), 2);
    EXPECT_EQ(second->dataPointsMeasAbsorbances(), "0.150");
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("close2Button"); }));
    screenshot("ResultScreen-quantification-standard");
    QSignalSpy cancel(second, &QuantificationResultContext::cancelBackDataPointParam);
    second->resultScreenCancelButtonEvent();
    ASSERT_EQ(cancel.count(), 1);
    EXPECT_EQ(cancel.at(0).at(0).toStringList(), QStringList({"0.100", "0.201"}));
    EXPECT_NE(top(), second);
}

TEST_F(ScanQuantColourPages, ColourResultListTakesTheScaleRulesAndTheNormLine)
{
    const QString stop = stopText();
    struct Case
    {
        const char* what;
        int scale;
        QVector<QString> entries;
        QList<QStringList> rows;
        QString filter;
        std::vector<int> disabled;
    };
    const std::vector<Case> cases = {
        {"ASBC: the fourth entry is the filter line",
         2,
         {"SRM,12.0 °SRM,Green", "EBC,23.6 EBC Units,Green", "Turbidity,0.12,Black", "Filter the sample,,",
          "ignored,1,Black"},
         {{"SRM", "12.0 °SRM", "Green"}, {"EBC", "23.6 EBC Units", "Green"}, {"Turbidity", "0.12", "Black"}},
         "Filter the sample,,",
         {}},
        {"ASBC after a lone comma",
         2,
         {",", "SRM,12.0,Green", "EBC,23.6,Green", "Turbidity,0.12,Black", "Filter the sample,,"},
         {{"SRM", "12.0", "Green"}, {"EBC", "23.6", "Green"}, {"Turbidity", "0.12", "Black"}},
         "Filter the sample,,",
         {}},
        {"OIV: the hue takes its degree sign",
         16,
         {"L*,90.1,Black", "a*,1.0,Black", "b*,2.0,Black", "C*ab,2.2,Black", "Hab, 63.4 ,Black"},
         {{"L*", "90.1", "Black"},
          {"a*", "1.0", "Black"},
          {"b*", "2.0", "Black"},
          {"C*ab", "2.2", "Black"},
          {"Hab", QString::fromUtf8("63.4°"), "Black"}},
         "",
         {}},
        {"OIV: no number keeps its text",
         16,
         {"L*,90.1,Black", "a*,1.0,Black", "b*,2.0,Black", "C*ab,2.2,Black", "Hab,NaN,Black"},
         {{"L*", "90.1", "Black"},
          {"a*", "1.0", "Black"},
          {"b*", "2.0", "Black"},
          {"C*ab", "2.2", "Black"},
          {"Hab", "NaN", "Black"}},
         "",
         {}},
        {"a comma inside a name; stopped and missing values",
         6,
         {"C*ab__10,3.1,Green", "L*," + stop + ",Black", "a*,---,Black"},
         {{"C*ab,10", "3.1", "Green"}, {"L*", stop, "Black"}, {"a*", "---", "Black"}},
         "",
         {1, 2}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "48" + std::to_string(n++);
        addMethod(colourMethod(id, c.scale, 1));
        ColorResultContext screen(navigator(), resource::MethodEditSession(id), {{"430.0", "0.100"}},
                                  c.entries, 1, {}, false);
        const model::NormalListModel& table = *screen.resModel();
        EXPECT_EQ(cellsOf(table, 3), c.rows) << c.what;
        EXPECT_EQ(screen.resAVFilterVisible(), !c.filter.isEmpty()) << c.what;
        EXPECT_EQ(screen.resAVFilterText(), c.filter) << c.what;
        for (int row = 0; row < table.rowCount(); ++row) {
            const bool disabled = std::find(c.disabled.begin(), c.disabled.end(), row) != c.disabled.end();
            EXPECT_EQ(rowLook(table, row).first == RowPropertiesModel::Disabled, disabled)
                << c.what << " " << row;
        }
        if (c.scale == 6) {
            EXPECT_EQ(rowLook(table, 0).second, RowPropertiesModel::Highlighted1) << "a green row";
        }
    }
    const QString norm = UVTranslator::current().getColorresultNormStr();
    EXPECT_EQ(ColorResultContext::normLine(0), QString());
    EXPECT_EQ(ColorResultContext::normLine(12), QString());
    EXPECT_EQ(ColorResultContext::normLine(22), QString());
    EXPECT_EQ(ColorResultContext::normLine(31), QString());
    EXPECT_EQ(ColorResultContext::normLine(20),
              norm +
                  QString::fromUtf8("EU Drinking Water Directive 98/83/EU, DIN EN ISO 7887:2011 – Method B"));
}

TEST_F(ScanQuantColourPages, ColourResultAtFixedWavelengthsShowsItsDataAndOneValueLarge)
{
    const UVTranslator& tr = UVTranslator::current();
    struct Case
    {
        int unit;
        model::TextRows rows;
        QString absorbance, transm;
    };
    const std::vector<Case> singles = {{2, {{"410.0", "85.10"}}, "", "85.10"},
                                       {3, {{"410.0", "0.070", "85.10"}}, "0.070", "85.10"},
                                       {1, {{"410.0"}}, "", ""}};
    int n = 0;
    for (const Case& c : singles) {
        const std::string id = "47" + std::to_string(n++);
        addMethod(colourMethod(id, 8, c.unit, "mg/l Pt/Co"));
        ColorResultContext screen(navigator(), resource::MethodEditSession(id), c.rows,
                                  {"Color 410,12.5 mg/l,Green"}, 1, {}, false);
        EXPECT_TRUE(screen.isSingleMeasurementVisible()) << c.unit;
        EXPECT_EQ(screen.singleWaveLengthValue(), "410.0");
        EXPECT_EQ(screen.singleWavelengthAbsorbance(), c.absorbance) << c.unit;
        EXPECT_EQ(screen.singleWavelengthTransm(), c.transm) << c.unit;
        EXPECT_EQ(screen.isAbsorbanceVisible(), c.unit != 2) << c.unit;
        EXPECT_EQ(screen.isTransmVisible(), c.unit >= 2) << c.unit;
    }

    addMethod(colourMethod("479", 8, 1, "mg/l Pt/Co"));
    auto* screen = new ColorResultContext(navigator(), resource::MethodEditSession("479"),
                                          {{"410.0", "0.070"}, {"620.0", "---"}},
                                          {"Color 410,12.5 mg/l,Green"}, 1, {}, false);
    EXPECT_FALSE(screen->isSingleMeasurementVisible());
    ASSERT_NE(screen->getOnlineResultModel(), nullptr);
    EXPECT_EQ(screen->columnNums(), 2);
    EXPECT_EQ(rowLook(*screen->getOnlineResultModel(), 1).first, RowPropertiesModel::Disabled);
    EXPECT_TRUE(screen->isSingleColorVisible());
    EXPECT_EQ(screen->nameInfo(), tr.getEColorScale_color410Str() + " [mg/l Pt/Co]");
    EXPECT_EQ(screen->resultInfo(), "12.5");
    EXPECT_EQ(screen->resultColor(), "Green");
    EXPECT_EQ(screen->resFootText(), tr.getColorresultNormStr() + "DIN EN ISO 7887:2011");

    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find("tab0")->property("text").toString(), tr.getPhotometricDataStr());
    EXPECT_EQ(find("tab1")->property("text").toString(), tr.getEColorScale_color410Str());
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("resultValue"); })) << "opens on the colour result";
    EXPECT_EQ(find("resultValue")->property("text").toString(), "12.5");
    EXPECT_TRUE(shown("homebutton") && shown("restartBtn"));
    screenshot("ResultScreen-colour");
    navigator()->resetContextStack();
    testsupport::settle();

    // The anisidine value names its first tab by the reading.
    addMethod(colourMethod("478", 1, 1));
    const QVector<QString> av = {"1. Sample blank (A2),0.100,Black", "2. Unreacted (A0),0.200,Black",
                                 "3. Reacted (A1),0.300,Black", "AV,2.5,Green"};
    navigator()->pushContext(new ColorResultContext(navigator(), resource::MethodEditSession("478"),
                                                    {{"350.0", "0.200"}}, av, 2, {}, false));
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find("tab0")->property("text").toString(), tr.getColorResult_Unreacted_test_solutionStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("resFootText"); }));
    screenshot("ResultScreen-colour-av");
}

// A spectral scale's scan measures transmittance whatever its step holds
// (a method turned to a spectral scale keeps absorbance there): the axis
// says %T.
TEST_F(ScanQuantColourPages, SpectralColourResultDrawsItsSpectrumAndSaysStopAfterAStop)
{
    const UVTranslator& tr = UVTranslator::current();
    const model::TextRows rows = {{"380", "52"}, {"385", "50"}, {"390", "x"}, {"395", "48"}, {"400", "47"}};
    addMethod(colourMethod("471", 4, 1));
    ColorResultContext chromaticity(navigator(), resource::MethodEditSession("471"), rows,
                                    {"x,0.3101,Black", "y,0.3162,Black"}, 1, {380.0, 0.0, 400.0, 100.0},
                                    false);
    EXPECT_EQ(chromaticity.getYUnit(), tr.getEUnit_transmittanceStr());
    // Failed after its first result was kept: the one value shown says so.
    ColorResultContext failed(navigator(), resource::MethodEditSession("471"), {},
                              {"x,0.3101,Black", "y," + tr.getEResultType_FailStr() + ",Black"}, 1,
                              {380.0, 0.0, 400.0, 100.0}, false);
    failed.setMeasurementFailed(true);
    EXPECT_EQ(failed.resultInfo().toStdString(), tr.getEResultType_FailStr().toStdString());

    addMethod(colourMethod("470", 11, 1));
    auto* screen = new ColorResultContext(navigator(), resource::MethodEditSession("470"), rows,
                                          {"Gardner color,3.4,Black"}, 1, {380.0, 0.0, 400.0, 100.0}, true);
    EXPECT_EQ(screen->measurementType(), 2);
    ASSERT_NE(screen->chartModel(), nullptr);
    EXPECT_EQ(screen->chartModel()->curve().size(), 4u) << "a point that is no number is not drawn";
    EXPECT_EQ(cellsOf(*screen->getListAllDataChart_model(), 4).value(1),
              QStringList({"", "", "385.0", "50.00"}));
    EXPECT_EQ(screen->resultInfo(), stopText());
    EXPECT_EQ(screen->getYUnit(), tr.getEUnit_transmittanceStr());
    EXPECT_EQ(screen->nameInfo(), tr.getEColorScale_gardnerStr() + " []");

    navigator()->pushContext(screen);
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(find("tab0")->property("text").toString(), tr.getSpectrumStr());
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("resultValue"); }));
    EXPECT_EQ(find("resultValue")->property("text").toString(), stopText());
    rig->tap("tab0");
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown("scanStopped"); })) << "the chart says stop too";
    ASSERT_NE(find("scanYUnit"), nullptr);
    EXPECT_EQ(find("scanYUnit")->property("text").toString(), tr.getEUnit_transmittanceStr());
    screenshot("ResultScreen-colour-spectrum-stopped");
}
