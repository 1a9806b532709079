// Result racks, slots and groups in memory: the three group kinds, the
// creation rules and the delivery of result messages.

#include "resultfixture.h"

#include "result/ResultMessage.h"
#include "result/ResultRack.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace result;

namespace {

class MessageRecorder : public IResultMessageSubscriber
{
public:
    void onResultMessage(std::shared_ptr<ResultMessage> message) override { messages.push_back(message); }
    std::vector<std::shared_ptr<ResultMessage>> messages;
};

std::vector<std::string> texts(const ResultGroup& group)
{
    std::vector<AbstractResult*> results;
    group.getResults(results);
    std::vector<std::string> out;
    for (auto* r : results)
        out.push_back(r->getString());
    return out;
}

} // namespace

TEST(ResultGroups, VectorKeepsTheNewestUpToItsCapacity)
{
    ResultSlot slot("S", nullptr);
    ResultGroup* group = slot.createGroup("v", eResultTypeString, eResultGroupVector);
    EXPECT_EQ(group->getCapacity(), 1u);
    group->setCapacity(3);
    for (const char* v : {"a", "b", "c", "d"})
        ASSERT_TRUE(group->addString(v, true));
    EXPECT_EQ(texts(*group), (std::vector<std::string>{"b", "c", "d"}));

    group->setCapacity(0xFFFFFFFF);
    for (int i = 0; i < 20; ++i)
        group->addString("x", false);
    EXPECT_EQ(group->getResultCount(), 23u);
    group->setCapacity(0);
    EXPECT_EQ(group->getCapacity(), 1u);
}

TEST(ResultGroups, CircularBufferCountsTheLastCapacityResults)
{
    ResultSlot slot("S", nullptr);
    ResultGroup* ring = slot.createGroup("c", eResultTypeInteger, eResultGroupCBuffer);
    EXPECT_EQ(ring->getCapacity(), 10u);
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(ring->addInteger(i, true));
    EXPECT_EQ(ring->getResultCount(), 10u);
    AbstractResult* result = nullptr;
    ASSERT_TRUE(ring->getResult(0, result));
    EXPECT_EQ(result->getInteger(), 3);
    ASSERT_TRUE(ring->getResult(9, result));
    EXPECT_EQ(result->getInteger(), 12);
    EXPECT_FALSE(ring->getResult(10, result));
    EXPECT_EQ(result, nullptr);

    ring->setCapacity(3);
    EXPECT_EQ(ring->getResultCount(), 0u);
    EXPECT_EQ(ring->getCapacity(), 3u);
    std::vector<AbstractResult*> none;
    EXPECT_FALSE(ring->getResults(none));
    for (int i = 1; i <= 5; ++i)
        ring->addInteger(i, false);
    EXPECT_EQ(texts(*ring), (std::vector<std::string>{"3", "4", "5"}));
}

// A ring of a larger capacity grows as results come, keeping their order,
// and drops its oldest results once full.
TEST(ResultGroups, CircularBufferAboveTenGrowsWithItsResults)
{
    ResultSlot slot("S", nullptr);
    ResultGroup* ring = slot.createGroup("c", eResultTypeInteger, eResultGroupCBuffer);
    ring->setCapacity(25);
    for (int i = 1; i <= 12; ++i)
        ring->addInteger(i, false);
    EXPECT_EQ(ring->getResultCount(), 12u);
    for (int i = 13; i <= 30; ++i)
        ring->addInteger(i, false);
    EXPECT_EQ(ring->getResultCount(), 25u);
    const std::vector<std::string> all = texts(*ring);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.front(), "6");
    EXPECT_EQ(all.back(), "30");
    AbstractResult* result = nullptr;
    ASSERT_TRUE(ring->getResult(24, result));
    EXPECT_EQ(result->getInteger(), 30);
}

