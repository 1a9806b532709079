#include "qdchart/Scale.h"

#include <algorithm>

namespace qdchart {

namespace {

constexpr int kGap = 5;

int dotWidth(DevicePrimitives& device)
{
    return device.textExtent(".").width;
}

} // namespace

Scale::Scale(std::shared_ptr<const StringLabels> labels, std::shared_ptr<DataSet> dataSet, int position,
             const QdColor& gridColour, const QdColor& axisColour)
    : m_labels(labels ? std::move(labels) : std::make_shared<const StringLabels>()),
      m_dataSet(std::move(dataSet)),
      m_position(position), m_axisPen{0, 1, axisColour}, m_gridPen{7, 1, gridColour}
{
}

WorldPort Scale::worldPort() const
{
    return m_dataSet ? m_dataSet->worldPort() : WorldPort{};
}

void Scale::layout(DevicePrimitives& device, ViewPort& plot)
{
    const int d = dotWidth(device);
    Extent largest;
    for (const StringLabel& label : *m_labels) {
        const Extent e = device.textExtent(label.text);
        largest.width = std::max(largest.width, e.width);
        largest.height = std::max(largest.height, e.height);
    }
    reserveBand(Extent{largest.width + d + kGap, largest.height + d + kGap}, plot);
}

void Scale::takeBand(int& edge, int size, bool startSide)
{
    if (startSide) {
        m_bandStart = edge;
        edge += size;
        m_bandEnd = edge;
    } else {
        m_bandEnd = edge;
        edge -= size;
        m_bandStart = edge;
    }
}

void ScaleY::reserveBand(Extent band, ViewPort& plot)
{
    if (position() == kSideLeft)
        takeBand(plot.left, band.width, true);
    else if (position() == kSideRight)
        takeBand(plot.right, band.width, false);
}

void ScaleY::draw(DevicePrimitives& device, const ViewPort& plot)
{
    PenGuard axisGuard(device, &axisPen());
    const int d = dotWidth(device);
    const ViewPort band{bandStart(), plot.top, bandEnd(), plot.bottom};
    const WorldPort world = worldPort();
    const bool right = position() == kSideRight;
    for (const StringLabel& label : labels()) {
        const Extent e = device.textExtent(label.text);
        const int y = toPixelY(world, band, label.value);
        const int left = right ? band.left + d + kGap : band.right - d - e.width - kGap;
        // Centred on its tick, but kept within the plot's height: a label at
        // either end would otherwise reach into the band of the scale above
        // or below (the bottom scale's first label at the corner).
        const int top = std::max(band.top, std::min(y - e.height / 2, band.bottom - e.height));
        device.drawText(ViewPort{left, top, left + e.width, top + e.height}, label.text, kAlignLeft,
                        kAlignBottom, axisPen().colour);
        if (right)
            device.drawLine(band.left, y, band.left + d / 2, y);
        else
            device.drawLine(band.right, y, band.right - d / 2, y);
    }
    if (!right)
        device.drawLine(band.right, band.top, band.right, band.bottom);
    if (!showGrid())
        return;
    PenGuard gridGuard(device, &gridPen());
    for (const StringLabel& label : labels()) {
        const int y = toPixelY(world, plot, label.value);
        device.drawLine(plot.left + 1, y, plot.right - 1, y);
    }
}

void ScaleX::reserveBand(Extent band, ViewPort& plot)
{
    if (position() == kSideTop)
        takeBand(plot.top, band.height, true);
    else if (position() == kSideBottom)
        takeBand(plot.bottom, band.height, false);
}

void ScaleX::draw(DevicePrimitives& device, const ViewPort& plot)
{
    PenGuard axisGuard(device, &axisPen());
    const int d = dotWidth(device);
    const ViewPort band{plot.left, bandStart(), plot.right, bandEnd()};
    const WorldPort world = worldPort();
    for (const StringLabel& label : labels()) {
        const Extent e = device.textExtent(label.text);
        const int x = toPixelX(world, band, label.value);
        const int left = x - e.width / 2;
        device.drawText(ViewPort{left, band.top, left + e.width, band.top + e.height}, label.text, kAlignLeft,
                        kAlignBottom, axisPen().colour);
        if (position() == kSideTop)
            device.drawLine(x, band.bottom - d, x, band.bottom);
        else
            device.drawLine(x, band.top, x, band.top + d / 2);
    }
    if (!showGrid())
        return;
    PenGuard gridGuard(device, &gridPen());
    for (const StringLabel& label : labels()) {
        const int x = toPixelX(world, plot, label.value);
        device.drawLine(x, plot.top + 1, x, plot.bottom - 1);
    }
}

std::shared_ptr<Scale> createScale(const std::shared_ptr<DataSet>& dataSet,
                                   const std::shared_ptr<const StringLabels>& labels, int position,
                                   QdColor gridColour, QdColor axisColour)
{
    if (position == kSideLeft || position == kSideRight)
        return std::make_shared<ScaleY>(labels, dataSet, position, gridColour, axisColour);
    return std::make_shared<ScaleX>(labels, dataSet, position, gridColour, axisColour);
}

} // namespace qdchart
