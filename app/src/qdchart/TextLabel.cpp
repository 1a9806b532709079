#include "qdchart/TextLabel.h"

#include <algorithm>

namespace qdchart {

TextLabel::TextLabel(const std::string& text, int position, const QdColor& colour)
    : m_text(text), m_position(position), m_colour(colour)
{
}

void TextLabel::reserveSpace(DevicePrimitives& device, ViewPort& plot)
{
    const Extent e = device.textExtent(m_text);
    switch (m_position) {
    case 1:
    case 5:
        if (m_verticalReservation != m_position) {
            plot.top += e.height;
            m_verticalReservation = m_position;
        }
        break;
    case 3:
        if (m_verticalReservation != 3) {
            plot.left += e.height;
            m_verticalReservation = 3;
        }
        break;
    case 0:
        if (m_horizontalReservation != 0) {
            plot.right -= e.width;
            m_horizontalReservation = 0;
        }
        break;
    case 2:
    case 4:
        if (m_horizontalReservation != m_position) {
            plot.bottom -= e.height;
            m_horizontalReservation = m_position;
        }
        break;
    default:
        break;
    }
}

void TextLabel::clearReservations()
{
    m_horizontalReservation = kNone;
    m_verticalReservation = kNone;
}

std::string TextLabel::textToDraw(const std::string& factorText) const
{
    if (m_position != 1 || factorText.empty())
        return m_text;
    const std::size_t slash = m_text.find('/');
    if (slash == std::string::npos)
        return m_text + " / " + factorText;
    return m_text.substr(0, slash) + " / " + factorText + m_text.substr(slash + 1);
}

void TextLabel::drawLabel(DevicePrimitives& device, const ViewPort& plot, const std::string& factorText) const
{
    if (m_position < 0 || m_position > 5)
        return;
    const Pen pen{0, 1, m_colour};
    PenGuard guard(device, &pen);
    const std::string text = textToDraw(factorText);
    const Extent e = device.textExtent(text);
    const int w = e.width;
    const int h = e.height;
    const ViewPort& r = plot;
    ViewPort box;
    int hAlign = kAlignCentre;
    int vAlign = kAlignBottom;
    switch (m_position) {
    case 0:
        box = {r.right + 5, r.bottom - h + 5, r.right + 5 + w, r.bottom + 5};
        break;
    case 1:
        box = {r.left, r.top - h - 10, r.left + w, r.top - 10};
        break;
    case 2:
        box = {r.left, r.bottom + h, r.left + std::max(r.right - r.left, w), r.bottom + 2 * h};
        break;
    case 3:
        box = {15, r.top, 15 + std::max(w, h), r.top + std::max(r.bottom - r.top, h)};
        hAlign = kAlignLeft;
        vAlign = kAlignMiddle;
        break;
    case 4:
        box = {r.right - w, r.bottom + h, r.right, r.bottom + 2 * h};
        break;
    case 5:
        if (r.left - w > 4)
            box = {r.left - w - 10, r.top - h - 10, r.left - 10, r.top - 10};
        else
            box = {10, r.top - h - 10, 10 + w, r.top - 10};
        break;
    }
    device.drawText(box, text, hAlign, vAlign, m_colour);
}

} // namespace qdchart
