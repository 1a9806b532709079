#pragma once
// What the printer models share: the text conversion (a fallback table for
// characters the printer's tables lack, then the selected code page), the
// raster encoding of images and the quoted-value queries. A model is used by
// one thread at a time, between the protocol's open and close. The pause
// after each line or block of raster lines, which lets the printer take it,
// is cut short by the shutdown latch (core/shutdown_latch.h); an image then
// ends after the block sent.
//
// Command bytes (all ASCII, ESC = 0x1B, lines end in CR LF):
//   <text> CR LF                 one text line in the selected code page
//   ESC "SN" <digit>             subscript digit, inside text
//   ESC "CS" <digit> CR LF       selects the character table
//   ESC "g" <hex digits> CR LF   one raster line, 4 pixels per lower-case
//                                hex digit, most significant bit first, 1 = black
//   ESC "g" CR LF                ends a block of raster lines
//   "I3" CR LF / "I4" CR LF      firmware / serial number, answered with a
//                                line holding the value in double quotes

#include "device/component/peripherals/ILinePrinterFunctions.h"
#include "device/unicode_conv.h"

#include <map>
#include <memory>
#include <vector>

namespace device::component {

class LinePrinterProtocol;

class PrinterLxx : public ILinePrinterFunctions
{
public:
    static constexpr std::uint32_t kReplyTimeoutMs = 5000;

    // replaceUnknown: a character that neither the fallback table nor the
    // code page has prints as "?"; otherwise the line is refused.
    explicit PrinterLxx(LinePrinterProtocol* protocol, std::uint32_t lineDelayMs = 100,
                        bool replaceUnknown = false);
    ~PrinterLxx() override;

    bool printText(const std::string& text) override;
    bool printFramebuffer(const core::FrameBuffer& image) override;
    EStatus getStatus() override { return eStatusReady; }
    bool getFirmwareVersion(std::string& version) override;
    bool setCodePage(std::uint32_t selector) override;

    // Code points to printer bytes under the selected code page; a code point
    // that neither the fallback table nor the code page has becomes "?", or,
    // without replaceUnknown, makes it false.
    bool convertText(const std::u32string& codePoints, std::string& bytes) const;
    // The raster lines of an image, each ESC "g" <hex digits> CR LF. A pixel
    // is black when the mean of its first three bytes is below 80.
    static std::vector<std::string> rasterLines(const std::uint8_t* pixels, std::uint32_t width,
                                                std::uint32_t height, std::uint32_t bytesPerPixel);
    // The first double-quoted value of an answer line (at most 30
    // characters); false when it has none.
    static bool quotedValue(const std::string& answer, std::string& value);

    std::uint32_t lineDelayMs() const { return m_lineDelayMs; }
    std::uint32_t codePageSelector() const { return m_selector; }

protected:
    // Sends a query and takes the quoted value of its answer.
    bool query(const std::string& command, std::string& value);

    LinePrinterProtocol* m_protocol;

private:
    bool writeRasterBlock(const std::string& bytes);

    std::uint32_t m_lineDelayMs;
    bool m_replaceUnknown;
    std::map<std::uint32_t, std::string> m_fallbackMap;
    std::uint32_t m_selector = '0';
    std::unique_ptr<unicode_conv> m_converter;
};

} // namespace device::component
