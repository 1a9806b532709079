#pragma once
// Framing of the printer's answers: a line is its bytes up to CR, delivered
// when the LF after it arrives. Bytes between CR and LF are dropped; an LF
// before any CR belongs to the line. State and a partial line carry over
// from one chunk to the next.
//
// The printer's answers are a few dozen characters. A line longer than
// kMaxLineLength (a printer sending without CR, line noise) is no answer:
// it is dropped at its end, with one log line when it passes the bound, so
// the partial line stays bounded.

#include "core/log.h"

#include <string>

namespace device::component {

class LinePrinterLineFramer
{
public:
    static constexpr std::size_t kMaxLineLength = 1024;

    // Feeds received bytes; calls deliver(line) for each completed line.
    template <typename Deliver> void feed(const char* bytes, std::size_t count, Deliver&& deliver)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const char c = bytes[i];
            if (!m_awaitingLf) {
                if (c == '\r')
                    m_awaitingLf = true;
                else
                    append(c);
            } else if (c == '\n') {
                if (!m_overlong)
                    deliver(m_line);
                m_line.clear();
                m_overlong = false;
                m_awaitingLf = false;
            }
        }
    }

private:
    void append(char c)
    {
        if (m_overlong)
            return;
        if (m_line.size() < kMaxLineLength) {
            m_line.push_back(c);
            return;
        }
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError,
                       "LinePrinterLineFramer: printer line longer than %zu bytes dropped", kMaxLineLength);
        m_overlong = true;
        m_line.clear();
    }

    std::string m_line;
    bool m_awaitingLf = false;
    bool m_overlong = false;
};

} // namespace device::component
