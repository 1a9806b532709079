// The kit's list, table and parameter list over the real models, on the
// program's window: columns, row touch, edit icons and drag targets, table
// cells, parameter rows that write their values; 480 x 272 screenshots under
// screenshots/kit/.

#include "hmi_rig.h"
#include "model/KeyboardValueSelectionModel.h"
#include "model/ParameterButtonModel.h"
#include "model/ParameterCheckBoxModel.h"
#include "model/ParameterListModel.h"
#include "model/RowPropertiesModel.h"
#include "support/text_rows.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>

using hmitest::HmiRig;
using hmitest::ShownItem;
using model::RowPropertiesModel;

namespace {

// The kit's list in a look the screens would give it.
const char* const kList = R"(
import QtQuick 2.12
import ORV.Controls 1.0
import "qrc:/Style"
Rectangle {
    width: 480; height: 272; color: Colors.backgroundColor
    property alias list: list
    List {
        id: list
        objectName: "kitList"
        anchors.fill: parent
        anchors.margins: 4
        listModel: _samples
        columnWidths: [36, 32, 32]
        rowHeight: 44
        longPressable: true
        headerStyle: ListTableHeaderStyle { headerHeight: 34; headerTextFontPixelSize: 18 }
        listStyle: ListStyle {
            rowTextFontPixelSize: 18
            rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
            rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
            rowBackgroundGradientDisabled: Colors.rowBackgroundGradientDisabled
            rowBackgroundGradientHighlighted1: Colors.rowBackgroundGradientHighlighted1
            rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
            rowSeparationLineColorPressed: Colors.rowSeparationLineColorPressed
            rowSeparationLineColorDisabled: Colors.rowSeparationLineColorDisabled
            rowSeparationLineColorHighlighted1: Colors.rowSeparationLineColorRegular
            rowTextColorRegular: Colors.rowTextColorRegular
            rowTextColorPressed: Colors.rowTextColorPressed
            rowTextColorDisabled: Colors.rowTextColorDisabled
            rowTextColorHighlighted1: Colors.rowTextColorHighlighted1
        }
    }
})";

// A shown item below the root.
QQuickItem* child(QQuickItem* root, const char* name)
{
    return testsupport::findObject<QQuickItem>(root, name);
}
// A part of an item, shown or not.
QQuickItem* part(QQuickItem* item, const char* name)
{
    return item == nullptr ? nullptr : item->findChild<QQuickItem*>(name);
}

} // namespace

TEST(KitControls, ListShowsColumnsTakesTapsAndOffersEditIcons)
{
    HmiRig rig;
    testsupport::TextRows samples({"Sample", "Value", "Unit"}, {{"Sample 1", "12.45", "mg/l"},
                                                                {"Sample 2", "8.02", "mg/l"},
                                                                {"Sample 3", "0.51", "mg/l"},
                                                                {"Sample 4", "33.9", "mg/l"},
                                                                {"Sample 5", "7.77", "mg/l"}});
    samples.setRowState(2, RowPropertiesModel::Disabled);
    samples.setRowStyle(3, RowPropertiesModel::Highlighted1);
    rig.engine()->rootContext()->setContextProperty("_samples", &samples);
    ShownItem shown(rig, kList);
    ASSERT_NE(shown.item(), nullptr);
    QObject* list = child(shown.item(), "kitList");
    QQuickItem* row0 = child(shown.item(), "row0");
    ASSERT_NE(row0, nullptr);

    // [36, 32, 32] of the list's width, whatever the model's column count.
    const double width = list->property("width").toDouble();
    const double expected[] = {width * 0.36, width * 0.32, width * 0.32};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(child(row0, ("cell" + std::to_string(c)).c_str())->width(), expected[c], 0.5) << c;
    EXPECT_EQ(child(row0, "cell1")->property("text").toString(), "12.45");
    EXPECT_EQ(child(shown.item(), "headerText2")->property("text").toString(), "Unit");
    rig.screenshot("List", "kit");

    QSignalSpy shortClick(list, SIGNAL(shortClick(int)));
    QSignalSpy longClick(list, SIGNAL(longClick(int)));
    testsupport::tapItem(rig.window(), child(shown.item(), "row1"));
    ASSERT_EQ(shortClick.count(), 1);
    EXPECT_EQ(shortClick.at(0).at(0).toInt(), 1);
    EXPECT_EQ(samples.rowState(1), RowPropertiesModel::Regular);
    // A disabled row takes no tap; nor does a read-only list.
    testsupport::tapItem(rig.window(), child(shown.item(), "row2"));
    samples.setReadonly(true);
    testsupport::tapItem(rig.window(), child(shown.item(), "row0"));
    EXPECT_EQ(shortClick.count(), 1);
    samples.setReadonly(false);
    EXPECT_EQ(longClick.count(), 0);

    // Edit mode: delete on the even rows, add below every row; taps on rows
    // do nothing.
    list->setProperty("editable", true);
    testsupport::settle();
    EXPECT_TRUE(child(row0, "deleteIcon")->isVisible());
    EXPECT_FALSE(part(child(shown.item(), "row1"), "deleteIcon")->isVisible());
    EXPECT_TRUE(child(row0, "dragIcon")->isVisible());
    rig.screenshot("List-editable", "kit");
    QSignalSpy added(list, SIGNAL(addClicked(int)));
    QSignalSpy deleted(list, SIGNAL(deleteClicked(int)));
    testsupport::tapItem(rig.window(), child(row0, "deleteIcon"));
    testsupport::tapItem(rig.window(), child(child(shown.item(), "row1"), "addIcon"));
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).toInt(), 0);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).toInt(), 2);
    EXPECT_EQ(shortClick.count(), 1);

    // Drag targets of the held row 1 (rows 44 high from content y 0): its
    // own lower neighbour's upper half is no move; row 3's lower half is
    // the place before row 4.
    QSignalSpy entered(list, SIGNAL(dragEntered(int, int)));
    list->setProperty("heldRow", 1);
    QMetaObject::invokeMethod(list, "dragTo", Q_ARG(QVariant, 2 * 44 + 10));
    EXPECT_EQ(entered.count(), 0);
    QMetaObject::invokeMethod(list, "dragTo", Q_ARG(QVariant, 3 * 44 + 34));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toInt(), 1);
    EXPECT_EQ(entered.at(0).at(1).toInt(), 4);
    rig.engine()->rootContext()->setContextProperty("_samples", nullptr);
}

