#pragma once
// Sections of a report sheet. A fixed section takes a fixed number of lines
// and starts a new page when it does not fit; a list section lays its rows
// out one by one, breaking pages between rows and repeating its leading rows
// on each new page.

#include "qdreport/Printables.h"

#include <memory>
#include <string>
#include <vector>

namespace qdreport {

class AbstractSection : public Node
{
public:
    using Node::Node;
    virtual void render(AbstractPage& page, bool print) = 0;
};

class FixedSection : public AbstractSection
{
public:
    FixedSection(Node* parent, std::string name, int lines)
        : AbstractSection(parent, std::move(name)), m_lines(lines)
    {
    }
    void accept(Visitor& visitor) override { visitor.visitFixedSection(*this); }
    void render(AbstractPage& page, bool print) override;

    std::shared_ptr<Text> addText(const std::string& text);
    std::shared_ptr<List> addList(const std::string& name, int columns);
    // A heading with the document's style of the level.
    std::shared_ptr<Header> setTitle(const std::string& text, int level);
    int lines() const { return m_lines; }
    const std::vector<std::shared_ptr<Printable>>& items() const { return m_items; }

private:
    int m_lines;
    std::shared_ptr<Header> m_title;
    std::vector<std::shared_ptr<Printable>> m_items;
};

class ListSection : public AbstractSection
{
public:
    // The list's parent is the section's parent (the sheet).
    ListSection(Node* parent, const std::string& name, int columns)
        : AbstractSection(parent, name), m_list(std::make_shared<List>(parent, name, columns))
    {
    }
    void accept(Visitor& visitor) override { visitor.visitListSection(*this); }
    void render(AbstractPage& page, bool print) override;
    // The leading rows, on a new page when they do not fit.
    void layoutLeadingRows(AbstractPage& page, bool print);

    const std::shared_ptr<List>& list() const { return m_list; }
    std::shared_ptr<Row> addRow() { return m_list->addRow(); }
    void setColumnWidth(int column, int percent) { m_list->setColumnWidth(column, percent); }
    int columnWidth(int column) const { return m_list->columnWidth(column); }
    void setKeepRows(std::uint32_t count) { m_list->setKeepRows(count); }
    std::uint32_t keepRows() const { return m_list->keepRows(); }
    int columnCount() const { return m_list->columnCount(); }
    std::size_t rowCount() const { return m_list->rowCount(); }

private:
    std::shared_ptr<List> m_list;
};

} // namespace qdreport
