#include "qdreport/Printables.h"

#include "core/string_converter.h"
#include "qdchart/QdColor.h"
#include "qdreport/AbstractPage.h"

namespace qdreport {

namespace {

const qdchart::QdColor& black()
{
    return qdchart::kPalette[qdchart::kBlack];
}

// Border lines of a set around an item of the given height.
void drawBorders(IDevicePrimitivesPrinter& printer, int lines, const qdchart::ViewPort& area, int height,
                 bool top)
{
    if (top && (lines & LINE_TOP) != 0)
        printer.drawLine(area.left, area.top, area.right, area.top);
    if ((lines & LINE_LEFT) != 0)
        printer.drawLine(area.left, area.top, area.left, area.top + height);
    if ((lines & LINE_RIGHT) != 0)
        printer.drawLine(area.right, area.top, area.right, area.top + height);
    if ((lines & LINE_BOTTOM) != 0)
        printer.drawLine(area.left, area.top + height, area.right, area.top + height);
}

// The parent's effective attributes put back after an item with its own set.
void restoreParent(const Node& node, AbstractPage& page)
{
    Attributes parent;
    if (node.parent() != nullptr)
        node.parent()->collectAttributes(parent);
    parent.applyTo(page);
}

} // namespace

qdchart::Extent Printable::layoutStyled(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    Attributes effective;
    collectAttributes(effective);
    effective.applyTo(page);
    const int lines = effective.borderLine(0);
    if (print && (lines & LINE_TOP) != 0)
        page.printer()->drawLine(area.left, area.top, area.right, area.top);
    const qdchart::Extent extent = layout(area, page, print);
    if (attributes())
        restoreParent(*this, page);
    if (print)
        drawBorders(*page.printer(), lines, area, extent.height, false);
    return extent;
}

qdchart::Extent Text::layout(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    Attributes effective;
    collectAttributes(effective);
    const int alignment = effective.textAlignment(TEXT_LEFT);
    const int flow = effective.textFlow(TEXT_FIX);
    IDevicePrimitivesPrinter& printer = *page.printer();
    qdchart::ViewPort box = area;
    if (flow == TEXT_FLOW) {
        const qdchart::Extent size = printer.textSize(m_text, area.right - area.left);
        box = {area.left, area.top, area.left + size.width, area.top + size.height};
        if (print)
            printer.drawTextWrapped(box, m_text, black());
        return {box.right - box.left, box.bottom - box.top};
    }
    if (flow == TEXT_FIX) {
        const qdchart::Extent size = printer.textExtent(m_text);
        const unsigned lineHeight = static_cast<unsigned>(effective.lineHeight(100));
        box.bottom = area.top + static_cast<int>(lineHeight * static_cast<unsigned>(size.height) / 100u);
    }
    if (print) {
        const int horizontal = alignment == TEXT_RIGHT    ? qdchart::kAlignRight
                               : alignment == TEXT_CENTER ? qdchart::kAlignCentre
                                                          : qdchart::kAlignLeft;
        printer.drawText(box, m_text, horizontal, qdchart::kAlignMiddle, black());
    }
    return {box.right - box.left, box.bottom - box.top};
}

qdchart::Extent Text::layoutTitle(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    Attributes effective;
    collectAttributes(effective);
    effective.applyTo(page);
    qdchart::Extent extent = layout(area, page, print);
    if (extent.height == 0) {
        const unsigned lineHeight = static_cast<unsigned>(effective.lineHeight(100));
        extent.height = static_cast<int>(
            lineHeight * static_cast<unsigned>(page.printer()->textExtent("H").height) / 100u);
    }
    if (attributes()) {
        restoreParent(*this, page);
        if (print)
            drawBorders(*page.printer(), attributes()->borderLine(0), area, extent.height, true);
    }
    return extent;
}

List::List(Node* parent, std::string name, int columns)
    : Printable(parent, std::move(name)), m_columns(columns),
      m_widths(static_cast<std::size_t>(std::max(columns, 0)), columns > 0 ? 100 / columns : 0)
{
}

std::shared_ptr<Row> List::addRow()
{
    m_rows.push_back(std::make_shared<Row>(this, m_columns));
    return m_rows.back();
}

qdchart::Extent List::layoutRow(Row& row, const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    const int width = area.right - area.left;
    qdchart::Extent result{width, 0};
    qdchart::ViewPort cell = area;
    for (int c = 0; c < m_columns; ++c) {
        cell.right = cell.left + m_widths[static_cast<std::size_t>(c)] * width / 100;
        const auto& text = static_cast<std::size_t>(c) < row.cellCount() ? row.cell(c) : nullptr;
        if (!text)
            continue;
        const qdchart::Extent extent = text->layoutStyled(cell, page, print);
        result.width = std::max(result.width, extent.width);
        result.height = std::max(result.height, extent.height);
        cell.left = cell.right;
    }
    return result;
}

qdchart::Extent List::layoutLeadingRows(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    const std::size_t count = std::min<std::size_t>(m_rows.size(), m_keepRows);
    qdchart::Extent result{area.right - area.left, 0};
    qdchart::ViewPort working = area;
    for (std::size_t i = 0; i < count; ++i) {
        const int height = m_rows[i]->layoutStyled(working, page, print).height;
        working.top += height;
        result.height += height;
    }
    return result;
}

qdchart::Extent List::layout(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    qdchart::Extent result{area.right - area.left, 0};
    qdchart::ViewPort working = area;
    int total = 0;
    // The heading counts in the table's height and in what fits.
    if (m_heading) {
        const int height = m_heading->layoutTitle(working, page, print).height;
        working.top += height;
        total += height;
    }
    const int leading = layoutLeadingRows(working, page, print).height;
    working.top += leading;
    total += leading;
    result.height = total;
    for (std::size_t i = m_keepRows; i < m_rows.size(); ++i) {
        const int height = m_rows[i]->layoutStyled(working, page, false).height;
        total += height;
        if (total > area.bottom - area.top)
            break;
        m_rows[i]->layoutStyled(working, page, print);
        working.top += height;
        result.height = total;
    }
    return result;
}

Row::Row(List* list, int columns) : Printable(list, "row")
{
    for (int c = 0; c < columns; ++c)
        m_cells.push_back(std::make_shared<Text>(this, std::string()));
}

qdchart::Extent Row::layout(const qdchart::ViewPort& area, AbstractPage& page, bool print)
{
    return static_cast<List*>(parent())->layoutRow(*this, area, page, print);
}

void Row::setText(int column, const std::string& text, const std::shared_ptr<Attributes>& attributes)
{
    auto cell = std::make_shared<Text>(this, text);
    cell->setAttributes(attributes);
    m_cells[static_cast<std::size_t>(column)] = cell;
}

bool isWideCharacter(wchar_t character)
{
    static const std::pair<std::uint32_t, std::uint32_t> kRanges[] = {
        {0x3300, 0x33FF}, {0xFE30, 0xFE4F}, {0xF900, 0xFAFF}, {0x3040, 0x309F}, {0x30A0, 0x31FF},
        {0xAC00, 0xD7AF}, {0x2E80, 0x2EFF}, {0x4E00, 0x9FFF}, {0x3400, 0x4DBF},
    };
    const auto code = static_cast<std::uint32_t>(character);
    for (const auto& [first, last] : kRanges)
        if (code >= first && code <= last)
            return true;
    return false;
}

bool containsWideCharacters(const std::string& utf8)
{
    const core::string_converter converted(utf8.c_str());
    for (const wchar_t* c = converted.wc_str(); c != nullptr && *c != 0; ++c)
        if (isWideCharacter(*c))
            return true;
    return false;
}

} // namespace qdreport
