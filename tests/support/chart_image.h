#pragma once
// Charts drawn through the Qt primitives into an image, and pixel probes on
// the picture.

#include "model/ChartModel.h"
#include "qdchart/Chart.h"
#include "qdchart/DevicePrimitivesQt.h"
#include "support/screenshots.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>
#include <string>

namespace testsupport {

// Draws into the image through the Qt primitives in the charts' 16-pixel font.
inline void paintInChartFont(QImage& image, const std::function<void(qdchart::DevicePrimitives&)>& paint)
{
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    qdchart::DevicePrimitivesQt device(&painter);
    paint(device);
}

// A white image of the size with the chart drawn into (10, 10) to
// (width - 25, height - 10).
inline QImage renderChart(qdchart::Chart& chart, int width = 480, int height = 272)
{
    guiApplication();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    paintInChartFont(image, [&](qdchart::DevicePrimitives& device) {
        chart.draw({10, 10, width - 25, height - 10}, device);
    });
    return image;
}

// The same for a model's chart, under the model's lock as a view paints it.
inline QImage renderChart(model::ChartModel& model)
{
    auto chart = model.lockChart();
    return renderChart(*chart);
}

// Where the last drawing put a point of the model's data set.
inline qdchart::PixelPoint drawnPixel(model::ChartModel& model, const qdchart::WorldPoint& point,
                                      const std::string& dataSet = "Analog")
{
    auto chart = model.lockChart();
    qdchart::ViewPort plot;
    chart->getViewPort(plot);
    return qdchart::toPixel(chart->findDataSet(dataSet)->worldPort(), plot, point);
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
