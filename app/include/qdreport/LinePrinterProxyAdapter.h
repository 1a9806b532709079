#pragma once
// How the line printer's primitives hand finished lines to the printer: an
// adapter interface, and the adapter over the line-printer component's proxy.
//
// LinePrinterProxyAdapter sends one line at a time and waits for each answer,
// so the lines of a printout reach the printer in order. Every wait (the
// printer type asked at construction, each line, each image) ends after
// kAnswerTimeoutMs: a printer that does not answer by then is taken as gone,
// and nothing more is sent through the adapter. What went wrong is kept in
// error(): 17/1 when the printer refused a line or an image (or there is no
// printer), 17/2 when it did not answer. A USB-L17 (type 1) that refuses a
// text line gets the line as an image instead, so that characters outside
// its code page still come out. Once the shutdown latch is raised
// (core/shutdown_latch.h) nothing more is sent: the printout is cut short
// after the line printed, with no error, since the printer is not at fault.

#include "device/component/peripherals/LinePrinterProxy.h"
#include "device/component/peripherals/LinePrinterTypes.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>
#include <string>

namespace qdreport {

class AbstractLinePrinterAdapter
{
public:
    virtual ~AbstractLinePrinterAdapter() = default;
    // True when the printer printed the line.
    virtual bool printText(const std::string& line) = 0;
    virtual bool printFramebuffer(const device::component::LinePrinterFrameBuffer& image) = 0;
    virtual device::component::ELinePrinterType getPrinterType() = 0;
};

class LinePrinterProxyAdapter : public AbstractLinePrinterAdapter
{
public:
    static constexpr std::uint32_t kAnswerTimeoutMs = 10000;

    // Asks the printer for its type and waits for the answer. A null proxy
    // (no printer leased) sends nothing and reports 17/1.
    explicit LinePrinterProxyAdapter(device::component::LinePrinterProxy* proxy,
                                     std::uint32_t answerTimeoutMs = kAnswerTimeoutMs);

    bool printText(const std::string& line) override;
    bool printFramebuffer(const device::component::LinePrinterFrameBuffer& image) override;
    // 5 (other) until the printer answered.
    device::component::ELinePrinterType getPrinterType() override { return m_type; }

    // OK, or the first failure.
    const errorhandling::ErrInfo& error() const { return m_error; }

    // The line drawn into an image 144 pixels wide: 10 pixels high in a
    // typewriter font of 10 pixels, or 16 high in the fixed system font of 12
    // pixels for East-Asian characters.
    static device::component::LinePrinterFrameBuffer renderLine(const std::string& line, bool wide);

private:
    // The printed flag of a request; false, and the adapter silent, without
    // an answer.
    bool printed(const core::future<bool>& request);
    // Notes the refusal; false.
    bool refused();
    // True (and the adapter silent from then on) once the shutdown has begun.
    bool cutShort();

    device::component::ELinePrinterType m_type = device::component::eLinePrinterTypeOther;
    device::component::LinePrinterProxy* m_proxy; // not owned
    std::uint32_t m_timeoutMs;
    bool m_silent = false;
    errorhandling::ErrInfo m_error;
};

} // namespace qdreport
