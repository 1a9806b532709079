#include "qdchart/WorldPort.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace qdchart {

namespace {

int middle(int a, int b)
{
    return static_cast<int>((static_cast<int64_t>(a) + b) / 2);
}

} // namespace

int toPixelInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

int toPixelX(const WorldPort& world, const ViewPort& view, double x)
{
    const double span = world.xMax - world.xMin;
    if (span == 0.0)
        return middle(view.left, view.right);
    return toPixelInt((double(view.right) - double(view.left)) * (x - world.xMin) / span + double(view.left) +
                      0.5);
}

int toPixelY(const WorldPort& world, const ViewPort& view, double y)
{
    const double span = world.yMax - world.yMin;
    if (span == 0.0)
        return middle(view.top, view.bottom);
    return toPixelInt((double(view.top) - double(view.bottom)) * (y - world.yMin) / span +
                      double(view.bottom) + 0.5);
}

PixelPoint toPixel(const WorldPort& world, const ViewPort& view, const WorldPoint& point)
{
    const double span = world.xMax - world.xMin;
    const int x = span == 0.0
                      ? middle(view.left, view.right)
                      : toPixelInt((point.x - world.xMin) * (double(view.right) - double(view.left)) / span +
                                   double(view.left) + 0.5);
    return PixelPoint{x, toPixelY(world, view, point.y)};
}

WorldPoint toWorld(const WorldPort& world, const ViewPort& view, const PixelPoint& pixel)
{
    WorldPoint point{world.xMin, world.yMin};
    if (view.right != view.left)
        point.x = (double(pixel.x) - double(view.left)) * (world.xMax - world.xMin) /
                      (double(view.right) - double(view.left)) +
                  world.xMin;
    if (view.bottom != view.top)
        point.y = (world.yMin - world.yMax) * (double(pixel.y) - double(view.top)) /
                      (double(view.bottom) - double(view.top)) +
                  world.yMax;
    return point;
}

PixelPoint clamp(const ViewPort& view, PixelPoint& point)
{
    if (point.x < view.left)
        point.x = view.left;
    if (point.x > view.right)
        point.x = view.right;
    if (point.y > view.bottom)
        point.y = view.bottom;
    if (point.y < view.top)
        point.y = view.top;
    return point;
}

} // namespace qdchart
