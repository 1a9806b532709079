#pragma once
// The drawing interface on a QPainter that the caller owns and has set up
// (font, brush). Lives for one paint or export call; the painter must outlive
// it. Its only state is the current pen; the painter's own state (the brush
// fillEllipse leaves, antialiasing, clip) persists for the painter's use.

#include "qdchart/DevicePrimitives.h"

#include <Qt>

class QPainter;
class QRectF;
class QString;

namespace qdchart {

class DevicePrimitivesQt : public DevicePrimitives
{
public:
    // Does not touch the painter: it keeps its pen until a setPen with a pen
    // other than the initial current pen {0, 0, opaque black}. A null painter
    // draws nothing and measures every text as 0 x 0.
    explicit DevicePrimitivesQt(QPainter* painter);
    ~DevicePrimitivesQt() override = default;
    DevicePrimitivesQt(const DevicePrimitivesQt&) = delete;
    DevicePrimitivesQt& operator=(const DevicePrimitivesQt&) = delete;

    // Pixels (left, top) to (right - 1, bottom - 1), both included, with the
    // painter's pen and brush.
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(const ViewPort& rect) override;
    // In the box (left, top) to (right - 1, bottom - 1), unwrapped, in the
    // painter's font and the colour made opaque; the painter's pen is restored.
    void drawText(const ViewPort& rect, const std::string& text, int hAlign, int vAlign,
                  const QdColor& colour) override;
    // The same, wrapped at words and aligned to the box's top-left corner.
    void drawTextWrapped(const ViewPort& rect, const std::string& text, const QdColor& colour) override;
    Extent textSize(const std::string& text, int width) override;
    // Switches antialiasing on and leaves it on.
    void drawPolylineAntialiased(int count, const PixelPoint* points) override;
    // Leaves a solid brush in the current pen's colour and antialiasing on:
    // a following drawRect fills with it.
    void fillEllipse(const ViewPort& rect) override;
    void drawPolyline(int count, const PixelPoint* points) override;
    Extent textExtent(const std::string& text) override;
    // Always 20 x 10.
    Extent charSize() override;
    // An equal pen leaves the painter untouched.
    void setPen(const Pen& pen) override;
    void getPen(Pen& pen) override;
    // Pixels (left, top) to (right, bottom), both included.
    void setClip(const ViewPort& rect) override;
    void resetClip() override;

    QPainter* painter() const { return m_painter; }

protected:
    void setPainter(QPainter* painter) { m_painter = painter; }

private:
    QPainter* m_painter;
    Pen m_pen;
};

// Draws a text anchored at the point (x, y) with Qt alignment flags; the
// bounding rectangle of the drawn text goes to boundingRect when given.
void drawTextAt(QPainter& painter, Qt::Alignment flags, const QString& text, QRectF* boundingRect, double x,
                double y);

} // namespace qdchart
