#include <gtest/gtest.h>

#include "methods/steps/BlankDataText.h"
#include "methods/steps/DataPointText.h"
#include "methods/steps/FormulaText.h"
#include "methods/ReagentBlankStore.h"
#include "methods/steps/TextList.h"

using namespace method;

TEST(TextList, ReadersDropEmptyPartsAndWritersJoin)
{
    EXPECT_EQ(textlist::split(",10,,16,"), (std::vector<std::string>{"10", "16"}));
    EXPECT_TRUE(textlist::split("").empty());
    EXPECT_EQ(textlist::splitGroups(";1,2;;3,;"), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3"}}));
    EXPECT_EQ(textlist::join({"1", "2"}), "1,2");
    EXPECT_EQ(textlist::join({"1", "2"}, ',', true), "1,2,");
    EXPECT_EQ(textlist::joinGroups({{"a", "b"}, {"c"}}, true), "a,b;c;");
    EXPECT_EQ(textlist::indexOfNumber("10,16.0,20,", 16.0), 1);
    EXPECT_EQ(textlist::indexOfNumber("10,16,20", 50.0), -1);
    EXPECT_FALSE(textlist::toNumber("1,5").has_value());
    EXPECT_DOUBLE_EQ(*textlist::toNumber(" 2.5 "), 2.5);
}

TEST(TextList, PerTestTextsReplaceOrAppendTheGroupOfTheEntity)
{
    std::string text;
    EXPECT_FALSE(textlist::perTestValue(text, 7).has_value());
    text = textlist::setPerTestValue(text, 7, "mg/l");
    text = textlist::setPerTestValue(text, 12, "mmol/l");
    EXPECT_EQ(text, "7,mg/l;12,mmol/l");
    text = textlist::setPerTestValue(text, 7, "ppm");
    EXPECT_EQ(text, "7,ppm;12,mmol/l");
    EXPECT_EQ(*textlist::perTestValue(text, 12), "mmol/l");
    EXPECT_FALSE(textlist::perTestValue(text, 1).has_value());
    EXPECT_EQ(*textlist::perTestValue("-5,1;", -5), "1");
}

TEST(ReagentBlankStore, FindsByEntityPositionAndBatchAndSkipsBatchNone)
{
    using namespace reagentblankstore;
    std::string store = put("", 101, 1, "A12", {"2024-01-02 03:04:05", {"0.011", "0.013"}});
    store = put(store, 101, 2, "A12", {"2024-01-03 00:00:00", {"0.020"}});
    EXPECT_EQ(store, "101,1,A12,2024-01-02 03:04:05,0.011,0.013;101,2,A12,2024-01-03 00:00:00,0.020;");
    store = put(store, 101, 1, "A12", {"2024-02-01 00:00:00", {"0.015"}});
    EXPECT_EQ(store, "101,1,A12,2024-02-01 00:00:00,0.015;101,2,A12,2024-01-03 00:00:00,0.020;");
    EXPECT_EQ(put(store, 101, 1, kNoLot, {"x", {"1"}}), store);

    auto found = find(store, 101, 2, "A12");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->saveTime, "2024-01-03 00:00:00");
    EXPECT_EQ(found->values, std::vector<std::string>{"0.020"});
    EXPECT_FALSE(find(store, 101, 2, "B1"));
    EXPECT_FALSE(find(store, 7, 1, "A12"));
}

TEST(ReagentBlankStore, EntriesKeepTheirPlacesWhenOneIsEmpty)
{
    using namespace reagentblankstore;
    const struct
    {
        const char* store;
        const char* lot;
        const char* saveTime;
        std::vector<std::string> values;
    } cases[] = {
        {"101,1,,2024-01-02 03:04:05,0.011;", "", "2024-01-02 03:04:05", {"0.011"}},
        {"101,1,A12,2024-01-02 03:04:05,,0.013;", "A12", "2024-01-02 03:04:05", {"", "0.013"}},
        {"101,1,A12,,0.011;", "A12", "", {"0.011"}},
        {"7,1,,x;101,1,A12,t,0.011,;", "A12", "t", {"0.011", ""}},
    };
    for (const auto& c : cases) {
        const auto found = find(c.store, 101, 1, c.lot);
        ASSERT_TRUE(found) << c.store;
        EXPECT_EQ(found->saveTime, c.saveTime) << c.store;
        EXPECT_EQ(found->values, c.values) << c.store;
        // Another group written leaves this one as it was.
        EXPECT_EQ(put(c.store, 5, 2, "B1", {"t", {"1"}}), std::string(c.store) + "5,2,B1,t,1;");
    }
    // A save time is never taken for an empty batch number.
    EXPECT_FALSE(find("101,1,,2024-01-02 03:04:05,0.011;", 101, 1, "2024-01-02 03:04:05"));
}

