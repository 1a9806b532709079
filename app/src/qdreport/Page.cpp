#include "qdreport/Page.h"

#include "qdreport/Sections.h"

namespace qdreport {

Page::Page(IDevicePrimitivesPrinter* printer) : m_printer(printer)
{
    computeArea(m_area);
    m_emptyArea = m_area;
    m_printer->beginDocument();
}

Page::~Page()
{
    m_printer->endDocument();
}

void Page::computeArea(qdchart::ViewPort& area)
{
    const qdchart::Extent size = pageSize();
    int right = 0, left = 0, top = 0, bottom = 0;
    m_printer->getMargins(right, left, top, bottom);
    if (m_printer->unitKind() == 2) {
        if (right < 1)
            right = size.width / 20;
        if (left < 1)
            left = size.width / 20;
        if (top < 1)
            top = size.height / 20;
        if (bottom < 1)
            bottom = size.height / 20;
    }
    area = {left, top, size.width - right, size.height - bottom};
}

bool Page::beginPage(bool print)
{
    if (print)
        m_printer->beginPage();
    ++m_pageNumber;
    m_pageCount = std::max(m_pageCount, m_pageNumber);
    qdchart::ViewPort area;
    computeArea(area);
    setArea(area);
    // The header takes its room from the top; the footer is measured, then
    // rendered into a band at the bottom. Both count as laid out on an empty
    // page, so one taller than the page never breaks it.
    m_emptyArea = m_area;
    if (m_header)
        m_header->render(*this, print);
    if (m_footer) {
        const qdchart::ViewPort before = m_area;
        m_emptyArea = m_area;
        m_footer->render(*this, false);
        const int height = m_area.top - before.top;
        m_area = {m_area.left, before.bottom - height, m_area.right, before.bottom};
        m_emptyArea = m_area;
        m_footer->render(*this, print);
        m_area = before;
        m_area.bottom -= height;
    }
    m_emptyArea = m_area;
    return true;
}

bool Page::endPage(bool print)
{
    if (print)
        m_printer->endPage();
    return true;
}

} // namespace qdreport
