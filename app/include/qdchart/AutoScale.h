#pragma once
// The axis scale whose ticks follow the data: every layout reads the data
// set's current world port, works out the tick labels for its side and hands
// layout and drawing to a fresh fixed scale. A left scale can drop all its
// labels and divide very large or very small label values by a power of ten,
// publishing the divisor as a factor text (1E+02, 1E-04).

#include "qdchart/Scale.h"

#include <limits>

namespace qdchart {

class AutoScale : public AbstractScale
{
public:
    // showLabels and factorMode act at the left side only; keptFlag is kept
    // for callers and read by nothing. labelFormat is kept with the scale.
    AutoScale(const std::shared_ptr<DataSet>& dataSet, int position, bool showLabels, bool keptFlag,
              bool factorMode, const std::string& labelFormat);
    ~AutoScale() override;

    // Replaces the inner scale by one built for the current world port, then
    // lays it out. A side outside 0 to 3 builds none.
    void layout(DevicePrimitives& device, ViewPort& plot) override;
    // Nothing before the first layout.
    void draw(DevicePrimitives& device, const ViewPort& plot) override;
    std::string factorText() const { return m_factorText; }

    // The tick rules. Each returns a fresh list; a range that is empty,
    // inverted or not finite, or an axis length below 0, gives none.
    //
    // Steps of 1, 2, 5 or 10 times a power of ten not below 1, one label per
    // 100 pixels or so, up to but not including the maximum; texts in the fmt
    // brace format (a bad format gives empty texts).
    static std::shared_ptr<StringLabels> formatTicks(int pixelLength, const double range[2],
                                                     const std::string& format);
    // Finer steps worked out in decimal arithmetic, up to and including the
    // maximum; texts with bottomDecimals (horizontal) or leftDecimals
    // (vertical). The vertical form tracks the largest label and the smallest
    // positive tick and marks the minimum when the first tick lies more than
    // half a step above it.
    std::shared_ptr<StringLabels> decimalTicks(int pixelLength, const double range[2], bool horizontal);
    // Divides the label texts by a power of ten taken from the largest label
    // (largeValues) or the smallest positive tick, sets the factor text and
    // returns the same list. The values stay, so the labels keep their places.
    std::shared_ptr<StringLabels> applyFactor(std::shared_ptr<StringLabels> labels, bool largeValues);

    std::unique_ptr<Scale> buildScale(DevicePrimitives& device, const ViewPort& plot);

    int position() const { return m_position; }
    int bottomDecimals() const { return m_bottomDecimals; }
    void setBottomDecimals(int decimals) { m_bottomDecimals = decimals; }
    int leftDecimals() const { return m_leftDecimals; }
    void setLeftDecimals(int decimals) { m_leftDecimals = decimals; }
    double largestLabel() const { return m_largestLabel; }
    double smallestPositiveTick() const { return m_smallestPositiveTick; }
    const std::string& labelFormat() const { return m_labelFormat; }
    // Null before the first layout.
    const Scale* inner() const { return m_inner.get(); }

private:
    std::shared_ptr<DataSet> m_dataSet;
    QdColor m_gridColour{kPalette[kGray]};
    QdColor m_axisColour{kPalette[kBlack]};
    int m_position;
    int m_bottomDecimals = 1;
    int m_leftDecimals = 1;
    // Over the scale's life the largest label only grows and the smallest
    // positive tick only shrinks.
    double m_largestLabel = -1.0;
    double m_smallestPositiveTick = 1.0;
    std::string m_labelFormat;
    std::unique_ptr<Scale> m_inner;
    std::string m_factorText;
    bool m_showLabels;
    bool m_keptFlag;
    bool m_factorMode;
};

} // namespace qdchart
