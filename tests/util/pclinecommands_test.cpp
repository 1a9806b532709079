// The PC link's line parsers: command fields, PC-software and final-inspection
// commands, and the text conversions around them.

#include "support/logcapture.h"
#include "util/FICommand.h"
#include "util/PcCommand.h"
#include "util/TextConversions.h"

#include <gtest/gtest.h>

TEST(PcLineCommands, PcSoftwareLinesGiveReadOrWriteIds)
{
    struct Case
    {
        const char* line;
        std::int32_t id;
        const char* content;
    };
    const Case cases[] = {
        {"CN", 1, ""},
        {"CN X", 1, "X"},
        {"M76", 18, ""},
        {"M76 2", 19, "2"},
        {"M76 ", 18, ""}, // a blank and nothing: the read
        {"TIM 07 5 9", 25, "07 5 9"},
        {"PF05 ABC DEF", 33, "ABC DEF"},
        {"PF09", 34, ""},
        {"M26 G 0 <orv-db a=\"1 2\">", 13, "G 0 <orv-db a=\"1 2\">"},
        {"YMQ", 52, ""},
        {"pf05", 0, ""},
        {"@RSL", 0, ""},
        {"", 0, ""},
        {"\xff\x01 x", 0, "x"},
    };
    for (const Case& c : cases) {
        const PcCommand command = parsePcCommand(c.line);
        EXPECT_EQ(command.m_id, c.id) << c.line;
        EXPECT_EQ(command.m_content, c.content) << c.line;
    }
    EXPECT_EQ(util::pcCommandField("@RSLS<12>"), "@RSLS");
    EXPECT_EQ(util::pcCommandField("@RS"), "@RS");
    EXPECT_EQ(util::pcCommandField("PF05 1234"), "PF05");
}

TEST(PcLineCommands, FinalInspectionLinesCarryIdAndBracketedContent)
{
    testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "fi");
    struct Case
    {
        const char* line;
        std::int32_t id;
        const char* content;
    };
    const Case cases[] = {
        {"@GTFA", 0, ""},    {"@WPSN<A123>", 4, "A123"},   {"@SBLK<1,2>", 40, "1,2"},
        {"@RBOT", 49, ""},   {"@WSNR<a<b>c>", 6, "a<b>c"}, {"@WSNR<open", 6, ""},
        {"@WSNR>x<", 6, ""}, {"@XXXX<1>", -1, "1"},        {"@GTF", -1, ""},
    };
    for (const Case& c : cases) {
        const FICommand command = parseFICommand(c.line);
        EXPECT_EQ(command.m_id, c.id) << c.line;
        EXPECT_EQ(command.m_content, c.content) << c.line;
        EXPECT_EQ(command.m_option, FICommand::kResetOption) << c.line;
        EXPECT_EQ(command.m_flag, 0) << c.line;
    }
    EXPECT_NE(capture.text().find("new FI command id 40!!!!!!!"), std::string::npos) << capture.text();
    EXPECT_EQ(util::finalInspectionId("@SSPL"), util::eFICommand_SSPL);
    EXPECT_EQ(util::eFICommand_SSPL, 42);
}

TEST(PcLineCommands, SplitFirstFieldTakesOneFieldPerCall)
{
    struct Case
    {
        const char* fields;
        const char* first;
        const char* rest;
    };
    const Case cases[] = {{"12,34,56", "12", "34,56"}, {"56", "56", "56"}, {",7", "", "7"}, {"8,", "8", ""}};
    for (const Case& c : cases) {
        std::string fields = c.fields;
        EXPECT_EQ(splitFirstField(fields), c.first) << c.fields;
        EXPECT_EQ(fields, c.rest) << c.fields;
    }
}

TEST(PcLineCommands, SplitFieldsKeepsEveryPartEmptyOnesToo)
{
    using Parts = std::vector<std::string>;
    const std::pair<const char*, Parts> cases[] = {
        {"", {""}}, {"a", {"a"}}, {"a,,b", {"a", "", "b"}}, {",", {"", ""}}, {",x,", {"", "x", ""}}};
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(splitFields(text), parts) << text;
    EXPECT_EQ(splitFields("1;2,3", ';'), Parts({"1", "2,3"}));
}

TEST(PcLineCommands, TextConversionsKeepLengthsAndCodePoints)
{
    const char withNul[] = "a\0b";
    EXPECT_EQ(toQString(withNul, 3).size(), 3);
    EXPECT_EQ(toQString(withNul).size(), 1);
    EXPECT_TRUE(toQString(nullptr).isEmpty());
    const QString clef = QString::fromUcs4(std::u32string(U"\U0001D11E").c_str(), 1);
    EXPECT_EQ(clef.size(), 2); // a surrogate pair
    const std::wstring wide = toStdWString(clef);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(static_cast<std::uint32_t>(wide[0]), 0x1D11Eu);
    EXPECT_EQ(toQString(wide), clef);
    EXPECT_EQ(toStdString(QStringLiteral("Grüße")), "Gr\xc3\xbc\xc3\x9f"
                                                    "e");
}
