// Values and display texts of a result rack read by slot and group name, the
// PC-link value elements and the statistics slot.

#include "resultfixture.h"

#include "resource/ResultSessions.h"
#include "result/ResultHelper.h"
#include "result/ResultRack.h"
#include "result/VectorResultGroup.h"
#include "util/EnumStringConverter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <limits>

using namespace result;

namespace {

// A result whose type code no group of the system holds.
class OddResult : public AbstractResult
{
public:
    std::uint16_t getType() const override { return 7; }
    void clone(std::unique_ptr<AbstractResult>& copy) const override { copy.reset(new OddResult()); }
    bool serializeValue(core::bytebuffer&) const override { return true; }
    bool deserializeValue(core::bytebuffer&) override { return true; }
};

decfloat infinite()
{
    decfloat value;
    value.setInfinite();
    return value;
}

decfloat nan()
{
    decfloat value;
    value.setNaN();
    return value;
}

ResultGroup* group(ResultRack& rack, const std::string& slot, const std::string& name, std::uint16_t type,
                   std::uint16_t unit = 0, std::uint16_t kind = eResultGroupSingle)
{
    ResultGroup* g = rack.createSlot(slot)->createGroup(name, type, kind);
    g->setUnit(unit);
    return g;
}

// Slot "S": one group per kind of value the texts distinguish.
void fill(ResultRack& rack)
{
    group(rack, "S", "int", eResultTypeInteger)->addInteger(42, true);
    group(rack, "S", "intA", eResultTypeInteger, 1)->addInteger(42, true);
    group(rack, "S", "wide", eResultTypeInteger)->addInteger((std::int64_t(1) << 32) + 5, true);
    group(rack, "S", "neg", eResultTypeInteger)->addInteger(-7, true);
    group(rack, "S", "dec", eResultTypeDecimal, 2)->addDecimal(decfloat("1.250"), true);
    group(rack, "S", "inf", eResultTypeDecimal, 1)->addDecimal(infinite(), true);
    group(rack, "S", "nan", eResultTypeDecimal, 1)->addDecimal(nan(), true);
    group(rack, "S", "txt", eResultTypeString, 1)->addString("abc", true);
    group(rack, "S", "empty", eResultTypeDecimal, 1);
    group(rack, "S", "odd", 7);
    ResultGroup* vec = group(rack, "S", "vec", eResultTypeDecimal, 5, eResultGroupVector);
    vec->setCapacity(VectorResultGroup::kUnlimited);
    for (const char* v : {"400", "500.5", "600"})
        vec->addDecimal(decfloat(v), true);
    group(rack, "S", "ring", eResultTypeDecimal, 5, eResultGroupCBuffer)->addDecimal(decfloat(1), true);
}

struct TextCase
{
    const char* slot;
    const char* group;
    std::uint32_t mode;
    const char* text;
};

} // namespace

class ResultHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resulttest::registerCreators();
        fill(rack);
    }

    ResultRack rack{"R"};
    ResultHelper helper{&rack};
};

