// The shared page templates, result panels and keyboards on the program's
// window: each drawn over a screen context that offers what it reads, saved
// as a picture, and the keyboards opened through the interaction controller.

#include "context/shared/AbstractKeyboardInteractionContext.h"
#include "context/shared/BrelantisKeyboardContext.h"
#include "context/shared/FormulaKeyboard_PopupContext.h"
#include "hmi_rig.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/ChartModel.h"
#include "model/KeyboardInteractionModel.h"
#include "model/KeyboardValueSelectionModel.h"
#include "qdchart/AutoScale.h"
#include "support/text_rows.h"
#include "translator/UVTranslator.h"

#include <QQmlContext>
#include <cmath>

#include <gtest/gtest.h>

#include <memory>

using model::BrelantisKeyboardInteractionModel;

namespace {

// A screen context with the members the panels read.
const char* const kScreen = R"(
    property var context: QtObject {
        property string resultNameText: "Nitrate"
        property string resultUnitText: "mg/l"
        property string resultValueText: "12.45"
        property color resultTextColor: "black"
        property string nameInfo: "Hazen"
        property string resultInfo: "35"
        property string resultColor: "Red"
        property string resFootText: "Within the range of the scale."
        property string waveLength1Value: "546 nm"
        property string waveLength1_Blank_Value: "0.012"
        property bool isWaittingShow: false
        readonly property var rows: typeof _rows !== "undefined" ? _rows : null
        property var resModel: rows
        property var listModel: rows
        property var referenceModel: rows
        property var model: rows
        property var listAllDataChart_model: rows
        property var listPeakAndValleyChart_model: rows
        property var resultModel: rows
        property var overallStatusModel: typeof _status !== "undefined" ? _status : null
        property var chartModel: typeof _chart !== "undefined" ? _chart : null
        function getIsBlankMeasurementStopped() { return false }
        function getIsMeasurementStopped() { return true }
        property string colorScale: _uvtr.getEColorScale_avStr()
        property bool isResAVFilterVisible: true
        property string resAVFilterText: "AV filter: results above 2.0 are not reliable."
        property int columnNums: 3
        property string differentiationValue: _uvtr.getBoolYesStr()
        property string absorbanceValue: "0.512 / 0.498"
        property string lotIdValue: "A1234"
        property string sampeIdValue: "Well 7"
        property int analysisType: 10
        property string wavelength1DisplayValue: "340 nm"
        property string wavelength2DisplayValue: "546 nm"
        property bool wavelength2DisplayValueVisible: true
        property bool isAbsorbanceVisible: true
        property bool isTransmVisible: false
        property string limitValue: "0.002"
        property string resultValue: "0.0013"
        property string statusValue: "Passed"
        property bool isMeasurementStop: false
        property bool isExpertMode: true
        property string citationValue: "NO3-N"
        property string citationListStr: "NO3-N,NO3"
        property string unitValue: "mg/l"
        property string unitListStr: "mg/l,mmol/l"
        property bool isTurbidityCorrectionValueVisible: true
        property string turbidityCorrectionValue: _uvtr.getBoolNoStr()
        property bool isDifferentiationValueVisible: false
        property string dilutionValue: _uvtr.getBoolYesStr()
        property string dilutionFactorValue: "1:10"
        property string printOutValue: ""
        property string exportToUsbValue: ""
    })";

// The page below the qml, on the window until it goes.
class Shown : public hmitest::ShownItem
{
public:
    Shown(hmitest::HmiRig& rig, const QByteArray& body)
        : ShownItem(rig, "import QtQuick 2.12\nimport \"qrc:/Controls\"\nimport \"qrc:/Style\"\n"
                         "Rectangle { width: 480; height: 272; color: Colors.backgroundColor\n" +
                             QByteArray(kScreen) + "\n" + body + "\n}\n")
    {
    }
    QQuickItem* page() const { return item(); }
};

const char* const kThirteenRows = R"(
    Parameters {
        id: parameters
        objectName: "parameters"
        tableContents: {
            const rows = []
            for (let i = 1; i <= 13; ++i)
                rows.push(["Parameter " + i, "Value " + i, "Help " + i, i === 3 ? 2 : 0, i === 2])
            rows[2][1] = _uvtr.getBoolYesStr()
            return rows
        }
    })";

