#pragma once
// Scales with a fixed list of labels, placed through a data set's world port:
// ScaleY for the left and right sides, ScaleX for the top and bottom.

#include "qdchart/AbstractScale.h"
#include "qdchart/DataSet.h"

namespace qdchart {

class Scale : public AbstractScale
{
public:
    // The axis pen {solid, 1, axisColour} draws ticks, axis line and labels;
    // the grid pen {dotted, 1, gridColour} the grid lines.
    Scale(std::shared_ptr<const StringLabels> labels, std::shared_ptr<DataSet> dataSet, int position,
          const QdColor& gridColour, const QdColor& axisColour);

    // Band size: the widest and the highest label plus the width of "." and 5.
    void layout(DevicePrimitives& device, ViewPort& plot) override;
    virtual void reserveBand(Extent band, ViewPort& plot) = 0;

    int position() const { return m_position; }
    const StringLabels& labels() const { return *m_labels; }
    const std::shared_ptr<DataSet>& dataSet() const { return m_dataSet; }
    bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool show) { m_showGrid = show; }
    const Pen& axisPen() const { return m_axisPen; }
    const Pen& gridPen() const { return m_gridPen; }
    // The pixel span of the scale's band: x for ScaleY, y for ScaleX; 0 to 0
    // before the first layout and for a scale of no side.
    int bandStart() const { return m_bandStart; }
    int bandEnd() const { return m_bandEnd; }

protected:
    // Takes the band off the plot's edge: from its start side (left, top)
    // the edge moves in by size, from its end side (right, bottom) back.
    void takeBand(int& edge, int size, bool startSide);
    // The world port the labels stand in; a scale without a data set uses
    // an empty one.
    WorldPort worldPort() const;

private:
    std::shared_ptr<const StringLabels> m_labels;
    std::shared_ptr<DataSet> m_dataSet;
    int m_position;
    bool m_showGrid = true;
    Pen m_axisPen;
    Pen m_gridPen;
    int m_bandStart = 0;
    int m_bandEnd = 0;
};

// Left (0) and right (2) scales; other positions take no band.
class ScaleY : public Scale
{
public:
    using Scale::Scale;

    void draw(DevicePrimitives& device, const ViewPort& plot) override;
    void reserveBand(Extent band, ViewPort& plot) override;
};

// Top (1) and bottom (3) scales; other positions take no band and draw as a
// bottom scale.
class ScaleX : public Scale
{
public:
    using Scale::Scale;

    void draw(DevicePrimitives& device, const ViewPort& plot) override;
    void reserveBand(Extent band, ViewPort& plot) override;
};

// A ScaleY for positions 0 and 2, a ScaleX for any other.
std::shared_ptr<Scale> createScale(const std::shared_ptr<DataSet>& dataSet,
                                   const std::shared_ptr<const StringLabels>& labels, int position,
                                   QdColor gridColour, QdColor axisColour);

} // namespace qdchart
