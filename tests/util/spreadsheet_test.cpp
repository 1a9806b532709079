// The CSV table: cells and rows in memory, the bytes written, quoting, and
// how the file is opened.
#include "support/testsupport.h"
#include "util/Spreadsheet.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using util::Spreadsheet;

std::string hex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

TEST(Spreadsheet, WritesEveryCellWithItsSeparatorAndEveryRowWithCrLf)
{
    struct Case
    {
        bool noByteOrderMark;
        const char* bytes;
    };
    for (const Case& c :
         {Case{true, "41 2C 42 2C 0D 0A 31 2C 0D 0A"}, Case{false, "FF FE 41 2C 42 2C 0D 0A 31 2C 0D 0A"}}) {
        testsupport::TempDir dir;
        Spreadsheet table("", ",");
        table.addRow({"A", "B"});
        table.addRow({"1"});
        ASSERT_TRUE(table.open(dir.file("t.csv")));
        EXPECT_TRUE(table.write(c.noByteOrderMark));
        table.close();
        EXPECT_EQ(hex(testsupport::readFile(dir.file("t.csv"))), c.bytes);
    }
}

TEST(Spreadsheet, QuotesCellsThatHoldSeparatorQuoteOrLineBreak)
{
    Spreadsheet table("", ",");
    table.addRow({"x,\"y\""});
    table.addRow({"plain", "a\r\nb", "say \"hi\"", ""});
    table.addRow({});
    EXPECT_EQ(table.toText(), "\"x,\"\"y\"\"\",\r\n"
                              "plain,\"a\r\nb\",\"say \"\"hi\"\"\",,\r\n"
                              "\r\n");
    // The separator decides what needs quotes.
    table.setSeparator(";");
    EXPECT_EQ(table.toText().substr(0, 10), "\"x,\"\"y\"\"\";");
    Spreadsheet tabbed("", "\t");
    tabbed.addRow({"a,b", "c\td"});
    EXPECT_EQ(tabbed.toText(), "a,b\t\"c\td\"\t\r\n");
}

TEST(Spreadsheet, OpenCutsAnOlderLongerFileAndAppendKeepsIt)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("t.csv");
    ASSERT_TRUE(testsupport::writeFile(path, "a much longer older content\r\n"));
    {
        Spreadsheet table("", ",");
        table.addRow({"1"});
        ASSERT_TRUE(table.open(path));
        ASSERT_TRUE(table.write(true));
    }
    EXPECT_EQ(testsupport::readFile(path), "1,\r\n");
    {
        Spreadsheet table(path, ",");
        table.addRow({"2"});
        ASSERT_TRUE(table.write(true));
        bool isNew = true;
        ASSERT_TRUE(table.openForAppend(path, isNew));
        EXPECT_FALSE(isNew);
        ASSERT_TRUE(table.openForAppend(dir.file("new.csv"), isNew));
        EXPECT_TRUE(isNew);
    }
    EXPECT_EQ(testsupport::readFile(path), "1,\r\n2,\r\n");
}

TEST(Spreadsheet, WithoutStreamOrWithEmptyTable)
{
    testsupport::TempDir dir;
    Spreadsheet table("", ",");
    EXPECT_EQ(table.getLastRowIndex(), -1);
    EXPECT_FALSE(table.write(true));
    EXPECT_FALSE(table.open(dir.file("missing/folder/t.csv")));
    EXPECT_FALSE(table.write(true));
    ASSERT_TRUE(table.open(dir.file("t.csv")));
    EXPECT_TRUE(table.write(false));
    // The one write made the file whole: the next has none to write to.
    EXPECT_FALSE(table.write(true));
    table.close();
    EXPECT_EQ(hex(testsupport::readFile(dir.file("t.csv"))), "FF FE");
    EXPECT_EQ(testsupport::namesIn(dir.path()), (std::set<std::string>{"t.csv"}));
    // Opened and dropped unwritten: no file is made.
    ASSERT_TRUE(table.open(dir.file("u.csv")));
    table.close();
    EXPECT_EQ(testsupport::namesIn(dir.path()), (std::set<std::string>{"t.csv"}));
}

TEST(Spreadsheet, HeaderNamesColumnsAndPadsEarlierRows)
{
    Spreadsheet table("", ",");
    table.addRow({"early"});
    ASSERT_TRUE(table.setHeader({"Name", "Value", "Name"}));
    EXPECT_EQ(table.getColumnCount(), 3u);
    EXPECT_EQ(table.rows()[0], (Spreadsheet::Row{"early", "", ""}));
    EXPECT_EQ(table.rows()[1], (Spreadsheet::Row{"Name", "Value", "Name"}));

    // The first "Name" keeps its column.
    EXPECT_TRUE(table.setCellByName("n", "Name", Spreadsheet::kAppendRow));
    EXPECT_TRUE(table.setCellByName("v", "Value", 2));
    EXPECT_EQ(table.rows()[2], (Spreadsheet::Row{"n", "v", ""}));
    EXPECT_FALSE(table.setCellByName("x", "Unknown", 2));
    // A row beyond the table: setCell finds none, yet the name was known.
    EXPECT_TRUE(table.setCellByName("x", "Value", 9));
    EXPECT_EQ(table.getRowCount(), 3u);
}

TEST(Spreadsheet, CellPositions)
{
    Spreadsheet table("", ",");
    EXPECT_TRUE(table.setCellAt("v", 2, Spreadsheet::kAppendRow));
    EXPECT_EQ(table.getColumnCount(), 3u);
    ASSERT_EQ(table.getRowCount(), 1u);
    EXPECT_EQ(table.rows()[0], (Spreadsheet::Row{"", "", "v"}));

    EXPECT_FALSE(table.setCellAt("w", 0, 1)); // no such row
    table.addRow({"short"});
    EXPECT_TRUE(table.setCellAt("w", 2, 1)); // row too short: nothing set, still true
    EXPECT_EQ(table.rows()[1], (Spreadsheet::Row{"short"}));
    EXPECT_FALSE(table.setCell(1, 2, "w"));
    EXPECT_FALSE(table.setCell(0, 3, "w")); // beyond the column count
    EXPECT_TRUE(table.setCell(0, 1, "w"));
    EXPECT_EQ(table.rows()[0], (Spreadsheet::Row{"", "w", "v"}));
    // Widening pads the shorter rows.
    EXPECT_TRUE(table.setCellAt("z", 3, 1));
    EXPECT_EQ(table.rows()[1], (Spreadsheet::Row{"short", "", "", "z"}));
    EXPECT_TRUE(table.addEmptyRow());
    EXPECT_EQ(table.rows()[2].size(), 4u);
    EXPECT_EQ(table.getLastRowIndex(), 2);
}

} // namespace
