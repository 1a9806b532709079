// The layout check that every page grab passes: small scenes with one fault
// each, and a scene of items that are meant to stack, which passes.

#include "chart_scene.h"
#include "support/layout_check.h"
#include "support/qmlrig.h"
#include "support/testsupport.h"

#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QRegularExpression>

#include <utility>

namespace {

const char* const kControls = "import QtQuick.Controls 2.12\n";

// A picture of 40 x 40 pixels: a square of 20 inside a transparent margin
// of 10, at the file URL that "PICTURE" in a scene stands for.
QByteArray pictureUrl()
{
    static testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("square.png"));
    if (!QFile::exists(path)) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(10, 10, 20, 20, Qt::darkBlue);
        EXPECT_TRUE(image.save(path));
    }
    return QUrl::fromLocalFile(path).toEncoded();
}

// The problems of the scene, rendered in a window of the size.
QStringList problemsOf(QByteArray qml, QSize size = testsupport::kScreenSize)
{
    qml.replace("PICTURE", pictureUrl());
    ChartScene scene(kControls + qml, size);
    scene.render();
    testsupport::settle();
    scene.render();
    return testsupport::layoutProblems(&scene.window);
}

// A table cell as it was laid out: a name of two lines, 18 px apart at
// 18 px, with the value and its yes/no picture right below.
const char* const kCrowdedCell =
    R"(Item { Control { objectName: "cell"; x: 10; y: 100; width: 192; height: 60
              contentItem: Item {
                  Text { objectName: "name"; x: 5; width: 178; height: 36; wrapMode: Text.WordWrap
                         maximumLineCount: 2; lineHeightMode: Text.FixedHeight; lineHeight: 18
                         font.family: "Noto Sans"; font.pixelSize: 18; text: "Internal barcode reader" }
                  Image { objectName: "mark"; x: -5; y: 27; source: "PICTURE" }
                  Text { objectName: "value"; x: 30; y: 36; width: 150; height: 20
                         verticalAlignment: Text.AlignVCenter; font.family: "Noto Sans"; font.pixelSize: 18
                         font.bold: true; text: "Disconnected" } } } })";

} // namespace