// An absorbance curve from 400 to 700 nm in the chart's "Analog" data set,
// under the axes the measurement chart model gives it: bottom, then left.
void drawScan(model::ChartModel& chart)
{
    {
        auto locked = chart.lockChart();
        const auto analog = locked->findDataSet("Analog");
        ASSERT_NE(analog, nullptr);
        locked->clearScales();
        for (int side : {qdchart::kSideBottom, qdchart::kSideLeft})
            locked->addScale(std::make_shared<qdchart::AutoScale>(analog, side, true, true, false, "{:.1F}"));
        // What the scan screen's model sets: its wavelength range, absorbance 0 to 2.
        analog->setWorldPort(qdchart::WorldPort{400.0, 0.0, 700.0, 2.0});
        std::vector<qdchart::WorldPoint> curve;
        for (int nm = 400; nm <= 700; nm += 5)
            curve.push_back({double(nm), 1.0 + 0.8 * std::sin((nm - 400) / 40.0)});
        analog->setChartObject(5, std::make_unique<qdchart::ChartPolyline>(
                                      curve, std::make_unique<qdchart::Pen>(
                                                 qdchart::Pen{0, 2, qdchart::QdColor(10, 30, 69, 255)})));
    }
    Q_EMIT chart.signalUpdateView();
    testsupport::settle();
}

// Taps the item as soon as the window has laid it out, without waiting for
// the touch guard: a person's quick tap on a key that has just appeared.
void tapRightAway(hmitest::HmiRig& rig, const char* name)
{
    rig.window()->grabWindow();
    auto* item = qobject_cast<QQuickItem*>(rig.find(name));
    ASSERT_NE(item, nullptr) << name;
    testsupport::tapAt(rig.window(), testsupport::centreOf(item));
}

} // namespace

TEST(Templates, ParameterGridChoiceListAndMeasurementFrame)
{
    hmitest::HmiRig rig;
    {
        Shown shown(rig, kThirteenRows);
        ASSERT_NE(shown.page(), nullptr);
        rig.screenshot("Parameters", "templates");
    }
    {
        Shown shown(rig, QByteArray(kThirteenRows) + R"(
            PopUpList {
                objectName: "choices"
                popUpTitle: "Path length"
                listModel: ListModels.pathLengthFixedListModel
                function show() {
                    itemsNumber = listModel.count
                    currentSelectedContent = "10 mm"
                    setListModelCurrentIndexExceptFavoritePosition()
                    placeBeside(parameters.abstableCell_5_x, parameters.abstableCell_5_y, 60,
                                parameters.getTableCellPositionType(parameters.tableCell_5_y))
                    open()
                }
            })");
        auto* choices = shown.page()->findChild<QObject*>("choices");
        ASSERT_NE(choices, nullptr);
        QMetaObject::invokeMethod(choices, "show");
        choices = rig.waitFor("choices");
        ASSERT_NE(choices, nullptr);
        EXPECT_EQ(choices->property("y").toInt() + choices->property("height").toInt(), 272 - 3);
        rig.screenshot("PopUpList", "templates");
    }
    {
        // While a measurement runs: the running indicator and the stop button.
        Shown shown(rig, R"(
            TabPageBackground {
                pagetitle: "Nitrate 0.5 - 50 mg/l"
                spinnerVisible: true
                stopbuttonVisible: true
            })");
        ASSERT_NE(shown.page(), nullptr);
        rig.screenshot("TabPageBackground", "templates");
    }
}

