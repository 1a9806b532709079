// The command-line parser: the main program's table, abbreviations, errors,
// argument kinds, flags and the reordering of plain arguments.
#include "util/CommandLineOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Mutable argument vector as main receives it; argv[0] is the program.
class Args
{
public:
    explicit Args(std::vector<std::string> words)
    {
        words.insert(words.begin(), "prog");
        for (const std::string& w : words)
            m_storage.emplace_back(w.begin(), w.end());
        for (auto& s : m_storage) {
            s.push_back('\0');
            m_argv.push_back(s.data());
        }
        m_argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(m_argv.size()) - 1; }
    char** argv() { return m_argv.data(); }
    std::vector<std::string> list() const
    {
        std::vector<std::string> out;
        for (int i = 1; i < argc(); ++i)
            out.emplace_back(m_argv[i]);
        return out;
    }

private:
    std::vector<std::vector<char>> m_storage;
    std::vector<char*> m_argv;
};

const CommandLineOption kMainTable[] = {{4, "-create", 0}, {5, "-help", 0}, {-1, nullptr, 0}};

struct Outcome
{
    bool found;
    int id;
    int error;
    std::string text;     // empty: not checked
    std::string argument; // empty: none expected
};

Outcome firstOption(const CommandLineOption* table, std::vector<std::string> words, int flags = 0)
{
    Args args(std::move(words));
    CommandLineOptions parser(table, args.argc(), args.argv(), flags);
    Outcome o;
    o.found = parser.next();
    o.id = parser.optionId();
    o.error = parser.lastError();
    o.text = parser.optionText() ? parser.optionText() : "";
    o.argument = parser.optionArgument() ? parser.optionArgument() : "";
    return o;
}

} // namespace

