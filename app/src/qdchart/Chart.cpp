#include "qdchart/Chart.h"

namespace qdchart {

void Caption::reserve(DevicePrimitives& device, ViewPort& plot) const
{
    const Extent e = device.textExtent(text);
    if (position == kSideTop)
        plot.top += e.height;
    else if (position == kSideBottom)
        plot.bottom -= e.height;
}

void Caption::draw(DevicePrimitives& device, const ViewPort& plot) const
{
    const Pen pen{0, 1, colour};
    PenGuard guard(device, &pen);
    const Extent e = device.textExtent(text);
    ViewPort box;
    if (position == kSideTop)
        box = {plot.left, plot.top - e.height, plot.left + e.width, plot.top};
    else if (position == kSideBottom)
        box = {plot.left, plot.bottom + e.height, plot.left + e.width, plot.bottom + 2 * e.height};
    else
        return;
    device.drawText(box, text, align, kAlignBottom, colour);
}

Chart::Chart() = default;

Chart::~Chart() = default;

std::shared_ptr<DataSet> Chart::getDataSet(const std::string& name)
{
    std::shared_ptr<DataSet>& entry = m_dataSets[name];
    if (!entry)
        entry = std::make_shared<DataSet>(name);
    return entry;
}

std::shared_ptr<DataSet> Chart::findDataSet(const std::string& name) const
{
    const auto it = m_dataSets.find(name);
    return it == m_dataSets.end() ? nullptr : it->second;
}

void Chart::addDataSet(std::shared_ptr<DataSet> dataSet)
{
    if (dataSet)
        m_dataSets.emplace(dataSet->name(), std::move(dataSet));
}

std::vector<std::string> Chart::dataSetNames() const
{
    std::vector<std::string> names;
    names.reserve(m_dataSets.size());
    for (const auto& entry : m_dataSets)
        names.push_back(entry.first);
    return names;
}

void Chart::addScale(std::shared_ptr<AbstractScale> scale)
{
    if (scale)
        m_scales.push_back(std::move(scale));
}

void Chart::addFixedScale(const std::shared_ptr<DataSet>& dataSet, std::shared_ptr<const StringLabels> labels,
                          int position)
{
    m_scales.push_back(createScale(dataSet, labels, position, gridColour, axisColour));
}

void Chart::clearScales()
{
    m_scales.clear();
}

void Chart::addCaption(const Caption& caption)
{
    m_captions.push_back(caption);
}

void Chart::addLabel(const TextLabel& label)
{
    m_labels.push_back(label);
}

void Chart::clearLabels()
{
    m_labels.clear();
}

void Chart::draw(ViewPort rect, DevicePrimitives& device)
{
    drawDecorations(device, rect);
    drawDataSets(device, rect);
    m_plotViewPort = rect;
}

void Chart::drawDecorations(DevicePrimitives& device, ViewPort& rect)
{
    for (const Caption& caption : m_captions)
        caption.reserve(device, rect);
    // Every pass takes each label's room anew.
    for (TextLabel& label : m_labels) {
        label.clearReservations();
        label.reserveSpace(device, rect);
    }

    std::string factorText;
    for (const std::shared_ptr<AbstractScale>& scale : m_scales) {
        auto* automatic = dynamic_cast<AutoScale*>(scale.get());
        if (automatic != nullptr) {
            if (automatic->position() == kSideLeft)
                automatic->setLeftDecimals(leftDecimals);
            else if (automatic->position() == kSideBottom)
                automatic->setBottomDecimals(bottomDecimals);
        }
        scale->layout(device, rect);
        // The last left automatic scale names the factor of the labels.
        if (automatic != nullptr && automatic->position() == kSideLeft)
            factorText = automatic->factorText();
    }
    for (const Caption& caption : m_captions)
        caption.draw(device, rect);
    for (const std::shared_ptr<AbstractScale>& scale : m_scales)
        scale->draw(device, rect);
    for (const TextLabel& label : m_labels)
        label.drawLabel(device, rect, factorText);
}

void Chart::drawDataSets(DevicePrimitives& device, const ViewPort& rect)
{
    device.drawRect(rect);
    for (const auto& entry : m_dataSets)
        entry.second->draw(device, rect);
}

void Chart::drawDataSetsInViewPort(DevicePrimitives& device)
{
    drawDataSets(device, m_presetViewPort);
}

bool Chart::getViewPort(ViewPort& out) const
{
    out = m_plotViewPort;
    return m_plotViewPort != m_presetViewPort;
}

} // namespace qdchart
