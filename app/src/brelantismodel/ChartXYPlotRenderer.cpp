#include "brelantismodel/ChartXYPlotRenderer.h"

namespace brelantismodel {

void ChartXYPlotRenderer::draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
                               qdchart::DevicePrimitives& device) const
{
    const std::vector<qdchart::WorldPoint>* points = live();
    if (points == nullptr || points->empty())
        return;
    qdchart::PenGuard guard(device, pen());
    std::vector<qdchart::PixelPoint> pixels;
    pixels.reserve(points->size());
    for (const qdchart::WorldPoint& point : *points)
        pixels.push_back(clampedPixel(view, world, point));
    device.drawPolylineAntialiased(static_cast<int>(pixels.size()), pixels.data());
}

} // namespace brelantismodel