TEST(LayoutCheck, NamesEachFault)
{
    const struct
    {
        const char* fault;
        const char* qml;
        const char* expected; // a pattern of the one problem
    } cases[] = {
        {"overlapping texts",
         R"(Item { Text { objectName: "first"; text: "Absorbance"; font.pixelSize: 16 }
                   Text { objectName: "second"; x: 30; y: 4; text: "Scan"; font.pixelSize: 16 } })",
         R"(^texts overlap: first "Absorbance" .* and second "Scan")"},
        {"text wider than its item",
         R"(Item { Text { objectName: "value"; width: 30; text: "12.4567 mg/l"; font.pixelSize: 16 } })",
         R"(^text value "12.4567 mg/l" is \d+ px wide in an item of 30 px and not elided$)"},
        {"text taller than its item",
         R"(Item { Text { objectName: "note"; width: 200; height: 16; wrapMode: Text.WordWrap
                          text: "AV filter: results above 2.0 are not reliable."; font.pixelSize: 16 } })",
         R"(^text note "AV filter.*" is \d+ px high in an item of 16 px$)"},
        {"item outside the window",
         R"(Item { Rectangle { objectName: "badge"; x: 450; y: 10; width: 60; height: 20; color: "red" } })",
         R"(^badge \(450,10 60x20\) lies outside the window$)"},
        {"row cut by its list",
         R"(ListView { objectName: "list"; clip: true; width: 200; height: 50; model: 6
                      delegate: Rectangle { objectName: "row" + index; width: 200; height: 20; color: "white" } })",
         R"(^row2 \(0,40 200x20\) lies outside its clipping parent list$)"},
        {"text over a control",
         R"(Item { Button { objectName: "start"; x: 10; y: 10; width: 100; height: 40 }
                   Text { x: 20; y: 20; text: "Grating initialization"; font.pixelSize: 16 } })",
         R"(^text Text "Grating initialization" .* overlaps control start)"},
        {"picture over a text",
         R"(Item { Text { objectName: "label"; x: 10; y: 10; text: "Grating initialization"; font.pixelSize: 16 }
                   Image { objectName: "spinner"; x: 20; y: 0; source: "PICTURE" } })",
         R"(^picture spinner \(30,10 20x20\) lies over text label "Grating initialization")"},
        {"bare popup picture over a page text",
         R"(Item { Text { objectName: "label"; x: 10; y: 10; text: "Grating initialization"; font.pixelSize: 16 }
                   Popup { visible: true; x: 20; y: 0; padding: 0; background: Item {}
                           Image { objectName: "busy"; source: "PICTURE" } } })",
         R"(^busy \(30,10 20x20\) of a popup lies bare over text label "Grating initialization")"},
        {"pictures of two parts over each other",
         R"(Item { Item { x: 100; y: 100; Image { objectName: "running"; source: "PICTURE" } }
                   Item { x: 110; y: 110; Image { objectName: "restart"; source: "PICTURE" } } })",
         R"(^pictures overlap: running \(110,110 20x20\) and restart \(120,120 20x20\)$)"},
        {"strip over a row of a list",
         R"(Item { Column { objectName: "list"; y: 20
                       Repeater { model: 4; Rectangle { width: 200; height: 26; color: "white"
                                                        Text { objectName: "cell" + index; text: "Sample " + index
                                                               font.pixelSize: 16 } } } }
                   Rectangle { objectName: "strip"; y: 72; width: 200; height: 26; color: "#F0F3FF" } })",
         R"(^strip \(0,72 200x26\) hides cell2 "Sample 2")"},
        {"picture cut by the window",
         R"(Item { Image { objectName: "badge"; x: 455; y: 10; source: "PICTURE" } })",
         R"(^badge \(465,20 20x20\) lies outside the window$)"},
        {"scroll bar over a row's text",
         R"(ListView { x: 10; y: 10; width: 220; height: 24; clip: true; model: 3
                      ScrollBar.vertical: ScrollBar { objectName: "bar" }
                      delegate: Text { objectName: "value"; width: 220; height: 24; text: "Passed"
                                       horizontalAlignment: Text.AlignRight; font.pixelSize: 16 } })",
         R"(^text value "Passed" .* overlaps control bar)"},
        {"a cell's name on its value", kCrowdedCell,
         R"(^texts run together: name "Internal barcode reader" .* and value "Disconnected")"},
        {"a cell's name on its yes/no picture", kCrowdedCell,
         R"(^picture mark .* touches text name "Internal barcode reader")"},
        {"window of another size", "Item {}", R"(^the window is 690 x 272, not the screen's 480 x 272$)"},
        {"axis label twice",
         R"(ChartView { objectName: "curve"; x: 50; y: 20; width: 300; height: 200; model: chartModel
                dataset: [ DataSet { name: "Analog"
                    worldport: WorldPort { left: 0; right: 10; bottom: 0; top: 0.1 }
                    axes: [ Axis { position: Axis.Left; ticks: Ticks { ticks: [
                        Tick { label: "0.0"; value: 0 }, Tick { label: "0.0"; value: 0.04 },
                        Tick { label: "0.1"; value: 0.08 } ] } } ] } ] })",
         R"(^chart curve: the left axis shows "0.0" twice$)"},
        {"two scales on one side",
         R"(ChartView { objectName: "curve"; x: 50; y: 20; width: 300; height: 200; model: chartModel
                dataset: [ DataSet { name: "Analog"
                    worldport: WorldPort { left: 0; right: 10; bottom: -1; top: 1 }
                    axes: [ Axis { position: Axis.Right; ticks: Ticks { ticks: [
                                Tick { label: "-1.0"; value: -1 }, Tick { label: "0.0"; value: 0 } ] } },
                            Axis { position: Axis.Right; ticks: Ticks { ticks: [
                                Tick { label: "0.0"; value: 0 }, Tick { label: "1.0"; value: 1 } ] } } ] } ] })",
         R"(^chart curve: the right axis shows "0.0" twice$)"},
        {"page text over a chart's axis label",
         R"(Item { ChartView { id: curve; objectName: "curve"; x: 50; y: 20; width: 300; height: 200
                               model: chartModel
                dataset: [ DataSet { name: "Analog"
                    worldport: WorldPort { left: 400; right: 700; bottom: 0; top: 2 }
                    axes: [ Axis { position: Axis.Bottom; ticks: Ticks { ticks: [
                        Tick { label: "500"; value: 500 }, Tick { label: "700"; value: 700 } ] } } ] } ] }
                   Text { anchors.right: curve.right; anchors.bottom: curve.bottom; anchors.bottomMargin: 20; text: "nm [λ]"
                          font.pixelSize: 16 } })",
         R"(^texts overlap: chart text "700" of curve .* and Text "nm \[λ\]")"},
    };
    for (const auto& c : cases) {
        const QSize size =
            std::string(c.fault) == "window of another size" ? QSize(690, 272) : testsupport::kScreenSize;
        const QStringList problems = problemsOf(c.qml, size);
        const QRegularExpression expected(QString::fromUtf8(c.expected));
        EXPECT_EQ(problems.filter(expected).size(), 1) << c.fault << ":\n"
                                                       << problems.join('\n').toStdString();
    }
}

namespace {

// Two texts a painted item draws one above the other, their inks the gap
// apart and overlapping across: a vertical axis's first label at the corner
// over the horizontal axis's.
class StackedTexts : public QQuickPaintedItem
{
public:
    explicit StackedTexts(qreal gap) : m_gap(gap) { setSize(QSizeF(120, 60)); }
    void paint(QPainter* painter) override
    {
        QFont font = painter->font();
        font.setPixelSize(12);
        painter->setFont(font);
        const QFontMetricsF metrics(font);
        const QString upper = QStringLiteral("0.0");
        const QString lower = QStringLiteral("400.0");
        const QRectF upperInk = metrics.tightBoundingRect(upper);
        const QRectF lowerInk = metrics.tightBoundingRect(lower);
        const qreal upperBaseline = 20;
        const qreal lowerBaseline = upperBaseline + upperInk.bottom() + m_gap - lowerInk.top();
        painter->drawText(QPointF(20, upperBaseline), upper);
        painter->drawText(QPointF(30, lowerBaseline), lower);
    }

private:
    qreal m_gap;
};

} // namespace

