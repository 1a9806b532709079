// The stored form of result racks, slots, groups, results and sample lists,
// and the text dump.

#include "resultfixture.h"
#include "support/recordchecks.h"

#include "core/serialize.h"
#include "result/ResultRack.h"

#include <gtest/gtest.h>

using namespace result;
using testsupport::Bytes;
using testsupport::bytesOf;
using testsupport::exactBuffer;

namespace {

void append(Bytes& out, std::initializer_list<unsigned> bytes)
{
    for (unsigned b : bytes)
        out.push_back(static_cast<unsigned char>(b));
}
void appendText(Bytes& out, const std::string& text)
{
    const std::uint32_t n = std::uint32_t(text.size() + 1);
    append(out, {n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, n >> 24});
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
void appendU32(Bytes& out, std::uint32_t v)
{
    append(out, {v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24});
}

// Kind code and the group head up to the flags (unit 0, empty unit text,
// precision 0, flags 0xFFFF).
void writeGroupHead(core::bytebuffer& b, std::uint16_t kind, const std::string& name, std::uint16_t type)
{
    b.writeLE<std::uint16_t>(kind);
    core::serialize(name, b);
    b.writeLE<std::uint16_t>(type);
    b.writeLE<std::uint16_t>(0);
    core::serialize(std::string(), b);
    b.writeLE<std::uint16_t>(0);
    b.writeLE<std::uint16_t>(0xFFFF);
}

class RackBlob : public ::testing::Test
{
protected:
    void SetUp() override { resulttest::registerCreators(); }
};

} // namespace

TEST_F(RackBlob, EmptyRackR1IsNameSlotCountMethodSamplesMetadataAndReservedWord)
{
    ResultRack rack("R1");
    core::bytebuffer buffer;
    ASSERT_TRUE(rack.serialize(buffer));

    Bytes expected;
    appendText(expected, "R1");                 // 03 00 00 00 'R' '1' 00
    appendU32(expected, 0);                     // no slots
    appendU32(expected, 0);                     // method record: no steps
    appendU32(expected, 0);                     // no samples
    append(expected, {0, 0, 0, 0, 0, 0, 0, 0}); // metadata: count as 8 bytes
    append(expected, {0xFF, 0xFF});             // reserved word
    EXPECT_EQ(bytesOf(buffer), expected);

    ResultRack back;
    core::bytebuffer stored = exactBuffer(expected);
    ASSERT_TRUE(back.deserialize(stored));
    EXPECT_EQ(back.getName(), "R1");
    EXPECT_TRUE(back.getSlots().empty());
}

TEST_F(RackBlob, SlotWritesOnlyStoredGroupsAndVectorResultRecords)
{
    ResultRack rack("R1");
    ResultSlot* slot = rack.createSlot("S");
    ResultGroup* vector = slot->createGroup("A", eResultTypeString, eResultGroupVector);
    vector->setCapacity(3);
    ASSERT_TRUE(vector->addString("x", true));
    ASSERT_TRUE(vector->addString("yz", true));
    slot->createGroup("B", eResultTypeInteger, eResultGroupSingle)->setFlag(ResultGroup::kFlagStored, false);
    slot->createGroup("C", eResultTypeInteger, eResultGroupSingle);

    core::bytebuffer buffer;
    ASSERT_TRUE(slot->serialize(buffer));
    AbstractResult* first = nullptr;
    AbstractResult* second = nullptr;
    ASSERT_TRUE(vector->getResult(0, first));
    ASSERT_TRUE(vector->getResult(1, second));

    Bytes expected;
    appendText(expected, "S");
    append(expected, {0xFF, 0xFF});
    appendU32(expected, 2); // B is left out
    // A: kind 2, head, capacity 3, u32 count 2, two string records
    append(expected, {2, 0});
    appendText(expected, "A");
    append(expected, {2, 0, 0, 0});
    appendText(expected, "");
    append(expected, {0, 0, 0xFF, 0xFF});
    appendU32(expected, 3);
    appendU32(expected, 2);
    for (auto [result, text] : {std::pair{first, "x"}, std::pair{second, "yz"}}) {
        append(expected, {2, 0, 0xFF, 0xFF});
        appendText(expected, text);
        const std::int64_t seconds = result->getTimestamp().toTimeT();
        for (int i = 0; i < 8; ++i)
            expected.push_back(static_cast<unsigned char>((std::uint64_t(seconds) >> (8 * i)) & 0xFF));
    }
    // C: kind 0, head, capacity 1, u16 count 0, no record
    append(expected, {0, 0});
    appendText(expected, "C");
    append(expected, {1, 0, 0, 0});
    appendText(expected, "");
    append(expected, {0, 0, 0xFF, 0xFF});
    appendU32(expected, 1);
    append(expected, {0, 0});
    EXPECT_EQ(bytesOf(buffer), expected);
}

TEST_F(RackBlob, RackRoundTripKeepsGroupsMethodSamplesAndMetadata)
{
    ResultRack rack("R4");
    ResultSlot* slot = rack.createSlot("Statistics");
    ResultGroup* single = slot->createGroup("pH", eResultTypeDecimal, eResultGroupSingle);
    single->setUnit(7);
    single->setUnitText("mg/l");
    single->setPrecision(3);
    ASSERT_TRUE(single->addDecimal(decfloat("7.25"), true));
    ResultGroup* ring = slot->createGroup("ring", eResultTypeInteger, eResultGroupCBuffer);
    ring->setCapacity(2);
    for (int v : {1, 2, 3})
        ASSERT_TRUE(ring->addInteger(v, true));
    rack.getMethod().addChild(resulttest::titleStep("M-1"));
    rack.getSamples().addSample(std::make_unique<sample::Sample>("S1"));
    rack.getMetaData().setValue("job.id", "12");

    core::bytebuffer buffer;
    ASSERT_TRUE(rack.serialize(buffer));
    ResultRack back;
    ASSERT_TRUE(back.deserialize(buffer));

    ResultSlot* backSlot = back.getSlot("Statistics");
    ASSERT_NE(backSlot, nullptr);
    EXPECT_EQ(backSlot->getRack(), &back);
    ResultGroup* backSingle = backSlot->getGroup("pH");
    ASSERT_NE(backSingle, nullptr);
    EXPECT_EQ(backSingle->getSlot(), backSlot);
    std::string unitText;
    EXPECT_TRUE(backSingle->getUnitText(7, unitText));
    EXPECT_EQ(unitText, "mg/l");
    EXPECT_EQ(backSingle->getPrecision(), 3);
    AbstractResult* value = nullptr;
    ASSERT_TRUE(backSingle->getResult(0, value));
    EXPECT_EQ(value->getString(), "7.25");
    std::vector<AbstractResult*> kept;
    ASSERT_TRUE(backSlot->getGroup("ring")->getResults(kept));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->getInteger(), 2);
    EXPECT_EQ(kept[1]->getInteger(), 3);
    ASSERT_EQ(back.getMethod().getChildCount(), 1u);
    EXPECT_EQ(static_cast<resulttest::TitleStep&>(*back.getMethod().getChild(0)).id, "M-1");
    ASSERT_EQ(back.getSamples().getSampleCount(), 1u);
    EXPECT_EQ(back.getSamples().getSample(0)->getName(), "S1");
    EXPECT_EQ(back.getMetaData(), rack.getMetaData());
}

