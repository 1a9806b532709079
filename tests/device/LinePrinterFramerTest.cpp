#include "device/component/LinePrinterLineFramer.h"

#include <gtest/gtest.h>

TEST(LinePrinterLineFramer, LinesEndAtCrAndAreDeliveredAtLf)
{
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
    };
    for (const Case& c : cases) {
        device::component::LinePrinterLineFramer framer;
        std::vector<std::string> lines;
        for (const std::string& chunk : c.chunks)
            framer.feed(chunk.data(), chunk.size(), [&](const std::string& line) { lines.push_back(line); });
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}
