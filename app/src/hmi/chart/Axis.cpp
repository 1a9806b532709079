#include "hmi/chart/Axis.h"

#include "ListProperty.h"
#include "qdchart/AutoScale.h"
#include "qdchart/Chart.h"

namespace hmi::chart {

namespace {

constexpr double kAxisLength = 100;

} // namespace

QQmlListProperty<Tick> Ticks::ticks()
{
    return makeListProperty<Tick, Ticks, &Ticks::adoptTick>(this, &m_ticks);
}

std::shared_ptr<qdchart::StringLabels> Ticks::labels() const
{
    auto labels = std::make_shared<qdchart::StringLabels>();
    for (const Tick* tick : m_ticks)
        labels->push_back(qdchart::StringLabel{tick->label().toStdString(), tick->value()});
    return labels;
}

void Axis::attach(qdchart::Chart& chart, const std::shared_ptr<qdchart::DataSet>& dataSet)
{
    if (!dataSet)
        return;
    const int position = m_position >= Left && m_position <= Bottom ? m_position : Bottom;
    const bool vertical = position == Left || position == Right;

    std::shared_ptr<qdchart::StringLabels> labels;
    if (m_ticks != nullptr) {
        labels = m_ticks->labels();
    } else {
        const qdchart::WorldPort& world = dataSet->worldPort();
        const double range[2] = {vertical ? world.yMin : world.xMin, vertical ? world.yMax : world.xMax};
        labels = qdchart::AutoScale::formatTicks(static_cast<int>(kAxisLength), range, "{:.1F}");
    }

    const qdchart::QdColor colour =
        m_color.isValid() ? qdchart::QdColor(m_color.red(), m_color.green(), m_color.blue(), m_color.alpha())
                          : qdchart::kPalette[qdchart::kBlack];
    auto scale = qdchart::createScale(dataSet, labels, position, colour, colour);

    if (m_grid != nullptr) {
        m_grid->build();
    } else {
        std::vector<float> values;
        values.reserve(labels->size());
        for (const qdchart::StringLabel& label : *labels)
            values.push_back(static_cast<float>(label.value));
        // Horizontal lines at y values for the vertical axes, vertical lines
        // at x values for the others.
        dataSet->setChartObject(
            vertical ? kHorizontalGridId : kVerticalGridId,
            std::make_unique<qdchart::ChartGrid>(
                !vertical, std::move(values),
                std::make_unique<qdchart::Pen>(qdchart::Pen{7, 1, qdchart::kPalette[qdchart::kGreen]})));
    }
    chart.addScale(scale);
}

} // namespace hmi::chart