TEST_F(RackBlob, CircularBufferRecordWithMoreResultsThanCapacityKeepsTheNewest)
{
    // A circular buffer of capacity 2 whose record (not written by this
    // system) holds three results.
    core::bytebuffer record;
    writeGroupHead(record, eResultGroupCBuffer, "G", eResultTypeInteger);
    record.writeLE<std::uint32_t>(2);
    record.writeLE<std::uint32_t>(3);
    for (int v : {10, 20, 30})
        AbstractResult::writeResult(IntegerResult(v), record);

    std::unique_ptr<ResultGroup> group;
    ASSERT_TRUE(ResultGroup::readGroup(group, record));
    EXPECT_EQ(group->getCapacity(), 2u);
    std::vector<AbstractResult*> kept;
    ASSERT_TRUE(group->getResults(kept));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->getInteger(), 20);
    EXPECT_EQ(kept[1]->getInteger(), 30);
}

TEST_F(RackBlob, DamagedRecordsFailWithoutCrashing)
{
    struct Case
    {
        const char* what;
        std::function<void(core::bytebuffer&)> write;
    };
    const std::vector<Case> cases = {
        {"unknown group kind", [](core::bytebuffer& b) { b.writeLE<std::uint16_t>(7); }},
        {"circular buffer capacity 0xFFFFFFFF",
         [](core::bytebuffer& b) {
             writeGroupHead(b, eResultGroupCBuffer, "G", eResultTypeInteger);
             b.writeLE<std::uint32_t>(0xFFFFFFFF);
             b.writeLE<std::uint32_t>(0);
         }},
        {"name count 0",
         [](core::bytebuffer& b) {
             b.writeLE<std::uint16_t>(eResultGroupSingle);
             b.writeLE<std::uint32_t>(0);
         }},
    };
    for (const auto& c : cases) {
        core::bytebuffer buffer;
        c.write(buffer);
        core::bytebuffer exact = exactBuffer(bytesOf(buffer));
        std::unique_ptr<ResultGroup> group;
        EXPECT_FALSE(ResultGroup::readGroup(group, exact)) << c.what;
        EXPECT_EQ(group, nullptr) << c.what;
    }

    // A vector record claiming far more results than the blob holds reads
    // what is there and ends.
    core::bytebuffer vector;
    writeGroupHead(vector, eResultGroupVector, "V", eResultTypeInteger);
    vector.writeLE<std::uint32_t>(0);          // damaged capacity: clamped to 1
    vector.writeLE<std::uint32_t>(0xFFFFFFFF); // count
    AbstractResult::writeResult(IntegerResult(5), vector);
    core::bytebuffer exact = exactBuffer(bytesOf(vector));
    std::unique_ptr<ResultGroup> group;
    ASSERT_TRUE(ResultGroup::readGroup(group, exact));
    EXPECT_EQ(group->getCapacity(), 1u);
    EXPECT_EQ(group->getResultCount(), 1u);
}

