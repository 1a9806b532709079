#include "qdreport/Sections.h"

#include "qdreport/AbstractPage.h"
#include "qdreport/Document.h"

namespace qdreport {

namespace {
std::shared_ptr<Attributes> headingStyle(Node& node, int level)
{
    auto* document = dynamic_cast<Document*>(node.root());
    return document != nullptr ? document->headerStyle(level) : nullptr;
}
} // namespace

std::shared_ptr<Text> FixedSection::addText(const std::string& text)
{
    auto item = std::make_shared<Text>(this, text);
    m_items.push_back(item);
    return item;
}

std::shared_ptr<List> FixedSection::addList(const std::string& name, int columns)
{
    auto item = std::make_shared<List>(this, name, columns);
    m_items.push_back(item);
    return item;
}

std::shared_ptr<Header> FixedSection::setTitle(const std::string& text, int level)
{
    m_title = std::make_shared<Header>(this, text, level);
    m_title->setAttributes(headingStyle(*this, level));
    return m_title;
}

std::shared_ptr<Header> List::setHeader(const std::string& text, int level)
{
    m_heading = std::make_shared<Header>(this, text, level);
    m_heading->setAttributes(headingStyle(*this, level));
    return m_heading;
}

void FixedSection::render(AbstractPage& page, bool print)
{
    Attributes effective;
    collectAttributes(effective);
    effective.applyTo(page);
    qdchart::ViewPort area;
    page.getArea(area);
    const int lineHeight = page.printer()->textExtent("XYZ").height;
    const int height = m_lines * lineHeight;
    if (height > area.bottom - area.top && !page.isPageEmpty())
        page.newPage(print, area);
    const int bottom = area.top + height;
    if (m_title)
        area.top += m_title->layoutTitle(area, page, print).height;
    for (const auto& item : m_items) {
        const int itemHeight = item->layoutStyled(area, page, print).height;
        if (area.top + itemHeight > bottom)
            break;
        area.top += itemHeight;
    }
    area.top = bottom;
    page.setArea(area);
}

void ListSection::layoutLeadingRows(AbstractPage& page, bool print)
{
    qdchart::ViewPort area;
    page.getArea(area);
    const int height = m_list->layoutLeadingRows(area, page, false).height;
    if (height > area.bottom - area.top && !page.isPageEmpty())
        page.newPage(print, area);
    m_list->layoutLeadingRows(area, page, print);
    area.top += height;
    page.setArea(area);
}

void ListSection::render(AbstractPage& page, bool print)
{
    qdchart::ViewPort area;
    page.getArea(area);
    if (const auto& heading = m_list->heading()) {
        area.top += heading->layoutTitle(area, page, print).height;
        page.setArea(area);
    }
    layoutLeadingRows(page, print);
    page.getArea(area);
    for (std::size_t i = m_list->keepRows(); i < m_list->rowCount(); ++i) {
        Row& row = *m_list->row(i);
        const int height = row.layout(area, page, false).height;
        if (height >= area.bottom - area.top && !page.isPageEmpty()) {
            page.newPage(print, area);
            layoutLeadingRows(page, print);
            page.getArea(area);
        }
        row.layout(area, page, print);
        area.top += height;
    }
    page.setArea(area);
}

} // namespace qdreport
