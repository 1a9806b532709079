#include "util/NameIndex.h"

#include <gtest/gtest.h>

#include <string>

// The index finds what a scan from the front finds: the first of equal
// names, and nothing for a name that is not in the table or only its prefix.
TEST(NameIndex, FindsTheFirstOfEqualNamesAsAScanWould)
{
    struct Entry
    {
        const char* name;
    };
    const Entry table[] = {{"zeta"}, {"alpha"}, {"beta"}, {"alpha"}, {""}, {"alphabet"}};
    const util::NameIndex index(table, [](const Entry& entry) { return entry.name; });
    struct Case
    {
        std::string name;
        int position;
    };
    const Case cases[] = {{"zeta", 0}, {"alpha", 1},  {"beta", 2},     {"", 4},
                          {"alphabet", 5}, {"alph", -1}, {"gamma", -1}, {std::string("beta\0", 5), -1}};
    for (const Case& c : cases)
        EXPECT_EQ(index.find(c.name), c.position) << c.name;
}
