#pragma once
// A plain pixel image: rows from top to bottom, each row width x bytes per
// pixel bytes, pixels from left to right. Charts and reports draw into one,
// the line printer prints one; the pixel format is the users' business.

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace core {

class FrameBuffer
{
public:
    // The pixels are allocated, not filled with anything in particular.
    FrameBuffer(uint16_t width, uint16_t height, uint32_t bytesPerPixel);
    FrameBuffer(const FrameBuffer&) = default;
    FrameBuffer& operator=(const FrameBuffer&) = default;
    virtual ~FrameBuffer() = default;

    uint16_t getWidth() const { return m_width; }
    uint16_t getHeight() const { return m_height; }
    uint32_t getBytesPerPixel() const { return m_bytesPerPixel; }
    uint32_t getRowBytes() const { return m_width * m_bytesPerPixel; }
    uint8_t* data() { return m_pixels.data(); }
    const uint8_t* data() const { return m_pixels.data(); }
    std::size_t byteSize() const { return m_pixels.size(); }
    uint8_t* row(uint16_t y) { return m_pixels.data() + static_cast<std::size_t>(y) * getRowBytes(); }
    const uint8_t* row(uint16_t y) const
    {
        return m_pixels.data() + static_cast<std::size_t>(y) * getRowBytes();
    }

    // Puts the other image's rows below this one's. Only images of the same
    // width and pixel size fit together, and the height must stay within 16
    // bits; otherwise nothing changes and the result is false.
    bool append(const FrameBuffer& other);

    // One text line per row: the first byte of each pixel as two hexadecimal
    // digits. The stream is flushed after each row; its formatting is kept.
    void dump(std::ostream& out) const;

    // The same with the value a member function of a 4-byte pixel type returns
    // for each consecutive 4-byte pixel of a row.
    template <typename Pixel, typename Value>
    void dump(std::ostream& out, Value (Pixel::*reader)() const) const
    {
        static_assert(sizeof(Pixel) == 4, "a pixel reader reads 4-byte pixels");
        dumpRows(
            out,
            [&](const uint8_t* pixel) {
                Pixel p;
                std::memcpy(&p, pixel, sizeof(p));
                return static_cast<unsigned>((p.*reader)());
            },
            4);
    }

private:
    template <typename Read> void dumpRows(std::ostream& out, Read read, uint32_t step) const;
    static void writeHex(std::ostream& out, unsigned value);

    uint16_t m_width = 0;
    uint16_t m_height = 0;
    uint32_t m_bytesPerPixel = 0;
    std::vector<uint8_t> m_pixels;
};

template <typename Read> void FrameBuffer::dumpRows(std::ostream& out, Read read, uint32_t step) const
{
    if (m_height == 0 || step == 0)
        return;
    const uint32_t rowBytes = getRowBytes();
    for (uint16_t y = 0; y < m_height; ++y) {
        const uint8_t* r = row(y);
        for (uint32_t x = 0; x + step <= rowBytes; x += step)
            writeHex(out, read(r + x));
        out << '\n';
        out.flush();
    }
}

} // namespace core
