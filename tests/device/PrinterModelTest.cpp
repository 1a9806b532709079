#include "device/component/peripherals/LinePrinterProtocol.h"
#include "device/component/peripherals/PrinterL17.h"
#include "device/component/peripherals/PrinterL43.h"

#include "DevicesLogCapture.h"
#include "core/FrameBuffer.h"

#include <gtest/gtest.h>
#include <map>

using device::component::PrinterL17;
using device::component::PrinterL43;
using device::component::PrinterLxx;

namespace {

// Records what a model writes and answers its commands from a table.
struct FakeProtocol : device::component::LinePrinterProtocol
{
    std::vector<std::string> writes;
    std::vector<std::string> commands;
    std::map<std::string, std::string> answers;
    int writesBeforeFailure = -1; // -1: never fail

    bool isOpen() override { return true; }
    bool write(const std::string& bytes) override
    {
        if (writesBeforeFailure == 0)
            return false;
        if (writesBeforeFailure > 0)
            --writesBeforeFailure;
        writes.push_back(bytes);
        return true;
    }
    bool readReply(std::string&) override { return false; }
    core::future<std::string> sendCommand(const std::string& command) override
    {
        commands.push_back(command);
        core::future<std::string> reply;
        if (auto it = answers.find(command); it != answers.end())
            reply.set(it->second);
        return reply;
    }
    std::string all() const
    {
        std::string out;
        for (const auto& w : writes)
            out += w;
        return out;
    }
};

// A 4-byte-per-pixel image, white unless painted.
struct Image : core::FrameBuffer
{
    Image(std::uint16_t w, std::uint16_t h) : core::FrameBuffer(w, h, 4)
    {
        std::fill(data(), data() + byteSize(), 0xFF);
    }
    void paint(std::uint16_t x, std::uint16_t y, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
    {
        std::uint8_t* px = row(y) + x * 4;
        px[0] = b0;
        px[1] = b1;
        px[2] = b2;
    }
};

const char ESC = '\x1b';

} // namespace

TEST(PrinterModels, TextIsConvertedForTheSelectedCodePage)
{
    struct Case
    {
        std::uint32_t selector;
        const char* text;
        bool ok;
        std::string bytes; // sent before CR LF
    };
    const Case cases[] = {
        {'0', "x\u00B2", true, "x\xFD"},      // 437
        {'3', "x\u00B2", true, "x\xB2"},      // 1252
        {'4', "x\u00B2", true, "x?"},         // 1251 has no superscript two
        {'0', "H\u2082O", true, "H\x1bSN2O"}, // subscript through the fallback table
        {'4', "H\u2082O", true, "H\x1bSN2O"},
        {'6', "H\u2082O", true, "H\x1bSN2O"},
        {'4', "\u044F\u0431\u043B\u043E\u043A\u043E", true, "\xFF\xE1\xEB\xEE\xEA\xEE"}, // byte 0xFF included
        {'3', "\u00FF \u221E \u2075 \u03BB", true, "\xFF \xBB 5 _"},
        {'0', "\u00A0\u00C7", true, "\xFF\x80"},
        {'6', "\u00E9\u20AC", true, "\xC3\xA9\xE2\x82\xAC"}, // UTF-8 passes through
        {'0', "\u20AC", true, "?"},
        {'0', "", true, ""},
        {'3',
         "ab\xFF"
         "cd",
         false, ""}, // ill-formed UTF-8: nothing is printed
        {'6', "ab\xE2\x82", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << char(c.selector) << " " << c.text);
        FakeProtocol protocol;
        PrinterL43 printer(&protocol);
        ASSERT_TRUE(printer.setCodePage(c.selector));
        protocol.writes.clear();
        EXPECT_EQ(printer.printText(c.text), c.ok);
        if (c.ok)
            EXPECT_EQ(protocol.writes, (std::vector<std::string>{c.bytes, "\r\n"}));
        else
            EXPECT_TRUE(protocol.writes.empty());
    }
}

TEST(PrinterModels, TheUsbL17RefusesALineItCannotConvert)
{
    FakeProtocol protocol;
    PrinterL17 l17(&protocol);
    ASSERT_TRUE(l17.setCodePage('3'));
    protocol.writes.clear();
    EXPECT_FALSE(l17.printText("x \u2264 1"));
    EXPECT_TRUE(protocol.writes.empty());
    PrinterL43 l43(&protocol);
    ASSERT_TRUE(l43.setCodePage('3'));
    protocol.writes.clear();
    EXPECT_TRUE(l43.printText("x \u2264 1"));
    EXPECT_EQ(protocol.writes, (std::vector<std::string>{"x ? 1", "\r\n"}));
}

TEST(PrinterModels, CodePageSelection)
{
    FakeProtocol protocol;
    PrinterL43 l43(&protocol);
    EXPECT_EQ(l43.codePageSelector(), static_cast<std::uint32_t>('0'));
    ASSERT_TRUE(l43.setCodePage('4'));
    EXPECT_EQ(protocol.all(), (std::string{ESC, 'C', 'S', '4', '\r', '\n'}));
    EXPECT_TRUE(l43.setCodePage('6'));

    // The L17 knows tables '0' to '5' only; a refused selector changes nothing.
    protocol.writes.clear();
    PrinterL17 l17(&protocol);
    ASSERT_TRUE(l17.setCodePage('4'));
    EXPECT_FALSE(l17.setCodePage('6'));
    EXPECT_FALSE(l17.setCodePage('/'));
    EXPECT_EQ(protocol.writes.size(), 1u);
    EXPECT_EQ(l17.codePageSelector(), static_cast<std::uint32_t>('4'));
    protocol.writes.clear();
    EXPECT_TRUE(l17.printText("\u044F"));
    EXPECT_EQ(protocol.writes.front(), "\xFF");

    // A failed write still switches the table, and reports the failure.
    protocol.writesBeforeFailure = 0;
    EXPECT_FALSE(l43.setCodePage('3'));
    EXPECT_EQ(l43.codePageSelector(), static_cast<std::uint32_t>('3'));
}

TEST(PrinterModels, ModelsReportTypeStatusAndPause)
{
    FakeProtocol protocol;
    PrinterL17 l17(&protocol);
    PrinterL43 l43(&protocol);
    EXPECT_EQ(l17.getPrinterType(), device::component::eLinePrinterTypeUSBL17);
    EXPECT_EQ(l43.getPrinterType(), device::component::eLinePrinterTypeL43);
    EXPECT_EQ(l17.getStatus(), device::component::eStatusReady);
    EXPECT_EQ(l17.lineDelayMs(), 700u);
    EXPECT_EQ(l43.lineDelayMs(), 100u);
}

TEST(PrinterModels, RasterLinesOfAnImage)
{
    FakeProtocol protocol;
    PrinterL43 printer(&protocol);

    // 4 x 1: first and last pixel black.
    Image small(4, 1);
    small.paint(0, 0, 0, 0, 0);
    small.paint(3, 0, 0, 0, 0);
    ASSERT_TRUE(printer.printFramebuffer(small));
    EXPECT_EQ(protocol.writes, (std::vector<std::string>{"\x1bg9\r\n", "\x1bg\r\n"}));

    // Black is a mean of the three colour bytes below 80, whatever the order.
    Image shades(6, 1);
    shades.paint(0, 0, 30, 30, 30);   // dark grey: black
    shades.paint(1, 0, 90, 90, 90);   // light: white
    shades.paint(2, 0, 10, 100, 100); // mean 70: black
    shades.paint(3, 0, 200, 20, 10);  // mean 76: black
    shades.paint(4, 0, 79, 80, 81);   // mean 80: white
    shades.paint(5, 0, 0, 0, 0);      // second group, first pixel
    protocol.writes.clear();
    ASSERT_TRUE(printer.printFramebuffer(shades));
    EXPECT_EQ(protocol.writes.front(), "\x1bgb4\r\n");

    // 144 pixels give 36 digits; rows 0..16 are single writes, row 16 carries
    // the end of the first block, and the image ends with ESC g CR LF.
    Image tall(144, 17);
    tall.paint(143, 16, 0, 0, 0);
    protocol.writes.clear();
    ASSERT_TRUE(printer.printFramebuffer(tall));
    ASSERT_EQ(protocol.writes.size(), 18u);
    EXPECT_EQ(protocol.writes[0], "\x1bg" + std::string(36, '0') + "\r\n");
    EXPECT_EQ(protocol.writes[16], "\x1bg" + std::string(35, '0') + "1\r\n\x1bg\r\n");
    EXPECT_EQ(protocol.writes[17], "\x1bg\r\n");

    // An empty image still ends its block; a failed write is reported.
    protocol.writes.clear();
    ASSERT_TRUE(printer.printFramebuffer(Image(144, 0)));
    EXPECT_EQ(protocol.writes, (std::vector<std::string>{"\x1bg\r\n"}));
    protocol.writesBeforeFailure = 1;
    EXPECT_FALSE(printer.printFramebuffer(tall));
    EXPECT_EQ(protocol.writes.size(), 2u); // stopped at the failure
}

TEST(PrinterModels, FailedTextWritesAreReported)
{
    FakeProtocol protocol;
    PrinterL43 printer(&protocol);
    protocol.writesBeforeFailure = 0;
    EXPECT_FALSE(printer.printText("abc"));
    protocol.writesBeforeFailure = 1; // the text goes, the line end does not
    EXPECT_FALSE(printer.printText("abc"));
}

TEST(PrinterModels, QueriesTakeTheFirstQuotedValue)
{
    struct Case
    {
        const char* answer;
        bool ok;
        const char* value;
    };
    const Case cases[] = {
        {"I3 A \"V1.23\"", true, "V1.23"},
        {"I3 A \"a\" \"b\"", true, "a"},
        {"I3 A \"0123456789012345678901234567890123\"", true, "012345678901234567890123456789"},
        {"I3 A V1.23", false, "unchanged"},
        {"I3 A \"\"", false, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FakeProtocol protocol;
        protocol.answers["I3\r\n"] = c.answer;
        PrinterL43 printer(&protocol);
        std::string value = "unchanged";
        EXPECT_EQ(printer.getFirmwareVersion(value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST(PrinterModels, SerialNumbersOfBothModels)
{
    FakeProtocol protocol;
    protocol.answers["I4\r\n"] = "I4 A \"4711\"";
    protocol.answers["XP0000 3958\r\n"] = "XP0000 A";
    protocol.answers["XP0304\r\n"] = "XP0304 A \"0815\"";
    std::string serial;
    PrinterL43 l43(&protocol);
    ASSERT_TRUE(l43.getSerialNumber(serial));
    EXPECT_EQ(serial, "4711");
    PrinterL17 l17(&protocol);
    ASSERT_TRUE(l17.getSerialNumber(serial));
    EXPECT_EQ(serial, "0815");
    EXPECT_EQ(protocol.commands, (std::vector<std::string>{"I4\r\n", "XP0000 3958\r\n", "XP0304\r\n"}));

    // No command-mode serial number: a note on the channel and false.
    devicetest::DevicesLogCapture log;
    protocol.answers.erase("XP0304\r\n");
    EXPECT_FALSE(l17.getSerialNumber(serial));
    EXPECT_EQ(log.text(), "XP0304 not supported\n");
}