// A label of two lines keeps its value clear of it: beside its last line
// where the value fits there; below it in a taller row where it does not;
// beside it, smaller, where two rows would need to grow.
TEST(Templates, ATwoLineLabelKeepsItsValueClearOfIt)
{
    hmitest::HmiRig rig;
    const auto rows = [](const QStringList& cells) {
        QByteArray qml = "Parameters { objectName: \"parameters\"; tableContents: [";
        for (const QString& cell : cells)
            qml += "[" + cell.toUtf8() + ", \"Help\", 2, false],";
        return qml + "] }";
    };
    const QString yes = "_uvtr.getBoolYesStr()";
    const QString no = "_uvtr.getBoolNoStr()";
    const QString connected = "_uvtr.getPeriphal_ConnectedStr()";
    const QString disconnected = "_uvtr.getPeriphal_DisconnectedStr()";
    const struct
    {
        const char* name;
        QStringList cells; // name, value
        int tallRow;       // the row that grew, -1 for none
        bool beside;       // the long label's value beside its last line
    } cases[] = {
        {"beside", {"\"Variable wavelength of the sample\", " + no, "\"Printer\", " + yes}, -1, true},
        {"below",
         {"\"Printer\", " + connected, "\"USB flash drive\", " + disconnected, "\"KovaDirect\", " + connected,
          "\"USB barcode reader\", " + disconnected, "\"Internal barcode reader\", " + disconnected},
         2, false},
        {"two-rows", {"\"Internal barcode reader\", " + disconnected, "\"Printer\", " + connected,
                      "\"External barcode reader\", " + disconnected}, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown(rig, rows(c.cells));
        ASSERT_NE(shown.page(), nullptr);
        QObject* grid = shown.page()->findChild<QObject*>("parameters");
        ASSERT_NE(grid, nullptr);
        const QVariantList heights = grid->property("rowHeights").toList();
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(heights.value(row).toInt(), row == c.tallRow ? 74 : c.tallRow < 0 ? 60 : 53) << row;
        // The long label's cell: the first with a label of two lines.
        QQuickItem* cell = nullptr;
        for (int i = 1; i <= 6 && cell == nullptr; ++i) {
            auto* candidate = shown.page()->findChild<QQuickItem*>(QString("tableCell%1").arg(i));
            if (candidate != nullptr && candidate->isVisible() && candidate->property("twoLines").toBool())
                cell = candidate;
        }
        ASSERT_NE(cell, nullptr);
        auto* name = cell->findChild<QQuickItem*>("cellName");
        auto* value = cell->findChild<QQuickItem*>("cellValue");
        ASSERT_TRUE(name && value);
        // Beside: on the label's second line, right of it; below: under it.
        if (c.beside) {
            EXPECT_GT(value->y(), name->y());
            EXPECT_LT(value->y(), name->y() + name->height());
        } else {
            EXPECT_GE(value->y(), name->y() + 2 * cell->property("namePitch").toReal() - 1);
        }
        rig.screenshot(std::string("Parameters-twoLineLabel-") + c.name, "templates");
    }
}

TEST(Templates, ResultPanels)
{
    hmitest::HmiRig rig;
    // The rows the screens give each panel.
    testsupport::TextRows results({"Sample", "Value", "Unit"}, {{"Sample 1", "12.45", "mg/l"},
                                                                {"Sample 2", "8.02", "mg/l"},
                                                                {"Sample 3", "0.51", "mg/l"},
                                                                {"Sample 4", "33.9", "mg/l"},
                                                                {"Sample 5", "7.77", "mg/l"}});
    // The colour list ends with the third entry when the AV filter note shows.
    testsupport::TextRows colours(
        {"Result", "Value"}, {{"ASBC color", "2.0"}, {"EBC color", "3.9"}, {"Absorbance 430 nm", "0.512"}});
    testsupport::TextRows blanks({"Wavelength", "Blank"}, {{"340 nm", "0.012"}, {"546 nm", "0.008"}});
    // The performance tests' tables with their headers: photometric
    // accuracy's references and results, wavelength accuracy's peaks, and
    // the overall status of each.
    testsupport::TextRows references({"\u03BB [nm]", "Ref. abs", "Calib. uncertainty"},
                                     {{"440", "0.500", "0.005"}, {"546", "1.000", "0.008"}});
    testsupport::TextRows performance(
        {"\u03BB [nm]", "Limit", "Absorbance", "Dev."},
        {{"440", "0.010", "0.502", "0.002"}, {"546", "0.010", "1.004", "0.004"}});
    testsupport::TextRows wavelengths({"Peak", "Ref. \u03BB [nm]", "\u03BB [nm]", "Dev.[nm]"},
                                      {{"1", "279.3", "279.5", "0.2"}, {"2", "536.4", "536.1", "-0.3"}});
    testsupport::TextRows status({"", ""}, {{"Status", "Passed"}});
    testsupport::TextRows peakStatus({"", ""}, {{"Limit / Status", "\u00B1 1.0 nm / Passed"}});
    // Every data point of a scan, and the peak and valley table: number,
    // letter, wavelength, value.
    QList<QStringList> points;
    for (int nm = 400; nm <= 700; nm += 10)
        points.push_back({"--", "--", QString::number(nm) + ".0",
                          QString::number(1.0 + 0.8 * std::sin((nm - 400) / 40.0), 'f', 3)});
    testsupport::TextRows scan({"No.", "", "nm", "Abs"}, points);
    testsupport::TextRows peaks(
        {"No.", "", "nm", "Abs"},
        {{"1", "V", "501.0", "0.432"}, {"1", "P", "546.0", "0.850"}, {"2", "V", "599.0", "0.465"}});
    // A blank series of the coded tests: five places and the mean.
    testsupport::TextRows blankSeries(
        {"", "Absorbance"},
        {{"1", "0.012"}, {"2", "0.011"}, {"3", "---"}, {"4", "---"}, {"5", "---"}, {"\u00D8", "0.012"}});
    testsupport::TextRows codedTest({"Name", "Conc. [mg/l]", ""},
                                    {{"NO3-N", "12.4", "Green"}, {"NO3", "54.9", "Green"}});
    model::ChartModel chart;
    QQmlContext* root = rig.engine()->rootContext();
    root->setContextProperty("_chart", &chart);
    const struct
    {
        const char* panel;
        testsupport::TextRows* rows;
        testsupport::TextRows* status = nullptr;
    } panels[] = {{"ResultsSingleList", nullptr},
                  {"ResultsMulityList", &results},
                  {"ColorResultsSingleScreen", nullptr},
                  {"SingleBlank", nullptr},
                  {"MulityBlank", &blanks},
                  {"PerformanceReferenceScreen", &references},
                  {"ColorResultsMulityList", &colours},
                  {"ScanBlank", nullptr},
                  {"ScanAdjustment", nullptr},
                  {"ScanTable", &scan},
                  {"ScanPeakAndValley", &peaks},
                  {"OnlinePerformancePhotoMultiResults", &performance, &status},
                  {"OnlinePerformanceScanMultiResults", &wavelengths, &peakStatus},
                  {"OnlinePerformanceSingleMeasurement", nullptr},
                  {"OnlineSpectroReagentMulityMeasurement", &blankSeries},
                  {"OnlineSpectroStartAMulityMeasurement", &codedTest},
                  {"SpectroPromptSettings_DT_AfterAMeasurement", nullptr}};
    for (const auto& p : panels) {
        const std::string panel = p.panel;
        root->setContextProperty("_rows", p.rows);
        root->setContextProperty("_status", p.status);
        // In the content area of the measurement and result pages: 5 below
        // the tab bar, 5 from the left, 90 from the right, 40 from the bottom.
        Shown shown(rig, QByteArray("OnlineScreenTabBar { tabListModel: [\"Result\", \"Blank\"] }\n") +
                             p.panel + " { objectName: \"panel\"; x: 5; y: 46; width: 385; height: 186 }");
        ASSERT_NE(shown.page(), nullptr) << panel;
        if (panel == "ScanBlank" || panel == "ScanAdjustment")
            drawScan(chart);
        rig.screenshot(panel, "panels");
    }
    root->setContextProperty("_rows", nullptr);
    root->setContextProperty("_status", nullptr);
    root->setContextProperty("_chart", nullptr);
}

TEST(Templates, KeyboardsOpenThroughTheController)
{
    hmitest::HmiRig rig;
    hmi::InteractionController* controller = &rig.controller();
    controller->registerInteraction(BrelantisKeyboardInteractionModel::kOtherType, [controller] {
        return new context::BrelantisKeyboardContext(controller);
    });
    controller->registerInteraction(BrelantisKeyboardInteractionModel::kFormulaType, [controller] {
        return new context::FormulaKeyboard_PopupContext(controller);
    });

    auto text = std::make_unique<BrelantisKeyboardInteractionModel>(
        "Sample ID", "Sample 12", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    text->setTextKeyboard(0, 20, false, false);
    std::vector<int> answers;
    QObject::connect(
        text.get(), &model::KeyboardInteractionModel::keyboardResponse,
        [&](model::KeyboardInteractionModel::KeyboardResult& result) { answers.push_back(result.result); });
    const int32_t id = rig.start(std::move(text), true);
    ASSERT_GE(id, 0);
    ASSERT_NE(rig.waitFor("keyboardInput"), nullptr);
    rig.screenshot("BrelantisKeyboard-text", "keyboards");
    rig.tap("key_Q");
    EXPECT_EQ(rig.find("keyboardInput")->property("text").toString(), "Q");
    // A key tapped right after a layout switch types: the keyboard stays
    // under the finger while its keys change.
    rig.tap("letterSwitch"); // abc
    rig.tap("letterSwitch"); // 123
    tapRightAway(rig, "key_1");
    EXPECT_EQ(rig.find("keyboardInput")->property("text").toString(), "Q1");
    rig.screenshot("BrelantisKeyboard-keyRightAfterASwitch", "keyboards");
    rig.tap("keyboardConfirm");
    EXPECT_TRUE(testsupport::waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<int>{model::KeyboardInteractionModel::KeyboardResult_Ok});
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.find("keyboardInput") == nullptr; }));

    auto number = std::make_unique<BrelantisKeyboardInteractionModel>(
        "Upper limit [mg/l]", "2.50", BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Other, true);
    number->setNumberKeyboard("0.00", "5.00", 2, false);
    ASSERT_GE(rig.start(std::move(number), true), 0);
    ASSERT_NE(rig.waitFor("keyboardInput"), nullptr);
    rig.screenshot("BrelantisKeyboard-number", "keyboards");
    // A value above the limit (the first key replaces the shown value): the
    // message names it and the limits, in the popup's five lines.
    rig.tap("key_9");
    rig.tap("keyboardConfirm");
    QObject* refused = rig.waitFor("okCancelMessage");
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->property("text").toString().startsWith("The entered value '9' is out of range."))
        << refused->property("text").toString().toStdString();
    EXPECT_EQ(refused->property("maximumLineCount").toInt(), 5);
    EXPECT_FALSE(refused->property("truncated").toBool());
    rig.screenshot("BrelantisKeyboard-outofrange", "keyboards");
    for (const char* ok : {"okCancelButton1", "okCancelButton2", "okCancelButton3"})
        if (rig.find(ok) != nullptr) {
            rig.tap(ok);
            break;
        }
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.find("okCancelMessage") == nullptr; }));
    // With its two decimals typed, the keyboard greys what it would refuse.
    for (const char* key : {"key_dot", "key_5", "key_0"})
        rig.tap(key);
    EXPECT_EQ(rig.find("keyboardInput")->property("text").toString(), "9.50");
    EXPECT_FALSE(rig.find("key_dot")->property("enabled").toBool());
    EXPECT_FALSE(rig.find("key_5")->property("enabled").toBool());
    rig.screenshot("BrelantisKeyboard-decimalsFull", "keyboards");
    rig.tap("keyboardCancel");
    EXPECT_TRUE(testsupport::waitUntil([&] { return rig.find("keyboardInput") == nullptr; }));

    auto data = std::make_unique<BrelantisKeyboardInteractionModel::FormulaSelectionData>(
        BrelantisKeyboardInteractionModel::FormulaSelectionData{{"254", "540"}, {"2", "1.5"}, {"true", "1"}});
    auto formula = std::make_unique<BrelantisKeyboardInteractionModel>(
        BrelantisKeyboardInteractionModel::BrelantisKeyboardType_Formula, std::move(data), "Formula",
        "(A1-A2)*a", 0, 50, true);
    ASSERT_GE(rig.start(std::move(formula), true), 0);
    QObject* text_ = rig.waitFor("formulaText");
    ASSERT_NE(text_, nullptr);
    rig.screenshot("formulaKeyboard_popup", "keyboards");
    // Opened after the formula's last operand: an operator may follow.
    EXPECT_FALSE(rig.find("group0")->property("enabled").toBool());
    EXPECT_TRUE(rig.find("group2")->property("enabled").toBool());
}