TEST(LayoutCheck, StackedTextsOfAPaintedItemLessThanTwoPixelsApartRunTogether)
{
    for (const auto& [gap, together] : {std::pair{0.0, true}, std::pair{1.0, true}, std::pair{3.0, false}}) {
        ChartScene scene(QByteArray(kControls) + "Item {}");
        ASSERT_TRUE(scene.root);
        StackedTexts texts(gap);
        texts.setParentItem(scene.root.get());
        texts.setPosition(QPointF(100, 100));
        scene.render();
        testsupport::settle();
        scene.render();
        const QStringList problems = testsupport::layoutProblems(&scene.window);
        EXPECT_EQ(problems.filter(QRegularExpression(R"(^texts run together: .*"0\.0".* and .*"400\.0")")).size(),
                  together ? 1 : 0)
            << gap << ":\n" << problems.join('\n').toStdString();
        EXPECT_EQ(problems.size(), together ? 1 : 0) << problems.join('\n').toStdString();
    }
}

TEST(LayoutCheck, ItemsMeantToStackPass)
{
    const QStringList problems = problemsOf(R"(Item {
    // A label inside its button, an elided value, a wrapped note.
    Button { x: 10; y: 10; width: 120; height: 40; text: "Start" }
    Text { x: 140; y: 10; width: 60; elide: Text.ElideRight; text: "12.4567 mg/l"; font.pixelSize: 16 }
    Text { x: 10; y: 55; width: 230; wrapMode: Text.WordWrap; font.pixelSize: 16
           text: "AV filter: results above 2.0 are not reliable." }
    // Texts at the same place: one hidden, one transparent, one under an
    // opaque panel.
    Text { x: 10; y: 120; text: "Hidden"; visible: false; font.pixelSize: 16 }
    Text { x: 10; y: 120; text: "Faded"; opacity: 0; font.pixelSize: 16 }
    Text { x: 10; y: 120; text: "Covered"; font.pixelSize: 16 }
    Rectangle { x: 0; y: 110; width: 100; height: 40; color: "white"
                Text { x: 10; y: 10; text: "Panel"; font.pixelSize: 16 } }
    // A picture whose transparent margin lies beyond the window.
    Image { x: 445; y: 230; source: "PICTURE" }
    // A list showing two whole rows; the rows below lie outside it.
    Item { clip: true; x: 10; y: 160; width: 200; height: 40
        Repeater { model: 4; Rectangle { y: index * 20; width: 200; height: 20; color: "white"
                                         Text { text: "Row " + index; font.pixelSize: 14 } } } }
    // A one-row list: its scroll bar has nothing to scroll and shows nothing.
    ListView { x: 10; y: 210; width: 220; height: 24; clip: true; model: 1
               ScrollBar.vertical: ScrollBar {}
               delegate: Text { width: 220; height: 24; text: "Passed"; horizontalAlignment: Text.AlignRight
                                font.pixelSize: 16 } }
    // A popup over the page's texts.
    Text { x: 250; y: 180; text: "Behind the popup"; font.pixelSize: 16 }
    Popup { x: 240; y: 150; width: 230; height: 100; visible: true; modal: true; padding: 0
            Text { x: 0; y: 30; text: "In the popup"; font.pixelSize: 16 } }
    ChartView { x: 250; y: 0; width: 225; height: 140; model: chartModel
        dataset: [ DataSet { name: "Analog"
            worldport: WorldPort { left: 400; right: 700; bottom: 0; top: 2; xPadding: 10; yPadding: 0.2 }
            axes: [ Axis { position: Axis.Left }, Axis { position: Axis.Bottom } ] } ] }
})");
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// A cell's name of two lines with its value and yes/no picture beside its
// last line, and one with its value below, a few pixels apart.
TEST(LayoutCheck, ACellsValueClearOfItsNamePasses)
{
    const QStringList problems = problemsOf(R"(Item {
    Control { x: 10; y: 20; width: 192; height: 60
        contentItem: Item {
            Text { x: 5; width: 120; height: 50; wrapMode: Text.WordWrap; font.family: "Noto Sans"
                   font.pixelSize: 18; lineHeightMode: Text.FixedHeight; lineHeight: 24; text: "Variable wavelength" }
            Image { x: 100; y: 15; source: "PICTURE" }
            Text { x: 135; y: 24; font.family: "Noto Sans"; font.pixelSize: 18; font.bold: true; text: "No" } } }
    Control { x: 10; y: 100; width: 192; height: 70
        contentItem: Item {
            Text { x: 5; width: 178; height: 46; wrapMode: Text.WordWrap; font.family: "Noto Sans"
                   font.pixelSize: 18; lineHeightMode: Text.FixedHeight; lineHeight: 20
                   text: "Internal barcode reader" }
            Text { x: 5; y: 42; font.family: "Noto Sans"; font.pixelSize: 18; font.bold: true
                   text: "Disconnected" } } }
})");
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
