// The instrument history on a real database file: the cap of 200 entries
// keeps the first entry, a refused edit lease writes nothing, the production
// operations on the initial entry, and the rows of the history export on
// both editions.

#include "resourcefixture.h"

#include "hesk3/Hesk3Help.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/stored_history.h"
#include "util/Spreadsheet.h"
#include "support/edition.h"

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
    // The stored entries (none when the history cannot be read).
    std::vector<InstrumentHistoryOperationRecord> storedEntries()
    {
        return testsupport::storedHistory(service);
    }
    std::vector<std::string> storedTexts()
    {
        std::vector<std::string> texts;
        for (const auto& e : storedEntries())
            texts.push_back(e.m_instrument_FW);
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

namespace {

// The export of the history on an edition: the head row, then the rows.
class InstrumentHistoryExport : public InstrumentHistoryTest
{
protected:
    std::vector<std::string> exportRows(std::int32_t edition, bool expected = true)
    {
        namedEdition.set(edition);
        auto table = std::make_shared<util::Spreadsheet>("", "\t");
        Hesk3Help::prepareInstrumentHistory_Head_Data(table);
        EXPECT_EQ(expected, Hesk3Help::prepareInstrumentHistory_Section_Data(proxy, table));
        std::vector<std::string> rows;
        for (const auto& row : table->rows()) {
            EXPECT_EQ(1u, row.size());
            rows.push_back(row.at(0));
        }
        return rows;
    }
    // Replaces the stored history (stored anew when there is none).
    void storeEntries(const std::vector<InstrumentHistoryOperationRecord>& entries)
    {
        resource::InstrumentHistoryRecord_EditSession edit("InstrumentHistory");
        service.requestSession(edit);
        if (!edit.isActive()) {
            service.releaseSession(edit);
            storeHistory(0);
            service.requestSession(edit);
        }
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().OperationList = entries;
        ASSERT_TRUE(edit.commit());
        service.releaseSession(edit);
    }
    static InstrumentHistoryOperationRecord entryOf(EInstrumentHistoryOperationType type)
    {
        InstrumentHistoryOperationRecord e;
        e.m_operation_type = type;
        e.m_operation_datetime = core::datetime(2026, 4, 7, 9, 5, 3);
        e.m_instrument_FW = "1.2";
        e.m_opticalUnit_FW = "3.4";
        e.m_tervalin_version = "TK2026";
        e.m_instrument_SNR = "S1";
        e.m_opticalUnit_SNR = "O1";
        e.m_old_lampUsage = "10";
        e.m_new_lampUsage = "0";
        e.m_darkCurrent_adjust_value = "d0,d1";
        e.m_baseline_adjust_value = "b0,b1";
        return e;
    }

    testsupport::EditionFor namedEdition;
};

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
}

} // namespace