TEST_F(ResultHelperTest, TextsFollowTypeStateAndUnitMode)
{
    // No translation catalogue is loaded: a unit's name is its key.
    util::EnumStringConverter converter;
    const TextCase cases[] = {
        {"S", "int", 1, "42"},
        {"S", "intA", 0, "42"},
        {"S", "intA", 1, "42 vuviz_eUnit_absorbanceStr"},
        {"S", "intA", 2, "42vuviz_eUnit_absorbanceStr"},
        {"S", "neg", 1, "-7"},
        {"S", "dec", 1, "1.250 vuviz_eUnit_transmittanceStr"},
        {"S", "dec", 0, "1.250"},
        {"S", "inf", 1, "-"},
        {"S", "nan", 2, "-"},
        {"S", "txt", 1, "abc"},
        {"S", "empty", 1, ""},
        {"S", "odd", 1, "-"},
        {"S", "missing", 1, "-"},
        {"X", "int", 1, "-"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(helper.getResultText(c.slot, c.group, c.mode), c.text)
            << c.slot << "/" << c.group << " " << c.mode;

    // Without unit mode an empty group is a missing value too.
    EXPECT_EQ(helper.getResultText("S", "empty"), "-");
    EXPECT_EQ(helper.getResultText("S", "odd"), "-");
    EXPECT_EQ(helper.getResultText("S", "intA"), "42");
    EXPECT_EQ(helper.getResultText("X", "int"), "-");

    std::string code = "keep";
    helper.getResultText("S", "vec", 0, &code);
    EXPECT_EQ(code, std::string(1, '\x05'));
    code = "keep";
    helper.getResultText("S", "missing", 1, &code);
    EXPECT_EQ(code, "keep");

    EXPECT_EQ(ResultHelper::decimalText(decfloat("-0.50")), "-0.50");
    EXPECT_EQ(ResultHelper::decimalText(infinite()), "-");
}

TEST_F(ResultHelperTest, UnitNamesNeedTheConverter)
{
    ASSERT_EQ(util::EnumStringConverter::instance(), nullptr);
    EXPECT_EQ(helper.getResultText("S", "intA", 1), "42");
    util::EnumStringConverter converter;
    EXPECT_EQ(helper.getResultText("S", "intA", 1), "42 vuviz_eUnit_absorbanceStr");
}

TEST_F(ResultHelperTest, IntegerAndTextReadsLeaveTheOutputAloneWhenMissing)
{
    int value = 99;
    EXPECT_TRUE(helper.getResultValue("S", "wide", value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(helper.getResultValue("S", "neg", value));
    EXPECT_EQ(value, -7);
    for (const char* g : {"empty", "missing"}) {
        value = 99;
        EXPECT_FALSE(helper.getResultValue("S", g, value)) << g;
        EXPECT_EQ(value, 99);
    }
    EXPECT_FALSE(helper.getResultValue("X", "int", value));
    EXPECT_EQ(value, 99);

    std::string text = "keep";
    EXPECT_TRUE(helper.getResultString("S", "txt", text));
    EXPECT_EQ(text, "abc");
    text = "keep";
    EXPECT_FALSE(helper.getResultString("S", "empty", text));
    EXPECT_FALSE(helper.getResultString("X", "txt", text));
    EXPECT_EQ(text, "keep");
}

TEST_F(ResultHelperTest, DecimalReadsGiveNaNAndUnitZeroWhenMissing)
{
    decfloat value;
    std::uint16_t unit = 9;
    ASSERT_TRUE(helper.getResultDecimal("S", "dec", value, unit));
    EXPECT_EQ(value.toString(), "1.250");
    EXPECT_EQ(unit, 2u);
    for (const char* g : {"empty", "missing"}) {
        unit = 9;
        value = decfloat(1);
        EXPECT_FALSE(helper.getResultDecimal("S", g, value, unit)) << g;
        EXPECT_TRUE(value.isNaN());
        EXPECT_EQ(unit, 0u);
    }
    value = decfloat(1);
    EXPECT_FALSE(helper.getResultDecimal("X", "dec", value));
    EXPECT_TRUE(value.isNaN());

    // Indexed reads are for vector groups only.
    unit = 9;
    ASSERT_TRUE(helper.getResultDecimalAt("S", "vec", 1, value, unit));
    EXPECT_EQ(value.toString(), "500.5");
    EXPECT_EQ(unit, 5u);
    unit = 9;
    value = decfloat(1);
    EXPECT_FALSE(helper.getResultDecimalAt("S", "vec", 3, value, unit));
    EXPECT_TRUE(value.isNaN());
    EXPECT_EQ(unit, 0u);
    unit = 9;
    value = decfloat(1);
    EXPECT_FALSE(helper.getResultDecimalAt("S", "ring", 0, value, unit));
    EXPECT_EQ(value.toString(), "1");
    EXPECT_EQ(unit, 0u);
    value = decfloat(1);
    EXPECT_FALSE(helper.getResultDecimalAt("S", "missing", 0, value, unit));
    EXPECT_TRUE(value.isNaN());

    std::vector<AbstractResult*> results;
    ASSERT_TRUE(helper.getGroupResults("S", "vec", results));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2]->getDecimal().toString(), "600");
    results.clear();
    EXPECT_FALSE(helper.getGroupResults("S", "empty", results));
    EXPECT_FALSE(helper.getGroupResults("X", "vec", results));
}

TEST_F(ResultHelperTest, SetResultDecimalMakesASingleDecimalGroupOrWritesNothing)
{
    ASSERT_TRUE(helper.setResultDecimal("New", "g", decfloat("2.5"), 4));
    ASSERT_TRUE(helper.setResultDecimal("New", "g", decfloat("3.5"), 6));
    ResultGroup* made = rack.getSlot("New")->getGroup("g");
    EXPECT_EQ(made->getKind(), eResultGroupSingle);
    EXPECT_EQ(made->getResultType(), eResultTypeDecimal);
    EXPECT_EQ(made->getUnit(), 6u);
    EXPECT_EQ(helper.getResultText("New", "g", 0), "3.5");

    // Same name, other type or kind: the group stays as it was.
    EXPECT_FALSE(helper.setResultDecimal("S", "int", decfloat(1), 3));
    EXPECT_FALSE(helper.setResultDecimal("S", "vec", decfloat(1), 3));
    EXPECT_EQ(rack.getSlot("S")->getGroup("int")->getUnit(), 0u);
    EXPECT_EQ(rack.getSlot("S")->getGroup("vec")->getResultCount(), 3u);
}

TEST_F(ResultHelperTest, TextListsHoldExactlyTheTextsWritten)
{
    const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
    ASSERT_TRUE(helper.setResultStrings("New", "list", five, 3));
    ASSERT_TRUE(helper.setResultStrings("New", "list", {"x", "y"}, 3));
    std::vector<std::string> read = {"kept"};
    std::uint16_t unit = 0;
    ASSERT_TRUE(helper.getResultStrings("New", "list", read, unit));
    EXPECT_EQ(read, (std::vector<std::string>{"kept", "x", "y"}));
    EXPECT_EQ(unit, 3u);
    EXPECT_TRUE(rack.getSlot("New")->getGroup("list")->isFlagSet(1));

    ASSERT_TRUE(helper.setResultStrings("New", "list", {}, 0));
    read.clear();
    EXPECT_FALSE(helper.getResultStrings("New", "list", read, unit));
    EXPECT_TRUE(read.empty());

    // A single text group of the name is neither a list to read nor to write.
    ASSERT_TRUE(helper.setResultString("New", "one", "t", 0));
    EXPECT_FALSE(helper.setResultStrings("New", "one", five, 0));
    EXPECT_FALSE(helper.getResultStrings("New", "one", read, unit));
    std::string text;
    ASSERT_TRUE(helper.getResultString("New", "one", text));
    EXPECT_EQ(text, "t");

    ASSERT_TRUE(helper.setResultInteger("New", "n", -3));
    int n = 0;
    ASSERT_TRUE(helper.getResultValue("New", "n", n));
    EXPECT_EQ(n, -3);
    EXPECT_FALSE(helper.setResultInteger("S", "dec", 1));
}

TEST_F(ResultHelperTest, ValueElementsOfThePcLink)
{
    struct DecimalCase
    {
        decfloat value;
        const char* text;
        const char* state;
    };
    const DecimalCase decimals[] = {
        {decfloat("0.125"), "0.125", "eDecimalResultState_Valid"},
        {nan(), "NaN", "eDecimalResultState_NaN"},
        {infinite(), "Infinity", "eDecimalResultState_INF"},
    };
    for (const DecimalCase& c : decimals) {
        pugi::xml_document doc;
        pugi::xml_node node = doc.append_child("Result");
        EXPECT_TRUE(ResultHelper::writeDecimalXml(DecfloatResult(c.value), node));
        EXPECT_STREQ(node.child("val").text().get(), c.text);
        EXPECT_STREQ(node.child("state").text().get(), c.state);
        EXPECT_EQ(node.first_child(), node.child("val"));
    }

    pugi::xml_document doc;
    pugi::xml_node text = doc.append_child("Result");
    EXPECT_TRUE(ResultHelper::writeStringXml(StringResult("a<b"), text));
    EXPECT_STREQ(text.name(), "StrResult");
    EXPECT_STREQ(text.child("val").text().get(), "a<b");

    pugi::xml_node number = doc.append_child("Result");
    EXPECT_TRUE(
        ResultHelper::writeIntegerXml(IntegerResult(std::numeric_limits<std::int64_t>::min()), number));
    EXPECT_STREQ(number.name(), "Result");
    EXPECT_STREQ(number.child("val").text().get(), "-9223372036854775808");
}

TEST_F(ResultHelperTest, ResultTypeOutsideTheThreeGivesADash)
{
    util::EnumStringConverter converter;
    std::unique_ptr<AbstractResult> odd(new OddResult());
    ASSERT_TRUE(rack.getSlot("S")->getGroup("odd")->addResult(odd, true));
    EXPECT_EQ(helper.getResultText("S", "odd", 1), "-");
    EXPECT_EQ(helper.getResultText("S", "odd"), "-");
}

namespace {

// Samples with a status (0 counts) and a value with its unit, each in the
// sample's own slot.
struct SampleRow
{
    const char* name;
    int status;
    const char* value;
    std::uint16_t unit;
};

void addSamples(ResultRack& rack, const std::vector<SampleRow>& rows)
{
    for (const SampleRow& row : rows) {
        auto s = std::make_unique<sample::Sample>();
        s->setName(row.name);
        rack.getSamples().addSample(std::move(s));
        if (row.status >= 0)
            group(rack, row.name, "SampResStat", eResultTypeInteger)->addInteger(row.status, true);
        if (row.value != nullptr)
            group(rack, row.name, "Conc", eResultTypeDecimal, row.unit)
                ->addDecimal(decfloat(row.value), true);
    }
}

} // namespace

TEST(ResultHelperStatistics, MeanOfTheCountedSamplesKeepsTheFirstExponentAndLastUnit)
{
    resulttest::registerCreators();
    ResultRack rack("R");
    addSamples(rack, {{"A", 0, "1.10", 1},
                      {"B", 0, "2.205", 1},
                      {"C", 1, "99", 2},
                      {"D", 0, "3", 6},
                      {"E", 2, nullptr, 0}});
    ResultHelper helper(&rack);
    ASSERT_TRUE(helper.computeStatistics("Conc", "ConcMean", true));
    decfloat mean;
    std::uint16_t unit = 0;
    ASSERT_TRUE(helper.getResultDecimal("Statistics", "ConcMean", mean, unit));
    EXPECT_EQ(mean.toString(), "2.10"); // 6.305 / 3, to the exponent of 1.10
    EXPECT_EQ(unit, 6u);
    EXPECT_EQ(rack.getSlot("Statistics_R2"), nullptr);

    ASSERT_TRUE(helper.computeStatistics("Conc", "ConcMean", false));
    EXPECT_EQ(helper.getResultText("Statistics_R2", "ConcMean", 0), "2.10");
}

TEST(ResultHelperStatistics, NoCountedSampleGivesZeroWithTwoDecimals)
{
    resulttest::registerCreators();
    ResultRack rack("R");
    addSamples(rack, {{"A", 1, "5", 1}});
    ResultHelper helper(&rack);
    ASSERT_TRUE(helper.computeStatistics("Conc", "M", true));
    EXPECT_EQ(helper.getResultText("Statistics", "M", 0), "0.00");
    std::string code;
    helper.getResultText("Statistics", "M", 0, &code);
    EXPECT_EQ(code, std::string(1, '\0'));

    ResultRack none("N");
    ResultHelper empty(&none);
    ASSERT_TRUE(empty.computeStatistics("Conc", "M", true));
    EXPECT_EQ(empty.getResultText("Statistics", "M", 0), "0.00");
}

TEST(ResultHelperStatistics, UnreadableSampleStopsWithoutWriting)
{
    resulttest::registerCreators();
    // No status group; a counted sample without its value; a mean that has no
    // decimal group to go to.
    const std::vector<std::vector<SampleRow>> broken = {
        {{"A", 0, "1", 1}, {"B", -1, "2", 1}},
        {{"A", 0, "1", 1}, {"B", 0, nullptr, 0}},
    };
    for (const auto& rows : broken) {
        ResultRack rack("R");
        addSamples(rack, rows);
        ResultHelper helper(&rack);
        EXPECT_FALSE(helper.computeStatistics("Conc", "M", true));
        EXPECT_EQ(rack.getSlot("Statistics"), nullptr);
    }

    ResultRack rack("R");
    addSamples(rack, {{"A", 0, "1", 1}});
    group(rack, "Statistics", "M", eResultTypeString);
    ResultHelper helper(&rack);
    EXPECT_FALSE(helper.computeStatistics("Conc", "M", true));
    EXPECT_EQ(rack.getSlot("Statistics")->getGroup("M")->getResultCount(), 0u);
}

class ResultHelperStored : public StoreFixture
{
};

TEST_F(ResultHelperStored, ReadsARackLoadedFromTheDatabase)
{
    resource::ResultAddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    add.getResultRack().setName("R1");
    fill(add.getResultRack());
    addSamples(add.getResultRack(), {{"A", 0, "0.50", 1}, {"B", 0, "0.70", 1}});
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);

    resource::ResultReadSession read("R1");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    util::EnumStringConverter converter;
    ResultHelper helper(&read.getResultRack());
    EXPECT_EQ(helper.getResultText("S", "intA", 1), "42 vuviz_eUnit_absorbanceStr");
    EXPECT_EQ(helper.getResultText("S", "dec", 2), "1.250vuviz_eUnit_transmittanceStr");
    EXPECT_EQ(helper.getResultText("S", "inf", 1), "-");
    EXPECT_EQ(helper.getResultText("S", "txt", 1), "abc");
    int value = 0;
    EXPECT_TRUE(helper.getResultValue("S", "wide", value));
    EXPECT_EQ(value, 5);
    ASSERT_TRUE(helper.computeStatistics("Conc", "M", true));
    EXPECT_EQ(helper.getResultText("Statistics", "M", 1), "0.60 vuviz_eUnit_absorbanceStr");
    service.releaseSession(read);
}
