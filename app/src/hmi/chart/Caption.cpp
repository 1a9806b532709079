#include "hmi/chart/Caption.h"

#include "qdchart/Chart.h"

namespace hmi::chart {

void Caption::attach(qdchart::Chart& chart) const
{
    qdchart::Caption caption;
    caption.text = m_text.toStdString();
    const int position = static_cast<int>(m_position);
    caption.position = position >= 0 && position <= 3 ? position : qdchart::kSideBottom;
    const int align = static_cast<int>(m_align);
    caption.align = align >= 0 && align <= 2 ? align : qdchart::kAlignCentre;
    caption.colour = qdchart::kPalette[qdchart::kBlack];
    chart.addCaption(caption);
}

} // namespace hmi::chart
