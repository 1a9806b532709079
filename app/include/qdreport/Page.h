#pragma once
// The current page of a print over a printer: the free area, which sections
// and items move down as they place themselves, the page numbers, and the
// header and footer sections rendered on every page. Made for one print: the
// constructor begins the printer's document, the destructor ends it.

#include "qdreport/AbstractPage.h"

#include <memory>

namespace qdreport {

class AbstractSection;

class Page : public AbstractPage
{
public:
    explicit Page(IDevicePrimitivesPrinter* printer);
    ~Page() override;
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    bool beginPage(bool print) override;
    bool endPage(bool print) override;
    void setFontName(const std::string& name) override { m_printer->setFontName(name); }
    void setFontStyle(int style) override { m_printer->setFontStyle(style); }
    void setFontSize(int size) override { m_printer->setFontSize(size); }
    qdchart::Extent pageSize() override { return m_printer->pageSize(); }
    void getArea(qdchart::ViewPort& area) override { area = m_area; }
    void setArea(const qdchart::ViewPort& area) override { m_area = area; }
    // Page size less the printer's margins; a device of unit kind 2 gets a
    // twentieth of the page for a margin below 1.
    void computeArea(qdchart::ViewPort& area) override;
    IDevicePrimitivesPrinter* printer() override { return m_printer; }
    int pageCount() override { return m_pageCount; }
    int pageNumber() override { return m_pageNumber; }
    bool isPageEmpty() override { return m_area == m_emptyArea; }

    void setHeader(const std::shared_ptr<AbstractSection>& section) { m_header = section; }
    void setFooter(const std::shared_ptr<AbstractSection>& section) { m_footer = section; }
    void setPageNumber(int number) { m_pageNumber = number; }

private:
    std::shared_ptr<AbstractSection> m_header;
    std::shared_ptr<AbstractSection> m_footer;
    qdchart::ViewPort m_area;
    qdchart::ViewPort m_emptyArea; // the free area beginPage left
    int m_pageCount = 0;
    int m_pageNumber = 0;
    IDevicePrimitivesPrinter* m_printer; // not owned
};

} // namespace qdreport
