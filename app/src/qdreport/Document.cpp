#include "qdreport/Document.h"

#include "qdreport/Page.h"

#include <algorithm>

namespace qdreport {

bool Node::collectAttributes(Attributes& target) const
{
    bool found = false;
    for (const Node* node = this; node != nullptr; node = node->m_parent) {
        if (node->m_attributes && !node->m_attributes->empty()) {
            node->m_attributes->addMissingTo(target);
            found = true;
        }
    }
    return found;
}

Node* Node::root()
{
    Node* node = this;
    while (node->m_parent != nullptr)
        node = node->m_parent;
    return node;
}

Document::Document(std::string title) : Node(nullptr, "Document"), m_title(std::move(title))
{
    style("normal")->setFontStyle(FONT_NORMAL);
    m_styles["normal"]->setFontSize(11);
    const struct
    {
        const char* name;
        int size;
    } kHeadings[] = {{"Header::H1", 18}, {"Header::H2", 14}, {"Header::H3", 12}};
    int level = 0;
    for (const auto& heading : kHeadings) {
        auto attributes = style(heading.name);
        attributes->setFontStyle(FONT_BOLD);
        attributes->setFontSize(heading.size);
        if (level == 0)
            attributes->setLineHeight(150);
        attributes->setBorderLine(LINE_BOTTOM);
        m_headingStyles[level++] = heading.name;
    }
}

std::shared_ptr<Sheet> Document::addSheet(const std::string& name)
{
    m_sheets.push_back(std::make_shared<Sheet>(this, name));
    return m_sheets.back();
}

std::shared_ptr<Attributes> Document::style(const std::string& name)
{
    auto& entry = m_styles[name];
    if (!entry)
        entry = std::make_shared<Attributes>(name);
    return entry;
}

std::shared_ptr<Attributes> Document::headerStyle(int level)
{
    const auto it = m_headingStyles.find(level);
    return it != m_headingStyles.end() ? style(it->second) : nullptr;
}

void Document::render(Page& page)
{
    for (const auto& sheet : m_sheets)
        sheet->render(page, false);
    page.setPageNumber(0);
    for (const auto& sheet : m_sheets)
        sheet->render(page, true);
}

Sheet::Sheet(Document* document, std::string name) : Node(document, std::move(name)), m_document(document) {}

Sheet::~Sheet()
{
    m_document = nullptr;
}

std::shared_ptr<FixedSection> Sheet::addFixedSection(const std::string& name, int lines)
{
    auto section = std::make_shared<FixedSection>(this, name, lines);
    m_sections.push_back(section);
    return section;
}

std::shared_ptr<List> Sheet::addListSection(const std::string& name, int columns)
{
    auto section = std::make_shared<ListSection>(this, name, columns);
    m_sections.push_back(section);
    return section->list();
}

std::shared_ptr<FixedSection> Sheet::createHeader(const std::string& name, int lines)
{
    auto section = std::make_shared<FixedSection>(this, name, lines);
    m_header = section;
    return section;
}

std::shared_ptr<FixedSection> Sheet::createFooter(const std::string& name, int lines)
{
    auto section = std::make_shared<FixedSection>(this, name, lines);
    m_footer = section;
    return section;
}

void Sheet::remove(const std::shared_ptr<AbstractSection>& section)
{
    m_sections.erase(std::remove(m_sections.begin(), m_sections.end(), section), m_sections.end());
}

void Sheet::setHeader(const std::shared_ptr<AbstractSection>& section)
{
    remove(section);
    m_header = section;
}

void Sheet::setFooter(const std::shared_ptr<AbstractSection>& section)
{
    remove(section);
    m_footer = section;
}

void Sheet::render(Page& page, bool print)
{
    page.setHeader(m_header);
    page.setFooter(m_footer);
    page.beginPage(print);
    for (const auto& section : m_sections)
        section->render(page, print);
    page.endPage(print);
}

} // namespace qdreport
