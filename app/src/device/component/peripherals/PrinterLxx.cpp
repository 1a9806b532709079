#include "device/component/peripherals/PrinterLxx.h"

#include "core/FrameBuffer.h"
#include "core/shutdown_latch.h"
#include "core/string_converter.h"
#include "device/component/peripherals/LinePrinterProtocol.h"

#include <cstdio>

namespace device::component {

namespace printer_model_detail {

const char kLineEnd[] = "\r\n";
const char kEndOfRasterBlock[] = "\x1bg\r\n";

std::map<std::uint32_t, std::string> buildFallbackMap()
{
    std::map<std::uint32_t, std::string> map;
    map[0x221E] = "\xBB"; // infinity
    for (std::uint32_t d = 0; d < 10; ++d) {
        const char digit = static_cast<char>('0' + d);
        map[0x2070 + d] = std::string(1, digit);         // superscript digits
        map[0x2080 + d] = std::string("\x1bSN") + digit; // subscript digits
    }
    map[0x207A] = "+";
    map[0x207B] = "-";
    map[0x208A] = "+";
    map[0x208B] = "-";
    map[0x1E82] = "W";
    map[0x1E83] = "w";
    map[0x1E54] = "P";
    map[0x1E55] = "p";
    map[0x1E30] = "K";
    map[0x1E31] = "k";
    map[0x1E3E] = "M";
    map[0x1E3F] = "m";
    map[0x03BB] = "_";
    return map;
}

unicode_conv* converterFor(std::uint32_t selector)
{
    switch (selector) {
    case '4':
        return new unicode_1251();
    case '3':
        return new unicode_1252();
    default:
        return new unicode_ibm437();
    }
}

void appendUtf8(std::uint32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace printer_model_detail

using namespace printer_model_detail;

PrinterLxx::PrinterLxx(LinePrinterProtocol* protocol, std::uint32_t lineDelayMs, bool replaceUnknown)
    : m_protocol(protocol), m_lineDelayMs(lineDelayMs), m_replaceUnknown(replaceUnknown),
      m_fallbackMap(buildFallbackMap()), m_converter(new unicode_ibm437())
{
}

PrinterLxx::~PrinterLxx() = default;

bool PrinterLxx::convertText(const std::u32string& codePoints, std::string& bytes) const
{
    bytes.clear();
    for (const char32_t c : codePoints) {
        const auto cp = static_cast<std::uint32_t>(c);
        if (auto it = m_fallbackMap.find(cp); it != m_fallbackMap.end()) {
            bytes += it->second;
        } else if (m_selector == '6') {
            appendUtf8(cp, bytes);
        } else {
            std::uint8_t byte = '?';
            if (!m_converter->convert(cp, byte) && !m_replaceUnknown)
                return false;
            bytes.push_back(static_cast<char>(byte));
        }
    }
    return true;
}

bool PrinterLxx::printText(const std::string& text)
{
    const core::string_converter decoded(text.c_str(), text.size());
    std::u32string codePoints;
    if (const wchar_t* wide = decoded.wc_str())
        for (; *wide; ++wide)
            codePoints.push_back(static_cast<char32_t>(*wide));
    // The decoder stops at the first ill-formed sequence; printing what came
    // before it would lose the rest of the line without a word.
    std::string reencoded;
    for (const char32_t c : codePoints)
        appendUtf8(static_cast<std::uint32_t>(c), reencoded);
    if (reencoded != text)
        return false;
    std::string bytes;
    if (!convertText(codePoints, bytes))
        return false;
    if (!m_protocol->write(bytes) || !m_protocol->write(kLineEnd))
        return false;
    core::shutdown_latch::sleep(m_lineDelayMs, "PrinterLxx::lineDelay");
    return true;
}

std::vector<std::string> PrinterLxx::rasterLines(const std::uint8_t* pixels, std::uint32_t width,
                                                 std::uint32_t height, std::uint32_t bytesPerPixel)
{
    static const char kHex[] = "0123456789abcdef";
    const std::uint32_t colourBytes = std::min<std::uint32_t>(bytesPerPixel, 3);
    std::vector<std::string> lines;
    lines.reserve(height);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width * bytesPerPixel;
        std::string line = "\x1bg";
        for (std::uint32_t x = 0; x < width; x += 4) {
            unsigned nibble = 0;
            for (std::uint32_t k = 0; k < 4 && x + k < width; ++k) {
                const std::uint8_t* px = row + static_cast<std::size_t>(x + k) * bytesPerPixel;
                unsigned sum = 0;
                for (std::uint32_t b = 0; b < colourBytes; ++b)
                    sum += px[b];
                // Black when the mean of the colour bytes is below 80.
                if (colourBytes > 0 && sum < 80u * colourBytes)
                    nibble |= 8u >> k;
            }
            line.push_back(kHex[nibble]);
        }
        line += kLineEnd;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool PrinterLxx::writeRasterBlock(const std::string& bytes)
{
    // A pause the shutdown cuts ends the image after this block.
    return m_protocol->write(bytes) && core::shutdown_latch::sleep(m_lineDelayMs, "PrinterLxx::lineDelay");
}

bool PrinterLxx::printFramebuffer(const core::FrameBuffer& image)
{
    const std::vector<std::string> lines =
        rasterLines(image.data(), image.getWidth(), image.getHeight(), image.getBytesPerPixel());
    // The printer needs a pause after every block: the first after rows 0..16,
    // each further one after 16 more rows, and one after the end.
    for (std::size_t y = 0; y < lines.size(); ++y) {
        if (y != 0 && y % 16 == 0) {
            if (!writeRasterBlock(lines[y] + kEndOfRasterBlock))
                return false;
        } else if (!m_protocol->write(lines[y])) {
            return false;
        }
    }
    return writeRasterBlock(kEndOfRasterBlock);
}

bool PrinterLxx::setCodePage(std::uint32_t selector)
{
    std::string command = "\x1b"
                          "CS";
    command.push_back(static_cast<char>(selector & 0xFF));
    command += kLineEnd;
    m_selector = selector;
    m_converter.reset(converterFor(selector));
    return m_protocol->write(command);
}

bool PrinterLxx::quotedValue(const std::string& answer, std::string& value)
{
    char buffer[31] = {};
    if (std::sscanf(answer.c_str(), "%*[^\"]%*c%30[^\"]", buffer) != 1)
        return false;
    value = buffer;
    return true;
}

bool PrinterLxx::query(const std::string& command, std::string& value)
{
    std::string answer;
    {
        core::future<std::string> reply = m_protocol->sendCommand(command + kLineEnd);
        if (!reply.get(answer, kReplyTimeoutMs))
            return false;
    }
    return quotedValue(answer, value);
}

bool PrinterLxx::getFirmwareVersion(std::string& version)
{
    return query("I3", version);
}

} // namespace device::component