TEST(BlankDataText, ParsesEntriesWithAndWithoutGainAndWritesThemBack)
{
    auto entries = blankdatatext::parse("400.0,1.234,2;");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_DOUBLE_EQ(*entries[0].wavelengthNm(), 400.0);
    EXPECT_EQ(entries[0].value, "1.234");
    EXPECT_EQ(entries[0].gain, "2");

    entries = blankdatatext::parse("400.0,1.234;;");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].gain, "");

    EXPECT_TRUE(blankdatatext::parse("").empty());
    const std::string text = "400.0,1.234,2;840.0,0.5,1;";
    EXPECT_EQ(blankdatatext::write(blankdatatext::parse(text)), text);
    EXPECT_EQ(blankdatatext::write({{"510.5", "0.1", ""}}), "510.5,0.1;");
}

TEST(BlankDataText, TheCellsBlanksInNanometresAndBackInTenths)
{
    using Blank = blankdatatext::Blank;
    // Wavelength 0 is no blank value; the gain is the cell's second field.
    EXPECT_EQ(blankdatatext::fromBlanks({{0, "2", "0.1"}, {8400, "3", "812.5"}, {5465, "3", "790.0"}}),
              "840.0,812.5,3;546.5,790.0,3;");
    EXPECT_EQ(blankdatatext::fromBlanks({}), "");

    const struct
    {
        const char* text;
        std::vector<std::uint32_t> tenths;
        std::vector<std::string> values;
    } cases[] = {
        {"840.0,812.5,3;546.5,790.0,3;", {8400, 5465}, {"812.5", "790.0"}},
        {"5460,0.81,2;", {5460}, {"0.81"}}, // older form: a whole number above 1100 is tenths
        {"1100,0.5;", {11000}, {"0.5"}},    // 1100 nm itself is nanometres
        {"546.0;x,1;-3,1;;620.0,", {}, {}}, // entries lacking a value or a wavelength are skipped
        {"546.0,0.8;620.0,0.7,4", {5460, 6200}, {"0.8", "0.7"}},
        {"546.0,,3;620.0,0.7,4;", {6200}, {"0.7"}}, // an empty value: the gain is no value
        {",0.5,3;", {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<Blank> blanks = blankdatatext::toBlanks(c.text);
        std::vector<std::uint32_t> tenths;
        std::vector<std::string> values;
        for (const Blank& blank : blanks) {
            tenths.push_back(blank._wavelength);
            values.push_back(blank._referBlank);
        }
        EXPECT_EQ(tenths, c.tenths) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
    const std::vector<Blank> round =
        blankdatatext::toBlanks(blankdatatext::fromBlanks({{4555, "5", "1.25"}}));
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(round[0]._wavelength, 4555u);
    EXPECT_EQ(round[0]._sampleBlank, "5");
}

TEST(DataPointText, ReadsConcentrationAndReadingsOrNoneForNA)
{
    auto point = datapointtext::parse("2.5,,0.412,0.415");
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(*point->concentrationValue(), 2.5);
    EXPECT_EQ(point->readings, (std::vector<std::string>{"0.412", "0.415"}));
    // Summed as decimals, rounded half even to 3 decimals.
    EXPECT_EQ(point->meanReading()->toString(), "0.414");
    EXPECT_EQ(datapointtext::write(*point), "2.5,,0.412,0.415");

    point = datapointtext::parse("2.5,,N/A");
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->readings.empty());
    EXPECT_FALSE(point->meanReading());
    EXPECT_EQ(datapointtext::write(*point), "2.5,,N/A");

    EXPECT_FALSE(datapointtext::parse(""));
}

TEST(FormulaText, SuperscriptPowersBecomeCaretFormsAndBack)
{
    EXPECT_EQ(formulatext::toCaretForm("A1\xC2\xB2+x"), "A1^2+x");
    EXPECT_EQ(formulatext::toStoredForm("A1^3/(x+1)"), "A1\xC2\xB3/(x+1)");
    const std::string all = "a\xC2\xB2+b\xC2\xB3+c\xE2\x81\xB4+d\xE2\x81\xB5";
    EXPECT_EQ(formulatext::toCaretForm(all), "a^2+b^3+c^4+d^5");
    EXPECT_EQ(formulatext::toStoredForm(formulatext::toCaretForm(all)), all);
    EXPECT_EQ(formulatext::toStoredForm("A1^6"), "A1^6");
}
