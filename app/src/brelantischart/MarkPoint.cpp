#include "brelantischart/MarkPoint.h"

namespace brelantischart {

MarkPoint::MarkPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen, int mode)
    : ChartGraphLine(std::move(points), std::move(pen), kNoLine, flagsOfMode(mode))
{
}

int MarkPoint::flagsOfMode(int mode)
{
    switch (mode) {
    case kLastPoint:
        return kMarkLast;
    case kVisiblePoints:
        return kMarkVisible;
    default:
        return kMarkFirst;
    }
}

void MarkPoint::draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
                     qdchart::DevicePrimitives& device) const
{
    // The graph line marks the last visible point before an invisible one a
    // second time.
    if (markerFlags() != kMarkVisible) {
        ChartGraphLine::draw(view, world, device);
        return;
    }
    qdchart::PenGuard guard(device, pen());
    for (const qdchart::PixelPoint& pixel : toPixels(view, world)) {
        qdchart::PixelPoint clamped = pixel;
        if (qdchart::clamp(view, clamped) == pixel)
            drawMarker(device, pixel.x, pixel.y);
    }
}

} // namespace brelantischart
