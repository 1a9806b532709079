#include "qdchart/DevicePrimitivesQt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace qdchart {

namespace {

int channel(int value)
{
    return std::clamp(value, 0, 255);
}

// Every colour paints opaque, whatever its alpha.
QColor opaque(const QdColor& colour)
{
    return QColor(channel(colour.red), channel(colour.green), channel(colour.blue));
}

Qt::PenStyle penStyle(int style)
{
    switch (style) {
    case 1:
    case 7:
        return Qt::DotLine;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

int textFlags(int hAlign, int vAlign)
{
    int flags = 0;
    switch (hAlign) {
    case kAlignCentre:
        flags |= Qt::AlignHCenter;
        break;
    case kAlignRight:
        flags |= Qt::AlignRight;
        break;
    default:
        flags |= Qt::AlignLeft;
        break;
    }
    switch (vAlign) {
    case 1:
        flags |= Qt::AlignVCenter;
        break;
    case 0:
    case 2:
        flags |= Qt::AlignBottom;
        break;
    default:
        flags |= Qt::AlignTop;
        break;
    }
    return flags;
}

// The box (left, top) to (right - 1, bottom - 1), both corners included: a
// view port left, top, left + w, top + h is exactly w x h pixels.
QRect textBox(const ViewPort& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

QPolygon polygon(int count, const PixelPoint* points)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    return polygon;
}

Extent extentOf(const QRect& r)
{
    return Extent{r.width(), r.height()};
}

} // namespace

DevicePrimitivesQt::DevicePrimitivesQt(QPainter* painter) : m_painter(painter) {}

void DevicePrimitivesQt::drawLine(int x1, int y1, int x2, int y2)
{
    if (m_painter != nullptr)
        m_painter->drawLine(x1, y1, x2, y2);
}

void DevicePrimitivesQt::drawRect(const ViewPort& rect)
{
    if (m_painter == nullptr)
        return;
    // A stroked QRect covers its width plus one pixel; one less in each
    // direction keeps the outline on (right - 1, bottom - 1).
    m_painter->drawRect(QRect(rect.left, rect.top, rect.right - 1 - rect.left, rect.bottom - 1 - rect.top));
}

void DevicePrimitivesQt::drawText(const ViewPort& rect, const std::string& text, int hAlign, int vAlign,
                                  const QdColor& colour)
{
    if (m_painter == nullptr)
        return;
    m_painter->save();
    m_painter->setPen(QPen(opaque(colour), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->drawText(textBox(rect), textFlags(hAlign, vAlign), QString::fromStdString(text));
    m_painter->restore();
}

void DevicePrimitivesQt::drawTextWrapped(const ViewPort& rect, const std::string& text, const QdColor& colour)
{
    if (m_painter == nullptr)
        return;
    m_painter->save();
    m_painter->setPen(QPen(opaque(colour), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter->drawText(textBox(rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        QString::fromStdString(text));
    m_painter->restore();
}

Extent DevicePrimitivesQt::textSize(const std::string& text, int width)
{
    if (m_painter == nullptr)
        return {};
    return extentOf(
        m_painter->fontMetrics().boundingRect(QRect(0, 0, width, 100), 0, QString::fromStdString(text)));
}

void DevicePrimitivesQt::drawPolylineAntialiased(int count, const PixelPoint* points)
{
    if (m_painter == nullptr)
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    if (count > 0)
        m_painter->drawPolyline(polygon(count, points));
}

void DevicePrimitivesQt::fillEllipse(const ViewPort& rect)
{
    if (m_painter == nullptr)
        return;
    m_painter->setBrush(QBrush(opaque(m_pen.colour)));
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->drawEllipse(textBox(rect));
}

void DevicePrimitivesQt::drawPolyline(int count, const PixelPoint* points)
{
    if (m_painter != nullptr && count > 0)
        m_painter->drawPolyline(polygon(count, points));
}

Extent DevicePrimitivesQt::textExtent(const std::string& text)
{
    if (m_painter == nullptr)
        return {};
    const int width = static_cast<int>(std::min<std::size_t>(text.size() * 20, 1 << 24));
    return extentOf(
        m_painter->fontMetrics().boundingRect(QRect(0, 0, width, 0), 0, QString::fromStdString(text)));
}

Extent DevicePrimitivesQt::charSize()
{
    return Extent{20, 10};
}

void DevicePrimitivesQt::setPen(const Pen& pen)
{
    if (pen == m_pen)
        return;
    m_pen = pen;
    if (m_painter == nullptr)
        return;
    QPen qpen(opaque(pen.colour));
    qpen.setStyle(penStyle(pen.style));
    qpen.setWidth(std::max(pen.width, 0));
    m_painter->setPen(qpen);
}

void DevicePrimitivesQt::getPen(Pen& pen)
{
    pen = m_pen;
}

void DevicePrimitivesQt::setClip(const ViewPort& rect)
{
    if (m_painter != nullptr)
        m_painter->setClipRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right, rect.bottom)));
}

void DevicePrimitivesQt::resetClip()
{
    if (m_painter != nullptr)
        m_painter->setClipping(false);
}

void drawTextAt(QPainter& painter, Qt::Alignment flags, const QString& text, QRectF* boundingRect, double x,
                double y)
{
    constexpr double kSize = 32767.0;
    QPointF corner(x, y - kSize);
    if (flags & Qt::AlignHCenter)
        corner.rx() -= kSize / 2.0;
    else if (flags & Qt::AlignRight)
        corner.rx() -= kSize;
    if (flags & Qt::AlignVCenter)
        corner.ry() += kSize / 2.0;
    else if (flags & Qt::AlignTop)
        corner.ry() += kSize;
    if (!(flags & Qt::AlignVertical_Mask))
        flags |= Qt::AlignBottom;
    painter.drawText(QRectF(corner, QSizeF(kSize, kSize)), static_cast<int>(flags), text, boundingRect);
}

} // namespace qdchart
