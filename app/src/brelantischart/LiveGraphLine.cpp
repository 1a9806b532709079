#include "brelantischart/LiveGraphLine.h"

namespace brelantischart {

namespace {

std::vector<qdchart::WorldPoint> copyOf(const std::vector<qdchart::WorldPoint>* live)
{
    return live != nullptr ? *live : std::vector<qdchart::WorldPoint>{};
}

} // namespace

LiveGraphLine::LiveGraphLine(std::vector<qdchart::WorldPoint>* live, std::unique_ptr<qdchart::Pen> pen)
    : ChartGraphLine(copyOf(live), std::move(pen), kStraightLine, 0), m_live(live)
{
}

qdchart::PixelPoint LiveGraphLine::clampedPixel(const qdchart::ViewPort& view,
                                                const qdchart::WorldPort& world,
                                                const qdchart::WorldPoint& point)
{
    qdchart::PixelPoint pixel = qdchart::toPixel(world, view, point);
    return qdchart::clamp(view, pixel);
}

} // namespace brelantischart
