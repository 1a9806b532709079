#include "brelantischart/ChartAdjustNumberPoint.h"

#include "brelantischart/PeakValleyLabels.h"

#include <string>

namespace brelantischart {

ChartAdjustNumberPoint::ChartAdjustNumberPoint(std::vector<qdchart::WorldPoint> points,
                                               std::vector<std::int32_t> numbers,
                                               std::unique_ptr<qdchart::Pen> pen, bool numbered, int mode)
    : MarkPoint(std::move(points), std::move(pen), mode), m_numbers(std::move(numbers)), m_numbered(numbered)
{
}

void ChartAdjustNumberPoint::drawMarker(qdchart::DevicePrimitives& device, int x, int y) const
{
    if (!m_numbered)
        return;
    const std::int32_t index = PeakValleyLabels::nextListIndex();
    std::string text;
    if (index >= 0 && static_cast<std::size_t>(index) < m_numbers.size())
        text = std::to_string(m_numbers[static_cast<std::size_t>(index)]);
    PeakValleyLabels::drawDot(device, x, y, text, true, qdchart::kPalette[qdchart::kBlue]);
}

} // namespace brelantischart
