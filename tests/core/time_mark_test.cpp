// A note's time mark: the seconds it holds are the whole of its text.

#include "core/io/folder_steps.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(TimeMark, TheSecondsAreTheWholeTextOfTheMark)
{
    testsupport::HostRoots roots;
    const std::string path = roots.dataRoot() + "mark";
    const struct
    {
        std::string text;
        bool taken;
    } cases[] = {
        {"1700000000", true},
        {"1", true},
        {"0", false},
        {"-5", false},
        {" 1700000000", false},
        {"1700000000\n", false},
        {"17000x", false},
        {std::string("1700000000\0x", 12), false},
        {"99999999999999999999", false},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::time_t seconds = 42;
        EXPECT_EQ(core::io::read_time_mark(path, seconds), c.taken) << '"' << c.text << '"';
        if (c.taken)
            EXPECT_EQ(std::to_string(seconds), c.text);
        else
            EXPECT_EQ(seconds, 42) << '"' << c.text << '"';
    }
    // A mark written by its writer is read back.
    ASSERT_TRUE(core::io::write_time_mark(path, 1700000123));
    std::time_t seconds = 0;
    EXPECT_TRUE(core::io::read_time_mark(path, seconds));
    EXPECT_EQ(seconds, 1700000123);
}
