// The Qt drawing primitives, checked by probing the pixels they paint.

#include "core/FrameBuffer.h"
#include "qdchart/DevicePrimitivesFramebuffer.h"
#include "support/screenshots.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qdchart;

namespace {

constexpr QRgb kWhitePixel = 0xffffffff;

QImage blankImage(int width, int height, QImage::Format format)
{
    testsupport::guiApplication();
    QImage image(width, height, format);
    image.fill(format == QImage::Format_ARGB32 ? Qt::transparent : Qt::white);
    return image;
}

// A white (or transparent) image with a painter in the charts' 16-pixel font
// and the primitives on it.
struct Canvas
{
    Canvas(int width, int height, QImage::Format format = QImage::Format_RGB32)
        : image(blankImage(width, height, format)), painter(&image), device(&painter)
    {
        QFont font = painter.font();
        font.setPixelSize(16);
        painter.setFont(font);
    }

    QImage image;
    QPainter painter;
    DevicePrimitivesQt device;
};

bool ink(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != kWhitePixel;
}

// Lengths of the runs of painted pixels along a row.
std::vector<int> runs(const QImage& image, int y)
{
    std::vector<int> out;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (ink(image, x, y)) {
            ++run;
        } else if (run > 0) {
            out.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        out.push_back(run);
    return out;
}

// The rows and columns that hold ink inside a rectangle.
QRect inkBounds(const QImage& image, const QRect& within)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (ink(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

enum class Dash
{
    Solid,
    Dotted,
    DashDotDot
};

Dash classify(const std::vector<int>& r)
{
    if (r.size() == 1)
        return Dash::Solid;
    const int longest = *std::max_element(r.begin(), r.end());
    return longest == 1 ? Dash::Dotted : Dash::DashDotDot;
}

} // namespace

TEST(PrimitivesQt, LineStyleCodes)
{
    const std::pair<int, Dash> cases[] = {
        {0, Dash::Solid},      {1, Dash::Dotted}, {2, Dash::DashDotDot}, {5, Dash::DashDotDot},
        {6, Dash::DashDotDot}, {7, Dash::Dotted}, {8, Dash::DashDotDot}, {10, Dash::DashDotDot},
        {11, Dash::Solid},     {-1, Dash::Solid},
    };
    for (const auto& [style, dash] : cases) {
        Canvas canvas(120, 10);
        auto& [image, painter, device] = canvas;
        device.setPen(Pen{style, 1, kPalette[kBlack]});
        device.drawLine(0, 5, 119, 5);
        painter.end();
        const std::vector<int> r = runs(image, 5);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(classify(r), dash) << "style " << style;
        if (dash == Dash::DashDotDot) {
            EXPECT_NE(std::count(r.begin(), r.end(), 1), 0) << "style " << style;
        }
    }
}

TEST(PrimitivesQt, EqualPensLeaveThePainterAlone)
{
    Canvas canvas(10, 10);
    auto& [image, painter, device] = canvas;
    painter.setPen(QPen(Qt::red, 3));
    Pen pen;
    device.getPen(pen);
    EXPECT_EQ(pen, (Pen{0, 0, QdColor(0, 0, 0, 255)}));
    // Equal to the initial current pen: the painter keeps its own.
    device.setPen(Pen{0, 0, QdColor(0, 0, 0, 255)});
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.pen().width(), 3);

    const Pen blue{7, 2, kPalette[kBlue]};
    device.setPen(blue);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(painter.pen().width(), 2);
    EXPECT_EQ(painter.pen().style(), Qt::DotLine);
    // A second equal pen does not touch the painter again.
    painter.setPen(QPen(Qt::green));
    device.setPen(blue);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    device.getPen(pen);
    EXPECT_EQ(pen, blue);
}

TEST(PrimitivesQt, RectangleAndClipEdges)
{
    Canvas canvas(20, 20);
    auto& [image, painter, device] = canvas;
    device.setPen(Pen{0, 1, kPalette[kBlack]});
    device.drawRect({0, 0, 10, 10});
    EXPECT_EQ(inkBounds(image, image.rect()), QRect(0, 0, 10, 10)); // pixels 0 to 9
    EXPECT_FALSE(ink(image, 5, 5));                                 // no brush

    image.fill(Qt::white);
    device.setClip({0, 0, 10, 10});
    painter.fillRect(image.rect(), Qt::black);
    EXPECT_EQ(inkBounds(image, image.rect()), QRect(0, 0, 11, 11)); // pixels 0 to 10
    device.resetClip();
    painter.fillRect(image.rect(), Qt::black);
    EXPECT_TRUE(ink(image, 19, 19));
    testsupport::saveScreenshot(image, "qdchart", "rect-clip.png");
}

TEST(PrimitivesQt, EveryColourPaintsOpaque)
{
    const QdColor clear(255, 0, 0, 0);
    Canvas canvas(120, 40, QImage::Format_ARGB32);
    auto& [image, painter, device] = canvas;
    device.drawText({0, 0, 60, 20}, "MMM", kAlignLeft, kAlignBottom, clear);
    device.setPen(Pen{0, 1, clear});
    device.drawLine(0, 30, 119, 30);
    device.fillEllipse({70, 0, 90, 20});
    painter.end();

    const QRect text = inkBounds(image.convertToFormat(QImage::Format_RGB32), QRect(0, 0, 60, 20));
    EXPECT_FALSE(text.isEmpty());
    int opaqueText = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            opaqueText += image.pixel(x, y) == 0xffff0000;
    EXPECT_GT(opaqueText, 10);
    EXPECT_EQ(image.pixel(60, 30), 0xffff0000u);
    EXPECT_EQ(image.pixel(80, 10), 0xffff0000u);
}

TEST(PrimitivesQt, FillEllipseLeavesItsBrush)
{
    Canvas canvas(100, 100);
    auto& [image, painter, device] = canvas;
    device.setPen(Pen{0, 1, kPalette[kDarkGreen]});
    device.fillEllipse({10, 10, 30, 30});
    EXPECT_EQ(image.pixel(20, 20), QColor(0, 128, 0).rgb());
    EXPECT_FALSE(ink(image, 11, 11)); // outside the inscribed ellipse
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    device.drawRect({50, 50, 70, 70});
    EXPECT_EQ(image.pixel(60, 60), QColor(0, 128, 0).rgb());
    testsupport::saveScreenshot(image, "qdchart", "ellipse-brush.png");
}

TEST(PrimitivesQt, TextAlignmentCodes)
{
    struct Case
    {
        int hAlign, vAlign;
        bool leftHalf, rightHalf, topHalf, bottomHalf;
    };
    const Case cases[] = {
        {0, 0, true, false, false, true}, // left, bottom
        {3, 2, true, false, false, true}, // any other horizontal code: left; 2: bottom
        {2, 3, false, true, true, false}, // right; any other vertical code: top
        {1, 1, true, true, true, true},   // centred both ways
    };
    for (const Case& c : cases) {
        Canvas canvas(200, 100);
        auto& [image, painter, device] = canvas;
        device.drawText({0, 0, 200, 100}, "Wg", c.hAlign, c.vAlign, kPalette[kBlack]);
        painter.end();
        const QRect ink = inkBounds(image, image.rect());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.left() < 100, c.leftHalf) << c.hAlign << "/" << c.vAlign;
        EXPECT_EQ(ink.right() >= 100, c.rightHalf) << c.hAlign << "/" << c.vAlign;
        EXPECT_EQ(ink.top() < 50, c.topHalf) << c.hAlign << "/" << c.vAlign;
        EXPECT_EQ(ink.bottom() >= 50, c.bottomHalf) << c.hAlign << "/" << c.vAlign;
    }
}

TEST(PrimitivesQt, TextMeasuresAndWrapping)
{
    Canvas canvas(200, 100);
    auto& [image, painter, device] = canvas;
    const Extent one = device.textExtent("Absorbance");
    EXPECT_EQ(one.height, painter.fontMetrics().height());
    EXPECT_NEAR(one.width, painter.fontMetrics().horizontalAdvance("Absorbance"), 1);
    EXPECT_EQ(device.charSize().width, 20);
    EXPECT_EQ(device.charSize().height, 10);
    const Extent wrapped = device.textSize("Absorbance Absorbance", 60);
    EXPECT_GT(wrapped.width, 60); // laid out unwrapped in the box
    EXPECT_EQ(wrapped.height, one.height);

    device.drawTextWrapped({0, 0, 100, 100}, "Absorbance Absorbance", kPalette[kBlack]);
    painter.end();
    const QRect ink = inkBounds(image, image.rect());
    EXPECT_GT(ink.height(), one.height); // two lines
    EXPECT_LT(ink.top(), 5);

    DevicePrimitivesQt none(nullptr);
    EXPECT_EQ(none.textExtent("Absorbance").width, 0);
    EXPECT_EQ(none.charSize().width, 20);
}

TEST(PrimitivesQt, TextAnchoredAtAPoint)
{
    Canvas canvas(100, 60);
    auto& [image, painter, device] = canvas;
    QRectF bounds;
    drawTextAt(painter, Qt::AlignRight | Qt::AlignTop, "W", &bounds, 50, 20);
    EXPECT_DOUBLE_EQ(bounds.right(), 50);
    EXPECT_DOUBLE_EQ(bounds.top(), 20);
    drawTextAt(painter, Qt::AlignHCenter, "W", &bounds, 50, 20); // bottom by default
    EXPECT_DOUBLE_EQ(bounds.bottom(), 20);
    EXPECT_NEAR(bounds.center().x(), 50, 0.5);
}

TEST(PrimitivesFramebuffer, DrawnTextStaysInTheBufferAfterDestruction)
{
    testsupport::guiApplication();
    core::FrameBuffer buffer(144, 16, 4);
    std::memset(buffer.data(), 0xff, buffer.byteSize());
    int textRight = 0;
    {
        DevicePrimitivesFramebuffer device(buffer);
        ASSERT_TRUE(device.isDrawing());
        QFont font = device.painter()->font();
        font.setPixelSize(14);
        device.painter()->setFont(font);
        const Extent e = device.textExtent("Brelantis");
        textRight = 2 + e.width;
        device.drawText({2, 0, textRight, 16}, "Brelantis", kAlignLeft, kAlignBottom, kPalette[kBlack]);
    }
    int dark = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 144; ++x) {
            const uint8_t* p = buffer.row(static_cast<uint16_t>(y)) + x * 4;
            const bool white = p[0] == 0xff && p[1] == 0xff && p[2] == 0xff && p[3] == 0xff;
            if (x < 2 || x >= textRight) {
                EXPECT_TRUE(white) << x << ", " << y;
            }
            dark += p[0] < 0x40;
        }
    }
    EXPECT_GT(dark, 20);
    QImage shot(buffer.data(), 144, 16, 144 * 4, QImage::Format_RGB32);
    testsupport::saveScreenshot(shot.copy(), "qdchart", "framebuffer-text.png");
}

TEST(PrimitivesFramebuffer, RefusesBuffersWithoutFourBytesPerPixel)
{
    testsupport::guiApplication();
    for (const auto& [width, bytes] : {std::pair<int, int>{16, 3}, {16, 1}, {0, 4}}) {
        core::FrameBuffer buffer(static_cast<uint16_t>(width), 8, static_cast<uint32_t>(bytes));
        if (buffer.byteSize() > 0)
            std::memset(buffer.data(), 0x12, buffer.byteSize());
        const std::vector<uint8_t> before(buffer.data(), buffer.data() + buffer.byteSize());
        {
            DevicePrimitivesFramebuffer device(buffer);
            EXPECT_FALSE(device.isDrawing());
            device.setPen(Pen{0, 1, kPalette[kBlack]});
            device.drawLine(0, 0, 15, 7);
            device.drawRect({0, 0, 8, 8});
            device.drawText({0, 0, 16, 8}, "X", 0, 0, kPalette[kBlack]);
        }
        EXPECT_EQ(std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.byteSize()), before)
            << width << " px, " << bytes << " bytes";
    }
}
