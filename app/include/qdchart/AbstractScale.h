#pragma once
// An axis scale: at layout it takes its band off the plot rectangle, at
// drawing it draws labels, ticks, its axis line and grid lines.

#include "qdchart/DevicePrimitives.h"

#include <memory>
#include <string>
#include <vector>

namespace qdchart {

// One tick: the text drawn beside it and the data value where it stands.
struct StringLabel
{
    std::string text;
    double value = 0.0;
};

using StringLabels = std::vector<StringLabel>;

class AbstractScale
{
public:
    virtual ~AbstractScale() = default;

    // Must follow a layout of the same scale.
    virtual void draw(DevicePrimitives& device, const ViewPort& plot) = 0;
    // Shrinks the plot rectangle by the scale's band.
    virtual void layout(DevicePrimitives& device, ViewPort& plot) = 0;
};

} // namespace qdchart
