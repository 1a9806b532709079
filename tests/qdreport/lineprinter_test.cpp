// The line printer's primitives: where texts land in the 24-character lines
// and what reaches the adapter.

#include "collecting_adapter.h"

#include "qdreport/DevicePrimitiveLinePrinter.h"
#include "qdreport/LinePrinterProxyAdapter.h"
#include "qdreport/Printables.h"

#include <gtest/gtest.h>

using qdreport::DevicePrimitiveLinePrinter;

namespace {

struct Placement
{
    int line;
    int column;
    std::string text;
    int alignment = 0;
};

// The page's lines after placing the texts in order.
std::vector<std::string> place(const std::vector<Placement>& texts)
{
    reporttest::CollectingAdapter adapter;
    DevicePrimitiveLinePrinter printer(&adapter);
    printer.beginPage();
    for (const Placement& p : texts)
        printer.drawText({p.column, p.line, 24, p.line + 1}, p.text, p.alignment, 1, qdchart::QdColor());
    printer.endPage();
    return adapter.lines;
}

std::string pad(const std::string& text)
{
    return text + std::string(24 - text.size(), ' ');
}

} // namespace

TEST(LinePrinterPlacement, LeftAlignedTexts)
{
    struct Case
    {
        const char* what;
        std::vector<Placement> texts;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"label of 11, value at 12",
         {{0, 0, "Method name"}, {0, 12, "Nitrate"}},
         {pad("Method name Nitrate")}},
        {"label of 12 moves the value down",
         {{0, 0, "Method name:"}, {0, 12, "Nitrate"}},
         {pad("Method name:"), pad("            Nitrate")}},
        {"empty text: a blank line", {{3, 0, ""}}, {pad("")}},
        {"23 characters fit", {{0, 0, "ABCDEFGHIJKLMNOPQRSTUVW"}}, {pad("ABCDEFGHIJKLMNOPQRSTUVW")}},
        {"24 break with a mark",
         {{0, 0, "ABCDEFGHIJKLMNOPQRSTUVWX"}},
         {"ABCDEFGHIJKLMNOPQRSTUVW|", pad(" X")}},
        {"value wraps from column 12",
         {{0, 12, "ABCDEFGHIJKLMN"}},
         {"            ABCDEFGHIJK|", pad("             LMN")}},
        {"a blank at the break is dropped",
         {{0, 12, "ABCDEFGHIJK LMN"}},
         {pad("            ABCDEFGHIJK"), pad("             LMN")}},
        {"line feed continues at the column",
         {{0, 12, "AB\nCD"}},
         {pad("            AB"), pad("            CD")}},
        {"line numbers in ascending order",
         {{5, 0, "five"}, {2, 0, "two"}, {9, 0, "nine"}},
         {pad("two"), pad("five"), pad("nine")}},
        {"right-aligned ends in the last column", {{0, 0, "END", 2}}, {std::string(21, ' ') + "END"}},
        {"right-aligned remainder of 24 breaks",
         {{0, 0, std::string(23, 'a') + std::string(24, 'b'), 2}},
         {std::string(23, 'a') + "|", " " + std::string(22, 'b') + "|", std::string(22, ' ') + "bb"}},
        {"column 23 places nothing", {{0, 23, "X"}}, {pad("")}},
        {"column 22 goes on one character a line",
         {{0, 22, "ABC"}},
         {std::string(22, ' ') + "A|", std::string(22, ' ') + "B|", pad(std::string(22, ' ') + "C")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = place(c.texts);
        EXPECT_EQ(lines, c.lines);
        for (const auto& line : lines)
            EXPECT_EQ(line.size(), 24u) << line;
    }
}

TEST(LinePrinterPlacement, WideCharactersByDisplayWidth)
{
    // Two cells per East-Asian character, 8/7 per narrow one.
    const std::string chinese = "\u4E2D\u6587";
    // A line whose text reaches column 12 by display width: to a new line.
    const auto lines = place({{0, 0, "Method name"}, {0, 12, chinese}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], pad("Method name"));
    EXPECT_EQ(lines[1].substr(0, 10), std::string(10, ' '));
    EXPECT_EQ(lines[1].substr(10, 6), chinese);

    // A text too wide for its cells breaks with a mark and goes on.
    const auto wrapped =
        place({{0, 0, std::string(12, 'a')},
               {1, 0, "\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D"}});
    ASSERT_GE(wrapped.size(), 3u);
    EXPECT_NE(wrapped[1].find('|'), std::string::npos);

    // Where exactly one character fits, it goes alone on each line: no
    // endless repetition.
    const auto narrow = place({{0, 21, "\u4E2D\u6587\u5B57"}});
    EXPECT_EQ(narrow.size(), 3u);
    EXPECT_TRUE(qdreport::isWideCharacter(L'\u4E00'));
    EXPECT_TRUE(qdreport::isWideCharacter(L'\uAC00'));
    EXPECT_FALSE(qdreport::isWideCharacter(L'\u3000'));
    EXPECT_FALSE(qdreport::isWideCharacter(L'A'));
    EXPECT_FALSE(qdreport::containsWideCharacters(""));
    EXPECT_TRUE(qdreport::containsWideCharacters("a\uD55Cb"));
}

TEST(LinePrinterPlacement, PagesAndPrinterAnswers)
{
    reporttest::CollectingAdapter adapter;
    DevicePrimitiveLinePrinter printer(&adapter);
    EXPECT_EQ(printer.pageSize().width, 24);
    EXPECT_EQ(printer.pageSize().height, 70);
    EXPECT_EQ(printer.textExtent("\u00E9t\u00E9").width, 5); // bytes of UTF-8
    EXPECT_EQ(printer.textSize("anything", 3).width, 24);
    int r = 9, l = 9, t = 9, b = 9;
    EXPECT_FALSE(printer.getMargins(r, l, t, b));
    EXPECT_EQ(r + l + t + b, 0);

    printer.beginPage();
    printer.drawText({0, 0, 24, 1}, "first", 0, 1, qdchart::QdColor());
    printer.endPage();
    ASSERT_EQ(adapter.lines, (std::vector<std::string>{pad("first")}));
    printer.beginPage(); // the first page's lines are gone
    core::FrameBuffer image(8, 2, 4);
    printer.drawFramebuffer({0, 1}, image);
    printer.drawText({0, 0, 24, 1}, "second", 0, 1, qdchart::QdColor());
    printer.endPage();
    EXPECT_EQ(adapter.lines, (std::vector<std::string>{pad("first"), pad("second"), "<image>"}));
}
