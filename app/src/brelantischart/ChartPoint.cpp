#include "brelantischart/ChartPoint.h"

namespace brelantischart {

void ChartPoint::drawMarker(qdchart::DevicePrimitives& device, int x, int y) const
{
    // fillEllipse covers left..right-1 and top..bottom-1.
    device.fillEllipse(qdchart::ViewPort{x - 1, y - 1, x + 2, y + 2});
}

} // namespace brelantischart
