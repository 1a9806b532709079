#pragma once
// A free text around the plot: axis titles with units, a note at the end of
// an axis. Its position code decides the room it takes off the plot at
// layout and where its text box lands when drawn:
//
//   0  room off the right edge (text width); drawn right of the plot's bottom
//   1  room off the top (text height); drawn above the plot, left-aligned box;
//      carries the factor text of the left automatic scale
//   2  room off the bottom; drawn centred under the plot, one text height down
//   3  room off the left edge (text height); drawn from x 15, vertically centred
//   4  room off the bottom; drawn under the plot's right end
//   5  room off the top; drawn above and left of the plot
//
// Other codes take no room and draw nothing.

#include "qdchart/DevicePrimitives.h"

#include <string>

namespace qdchart {

class TextLabel
{
public:
    TextLabel(const std::string& text, int position, const QdColor& colour);

    // Takes the label's room once per position; clearReservations() lets
    // the next pass take it again.
    void reserveSpace(DevicePrimitives& device, ViewPort& plot);
    void clearReservations();
    // A non-empty factor text goes into the drawn text of a position-1 label
    // at its first "/" (or after " / " at the end); the stored text stays.
    void drawLabel(DevicePrimitives& device, const ViewPort& plot, const std::string& factorText) const;
    std::string textToDraw(const std::string& factorText) const;

    const std::string& text() const { return m_text; }
    int position() const { return m_position; }
    const QdColor& colour() const { return m_colour; }

private:
    static constexpr int kNone = -1;

    std::string m_text;
    int m_position;
    QdColor m_colour;
    int m_horizontalReservation = kNone;
    int m_verticalReservation = kNone;
};

} // namespace qdchart