TEST(CommandLineOptions, MainProgramTable)
{
    struct Case
    {
        std::vector<std::string> args;
        bool found;
        int id;
        int error;
        std::string text;
    };
    const Case cases[] = {
        {{"-create"}, true, 4, 0, "-create"},
        {{"-cr"}, true, 4, 0, "-create"},
        {{"-h"}, true, 5, 0, "-help"},
        {{"-help", "-create"}, true, 5, 0, "-help"}, // only the first counts
        {{"--create"}, true, -1, -1, "--create"},    // one dash too many
        {{"-x"}, true, -1, -1, "-x"},
        {{"-create=1"}, true, 4, -3, "-create"}, // kind 0 takes no argument
        {{}, false, -1, 0, ""},
        {{"plain"}, false, -1, 0, ""},
    };
    for (const Case& c : cases) {
        const Outcome o = firstOption(kMainTable, c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(o.found, c.found) << what;
        EXPECT_EQ(o.id, c.id) << what;
        EXPECT_EQ(o.error, c.error) << what;
        EXPECT_EQ(o.text, c.text) << what;
    }
}

TEST(CommandLineOptions, PlainArgumentsMoveBehindInOrder)
{
    Args args({"one", "-create", "two", "-help", "three"});
    CommandLineOptions parser(kMainTable, args.argc(), args.argv());
    ASSERT_TRUE(parser.next());
    EXPECT_EQ(parser.optionId(), 4);
    EXPECT_EQ(args.list(), (std::vector<std::string>{"-create", "two", "-help", "three", "one"}));
    ASSERT_TRUE(parser.next());
    EXPECT_EQ(parser.optionId(), 5);
    EXPECT_FALSE(parser.next());
    EXPECT_EQ(parser.optionId(), -1);
    EXPECT_EQ(args.list(), (std::vector<std::string>{"-create", "-help", "one", "two", "three"}));
    EXPECT_EQ(parser.endIndex(), 3); // the plain arguments start here
}

TEST(CommandLineOptions, MoreThanSixtyArgumentsAreNotExamined)
{
    for (int count : {60, 61}) {
        std::vector<std::string> words(static_cast<std::size_t>(count - 1), "x");
        words.front() = "-create";
        Args args(words);
        ASSERT_EQ(args.argc(), count);
        CommandLineOptions parser(kMainTable, args.argc(), args.argv());
        if (count == 60) {
            EXPECT_TRUE(parser.next());
            EXPECT_EQ(parser.optionId(), 4);
        } else {
            EXPECT_EQ(parser.lastError(), -6);
            EXPECT_FALSE(parser.next());
            EXPECT_EQ(parser.optionId(), -1);
            EXPECT_EQ(args.list().front(), "-create");
        }
    }
}

TEST(CommandLineOptions, AbbreviationsAndArgumentKinds)
{
    const CommandLineOption table[] = {{1, "-abc", 0},   {2, "-abd", 0},  {3, "--file", 1}, {4, "--level", 2},
                                       {5, "--mode", 3}, {6, "-o", 2},    {7, "-v", 0},     {8, "-q", 0},
                                       {9, "list", 0},   {-1, nullptr, 0}};
    struct Case
    {
        std::vector<std::string> args;
        int flags;
        Outcome expected;
    };
    using C = CommandLineOptions;
    const Case cases[] = {
        {{"-ab"}, 0, {true, -1, -2, "-ab", ""}}, // two equally good abbreviations
        {{"-abc"}, 0, {true, 1, 0, "-abc", ""}},
        {{"-abc"}, C::kFlagExact, {true, 1, 0, "-abc", ""}},
        {{"--fi", "a.txt"}, 0, {true, 3, 0, "--file", "a.txt"}},
        {{"--fi", "a.txt"}, C::kFlagExact, {true, -1, -1, "--fi", ""}},
        {{"--file"}, 0, {true, 3, -5, "--file", ""}}, // required argument missing
        {{"--file", "-v"}, 0, {true, 3, -6, "--file", ""}},
        {{"--file", "-v"}, C::kFlagNoErrors, {true, 3, 0, "--file", "-v"}},
        {{"--file=x"}, 0, {true, 3, 0, "--file", "x"}},
        {{"--file=x"}, C::kFlagPedantic, {true, 3, -4, "--file", "x"}},
        {{"--level=7"}, 0, {true, 4, 0, "--level", "7"}},
        {{"--level"}, 0, {true, 4, -5, "--level", ""}},
        {{"--mode"}, 0, {true, 5, 0, "--mode", ""}},
        {{"--LEVEL=7"}, 0, {true, -1, -1, "--LEVEL", "7"}},
        {{"--LEVEL=7"}, C::kFlagLongIgnoreCase, {true, 4, 0, "--level", "7"}},
        {{"-V"}, C::kFlagShortIgnoreCase, {true, 7, 0, "-v", ""}},
        {{"LIST"}, C::kFlagWordIgnoreCase, {true, 9, 0, "list", ""}},
        {{"LIST"}, 0, {false, -1, 0, "", ""}}, // a plain argument
        {{"-ofile"}, 0, {true, -1, -1, "-ofile", ""}},
        {{"-ofile"}, C::kFlagShortArgument, {true, 6, 0, "-o", "file"}},
        {{"-zz", "-v"}, C::kFlagNoErrors, {true, 7, 0, "-v", ""}}, // unknown dash argument is plain
    };
    for (const Case& c : cases) {
        const Outcome o = firstOption(table, c.args, c.flags);
        const std::string what = c.args.front() + " flags " + std::to_string(c.flags);
        EXPECT_EQ(o.found, c.expected.found) << what;
        EXPECT_EQ(o.id, c.expected.id) << what;
        EXPECT_EQ(o.error, c.expected.error) << what;
        EXPECT_EQ(o.text, c.expected.text) << what;
        EXPECT_EQ(o.argument, c.expected.argument) << what;
    }
}

TEST(CommandLineOptions, PlainArgumentWithEqualsSignIsRestored)
{
    const CommandLineOption table[] = {{7, "-v", 0}, {-1, nullptr, 0}};
    Args args({"key=value", "-v"});
    CommandLineOptions parser(table, args.argc(), args.argv());
    ASSERT_TRUE(parser.next());
    EXPECT_EQ(parser.optionId(), 7);
    EXPECT_EQ(args.list(), (std::vector<std::string>{"-v", "key=value"}));
}

TEST(CommandLineOptions, ClumpsOfShortOptions)
{
    const CommandLineOption table[] = {
        {1, "-a", 0}, {2, "-b", 0}, {3, "-o", 2}, {4, "-f", 1}, {-1, nullptr, 0}};
    auto collect = [&](std::vector<std::string> words, int flags) {
        Args args(std::move(words));
        CommandLineOptions parser(table, args.argc(), args.argv(), flags);
        std::vector<std::string> seen;
        while (parser.next()) {
            std::string item = std::to_string(parser.optionId()) + "/" + std::to_string(parser.lastError());
            if (parser.optionArgument())
                item += "=" + std::string(parser.optionArgument());
            seen.push_back(item);
        }
        return seen;
    };
    using C = CommandLineOptions;
    EXPECT_EQ(collect({"-ab"}, C::kFlagClump), (std::vector<std::string>{"1/0", "2/0"}));
    EXPECT_EQ(collect({"-aoout"}, C::kFlagClump), (std::vector<std::string>{"1/0", "3/0=out"}));
    EXPECT_EQ(collect({"-ao"}, C::kFlagClump), (std::vector<std::string>{"1/0", "-1/-5"}));
    EXPECT_EQ(collect({"-af"}, C::kFlagClump), (std::vector<std::string>{"1/0", "-1/-5"}));
    EXPECT_EQ(collect({"-axb"}, C::kFlagClump), (std::vector<std::string>{"1/0", "-1/-1", "2/0"}));
    EXPECT_EQ(collect({"-axb", "-a"}, C::kFlagClump | C::kFlagNoErrors),
              (std::vector<std::string>{"1/0", "2/0", "1/0"}));
    // Without the clump flag the clump is one unknown option.
    EXPECT_EQ(collect({"-ab"}, 0), (std::vector<std::string>{"-1/-1"}));
}
