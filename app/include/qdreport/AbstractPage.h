#pragma once
// The two interfaces between a report document and a printer: the current
// page of a print (free area, page numbers, font settings handed on to the
// printer) and the printer's drawing device.
//
// Every render and layout operation takes the page and a print flag: false
// is the counting pass (measure and paginate, draw nothing), true the
// printing pass. Areas (left, top, right, bottom) and extents are in the
// printer's units: on the line printer one character cell and one line.

#include "qdchart/DevicePrimitives.h"

#include <string>

namespace core {
class FrameBuffer;
}

namespace qdreport {

class IDevicePrimitivesPrinter : public qdchart::DevicePrimitives
{
public:
    // 2: a device measured in pixels, which gets default margins.
    virtual int unitKind() = 0;
    virtual bool drawFramebuffer(const qdchart::PixelPoint& point, const core::FrameBuffer& image) = 0;
    virtual qdchart::Extent pageSize() = 0;
    // Margins in the order right, left, top, bottom.
    virtual bool getMargins(int& right, int& left, int& top, int& bottom) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(int size) = 0;
    virtual void setFontStyle(int style) = 0;
    virtual bool beginDocument() = 0;
    virtual bool endDocument() = 0;
    virtual void beginPage() = 0;
    virtual void endPage() = 0;
};

class AbstractPage
{
public:
    virtual ~AbstractPage() = default;

    // Starts a page: printer page (when printing), page number, free area,
    // header and footer.
    virtual bool beginPage(bool print) = 0;
    // endPage, beginPage, then the fresh free area.
    bool newPage(bool print, qdchart::ViewPort& area)
    {
        endPage(print);
        beginPage(print);
        getArea(area);
        return true;
    }
    virtual bool endPage(bool print) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontStyle(int style) = 0;
    virtual void setFontSize(int size) = 0;
    virtual qdchart::Extent pageSize() = 0;
    virtual void getArea(qdchart::ViewPort& area) = 0;
    virtual void setArea(const qdchart::ViewPort& area) = 0;
    // The printable area of an empty page.
    virtual void computeArea(qdchart::ViewPort& area) = 0;
    virtual IDevicePrimitivesPrinter* printer() = 0;
    virtual int pageCount() = 0;
    virtual int pageNumber() = 0;
    // True while the page holds nothing but its header and footer: a section
    // too tall for such a page is laid out there, never moved on.
    virtual bool isPageEmpty() = 0;
};

} // namespace qdreport
