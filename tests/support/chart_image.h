#pragma once
// Charts drawn through the Qt primitives into an image, and pixel probes on
// the picture.

#include "qdchart/Chart.h"
#include "qdchart/DevicePrimitivesQt.h"
#include "support/screenshots.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace testsupport {

// A white image of the size with the chart drawn into (10, 10) to
// (width - 25, height - 10) in a 16-pixel font.
inline QImage renderChart(qdchart::Chart& chart, int width = 480, int height = 272)
{
    guiApplication();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    qdchart::DevicePrimitivesQt device(&painter);
    chart.draw({10, 10, width - 25, height - 10}, device);
    return image;
}

// Each channel within 40 of the colour's.
inline bool near(QRgb pixel, const qdchart::QdColor& colour)
{
    return std::abs(qRed(pixel) - colour.red) < 40 && std::abs(qGreen(pixel) - colour.green) < 40 &&
           std::abs(qBlue(pixel) - colour.blue) < 40;
}

// Whether a pixel of the colour lies within the square of radius r around (x, y).
inline bool colourAround(const QImage& image, int x, int y, int r, const qdchart::QdColor& colour)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (image.valid(x + dx, y + dy) && near(image.pixel(x + dx, y + dy), colour))
                return true;
    return false;
}

// Whether the box (left, top) to (right - 1, bottom - 1) holds ink, or ink
// near the given colour.
inline bool inkIn(const QImage& image, const qdchart::ViewPort& box, const qdchart::QdColor* colour = nullptr)
{
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            if (!image.valid(x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            if (colour == nullptr ? pixel != 0xffffffffu : near(pixel, *colour))
                return true;
        }
    return false;
}

inline bool inkIn(const QImage& image, const qdchart::ViewPort& box, const qdchart::QdColor& colour)
{
    return inkIn(image, box, &colour);
}

} // namespace testsupport