TEST(KitControls, TableCellsFollowTheirColumnsAndReportTheRow)
{
    HmiRig rig;
    model::KeyboardValueSelectionModel values({"Wavelength", "Absorbance"});
    values.setRows({{"254 nm", "0.512"}, {"340 nm", "0.318"}, {"405 nm", "0.104"}, {"540 nm", "0.047"}});
    rig.engine()->rootContext()->setContextProperty("_values", &values);
    ShownItem shown(rig, R"(
import QtQuick 2.12
import ORV.Controls 1.0
import "qrc:/Style"
Rectangle {
    width: 480; height: 272; color: Colors.backgroundColor
    Table {
        objectName: "kitTable"
        anchors.fill: parent
        anchors.margins: 4
        tableModel: _values
        columnWidths: [50, 50]
        headerVisible: true
        headerStyle: ListTableHeaderStyle { headerHeight: 34; headerTextFontPixelSize: 18 }
        tableStyle: TableStyle {
            rowHeight: 44
            rowTextFontPixelSize: 18
            rowBackgroundGradientRegular: Colors.rowBackgroundGradientRegular
            rowBackgroundGradientPressed: Colors.rowBackgroundGradientPressed
            rowSeparationLineColorRegular: Colors.rowSeparationLineColorRegular
            rowTextColorRegular: Colors.rowTextColorRegular
            rowTextColorPressed: Colors.rowTextColorPressed
        }
    }
})");
    ASSERT_NE(shown.item(), nullptr);
    QObject* table = child(shown.item(), "kitTable");
    ASSERT_TRUE(testsupport::waitUntil([&] { return child(shown.item(), "cell2_1") != nullptr; }));
    EXPECT_EQ(child(child(shown.item(), "cell2_1"), "cellText")->property("text").toString(), "0.104");
    EXPECT_NEAR(child(shown.item(), "cell0_0")->width(), table->property("width").toDouble() / 2, 0.5);
    EXPECT_EQ(child(shown.item(), "headerText0")->property("text").toString(), "Wavelength");
    rig.screenshot("Table", "kit");
    QSignalSpy shortClick(table, SIGNAL(shortClick(int)));
    testsupport::tapItem(rig.window(), child(shown.item(), "cell1_1"));
    ASSERT_EQ(shortClick.count(), 1);
    EXPECT_EQ(shortClick.at(0).at(0).toInt(), 1);
    rig.engine()->rootContext()->setContextProperty("_values", nullptr);
}

TEST(KitControls, ParameterListRowsWriteTheirValues)
{
    HmiRig rig;
    model::ParameterListModel parameters;
    bool printOut = false;
    std::string name = "Nitrate";
    int replicates = 3;
    int clicks = 0;
    ASSERT_TRUE(parameters.beginBuild());
    parameters.addInfoText("Method", &name);
    parameters.addIntField("Replicates", "Replicates", &replicates, 1, 10, false, QString());
    parameters.addCheckBox("Print out", &printOut, "no", "yes");
    parameters.addButton("Calibration")->clickHandler = [&clicks] { ++clicks; };
    ASSERT_TRUE(parameters.endBuild());
    rig.engine()->rootContext()->setContextProperty("_parameters", &parameters);
    ShownItem shown(rig, R"(
import QtQuick 2.12
import "qrc:/Style"
import ORV.Controls 1.0
Rectangle {
    width: 480; height: 272; color: Colors.backgroundColor
    ParameterList {
        anchors.fill: parent
        parameterListModel: _parameters
        parameterListStyle: ParameterListStyle {
            fontPixelSize: 18
            itemSpacing: 4
            parameterStyle.height: 46
            backgroundLabel: Colors.rowBackgroundGradientRegular
        }
    }
})");
    ASSERT_NE(shown.item(), nullptr);
    QQuickItem* checkRow = child(shown.item(), "parameterRow2");
    ASSERT_NE(checkRow, nullptr);
    EXPECT_EQ(child(child(shown.item(), "parameterRow0"), "parameterValue")->property("text").toString(),
              "Nitrate");
    EXPECT_EQ(child(child(shown.item(), "parameterRow1"), "parameterValue")->property("text").toString(),
              "3");
    rig.screenshot("ParameterList", "kit");

    // The information row takes no touch; the check box and the button do.
    QQuickItem* infoRow = child(shown.item(), "parameterRow0");
    EXPECT_FALSE(child(infoRow, "parameterValueBox")
                     ->findChild<QQuickItem*>("parameterTouch")
                     ->property("enabled")
                     .toBool());
    testsupport::tapItem(rig.window(), child(checkRow, "parameterValueBox"));
    EXPECT_TRUE(printOut);
    EXPECT_TRUE(child(checkRow, "parameterIcon")->property("source").toString().endsWith("selected_re.png"));
    testsupport::tapItem(rig.window(), child(child(shown.item(), "parameterRow3"), "parameterValueBox"));
    EXPECT_EQ(clicks, 1);
    rig.engine()->rootContext()->setContextProperty("_parameters", nullptr);
}
