#pragma once
// Marks on the x axis: a 5 by 5 dot at every x of the owner's vector, on the
// world port's y minimum (the vector's y values are overwritten with it when
// drawn); points beyond the view port sit on its border.

#include "brelantischart/LiveGraphLine.h"

namespace brelantischart {

class ChartAxisMarkPoint : public LiveGraphLine
{
public:
    using LiveGraphLine::LiveGraphLine;

    void draw(const qdchart::ViewPort& view, const qdchart::WorldPort& world,
              qdchart::DevicePrimitives& device) const override;
};

} // namespace brelantischart
