#pragma once
// Framing of the printer's answers: a line is its bytes up to CR, delivered
// when the LF after it arrives. Bytes between CR and LF are dropped; an LF
// before any CR belongs to the line. State and a partial line carry over
// from one chunk to the next.

#include <string>

namespace device::component {

class LinePrinterLineFramer
{
public:
    // Feeds received bytes; calls deliver(line) for each completed line.
    template <typename Deliver> void feed(const char* bytes, std::size_t count, Deliver&& deliver)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const char c = bytes[i];
            if (!m_awaitingLf) {
                if (c == '\r')
                    m_awaitingLf = true;
                else
                    m_line.push_back(c);
            } else if (c == '\n') {
                deliver(m_line);
                m_line.clear();
                m_awaitingLf = false;
            }
        }
    }

private:
    std::string m_line;
    bool m_awaitingLf = false;
};

} // namespace device::component
