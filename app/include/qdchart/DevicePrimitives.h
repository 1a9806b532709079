#pragma once
// The drawing interface of the chart library. Every chart object, scale,
// caption and text label draws through it in integer device pixels: x grows
// to the right, y downwards, (0, 0) is the device's top-left corner.

#include "qdchart/QdColor.h"

#include <string>

namespace qdchart {

// A pixel rectangle. How the right and bottom edges count is stated with each
// operation that takes one.
struct ViewPort
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ViewPort& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ViewPort& o) const { return !(*this == o); }
};

struct PixelPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint& o) const { return x == o.x && y == o.y; }
};

// Width and height in pixels.
struct Extent
{
    int width = 0;
    int height = 0;
};

// Line style codes as the Qt primitives paint them: 0 solid, 1 and 7 dotted,
// 2-6 and 8-10 dash-dot-dot, anything else solid. Scales use 0 for axes and
// 7 for grids.
struct Pen
{
    int style = 0;
    int width = 0;
    QdColor colour{0, 0, 0, 255};

    bool operator==(const Pen& o) const { return style == o.style && width == o.width && colour == o.colour; }
    bool operator!=(const Pen& o) const { return !(*this == o); }
};

// Text alignment codes of drawText: horizontal 0 left, 1 centred, 2 right
// (anything else left); vertical 1 centred, 0 and 2 bottom (anything else top).
constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kAlignBottom = 0;
constexpr int kAlignMiddle = 1;

// Sides of the plot for scales, captions and labels.
constexpr int kSideLeft = 0;
constexpr int kSideTop = 1;
constexpr int kSideRight = 2;
constexpr int kSideBottom = 3;

class DevicePrimitives
{
public:
    virtual ~DevicePrimitives() = default;

    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(const ViewPort& rect) = 0;
    virtual void drawText(const ViewPort& rect, const std::string& text, int hAlign, int vAlign,
                          const QdColor& colour) = 0;
    virtual void drawTextWrapped(const ViewPort& rect, const std::string& text, const QdColor& colour) = 0;
    virtual Extent textSize(const std::string& text, int width) = 0;
    virtual void drawPolylineAntialiased(int count, const PixelPoint* points) = 0;
    virtual void fillEllipse(const ViewPort& rect) = 0;
    virtual void drawPolyline(int count, const PixelPoint* points) = 0;
    // The natural size of the text in the device's current font.
    virtual Extent textExtent(const std::string& text) = 0;
    virtual Extent charSize() = 0;
    virtual void setPen(const Pen& pen) = 0;
    virtual void getPen(Pen& pen) = 0;
    virtual void setClip(const ViewPort& rect) = 0;
    virtual void resetClip() = 0;
};

// Sets a pen for the guard's lifetime and puts the device's previous pen back
// at the end. A null pen leaves the device's pen alone at both ends.
class PenGuard
{
public:
    PenGuard(DevicePrimitives& device, const Pen* pen);
    ~PenGuard();
    PenGuard(const PenGuard&) = delete;
    PenGuard& operator=(const PenGuard&) = delete;

private:
    DevicePrimitives& m_device;
    const Pen* m_pen;
    Pen m_saved;
};

} // namespace qdchart