TEST(ResultGroups, SingleReplacesAndReportsCapacityOne)
{
    ResultSlot slot("S", nullptr);
    ResultGroup* single = slot.createGroup("s", eResultTypeDecimal, eResultGroupSingle);
    single->setCapacity(9);
    EXPECT_EQ(single->getCapacity(), 1u);
    AbstractResult* result = nullptr;
    EXPECT_FALSE(single->getResult(0, result));
    single->addDecimal(decfloat("1.5"), true);
    single->addDecimal(decfloat("2.5"), true);
    EXPECT_EQ(texts(*single), (std::vector<std::string>{"2.5"}));
    EXPECT_FALSE(single->getResult(1, result));
}

TEST(ResultGroups, AdditionsOfTheWrongTypeAndCreationConflictsAreRefused)
{
    ResultRack rack("R1");
    ResultSlot* slot = rack.createSlot("S");
    EXPECT_EQ(rack.createSlot("S"), slot);
    ResultGroup* vector = slot->createGroup("x", eResultTypeDecimal, eResultGroupVector);
    EXPECT_EQ(slot->createGroup("x", eResultTypeDecimal, eResultGroupSingle), nullptr);
    EXPECT_EQ(slot->createGroup("x", eResultTypeInteger, eResultGroupVector), nullptr);
    EXPECT_EQ(slot->createGroup("x", eResultTypeDecimal, eResultGroupVector), vector);
    EXPECT_EQ(slot->createGroup("y", eResultTypeDecimal, 3), nullptr);
    EXPECT_EQ(slot->getGroup("y"), nullptr);

    std::unique_ptr<AbstractResult> text(new StringResult("t"));
    EXPECT_FALSE(vector->addResult(text, true));
    EXPECT_NE(text, nullptr); // the caller keeps it
    std::unique_ptr<AbstractResult> none;
    EXPECT_FALSE(vector->addResult(none, true));
    EXPECT_EQ(vector->getResultCount(), 0u);
    std::unique_ptr<AbstractResult> decimal(new DecfloatResult(decfloat(4)));
    EXPECT_TRUE(vector->addResult(decimal, true));
    EXPECT_EQ(decimal, nullptr);

    EXPECT_TRUE(slot->removeGroup("x"));
    EXPECT_FALSE(slot->removeGroup("x"));
    EXPECT_TRUE(rack.removeSlot("S"));
    EXPECT_EQ(rack.getSlot("S"), nullptr);
}

TEST(ResultGroups, SubscribersUnderStarAndGroupNameGetMessagesOnTheAddingThread)
{
    ResultRack rack("R2");
    ResultSlot* slot = rack.createSlot("S");
    ResultGroup* ph = slot->createGroup("pH", eResultTypeDecimal, eResultGroupSingle);
    ResultGroup* other = slot->createGroup("other", eResultTypeInteger, eResultGroupVector);
    ph->setUnit(4);
    ph->setUnitText("pH");
    ph->setPrecision(2);

    MessageRecorder both;
    EXPECT_TRUE(rack.registerSubscriber(&both, "*"));
    EXPECT_TRUE(rack.registerSubscriber(&both, "pH"));
    EXPECT_FALSE(rack.registerSubscriber(&both, "pH"));
    EXPECT_FALSE(rack.registerSubscriber(nullptr, "pH"));
    EXPECT_FALSE(rack.registerSubscriber(&both, ""));

    ph->addDecimal(decfloat("7.1"), true);
    other->addInteger(3, true);
    ASSERT_EQ(both.messages.size(), 3u);
    const ResultMessage& message = *both.messages[0];
    EXPECT_EQ(message.rackid, "R2");
    EXPECT_EQ(message.slotid, "S");
    EXPECT_EQ(message.groupid, "pH");
    EXPECT_EQ(message.unit, 4);
    EXPECT_EQ(message.unitstring, "pH");
    EXPECT_EQ(message.precision, 2);
    EXPECT_EQ(message.result->getString(), "7.1");
    EXPECT_EQ(both.messages[2]->groupid, "other");

    ph->republish();
    EXPECT_EQ(both.messages.size(), 5u);

    EXPECT_TRUE(rack.deregisterSubscriber(&both, "*"));
    EXPECT_TRUE(rack.getSubscribers("pH").empty());
    EXPECT_FALSE(rack.deregisterSubscriber(&both, "pH"));
    ph->addDecimal(decfloat(1), true);
    EXPECT_EQ(both.messages.size(), 5u);
}

