#include "brelantischart/ChartPoint.h"

namespace brelantischart {

ChartPoint::ChartPoint(std::vector<qdchart::WorldPoint> points, std::unique_ptr<qdchart::Pen> pen, int mode)
    : ChartGraphLine(std::move(points), std::move(pen), kNoLine, markerFlags(mode))
{
}

int ChartPoint::markerFlags(int mode)
{
    switch (mode) {
    case 1:
        return kMarkLast;
    case 2:
        return kMarkVisible;
    default:
        return kMarkFirst;
    }
}

void ChartPoint::drawMarker(qdchart::DevicePrimitives& device, int x, int y) const
{
    // fillEllipse covers left..right-1 and top..bottom-1.
    device.fillEllipse(qdchart::ViewPort{x - 1, y - 1, x + 2, y + 2});
}

} // namespace brelantischart