TEST_F(RackBlob, RepeatedSlotNameKeepsTheFirst)
{
    core::bytebuffer buffer;
    core::serialize(std::string("R9"), buffer);
    buffer.writeLE<std::uint32_t>(2);
    for (const char* group : {"first", "second"}) {
        ResultSlot slot("S", nullptr);
        slot.createGroup(group, eResultTypeInteger, eResultGroupSingle);
        slot.serialize(buffer);
    }
    buffer.writeLE<std::uint32_t>(0); // method
    buffer.writeLE<std::uint32_t>(0); // samples
    coreex::MetaData().serialize(buffer);
    buffer.writeLE<std::uint16_t>(0xFFFF);

    ResultRack rack;
    ASSERT_TRUE(rack.deserialize(buffer));
    ASSERT_EQ(rack.getSlots().size(), 1u);
    EXPECT_NE(rack.getSlot("S")->getGroup("first"), nullptr);
    EXPECT_EQ(rack.getSlot("S")->getGroup("second"), nullptr);
}

TEST_F(RackBlob, SampleListRecordAndUnknownSampleType)
{
    sample::SampleList list;
    list.addSample(std::make_unique<sample::Sample>("S1"));
    list.addSample(std::make_unique<sample::Sample>("S2"));
    core::bytebuffer buffer;
    ASSERT_TRUE(list.serialize(buffer));
    Bytes expected;
    appendU32(expected, 2);
    append(expected, {1});
    appendText(expected, "S1");
    append(expected, {1});
    appendText(expected, "S2");
    EXPECT_EQ(bytesOf(buffer), expected);

    expected[4 + 1 + 4 + 3] = 9; // second sample's type: no creator
    core::bytebuffer damaged = exactBuffer(expected);
    sample::SampleList back;
    EXPECT_FALSE(back.deserialize(damaged));
    ASSERT_EQ(back.getSampleCount(), 1u);
    EXPECT_EQ(back.getSample(0)->getName(), "S1");
}

TEST_F(RackBlob, DumpIndentsRackSlotGroupAndResultLines)
{
    ResultRack rack("R1");
    ResultGroup* group = rack.createSlot("S1")->createGroup("G", eResultTypeInteger, eResultGroupSingle);
    ASSERT_TRUE(group->addInteger(5, true));
    AbstractResult* result = nullptr;
    ASSERT_TRUE(group->getResult(0, result));
    rack.getSamples().addSample(std::make_unique<sample::Sample>("S1"));

    std::string out;
    rack.dump(out, 0);
    EXPECT_EQ(out.rfind("O\n|-+ RR \"R1\"\n", 0), 0u) << out;
    EXPECT_NE(out.find("\n  |-+ MetaData\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n  |-+ RS \"S1\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n    |-+ RG \"G\"\n      |-> " + result->getTimestamp().formatDefault() + " I 5\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\n  |-+ MF[-1] \"Method\"\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n  |-+ Samples\n    |\n    |-+ SAMPLE[1] \"S1\"\n"), std::string::npos) << out;
}
