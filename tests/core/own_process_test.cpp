// The test programs' start: which cases of a filter run in a process of their
// own (tests/own-process.txt), and the filter the shared process keeps.

#include "support/own_process.h"

#include <gtest/gtest.h>

namespace {

namespace own = testsupport::own_process;

TEST(OwnProcess, AFilterTakesTheCasesGoogleTestWouldRun)
{
    struct Row
    {
        const char* name;
        const char* filter;
        bool taken;
    };
    for (const Row& row : {
             Row{"Editions/EditionKeyboards.Types/uv", "*", true},
             Row{"Editions/EditionKeyboards.Types/uv", "Editions/EditionKeyboards.*/uv", true},
             Row{"Editions/EditionKeyboards.Types/vis", "Editions/EditionKeyboards.*/uv", false},
             Row{"CjkFont.AddedOnce", "Other.*:CjkFont.*", true},
             Row{"CjkFont.AddedOnce", "-CjkFont.*", false},
             Row{"CjkFont.AddedOnce", "*-Other.*:CjkFont.Added?nce", false},
             Row{"CjkFont.AddedOnce", "Cjk*-Cjk", true},
             Row{"CjkFont.AddedOnce", "CjkFont.Added", false},
         }) {
        EXPECT_EQ(own::matchesFilter(row.name, row.filter), row.taken) << row.name << " by " << row.filter;
    }
}

TEST(OwnProcess, TheSharedProcessLeavesOutTheCasesOfTheirOwn)
{
    EXPECT_EQ(own::excluding("*", {"A.x", "B.y"}), "*-A.x:B.y");
    EXPECT_EQ(own::excluding("", {"A.x"}), "*-A.x");
    EXPECT_EQ(own::excluding("A.*-A.slow", {"A.x"}), "A.*-A.slow:A.x");
    for (const char* name : {"A.x", "A.slow"})
        EXPECT_FALSE(own::matchesFilter(name, own::excluding("A.*-A.slow", {"A.x"}))) << name;
    EXPECT_TRUE(own::matchesFilter("A.other", own::excluding("A.*-A.slow", {"A.x"})));
}

TEST(OwnProcess, TheListNamesEachAreasPatternsInItsOrder)
{
    const std::string list = "# why\n"
                             "program Editions/EditionKeyboards.*/uv\n"
                             "hmi CjkFont.One\n"
                             "  program indented.*\n"
                             "program Editions/EditionKeyboards.*/vis\n"
                             "programs Other.*\n"
                             "program\n";
    EXPECT_EQ(own::patterns("program", list), (std::vector<std::string>{"Editions/EditionKeyboards.*/uv",
                                                                        "Editions/EditionKeyboards.*/vis"}));
    EXPECT_EQ(own::patterns("hmi", list), (std::vector<std::string>{"CjkFont.One"}));
    EXPECT_TRUE(own::patterns("device", list).empty());
    EXPECT_EQ(own::areaOf("/x/build/dev/bin/test_remoteservice"), "remoteservice");
    EXPECT_EQ(own::areaOf("brelantis-gui"), "");
}

} // namespace