TEST(Templates, TheKitsKeyboardTypesChecksAndAnswers)
{
    hmitest::HmiRig rig;
    rig.controller().registerInteraction(model::KeyboardInteractionModel::kInteractionType, [] {
        return context::KeyboardInteractionContext::translated(
            QStringLiteral("qrc:/Context/Keyboard_App.qml"));
    });
    std::vector<model::KeyboardInteractionModel::KeyboardResult> answers;
    auto listen = [&answers](model::KeyboardInteractionModel* keyboard) {
        QObject::connect(keyboard, &model::KeyboardInteractionModel::keyboardResponse,
                         [&answers](model::KeyboardInteractionModel::KeyboardResult& result) {
                             answers.push_back(result);
                         });
    };

    auto text = std::make_unique<model::KeyboardInteractionModel>("Operator", "", true);
    text->setTextKeyboard(1, 12, false, false);
    text->setDisabledKeys({"X"});
    // Proposals add their button to the action bar.
    model::KeyboardValueSelectionModel proposals({"Operator"});
    proposals.setRows({{"Miller"}, {"Tanaka"}});
    text->setProposalListModel(&proposals);
    listen(text.get());
    ASSERT_GE(rig.start(std::move(text)), 0);
    ASSERT_NE(rig.waitFor("kitKeyboardInput"), nullptr);
    EXPECT_FALSE(rig.find("key_X")->property("enabled").toBool()); // a disabled key
    // The program's keyboard speaks the catalogue's texts.
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_EQ(rig.find("kitKeyboardExtra")->property("text").toString(), tr.getKeyboardProposalButtonText());
    EXPECT_EQ(rig.find("kitKeyboardInfo")->property("text").toString(),
              tr.getKeyboardMinLengthText() + ": 1   " + tr.getKeyboardMaxLengthText() + ": 12 (0)");
    rig.screenshot("KitKeyboard-text", "keyboards");
    rig.tap("shiftKey");
    rig.tap("key_A");
    rig.tap("key_B");
    EXPECT_EQ(rig.find("kitKeyboardInput")->property("text").toString(), "Ab"); // shift for one letter
    // A key tapped right after the key area switched types.
    rig.tap("tab_Numeric");
    tapRightAway(rig, "key_1");
    EXPECT_EQ(rig.find("kitKeyboardInput")->property("text").toString(), "Ab1");
    rig.screenshot("KitKeyboard-keyRightAfterASwitch", "keyboards");
    rig.tap("kitKeyboardOk");
    ASSERT_TRUE(testsupport::waitUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].result, model::KeyboardInteractionModel::KeyboardResult_Ok);
    EXPECT_EQ(answers[0].value, "Ab1");
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.find("kitKeyboardInput") == nullptr; }));

    auto number = std::make_unique<model::KeyboardInteractionModel>("Lower limit [mg/l]", "", true);
    number->setNumberKeyboard("-5", "50", 2, false);
    listen(number.get());
    ASSERT_GE(rig.start(std::move(number)), 0);
    ASSERT_NE(rig.waitFor("kitKeyboardInput"), nullptr);
    rig.screenshot("KitKeyboard-number", "keyboards");
    for (const char* key : {"key_1", "key_dot", "key_2", "key_5"})
        rig.tap(key);
    // No third decimal and no second point: their keys are greyed.
    EXPECT_FALSE(rig.find("key_7")->property("enabled").toBool());
    EXPECT_FALSE(rig.find("key_dot")->property("enabled").toBool());
    EXPECT_TRUE(rig.find("key_sign")->property("enabled").toBool());
    rig.screenshot("KitKeyboard-decimalsFull", "keyboards");
    rig.tap("key_sign");
    EXPECT_EQ(rig.find("kitKeyboardInput")->property("text").toString(), "-1.25");
    rig.tap("kitKeyboardOk");
    ASSERT_TRUE(testsupport::waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].value, "-1.25");
}
