#pragma once
// Peak marks labelled from a list: each drawn dot takes the next entry of
// the list (PeakValleyLabels' list index), written in blue above a 5 by 5
// dot. Unnumbered, it draws nothing at all. A dot drawn after the list is
// used up keeps its dot and goes without a number.

#include "brelantischart/MarkPoint.h"

#include <cstdint>

namespace brelantischart {

class ChartAdjustNumberPoint : public MarkPoint
{
public:
    // Leaves the counters alone.
    ChartAdjustNumberPoint(std::vector<qdchart::WorldPoint> points, std::vector<std::int32_t> numbers,
                           std::unique_ptr<qdchart::Pen> pen, bool numbered, int mode);

    void drawMarker(qdchart::DevicePrimitives& device, int x, int y) const override;

    const std::vector<std::int32_t>& numbers() const { return m_numbers; }

private:
    std::vector<std::int32_t> m_numbers;
    bool m_numbered;
};

} // namespace brelantischart
