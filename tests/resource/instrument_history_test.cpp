// Writing the instrument history on a real database file: the cap of 200
// entries keeps the first entry, and a refused edit lease writes nothing.

#include "resourcefixture.h"

#include "hesk3/Hesk3Help.h"
#include "support/logcapture.h"

#include <memory>

namespace {

class InstrumentHistoryTest : public ResourceFixture
{
protected:
    // Stores a history of n entries, entry i carrying "i" as its instrument
    // firmware text (entry 0 is the initial entry).
    void storeHistory(std::size_t n)
    {
        resource::InstrumentHistoryRecord_AddSession add;
        service.requestSession(add);
        ASSERT_TRUE(add.isActive());
        for (std::size_t i = 0; i < n; ++i)
            add.getRecord().OperationList.push_back(entry(std::to_string(i), i == 0));
        ASSERT_TRUE(add.commit());
        service.releaseSession(add);
    }
    static InstrumentHistoryOperationRecord entry(const std::string& text, bool initial = false)
    {
        InstrumentHistoryOperationRecord e;
        e.m_operation_type =
            initial ? eInstrumentHistoryOperationType_Initial : eInstrumentHistoryOperationType_General;
        e.m_instrument_FW = text;
        return e;
    }
    std::vector<std::string> storedTexts()
    {
        resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
        service.requestSession(read);
        std::vector<std::string> texts;
        if (read.isActive())
            for (const auto& e : read.getRecord().OperationList)
                texts.push_back(e.m_instrument_FW);
        service.releaseSession(read);
        return texts;
    }

    std::shared_ptr<resource::component::ResourceServiceProxy> proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};

} // namespace

TEST_F(InstrumentHistoryTest, AFullHistoryDropsItsSecondEntryAndKeepsTheFirst)
{
    storeHistory(199);
    // The stored type is the entry's own; the type argument is not looked at.
    InstrumentHistoryOperationRecord adjustment = entry("new");
    adjustment.m_operation_type = eInstrumentHistoryOperationType_BaselineAdjustment;
    adjustment.m_baseline_adjust_value = "0.1,0.2";
    ASSERT_TRUE(Hesk3Help::write_serviceHistory_operation(proxy, eInstrumentHistoryOperationType_General,
                                                          adjustment));
    std::vector<std::string> texts = storedTexts();
    ASSERT_EQ(200u, texts.size());
    EXPECT_EQ("198", texts[198]);
    EXPECT_EQ("new", texts[199]);

    ASSERT_TRUE(Hesk3Help::write_serviceHistory_operation(proxy, 0, entry("newer")));
    texts = storedTexts();
    ASSERT_EQ(200u, texts.size());
    EXPECT_EQ("0", texts[0]); // the initial entry stays
    EXPECT_EQ("2", texts[1]); // "1" made room
    EXPECT_EQ("new", texts[198]);
    EXPECT_EQ("newer", texts[199]);

    resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    const auto& stored = read.getRecord().OperationList;
    EXPECT_EQ(eInstrumentHistoryOperationType_Initial, stored[0].m_operation_type);
    EXPECT_EQ(eInstrumentHistoryOperationType_BaselineAdjustment, stored[198].m_operation_type);
    EXPECT_EQ("0.1,0.2", stored[198].m_baseline_adjust_value);
    service.releaseSession(read);
}

TEST_F(InstrumentHistoryTest, NothingIsWrittenWithoutTheEditLease)
{
    // No history stored at all.
    EXPECT_FALSE(Hesk3Help::write_serviceHistory_operation(proxy, 0, entry("lost")));
    EXPECT_FALSE(Hesk3Help::write_serviceHistory_operation(nullptr, 0, entry("lost")));

    storeHistory(1);
    resource::InstrumentHistoryRecord_EditSession other("InstrumentHistory");
    other.setOwner("OtherOwner");
    service.requestSession(other);
    ASSERT_TRUE(other.isActive());
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] { EXPECT_FALSE(Hesk3Help::write_serviceHistory_operation(proxy, 0, entry("lost"))); },
        core::log::kLevelErrorOrAny);
    EXPECT_NE(std::string::npos, log.find("Hesk3Help::write_serviceHistory_operation(")) << log;
    EXPECT_NE(std::string::npos, log.find(") InstrumentHistoryRecord_EditSession not active!")) << log;
    service.releaseSession(other);

    EXPECT_EQ(std::vector<std::string>{"0"}, storedTexts());
    // Once the other owner has gone, the write goes through.
    EXPECT_TRUE(Hesk3Help::write_serviceHistory_operation(proxy, 0, entry("1")));
    EXPECT_EQ((std::vector<std::string>{"0", "1"}), storedTexts());
}