TEST_F(InstrumentHistoryExport, HeadRowHoldsTheColumnsOfTheEdition)
{
    storeHistory(0);
    const struct
    {
        std::int32_t edition;
        std::size_t columns;
        const char* seventh;
        const char* firstAdjustment;
        const char* last;
    } cases[] = {
        {1, 693, "Lamp usage hours old", "Dark current adjustment sample gain 0",
         "Baseline adjustment 1000 nm"},
        {2, 819, "Lamp usage flashes old", "Baseline adjustment 190 nm", "Baseline adjustment 1000 nm"},
        {0, 6, nullptr, nullptr, "Optical unit SNR"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rows;
        const std::string log = testsupport::stdoutLogOf(
            core::log::log_channel_ALWAYS(), [&] { rows = exportRows(c.edition); },
            core::log::kLevelErrorOrAny);
        // An empty history exports the head row only.
        ASSERT_EQ(1u, rows.size()) << c.edition;
        const std::vector<std::string> titles = split(rows[0]);
        EXPECT_EQ(c.columns, titles.size()) << c.edition;
        EXPECT_EQ("Date&Time", titles.front());
        EXPECT_EQ("Optical unit SNR", titles[5]);
        EXPECT_EQ(c.last, titles.back());
        if (c.seventh != nullptr) {
            EXPECT_EQ(c.seventh, titles[6]);
            EXPECT_EQ(c.firstAdjustment, titles[8]);
        } else {
            EXPECT_NE(std::string::npos, log.find(") instrument type undefined!")) << log;
        }
    }
    namedEdition.set(1);
    const std::vector<std::string> vis = split(exportRows(1)[0]);
    EXPECT_EQ("Dark current adjustment reference gain 6", vis[21]);
    EXPECT_EQ("Baseline adjustment 330 nm", vis[22]);
}

TEST_F(InstrumentHistoryExport, RowsPutEachEntryTypeUnderItsColumns)
{
    const std::string common = "2026-04-07 09:05:03,1.2,3.4,TK2026,S1,O1,10,0";
    storeEntries({entryOf(eInstrumentHistoryOperationType_Initial),
                  entryOf(eInstrumentHistoryOperationType_General),
                  entryOf(eInstrumentHistoryOperationType_DarkCurrentAdjustment),
                  entryOf(eInstrumentHistoryOperationType_BaselineAdjustment),
                  entryOf(static_cast<EInstrumentHistoryOperationType>(9))});
    std::vector<std::string> vis = exportRows(1);
    vis.erase(vis.begin());
    EXPECT_EQ((std::vector<std::string>{common + ",d0,d1,b0,b1", common, common + ",d0,d1",
                                        // Past the fourteen dark-current columns: 15 commas.
                                        common + ",,,,,,,,,,,,,,,b0,b1"}),
              vis);
    std::vector<std::string> uv = exportRows(2);
    uv.erase(uv.begin());
    EXPECT_EQ((std::vector<std::string>{common + ",b0,b1", common, common + ",b0,b1"}), uv);
    EXPECT_EQ(1u, exportRows(0).size()) << "an undefined edition has no rows";

    // The baseline values start under the first baseline column.
    const std::vector<std::string> titles = split(exportRows(1)[0]);
    const std::vector<std::string> baseline = split(vis[3]);
    EXPECT_EQ("b0", baseline.at(22));
    EXPECT_EQ("Baseline adjustment 330 nm", titles.at(22));

    // The table's file: every row one cell, then the tab and CR LF.
    testsupport::TempDir out;
    auto table = std::make_shared<util::Spreadsheet>("", "\t");
    namedEdition.set(2);
    ASSERT_TRUE(Hesk3Help::prepareInstrumentHistory_Section_Data(proxy, table));
    ASSERT_TRUE(table->open(out.file("history.csv")));
    ASSERT_TRUE(table->write(true));
    table->close();
    EXPECT_EQ(common + ",b0,b1\t\r\n" + common + "\t\r\n" + common + ",b0,b1\t\r\n",
              testsupport::readFile(out.file("history.csv")));
}

TEST_F(InstrumentHistoryExport, InitialEntryOperationsNeedTheHistoryAsProductionLeftIt)
{
    const std::string savedSerial = g_InstrumentSerialNumber.get();
    g_InstrumentSerialNumber = "SN-0042";
    const struct
    {
        const char* what;
        std::vector<EInstrumentHistoryOperationType> types;
    } refused[] = {
        {"empty", {}},
        {"two entries", {eInstrumentHistoryOperationType_Initial, eInstrumentHistoryOperationType_General}},
        {"one general entry", {eInstrumentHistoryOperationType_General}},
    };
    for (const auto& c : refused) {
        std::vector<InstrumentHistoryOperationRecord> entries;
        for (const auto type : c.types)
            entries.push_back(entryOf(type));
        storeEntries(entries);
        const std::string log = testsupport::stdoutLogOf(
            core::log::log_channel_ALWAYS(),
            [&] { EXPECT_FALSE(Hesk3Help::update_intial_history_entry_for_QD_Production(proxy)) << c.what; },
            core::log::kLevelErrorOrAny);
        EXPECT_NE(std::string::npos, log.find(") Initial entry wrong!")) << c.what << log;
        EXPECT_EQ(entries, storedEntries()) << c.what;
    }
    storeEntries({entryOf(eInstrumentHistoryOperationType_Initial)});
    EXPECT_TRUE(Hesk3Help::update_intial_history_entry_for_QD_Production(proxy));
    EXPECT_EQ("SN-0042", storedEntries().at(0).m_instrument_SNR);

    // An existing history keeps its entries; production's fresh start empties it.
    const std::string log = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] { EXPECT_TRUE(Hesk3Help::check_intial_history_entry_exist(proxy)); },
        core::log::kLevelErrorOrAny);
    EXPECT_NE(std::string::npos, log.find(") initial history entry exists.")) << log;
    EXPECT_EQ(1u, storedEntries().size());
    EXPECT_TRUE(Hesk3Help::empty_serviceHistory_for_production(proxy));
    EXPECT_TRUE(storedEntries().empty());
    g_InstrumentSerialNumber = savedSerial;
}
