#pragma once
// Drawable objects of a data set. Each owns its pen; a null pen draws with
// whatever pen the device has. Points, modes and values are fixed at
// construction.

#include "qdchart/DevicePrimitives.h"
#include "qdchart/WorldPort.h"

#include <memory>
#include <vector>

namespace qdchart {

class ChartObject
{
public:
    explicit ChartObject(std::unique_ptr<Pen> pen);
    virtual ~ChartObject();
    ChartObject(const ChartObject&) = delete;
    ChartObject& operator=(const ChartObject&) = delete;

    virtual void draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const = 0;
    // Widens the world port by the object's data; first sets it to the first
    // point beforehand. Objects without points leave it alone.
    virtual void bounds(WorldPort& world, bool first) const;

    const Pen* pen() const { return m_pen.get(); }

private:
    std::unique_ptr<Pen> m_pen;
};

// An object that holds world points.
class ChartArray : public ChartObject
{
public:
    explicit ChartArray(std::unique_ptr<Pen> pen);
    ChartArray(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen);

    // Comparisons are strict, so a coordinate that is not a number never
    // widens anything.
    void bounds(WorldPort& world, bool first) const override;

    const std::vector<WorldPoint>& points() const { return m_points; }

protected:
    std::vector<PixelPoint> toPixels(const ViewPort& view, const WorldPort& world) const;

private:
    std::vector<WorldPoint> m_points;
};

// A line through the points, with markers drawn by subclasses.
class ChartGraphLine : public ChartArray
{
public:
    enum LineMode : int
    {
        kNoLine = 0,
        kStepLine = 1,
        kStraightLine = 2
    };
    enum MarkerFlag : int
    {
        kMarkFirst = 1,
        kMarkLast = 2,
        // The first visible point after invisible ones and the last visible
        // one before invisible ones.
        kMarkEdges = 4,
        // Every point inside the view port.
        kMarkVisible = 8,
    };

    ChartGraphLine(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen, int lineMode, int markerFlags);

    void draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const override;
    // Nothing here; the screens' point classes draw their marker shapes.
    virtual void drawMarker(DevicePrimitives& device, int x, int y) const;

    int lineMode() const { return m_lineMode; }
    int markerFlags() const { return m_markerFlags; }

private:
    int m_lineMode;
    int m_markerFlags;
};

class ChartPolyline : public ChartArray
{
public:
    ChartPolyline(std::vector<WorldPoint> points, std::unique_ptr<Pen> pen);

    void draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const override;
};

// Lines across the view port at world positions, one pixel short of its
// edges: vertical lines at x values or horizontal lines at y values. A grid
// never widens the data range.
class ChartGrid : public ChartObject
{
public:
    ChartGrid(bool vertical, std::vector<float> values, std::unique_ptr<Pen> pen);

    void draw(const ViewPort& view, const WorldPort& world, DevicePrimitives& device) const override;

    bool vertical() const { return m_vertical; }
    const std::vector<float>& values() const { return m_values; }

private:
    bool m_vertical;
    std::vector<float> m_values;
};

} // namespace qdchart
