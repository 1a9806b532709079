// The shared page templates, result panels and keyboards on the program's
// window: each drawn over a screen context that offers what it reads, saved
// as a picture, and the keyboards opened through the interaction controller.

#include "context/BrelantisKeyboardContext.h"
#include "context/FormulaKeyboard_PopupContext.h"
#include "hmi_rig.h"
#include "model/BrelantisKeyboardInteractionModel.h"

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
        Shown shown(rig, R"(
            TabPageBackground {
                pagetitle: "Nitrate 0.5 - 50 mg/l"
                startbuttonVisible: true
                promptBackbuttonVisible: false
                spinnerVisible: true
                homebuttonVisible: false
                stopbuttonVisible: false
                restartBtnVisible: true
            })");
        ASSERT_NE(shown.page(), nullptr);
        rig.screenshot("TabPageBackground", "templates");
    }
}

TEST(Templates, ResultPanels)
{
    hmitest::HmiRig rig;
    for (const char* panel : {"ResultsSingleList", "ResultsMulityList", "ColorResultsSingleScreen",
                              "SingleBlank", "MulityBlank", "PerformanceReferenceScreen"}) {
        Shown shown(rig, QByteArray("OnlineScreenTabBar { tabListModel: [\"Result\", \"Blank\"] }\n") +
                             panel + " { x: 0; y: 45; width: 390; height: 180 }");
        ASSERT_NE(shown.page(), nullptr) << panel;
        rig.screenshot(panel, "panels");
    }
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
    EXPECT_TRUE(rig.find("group0")->property("enabled").toBool());
}
