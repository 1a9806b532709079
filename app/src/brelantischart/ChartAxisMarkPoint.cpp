#include "brelantischart/ChartAxisMarkPoint.h"

namespace brelantischart {

void ChartAxisMarkPoint::draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
                              qdchart::DevicePrimitives& device) const
{
    std::vector<qdchart::WorldPoint>* points = liveVector();
    if (points == nullptr || points->empty())
        return;
    qdchart::PenGuard guard(device, pen());
    for (qdchart::WorldPoint& point : *points) {
        point.y = world.yMin;
        const qdchart::PixelPoint pixel = clampedPixel(view, world, point);
        device.fillEllipse(qdchart::ViewPort{pixel.x - 2, pixel.y - 2, pixel.x + 3, pixel.y + 3});
    }
}

} // namespace brelantischart
