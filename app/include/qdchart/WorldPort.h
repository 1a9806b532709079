#pragma once
// The visible range of a data set in the data's own units, and the mapping
// between data values and device pixels inside a view port. y is flipped:
// the world minimum lands on the view port's bottom edge.

#include "qdchart/DevicePrimitives.h"

#include <QMetaType>

namespace qdchart {

struct WorldPoint
{
    double x = 0.0;
    double y = 0.0;
};

struct WorldPort
{
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;

    void setXBounds(double min, double max)
    {
        xMin = min;
        xMax = max;
    }
    void setYBounds(double min, double max)
    {
        yMin = min;
        yMax = max;
    }

    bool operator==(const WorldPort& o) const
    {
        return xMin == o.xMin && yMin == o.yMin && xMax == o.xMax && yMax == o.yMax;
    }
    bool operator!=(const WorldPort& o) const { return !(*this == o); }
};

// A double to a pixel coordinate: toward zero, beyond the int range the
// nearest limit, not a number 0.
int toPixelInt(double value);

// A world range of zero width (or height) maps every value to the middle of
// the view port, (left + right) / 2 (or (top + bottom) / 2).
int toPixelX(const WorldPort& world, const ViewPort& view, double x);
int toPixelY(const WorldPort& world, const ViewPort& view, double y);
PixelPoint toPixel(const WorldPort& world, const ViewPort& view, const WorldPoint& point);
// The inverse; a view port of zero width (or height) maps back to the world
// minimum.
WorldPoint toWorld(const WorldPort& world, const ViewPort& view, const PixelPoint& pixel);
// Moves the point into the view port, edges included, and returns it.
PixelPoint clamp(const ViewPort& view, PixelPoint& point);

} // namespace qdchart

Q_DECLARE_METATYPE(qdchart::WorldPort)