TEST(Results, ValuesTextsAndXmlForms)
{
    IntegerResult integer(-5);
    EXPECT_EQ(integer.getString(), "-5");
    EXPECT_TRUE(integer.getDecimal().isNaN());
    EXPECT_EQ(StringResult("t").getInteger(), 0);

    struct Case
    {
        decfloat value;
        const char* state;
    };
    decfloat nan;
    nan.setNaN();
    decfloat inf;
    inf.setInfinite();
    for (const Case& c : {Case{nan, "eDecimalResultState_NaN"}, Case{inf, "eDecimalResultState_INF"},
                          Case{decfloat("2.5"), "eDecimalResultState_Valid"}}) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("root");
        ASSERT_TRUE(DecfloatResult(c.value).toXml(root));
        EXPECT_STREQ(root.child("DecimalResult").child("state").text().get(), c.state);
    }

    ResultMessage message("R1", "S", "G", 3, "mg/l", 2, StringResult("abc"));
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    ASSERT_TRUE(message.toXml(root));
    std::vector<std::string> children;
    for (pugi::xml_node child : root.child("ResultMessage").children())
        children.push_back(child.name());
    EXPECT_EQ(children, (std::vector<std::string>{"rackid", "slotid", "groupid", "unit", "unitstring",
                                                  "precision", "result"}));
    EXPECT_STREQ(
        root.child("ResultMessage").child("result").child("StringResult").child("value").text().get(), "abc");
    const std::string stamp =
        root.child("ResultMessage").child("result").child("StringResult").child("timestamp").text().get();
    EXPECT_EQ(stamp.size(), 24u) << stamp; // "YYYY-MM-DDThh:mm:ss.mmm0"
    EXPECT_EQ(stamp.back(), '0');
}

TEST(Results, FactoryRefusesMismatchedAndRepeatedCreatorsAndUnknownCodes)
{
    ResultFactory::destroyInstance();
    ResultFactory& factory = ResultFactory::getInstance();
    EXPECT_FALSE(factory.registerCreator(eResultTypeString, &DecfloatResult::create));
    EXPECT_TRUE(factory.registerCreator(eResultTypeString, &StringResult::create));
    EXPECT_FALSE(factory.registerCreator(eResultTypeString, &StringResult::create));
    EXPECT_FALSE(factory.registerCreator(eResultTypeInteger, ResultFactory::Creator()));

    core::bytebuffer buffer;
    buffer.writeLE<std::uint16_t>(7);
    buffer.writeLE<std::uint16_t>(0xFFFF);
    std::unique_ptr<AbstractResult> out(new IntegerResult(1));
    EXPECT_FALSE(AbstractResult::readResult(out, buffer));
    EXPECT_EQ(out->getInteger(), 1); // left as it was
    ResultFactory::destroyInstance();
    resulttest::registerCreators();
}

TEST(Samples, InsertRemoveAndDump)
{
    sample::SampleList list;
    list.addSample(std::make_unique<sample::Sample>("a"));
    list.addSample(std::make_unique<sample::Sample>("b"));
    EXPECT_TRUE(list.insertSample(std::make_unique<sample::Sample>("x"), 0));
    EXPECT_FALSE(list.insertSample(std::make_unique<sample::Sample>("y"), 4));
    EXPECT_TRUE(list.insertSample(std::make_unique<sample::Sample>("z"), 3));
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < list.getSampleCount(); ++i)
        names.push_back(list.getSample(i)->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"x", "a", "b", "z"}));
    EXPECT_EQ(list.getSample(4), nullptr);
    EXPECT_FALSE(list.removeSample(4));

    sample::SampleList copy = list; // copies share the samples
    EXPECT_EQ(copy.getSample(0), list.getSample(0));

    sample::SampleList one;
    one.addSample(std::make_unique<sample::Sample>("S1"));
    std::string out;
    one.dump(out, 1);
    EXPECT_EQ(out, "  |\n  |-+ Samples\n    |\n    |-+ SAMPLE[1] \"S1\"\n");
}
