#pragma once
// A report document: sheets of sections, and named attribute sets (styles)
// for headings. A document is built completely, rendered (a counting pass,
// then the printing pass) and released; rendering does not change the tree.
//
//   auto document = std::make_shared<qdreport::Document>("Chart");
//   auto sheet = document->addSheet("Overview");
//   auto list = sheet->addFixedSection("Value", 2)->addList("", 2);
//   auto row = list->addRow();
//   row->setText(0, "Label");
//   row->setText(1, "Value");
//   qdreport::Page page(&printer);
//   document->render(page);
//
// One thread builds and renders a document; nothing is locked.

#include "qdreport/Sections.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qdreport {

class Document;
class Page;

class Sheet : public Node
{
public:
    Sheet(Document* document, std::string name);
    ~Sheet() override;
    void accept(Visitor& visitor) override { visitor.visitSheet(*this); }

    std::shared_ptr<FixedSection> addFixedSection(const std::string& name, int lines);
    // The list inside the new list section.
    std::shared_ptr<List> addListSection(const std::string& name, int columns);
    // A new section rendered at the top (bottom) of every page, not among
    // the sections.
    std::shared_ptr<FixedSection> createHeader(const std::string& name, int lines);
    std::shared_ptr<FixedSection> createFooter(const std::string& name, int lines);
    // Takes the section out of the sections and makes it the header (footer).
    void setHeader(const std::shared_ptr<AbstractSection>& section);
    void setFooter(const std::shared_ptr<AbstractSection>& section);
    Document* document() const { return m_document; }
    const std::vector<std::shared_ptr<AbstractSection>>& sections() const { return m_sections; }

    // Header and footer to the page, then every section on pages of its own.
    void render(Page& page, bool print);

private:
    void remove(const std::shared_ptr<AbstractSection>& section);

    std::vector<std::shared_ptr<AbstractSection>> m_sections;
    Document* m_document; // not owned
    std::shared_ptr<AbstractSection> m_header;
    std::shared_ptr<AbstractSection> m_footer;
};

class Document : public Node
{
public:
    // With the styles "normal", "Header::H1", "Header::H2", "Header::H3".
    explicit Document(std::string title);
    void accept(Visitor& visitor) override { visitor.visitDocument(*this); }

    std::shared_ptr<Sheet> addSheet(const std::string& name);
    // The style of the name, made empty when missing; never null.
    std::shared_ptr<Attributes> style(const std::string& name);
    // The style of a heading level 0 to 2; null for other levels.
    std::shared_ptr<Attributes> headerStyle(int level);
    const std::map<std::string, std::shared_ptr<Attributes>>& styles() const { return m_styles; }
    const std::vector<std::shared_ptr<Sheet>>& sheets() const { return m_sheets; }
    const std::string& title() const { return m_title; }

    // The counting pass over every sheet, then the printing pass with the
    // page numbers counted again from 1.
    void render(Page& page);

private:
    std::vector<std::shared_ptr<Sheet>> m_sheets;
    std::map<std::string, std::shared_ptr<Attributes>> m_styles;
    std::map<int, std::string> m_headingStyles;
    std::string m_title;
};

} // namespace qdreport
