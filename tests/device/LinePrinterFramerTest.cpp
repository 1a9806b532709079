#include "device/component/peripherals/LinePrinterLineFramer.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

using device::component::LinePrinterLineFramer;

TEST(LinePrinterLineFramer, LinesEndAtCrAndAreDeliveredAtLf)
{
    const std::string longest(LinePrinterLineFramer::kMaxLineLength, 'x');
    const std::string overlong = longest + "y";
    struct Case
    {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"split over reads", {"I2 A \"L-43\"", "\r", "\n"}, {"I2 A \"L-43\""}},
        {"bytes between CR and LF dropped", {"abc\rxyz\n"}, {"abc"}},
        {"LF before CR belongs to the line", {"\nabc\r\n"}, {"\nabc"}},
        {"several in one read", {"a\r\nb\r", "\nc"}, {"a", "b"}},
        {"empty line", {"\r\n"}, {""}},
        {"line at the bound delivered", {longest, "\r\n"}, {longest}},
        {"over-long line dropped, the next one delivered", {overlong, "zzz\r\nI2\r\n"}, {"I2"}},
    };
    for (const Case& c : cases) {
        LinePrinterLineFramer framer;
        std::vector<std::string> lines;
        for (const std::string& chunk : c.chunks)
            framer.feed(chunk.data(), chunk.size(), [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A printer that sends without end costs one log line and no memory.
TEST(LinePrinterLineFramer, EndlessLineLoggedOnce)
{
    const std::string out = testsupport::stdoutLogOf(core::log::log_channel_DEVICE(), [] {
        LinePrinterLineFramer framer;
        const std::string chunk(4096, 'n');
        for (int i = 0; i < 64; ++i)
            framer.feed(chunk.data(), chunk.size(), [](const std::string& line) { ADD_FAILURE() << line; });
    });
    EXPECT_EQ(testsupport::countOf(out, "printer line longer than 1024 bytes dropped"), 1u) << out;
}
