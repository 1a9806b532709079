#include "qdreport/LinePrinterProxyAdapter.h"

#include "core/log.h"
#include "core/shutdown_latch.h"
#include "qdchart/DevicePrimitivesFramebuffer.h"
#include "qdreport/Printables.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace qdreport {

LinePrinterProxyAdapter::LinePrinterProxyAdapter(device::component::LinePrinterProxy* proxy,
                                                 std::uint32_t answerTimeoutMs)
    : m_proxy(proxy), m_timeoutMs(answerTimeoutMs)
{
    if (m_proxy == nullptr) {
        m_silent = true;
        m_error.SetErrInfo(errorhandling::errPeripheralIOCTL, 1);
        return;
    }
    device::component::ELinePrinterType type = m_type;
    if (m_proxy->getPrinterType().get(type, m_timeoutMs)) {
        m_type = type;
        return;
    }
    m_silent = true;
    m_error.SetErrInfo(errorhandling::errPeripheralIOCTL, 2);
}

bool LinePrinterProxyAdapter::printed(const core::future<bool>& request)
{
    bool ok = false;
    if (request.get(ok, m_timeoutMs))
        return ok;
    // The printer is taken as gone: nothing more is sent.
    m_silent = true;
    if (!m_error.equals(errorhandling::errPeripheralIOCTL, 2))
        m_error.SetErrInfo(errorhandling::errPeripheralIOCTL, 2);
    return false;
}

bool LinePrinterProxyAdapter::cutShort()
{
    if (!core::shutdown_latch::raised())
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "LinePrinterProxyAdapter: the printout cut short by the shutdown");
    m_silent = true;
    return true;
}

bool LinePrinterProxyAdapter::refused()
{
    if (m_error.isOK())
        m_error.SetErrInfo(errorhandling::errPeripheralIOCTL, 1);
    return false;
}

bool LinePrinterProxyAdapter::printText(const std::string& line)
{
    if (m_silent || cutShort())
        return false;
    if (printed(m_proxy->printText(line)))
        return true;
    if (m_silent)
        return false;
    // The USB-L17 refuses characters outside its code page: the line goes
    // as an image instead.
    if (m_type == device::component::eLinePrinterTypeUSBL17)
        return printFramebuffer(renderLine(line, containsWideCharacters(line)));
    return refused();
}

bool LinePrinterProxyAdapter::printFramebuffer(const device::component::LinePrinterFrameBuffer& image)
{
    if (m_silent || cutShort())
        return false;
    if (printed(m_proxy->printFramebuffer(image)))
        return true;
    return m_silent ? false : refused();
}

device::component::LinePrinterFrameBuffer LinePrinterProxyAdapter::renderLine(const std::string& line,
                                                                              bool wide)
{
    const int height = wide ? 16 : 10;
    device::component::LinePrinterFrameBuffer image(static_cast<std::uint16_t>(height));
    {
        qdchart::DevicePrimitivesFramebuffer device(image);
        // Fonts need the GUI application, which every run of the program has.
        if (device.isDrawing() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QFont font = wide ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
            font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
            font.setPixelSize(wide ? 12 : 10);
            font.setStyleStrategy(QFont::NoAntialias);
            device.painter()->setFont(font);
            device.drawText({0, 0, 144, height}, line, qdchart::kAlignLeft, qdchart::kAlignMiddle,
                            qdchart::kPalette[qdchart::kBlack]);
        }
    }
    return image;
}

} // namespace qdreport
