#include "core/FrameBuffer.h"

#include <gtest/gtest.h>

#include <sstream>

using core::FrameBuffer;

namespace {

FrameBuffer filled(uint16_t width, uint16_t height, uint32_t bpp, uint8_t value)
{
    FrameBuffer fb(width, height, bpp);
    std::memset(fb.data(), value, fb.byteSize());
    return fb;
}

struct Rgba
{
    uint8_t r, g, b, a;
    uint32_t green() const { return g; }
};

} // namespace

TEST(FrameBuffer, AppendStacksRowsOfMatchingImages)
{
    FrameBuffer top = filled(144, 20, 4, 0x11);
    const FrameBuffer bottom = filled(144, 10, 4, 0x22);
    ASSERT_TRUE(top.append(bottom));
    EXPECT_EQ(top.getHeight(), 30);
    EXPECT_EQ(top.byteSize(), 144u * 30 * 4);
    EXPECT_EQ(top.row(19)[575], 0x11);
    EXPECT_EQ(top.row(20)[0], 0x22);

    EXPECT_FALSE(top.append(filled(100, 10, 4, 0)));
    EXPECT_FALSE(top.append(filled(144, 10, 1, 0)));
    EXPECT_EQ(top.getHeight(), 30);

    ASSERT_TRUE(top.append(top));
    EXPECT_EQ(top.getHeight(), 60);
    EXPECT_EQ(top.row(59)[0], 0x22);

    FrameBuffer tall = filled(2, 60000, 1, 0);
    EXPECT_FALSE(tall.append(filled(2, 6000, 1, 0)));
}

TEST(FrameBuffer, CopiesOwnTheirPixels)
{
    FrameBuffer a = filled(3, 2, 1, 7);
    FrameBuffer b = a;
    b.data()[0] = 9;
    EXPECT_EQ(a.data()[0], 7);
    a = b;
    EXPECT_EQ(a.data()[0], 9);
    b.data()[0] = 1;
    EXPECT_EQ(a.data()[0], 9);
}

TEST(FrameBuffer, Dump)
{
    FrameBuffer fb(2, 1, 1);
    fb.data()[0] = 0x0A;
    fb.data()[1] = 0xFF;
    std::ostringstream out;
    out << std::dec << 17 << ':';
    fb.dump(out);
    out << 17;
    EXPECT_EQ(out.str(), "17:0aff\n17");

    FrameBuffer rgba(2, 2, 4);
    const uint8_t pixels[] = {1, 0x10, 3, 4, 5, 0x2F, 7, 8, 0, 0, 0, 0, 0, 0xA0, 0, 0};
    std::memcpy(rgba.data(), pixels, sizeof(pixels));
    std::ostringstream first;
    rgba.dump(first);
    EXPECT_EQ(first.str(), "0105\n0000\n");
    std::ostringstream green;
    rgba.dump(green, &Rgba::green);
    EXPECT_EQ(green.str(), "102f\n00a0\n");

    std::ostringstream empty;
    FrameBuffer(5, 0, 4).dump(empty);
    EXPECT_EQ(empty.str(), "");
}
