#pragma once
// The printable items of a report section: texts, headings, rows and lists
// (tables). Each lays itself out in an area of the page: with print false it
// only measures, with print true it also draws through the page's printer;
// the extent it returns is the same in both cases.

#include "qdchart/DevicePrimitives.h"
#include "qdreport/Node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qdreport {

class AbstractPage;
class Row;

class Printable : public Node
{
public:
    using Node::Node;
    virtual qdchart::Extent layout(const qdchart::ViewPort& area, AbstractPage& page, bool print) = 0;
    // layout with the item's effective attributes applied to the page and
    // its border lines drawn; the parent's attributes are applied again
    // after an item with a set of its own.
    qdchart::Extent layoutStyled(const qdchart::ViewPort& area, AbstractPage& page, bool print);
};

class Text : public Printable
{
public:
    Text(Node* parent, std::string text) : Printable(parent, "text"), m_text(std::move(text)) {}
    void accept(Visitor& visitor) override { visitor.visitText(*this); }
    qdchart::Extent layout(const qdchart::ViewPort& area, AbstractPage& page, bool print) override;
    // A section title or list heading: at least one line high, with the
    // border lines of its own set.
    virtual qdchart::Extent layoutTitle(const qdchart::ViewPort& area, AbstractPage& page, bool print);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class Header : public Text
{
public:
    Header(Node* parent, std::string text, int level) : Text(parent, std::move(text)), m_level(level) {}
    void accept(Visitor& visitor) override { visitor.visitHeader(*this); }
    int level() const { return m_level; }

private:
    int m_level;
};

class List : public Printable
{
public:
    List(Node* parent, std::string name, int columns);
    void accept(Visitor& visitor) override { visitor.visitList(*this); }

    std::shared_ptr<Row> addRow();
    // A heading with the document's style of the level.
    std::shared_ptr<Header> setHeader(const std::string& text, int level);
    Row* row(std::size_t index) const { return m_rows[index].get(); }
    std::size_t rowCount() const { return m_rows.size(); }
    int columnCount() const { return m_columns; }
    void setColumnWidth(int column, int percent) { m_widths[static_cast<std::size_t>(column)] = percent; }
    int columnWidth(int column) const { return m_widths[static_cast<std::size_t>(column)]; }
    // The leading rows: printed first and repeated on each new page of a
    // list section.
    void setKeepRows(std::uint32_t count) { m_keepRows = count; }
    std::uint32_t keepRows() const { return m_keepRows; }
    const std::shared_ptr<Header>& heading() const { return m_heading; }

    // The heading, the leading rows, then as many rows as fit the area.
    qdchart::Extent layout(const qdchart::ViewPort& area, AbstractPage& page, bool print) override;
    qdchart::Extent layoutLeadingRows(const qdchart::ViewPort& area, AbstractPage& page, bool print);
    // Splits the width into the columns by percent; the height of the
    // tallest cell.
    qdchart::Extent layoutRow(Row& row, const qdchart::ViewPort& area, AbstractPage& page, bool print);

private:
    int m_columns;
    std::vector<std::shared_ptr<Row>> m_rows;
    std::uint32_t m_keepRows = 1;
    std::vector<int> m_widths;
    std::shared_ptr<Header> m_heading;
};

class Row : public Printable
{
public:
    // One empty text per column of the list.
    Row(List* list, int columns);
    qdchart::Extent layout(const qdchart::ViewPort& area, AbstractPage& page, bool print) override;

    // A new text (with the attribute set, may be null) in the column.
    void setText(int column, const std::string& text,
                 const std::shared_ptr<Attributes>& attributes = nullptr);
    void setCell(int column, const std::shared_ptr<Text>& text)
    {
        m_cells[static_cast<std::size_t>(column)] = text;
    }
    const std::shared_ptr<Text>& cell(int column) const { return m_cells[static_cast<std::size_t>(column)]; }
    std::size_t cellCount() const { return m_cells.size(); }

private:
    std::vector<std::shared_ptr<Text>> m_cells;
};

// The wide (two-cell) characters of the line printer: the East-Asian ranges.
bool isWideCharacter(wchar_t character);
bool containsWideCharacters(const std::string& utf8);

} // namespace qdreport
