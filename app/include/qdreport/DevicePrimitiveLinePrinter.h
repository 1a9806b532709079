#pragma once
// The built-in line printer as a report printer: a page of 24 columns and 70
// lines that draws nothing but text. Texts are collected as lines of exactly
// 24 characters, grouped by the line number (y) the report placed them at;
// at the end of a page the groups go to the adapter in ascending line number.
// A line number that received no text prints nothing, so reserved space never
// reaches the paper as blank lines.
//
// Placement (left-aligned, the report's only alignment): a text that would
// touch text already on the line, or follow a character in the column just
// before it, goes to a new line. A text that reaches the last column breaks
// there: a word cut at the end is marked with "|" in column 23 and goes on one
// column to the right of where it started; a blank at the break is dropped.
// East-Asian (two-cell) characters are placed by display width. A column of
// 23 or more places nothing; no rule ever writes outside the 24 characters.

#include "device/component/peripherals/LinePrinterProxy.h"
#include "qdreport/AbstractPage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qdreport {

class AbstractLinePrinterAdapter;

class AbstractLine
{
public:
    static constexpr int kTextLine = 2;
    static constexpr int kImageLine = 3;
    virtual ~AbstractLine() = default;
    virtual int getType() const = 0;
    virtual void print(AbstractLinePrinterAdapter* adapter) = 0;
};

// 24 characters, blanks where nothing was placed.
class LineLine : public AbstractLine
{
public:
    static constexpr int kWidth = 24;
    int getType() const override { return kTextLine; }
    void print(AbstractLinePrinterAdapter* adapter) override;
    std::wstring& text() { return m_text; }
    std::string utf8() const;

private:
    std::wstring m_text = std::wstring(kWidth, L' ');
};

class FramebufferLine : public AbstractLine
{
public:
    explicit FramebufferLine(const core::FrameBuffer& image);
    int getType() const override { return kImageLine; }
    void print(AbstractLinePrinterAdapter* adapter) override;

private:
    device::component::LinePrinterFrameBuffer m_image;
};

class DevicePrimitiveLinePrinter : public IDevicePrimitivesPrinter
{
public:
    static constexpr int kColumns = 24;
    static constexpr int kLines = 70;

    // The adapter must outlive the printer; null sends nothing.
    explicit DevicePrimitiveLinePrinter(AbstractLinePrinterAdapter* adapter) : m_adapter(adapter) {}

    void drawLine(int, int, int, int) override {}
    void drawRect(const qdchart::ViewPort&) override {}
    // Places the text at the box's left column on the line of its top;
    // horizontal code 0 left, 2 right, others place nothing.
    void drawText(const qdchart::ViewPort& box, const std::string& text, int hAlign, int vAlign,
                  const qdchart::QdColor& colour) override;
    void drawTextWrapped(const qdchart::ViewPort& box, const std::string& text,
                         const qdchart::QdColor& colour) override;
    qdchart::Extent textSize(const std::string&, int) override { return {kColumns, 1}; }
    void drawPolylineAntialiased(int, const qdchart::PixelPoint*) override {}
    void fillEllipse(const qdchart::ViewPort&) override {}
    void drawPolyline(int, const qdchart::PixelPoint*) override {}
    // Width: the UTF-8 length in bytes; height one line.
    qdchart::Extent textExtent(const std::string& text) override
    {
        return {static_cast<int>(text.size()), 1};
    }
    qdchart::Extent charSize() override { return {1, 1}; }
    void setPen(const qdchart::Pen&) override {}
    void getPen(qdchart::Pen&) override {}
    void setClip(const qdchart::ViewPort&) override {}
    void resetClip() override {}

    int unitKind() override { return 1; }
    // Appends an image line (the report does not draw images).
    bool drawFramebuffer(const qdchart::PixelPoint& point, const core::FrameBuffer& image) override;
    qdchart::Extent pageSize() override { return {kColumns, kLines}; }
    bool getMargins(int& right, int& left, int& top, int& bottom) override;
    void setFontName(const std::string&) override {}
    void setFontSize(int) override {}
    void setFontStyle(int) override {}
    bool beginDocument() override { return true; }
    bool endDocument() override { return true; }
    // Drops the lines of the previous page.
    void beginPage() override { m_groups.clear(); }
    // Sends every line of every group.
    void endPage() override;

    // The collected text lines, in output order (tests).
    std::vector<std::string> textLines() const;

private:
    struct LineGroup
    {
        std::vector<std::unique_ptr<AbstractLine>> lines;
    };

    LineGroup& group(int lineNumber) { return m_groups[static_cast<std::uint32_t>(lineNumber)]; }
    static LineLine& newLine(LineGroup& group);
    static LineLine& lastLine(LineGroup& group);
    void placeText(LineGroup& group, int x, const std::string& utf8, int alignment);
    void placeLeft(LineGroup& group, LineLine* line, int x, const std::wstring& text);
    void placeRight(LineGroup& group, LineLine* line, const std::wstring& text);
    void placeWideText(LineGroup& group, LineLine* line, int x, std::wstring text);
    // How many characters of the text fit the cells.
    static int fitCount(const std::wstring& text, int cells);

    std::map<std::uint32_t, LineGroup> m_groups;
    AbstractLinePrinterAdapter* m_adapter; // not owned
};

} // namespace qdreport
