#include "qdchart/ChartObject.h"

namespace qdchart {

ChartObject::ChartObject(std::unique_ptr<Pen> pen) : m_pen(std::move(pen)) {}

ChartObject::~ChartObject() = default;

void ChartObject::bounds(WorldPort&, bool) const {}

ChartArray::ChartArray(std::unique_ptr<Pen> pen) : ChartObject(std::move(pen)) {}

ChartArray::ChartArray(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen)
    : ChartObject(std::move(pen)), m_points(std::move(points))
{
}

void ChartArray::bounds(WorldPort& world, bool first) const
{
    if (m_points.empty())
        return;
    if (first) {
        world.xMin = world.xMax = m_points.front().x;
        world.yMin = world.yMax = m_points.front().y;
    }
    for (const WorldPoint& p : m_points) {
        if (p.x > world.xMax)
            world.xMax = p.x;
        if (p.x < world.xMin)
            world.xMin = p.x;
        if (p.y > world.yMax)
            world.yMax = p.y;
        if (p.y < world.yMin)
            world.yMin = p.y;
    }
}

std::vector<PixelPoint> ChartArray::toPixels(const ViewPort& view, const WorldPort& world) const
{
    std::vector<PixelPoint> pixels;
    pixels.reserve(m_points.size());
    for (const WorldPoint& p : m_points)
        pixels.push_back(toPixel(world, view, p));
    return pixels;
}

ChartGraphLine::ChartGraphLine(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen, int lineMode,
                               int markerFlags)
    : ChartArray(std::move(points), std::move(pen)), m_lineMode(lineMode), m_markerFlags(markerFlags)
{
}

namespace {

bool inside(const ViewPort& view, const PixelPoint& p)
{
    return view.left <= p.x && p.x <= view.right && view.top <= p.y && p.y <= view.bottom;
}

// Vertical to the next point's height, then across to it, and so on to the
// last point.
std::vector<PixelPoint> stepLine(const std::vector<PixelPoint>& pixels)
{
    std::vector<PixelPoint> steps;
    steps.reserve(2 * pixels.size());
    for (std::size_t k = 0; k + 1 < pixels.size(); ++k) {
        steps.push_back(pixels[k]);
        steps.push_back(PixelPoint{pixels[k].x, pixels[k + 1].y});
    }
    steps.push_back(pixels.back());
    return steps;
}

} // namespace

void ChartGraphLine::draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const
{
    PenGuard guard(device, pen());
    if (points().empty())
        return;
    const std::vector<PixelPoint> pixels = toPixels(view, world);
    const int count = static_cast<int>(pixels.size());

    if (m_lineMode == kStraightLine) {
        device.drawPolyline(count, pixels.data());
    } else if (m_lineMode == kStepLine && count >= 2) {
        const std::vector<PixelPoint> steps = stepLine(pixels);
        device.drawPolyline(static_cast<int>(steps.size()), steps.data());
    }

    if (m_markerFlags & kMarkFirst)
        drawMarker(device, pixels.front().x, pixels.front().y);
    if (m_markerFlags & kMarkLast)
        drawMarker(device, pixels.back().x, pixels.back().y);
    if (!(m_markerFlags & (kMarkEdges | kMarkVisible)))
        return;
    // The first point is its own predecessor.
    PixelPoint previous = pixels.front();
    for (const PixelPoint& current : pixels) {
        const bool previousInside = inside(view, previous);
        if (inside(view, current)) {
            if ((m_markerFlags & kMarkVisible) || !previousInside)
                drawMarker(device, current.x, current.y);
        } else if (previousInside) {
            drawMarker(device, previous.x, previous.y);
        }
        previous = current;
    }
}

void ChartGraphLine::drawMarker(DevicePrimitives&, int, int) const {}

ChartPolyline::ChartPolyline(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen)
    : ChartArray(std::move(points), std::move(pen))
{
}

void ChartPolyline::draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const
{
    PenGuard guard(device, pen());
    if (points().empty())
        return;
    const std::vector<PixelPoint> pixels = toPixels(view, world);
    device.drawPolyline(static_cast<int>(pixels.size()), pixels.data());
}

ChartGrid::ChartGrid(bool vertical, std::vector<float> values, std::unique_ptr<Pen> pen)
    : ChartObject(std::move(pen)), m_vertical(vertical), m_values(std::move(values))
{
}

void ChartGrid::draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const
{
    PenGuard guard(device, pen());
    for (float value : m_values) {
        if (m_vertical) {
            const int x = toPixelX(world, view, value);
            device.drawLine(x, view.top + 1, x, view.bottom - 1);
        } else {
            const int y = toPixelY(world, view, value);
            device.drawLine(view.left + 1, y, view.right - 1, y);
        }
    }
}

} // namespace qdchart
