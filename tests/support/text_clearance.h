#pragma once
// How much of its background a text keeps beside it on a grabbed window: a
// text that runs under a frame drawn over it (a rounded corner, a border)
// keeps none.

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace testsupport {

// The pixel columns right of the text's line (left-aligned, one line,
// centred in its item, a pixel of its background left of it) in which every
// pixel of the rows its glyphs ink shows that background; up to the first
// column that does not, or the image's edge.
inline int backgroundRightOf(const QImage& image, const QQuickItem& text)
{
    if (image.isNull())
        return 0;
    QColor background;
    const auto near = [&](const QColor& c) {
        return std::abs(c.red() - background.red()) <= 8 && std::abs(c.green() - background.green()) <= 8 &&
               std::abs(c.blue() - background.blue()) <= 8;
    };
    const qreal lineHeight = text.property("contentHeight").toReal();
    const QPointF start =
        text.mapToScene(QPointF(text.property("leftPadding").toReal(), (text.height() - lineHeight) / 2));
    const int left = std::max(1, static_cast<int>(std::floor(start.x())));
    background = image.pixelColor(
        left - 1, std::clamp(static_cast<int>(start.y() + lineHeight / 2), 0, image.height() - 1));
    const int right = std::min(
        image.width(), static_cast<int>(std::ceil(start.x() + text.property("contentWidth").toReal())));
    std::vector<int> inked;
    for (int y = std::max(0, static_cast<int>(std::floor(start.y())));
         y < std::min(image.height(), static_cast<int>(std::ceil(start.y() + lineHeight))); ++y)
        for (int x = left; x < right; ++x)
            if (!near(image.pixelColor(x, y))) {
                inked.push_back(y);
                break;
            }
    int columns = 0;
    for (int x = right; x < image.width(); ++x, ++columns)
        for (const int y : inked)
            if (!near(image.pixelColor(x, y)))
                return columns;
    return columns;
}

} // namespace testsupport
