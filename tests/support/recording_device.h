#pragma once
// A drawing device that records what is drawn and measures texts by rule:
// every character 6 pixels wide except "." (4), every text 12 pixels high.

#include "qdchart/DevicePrimitives.h"

#include <limits>
#include <string>
#include <vector>

// A value that is not a number, as data points and ranges may hold.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RecordedText
{
    qdchart::ViewPort box;
    std::string text;
    int hAlign;
    int vAlign;
    qdchart::QdColor colour;
};

struct RecordedLine
{
    int x1, y1, x2, y2;
    qdchart::Pen pen;
};

class RecordingDevice : public qdchart::DevicePrimitives
{
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kDotWidth = 4;
    static constexpr int kTextHeight = 12;

    void drawLine(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, pen}); }
    void drawRect(const qdchart::ViewPort& rect) override { rects.push_back(rect); }
    void drawText(const qdchart::ViewPort& rect, const std::string& text, int hAlign, int vAlign,
                  const qdchart::QdColor& colour) override
    {
        texts.push_back({rect, text, hAlign, vAlign, colour});
    }
    void drawTextWrapped(const qdchart::ViewPort& rect, const std::string& text,
                         const qdchart::QdColor& colour) override
    {
        texts.push_back({rect, text, 0, 3, colour});
    }
    qdchart::Extent textSize(const std::string& text, int) override { return textExtent(text); }
    void drawPolylineAntialiased(int count, const qdchart::PixelPoint* points) override
    {
        drawPolyline(count, points);
    }
    void fillEllipse(const qdchart::ViewPort& rect) override { rects.push_back(rect); }
    void drawPolyline(int count, const qdchart::PixelPoint* points) override
    {
        polylines.emplace_back(points, points + count);
    }
    qdchart::Extent textExtent(const std::string& text) override
    {
        int width = 0;
        for (char c : text)
            width += c == '.' ? kDotWidth : kCharWidth;
        return {width, kTextHeight};
    }
    qdchart::Extent charSize() override { return {20, 10}; }
    void setPen(const qdchart::Pen& p) override { pen = p; }
    void getPen(qdchart::Pen& p) override { p = pen; }
    void setClip(const qdchart::ViewPort&) override {}
    void resetClip() override {}

    qdchart::Pen pen;
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    std::vector<qdchart::ViewPort> rects;
    std::vector<std::vector<qdchart::PixelPoint>> polylines;
};

// Compact forms for expectations.
inline std::vector<int> box(const qdchart::ViewPort& v)
{
    return {v.left, v.top, v.right, v.bottom};
}
