#include <gtest/gtest.h>

#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/ResourceDescExport.h"
#include "importexport/ResourceParam.h"

using importexport::ResourceDescExport;
using importexport::ResourceParam;

namespace {

ResourceParam param(const std::string& type, const std::string& value)
{
    return ResourceParam("p", type, value);
}

} // namespace

TEST(ResourceParam, ValidityNeedsNameTypeAndAValueExceptForTexts)
{
    struct Case
    {
        std::string name, type, value;
        bool items, record, valid;
    };
    const Case cases[] = {
        {"p", "wstring", "", false, false, true}, {"p", "WString", "", false, false, true},
        {"p", "STRING", "", false, false, true},  {"p", "wstringx", "", false, false, false},
        {"p", "long", "", false, false, false},   {"p", "long", "", true, false, true},
        {"p", "record", "", false, true, true},   {"p", "long", "0", false, false, true},
        {"", "long", "1", false, false, false},   {"p", "", "1", false, false, false},
    };
    for (const auto& c : cases) {
        ResourceParam p(c.name, c.type, c.value);
        if (c.items)
            p.setItems({std::make_shared<ResourceParam>("", "long", "1")});
        if (c.record)
            p.setRecord(std::make_shared<ResourceDescExport>("X"));
        EXPECT_EQ(p.isValid(), c.valid) << c.name << "/" << c.type << "/" << c.value;
    }
    EXPECT_FALSE(ResourceParam().isValid());
}

TEST(ResourceParam, IntegerGettersReadTheLeadingNumberAndGiveZeroOnFailure)
{
    struct Case
    {
        const char* text;
        int32_t asInt;
        int16_t asInt16;
    };
    const Case cases[] = {
        {"42", 42, 42},
        {"  42abc", 42, 42},
        {" -12xy", -12, -12},
        {"+7", 7, 7},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"99999999999", 0, 0},
        {"4294967296", 0, 0},
        {"3000000000", 0, 0},
        {"2147483647", 2147483647, -1},
        {"-2147483648", -2147483647 - 1, 0},
        {"2147483648", 0, 0},
        {"70000", 70000, 4464},
        {"-1", -1, -1},
    };
    for (const auto& c : cases) {
        const auto p = param("long", c.text);
        EXPECT_EQ(p.getInt(), c.asInt) << c.text;
        EXPECT_EQ(p.getLong(), c.asInt) << c.text;
        EXPECT_EQ(p.getInt16(), c.asInt16) << c.text;
    }
}

TEST(ResourceParam, BoolIsTrueOnlyForExactLowerCaseTrue)
{
    EXPECT_TRUE(param("boolean", "true").getBool());
    for (const char* text : {"True", "TRUE", "1", "yes", "true ", ""})
        EXPECT_FALSE(param("boolean", text).getBool()) << text;
}

TEST(ResourceParam, ItemsOfMixedTypesAreRefusedAndCopiesShareNestedParts)
{
    ResourceParam p("seq", "sequence", "");
    auto a = std::make_shared<ResourceParam>("", "long", "1");
    p.setItems({a});
    p.setItems({std::make_shared<ResourceParam>("", "long", "2"),
                std::make_shared<ResourceParam>("", "decfloat", "1.0")});
    ASSERT_EQ(p.getItems().size(), 1u);
    EXPECT_EQ(p.getItems().front(), a);

    auto nested = std::make_shared<ResourceDescExport>("Inner");
    p.setRecord(nested);
    ResourceParam copy = p;
    nested->addParam(ResourceParam("x", "long", "5"));
    EXPECT_EQ(copy.getRecord()->getParam("x").getInt(), 5);
    EXPECT_EQ(copy.getItems().front(), a);
    EXPECT_EQ(copy.getValueText(), "nested record value");

    p.setItems({});
    EXPECT_TRUE(p.getItems().empty());
    p.setRecord(nullptr);
    EXPECT_EQ(p.getValueText(), "");
    p.setItems({a});
    EXPECT_EQ(p.toString(), "nested sequence value");
}

TEST(ResourceDescExport, KeepsOrderAndAnswersTheFirstOfDuplicateNames)
{
    ResourceDescExport desc("T", "S");
    desc.addParam(ResourceParam("a", "long", "1"));
    desc.addParam(ResourceParam("b", "long", "2"));
    desc.addParam(ResourceParam("a", "long", "3"));
    EXPECT_EQ(desc.getType(), "T");
    EXPECT_EQ(desc.getSubtype(), "S");
    EXPECT_EQ(desc.getParam("a").getInt(), 1);
    EXPECT_FALSE(desc.getParam("A").isValid());
    EXPECT_EQ(desc.getParamNames(), (std::list<std::string>{"a", "b", "a"}));
    EXPECT_EQ(desc.createAddSession(), nullptr);
    EXPECT_EQ(desc.createDelSession(), nullptr);
}

TEST(RecordFactory, AnswersNothingBeforeRegistration)
{
    importexport::RecordFactory::destroyInstance();
    auto* factory = importexport::RecordFactory::instance();
    ResourceDescExport desc("MFScanRecord");
    EXPECT_EQ(factory->importRecord(desc), nullptr);
    EXPECT_EQ(factory->createAddSession(desc), nullptr);
    EXPECT_EQ(factory->createDelSession(desc), nullptr);
    importexport::RecordFactory::destroyInstance();
    EXPECT_NE(importexport::RecordFactory::instance(), nullptr);
    // The later tests of this program use the program's registration.
    importexport::RecordFactory::instance()->registerCallbacks(
        &importexport::createAddSessionByType, &importexport::createDelSessionByType,
        &importexport::importRecordByType, &importexport::exportRecordByType);
}
