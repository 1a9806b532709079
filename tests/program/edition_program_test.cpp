// The start of either edition, the simulated cell and EEPROM both of it: the
// first start imports the edition's factory database, and a store the older
// software version wrote (database version 3, the adjustment methods in their
// older form) is converted at the next start, which then runs on to the
// home screen. An erased EEPROM names no edition: the start goes on to its
// popup, with a store of the older version kept until an edition is known.
#include "editions.h"
#include "gui_run.h"
#include "stored_records.h"
#include "core/bytebuffer.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "methods/records/MFAdjustmentOldRecord.h"
#include "methods/records/MFAdjustmentRecord.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceType.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using programtest::Edition;
using programtest::GuiRun;
using programtest::mainStore;
using programtest::methodKey;
using programtest::readMethod;
using programtest::simulatorsOf;
using programtest::kReady;

// The edition the store's factory records name; undefined without them.
EInstrumentType storedEdition(const std::string& store)
{
    objectstorage::objectstorageapp_sqlite db(store, 1);
    coreex::MetaData meta;
    objectstorage::objectblob blob;
    InstrumentTypeRecord record;
    if (!db.read(objectstorage::objectkey(resource::ResourceType(2, 3093, 0).classId(), "InstrumentType"), meta, blob) ||
        !core::deserialize(record, blob.buffer))
        return eInstrumentTypeid_InstrumentType_Undefined;
    return record.m_instrumentType;
}

// The step type that holds the method's adjustment: 30 in the current form,
// 22 in the older one; -1 for neither.
int adjustmentForm(const std::string& store, const std::string& id)
{
    objectstorage::objectstorageapp_sqlite db(store, 1);
    method::Method m;
    coreex::MetaData meta;
    if (!readMethod(db, id, m, meta))
        return -1;
    std::shared_ptr<method::MFNode> step;
    for (int type : {method::MF_Adjustment::kTypeId, method::MF_AdjustmentOld::kTypeId})
        if (MethodHelper::findMFByType(m, type, step) >= 0)
            return type;
    return -1;
}

// Turns the store into one the older version wrote: its version 3, the
// adjustment step of "Y01" and "Z01" in the older form with the results.
void makeOlder(const std::string& store)
{
    objectstorage::objectstorageapp_sqlite db(store, 1);
    ASSERT_TRUE(db.isOpen());
    for (const char* id : {"Y01", "Z01"}) {
        method::Method m;
        coreex::MetaData meta;
        ASSERT_TRUE(readMethod(db, id, m, meta)) << id;
        std::shared_ptr<method::MFNode> step;
        const int at = MethodHelper::findMFByType(m, method::MF_Adjustment::kTypeId, step);
        ASSERT_GE(at, 0) << id;
        const MFAdjustmentRecord& current = std::static_pointer_cast<method::MF_Adjustment>(step)->getRecord();
        auto old = std::make_shared<method::MF_AdjustmentOld>();
        old->getRecord().m_adjustType = current.m_adjustType;
        old->getRecord().m_result = eRESULT_OK;
        old->getRecord().m_str_results = std::string(id) == "Y01" ? "0.0012,0.0013" : "12,34";
        ASSERT_TRUE(m.removeChild(static_cast<std::uint32_t>(at)));
        ASSERT_TRUE(m.insertChild(old, static_cast<std::uint32_t>(at)));
        objectstorage::objectblob blob;
        ASSERT_TRUE(resource::MethodResourceHandler::serializeMethod(m, blob.buffer));
        blob.version = 1;
        ASSERT_TRUE(db.update(methodKey(id), meta, blob)) << id;
    }
    ASSERT_TRUE(db.setDbVersion("3"));
}

// The tests read and write the stored methods' steps.
template <typename Param> class StoredSteps : public ::testing::TestWithParam<Param>
{
protected:
    static void SetUpTestSuite() { method::registerStepClasses(); }
};

// A first start on the edition's devices: the store made for it.
void firstStart(const testsupport::HostRoots& roots, const Edition& edition)
{
    GuiRun first(roots, {}, simulatorsOf(edition));
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(first.waitForOutput(kReady)) << first.output();
    ASSERT_EQ(first.terminate(), 101) << first.output();
}

class EditionProgram : public StoredSteps<Edition>
{
};

TEST_P(EditionProgram, AStoreOfTheOlderVersionIsConvertedAndTheStartRunsOnToTheHomeScreen)
{
    const Edition& edition = GetParam();
    testsupport::HostRoots roots;
    ASSERT_NO_FATAL_FAILURE(firstStart(roots, edition));
    EXPECT_EQ(storedEdition(mainStore(roots)), edition.type) << "the edition's factory database";
    ASSERT_NO_FATAL_FAILURE(makeOlder(mainStore(roots)));
    ASSERT_EQ(adjustmentForm(mainStore(roots), "Y01"), method::MF_AdjustmentOld::kTypeId);

    GuiRun second(roots, {}, simulatorsOf(edition));
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(second.waitForOutput(kReady)) << second.output();
    // The home screen's start-up runs: its check-chamber popup shows.
    ASSERT_TRUE(second.waitForOutput("check chamber")) << second.output();
    EXPECT_EQ(second.terminate(), 100) << second.output();
    EXPECT_EQ(second.log().find("compatibility database error"), std::string::npos) << second.log();
    for (const char* id : {"Y01", "Z01"})
        EXPECT_EQ(adjustmentForm(mainStore(roots), id), method::MF_Adjustment::kTypeId) << id;
    objectstorage::objectstorageapp_sqlite db(mainStore(roots), 1);
    std::string version;
    EXPECT_TRUE(db.getDbVersion(version));
    EXPECT_EQ(version, "4");
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionProgram, programtest::bothEditions(), programtest::editionName);

// Every row of the store's object tables, by table, class and name.
std::map<std::string, std::string> storedRows(const std::string& store)
{
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        for (const char* table : {"ObjectStorage", "ObjectStorageMetaData"}) {
            sqlite3_stmt* statement = nullptr;
            const std::string sql = std::string("SELECT cid, name, version, blob FROM ") + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                    const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement, 3));
                    rows[std::string(table) + "/" + std::to_string(sqlite3_column_int64(statement, 0)) + "/" +
                         (name != nullptr ? name : "")] =
                        std::to_string(sqlite3_column_int64(statement, 2)) + ":" +
                        std::string(blob != nullptr ? blob : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 3)));
                }
            sqlite3_finalize(statement);
        }
    sqlite3_close(db);
    return rows;
}

std::string storedVersion(const std::string& store)
{
    objectstorage::objectstorageapp_sqlite db(store, 1);
    std::string version;
    return db.getDbVersion(version) ? version : "<unreadable>";
}

// The adjustment results that "Y01" and "Z01" hold, in either form.
std::map<std::string, std::string> adjustmentResults(const std::string& store)
{
    std::map<std::string, std::string> results;
    objectstorage::objectstorageapp_sqlite db(store, 1);
    for (const char* id : {"Y01", "Z01"}) {
        method::Method m;
        coreex::MetaData meta;
        std::shared_ptr<method::MFNode> step;
        if (!readMethod(db, id, m, meta))
            continue;
        if (MethodHelper::findMFByType(m, method::MF_Adjustment::kTypeId, step) >= 0) {
            const MFAdjustmentRecord& r = std::static_pointer_cast<method::MF_Adjustment>(step)->getRecord();
            results[id] = std::to_string(r.m_adjustType) + "/" + std::to_string(r.m_result) + "/" + r.m_str_results;
        } else if (MethodHelper::findMFByType(m, method::MF_AdjustmentOld::kTypeId, step) >= 0) {
            const MFAdjustmentOldRecord& r = std::static_pointer_cast<method::MF_AdjustmentOld>(step)->getRecord();
            results[id] = std::to_string(r.m_adjustType) + "/" + std::to_string(r.m_result) + "/" + r.m_str_results;
        }
    }
    return results;
}

// The cell of the edition and its EEPROM, the chip made anew as given
// ("identity" or "erased"); the data root stays.
programtest::SimulatorArguments devicesOf(const testsupport::HostRoots& roots, const Edition& edition,
                                          const char* chip)
{
    std::filesystem::remove(roots.sysfsRoot() + "bus/i2c/devices/0-0050/eeprom");
    programtest::SimulatorArguments devices = simulatorsOf(edition);
    devices["sim-peripheraluc"] << "--eeprom" << chip;
    return devices;
}

// Starts on an erased EEPROM: the EEPROM's popup over the home screen, the
// program running until it is ended, in order (101 after a first start,
// which made the store).
void startOnAnErasedChip(const testsupport::HostRoots& roots, const Edition& edition, int exitCode)
{
    GuiRun gui(roots, {}, devicesOf(roots, edition, "erased"));
    ASSERT_TRUE(gui.started());
    ASSERT_TRUE(gui.waitForOutput(kReady)) << gui.output();
    ASSERT_TRUE(gui.waitForOutput("HomeContext::popupE2promDataError(")) << gui.output();
    EXPECT_EQ(gui.output().find("check chamber"), std::string::npos) << "the warm-up stops at the popup";
    EXPECT_EQ(gui.terminate(), exitCode) << gui.output();
    EXPECT_NE(gui.log().find("HomeContext::run() m_isWarmup=1"), std::string::npos) << gui.log();
}

struct ErasedChipCase
{
    Edition edition;
    bool olderStore; // else a fresh root
};
void PrintTo(const ErasedChipCase& c, std::ostream* out)
{
    *out << c.edition.name << (c.olderStore ? ", older store" : ", fresh root");
}

class ErasedChipStart : public StoredSteps<ErasedChipCase>
{
};

TEST_P(ErasedChipStart, ShowsTheEepromsPopupAndLosesNothingOfTheStore)
{
    const ErasedChipCase& c = GetParam();
    testsupport::HostRoots roots;
    if (!c.olderStore) {
        ASSERT_NO_FATAL_FAILURE(startOnAnErasedChip(roots, c.edition, 101));
        EXPECT_EQ(storedVersion(mainStore(roots)), "4");
        return;
    }
    ASSERT_NO_FATAL_FAILURE(firstStart(roots, c.edition));
    ASSERT_NO_FATAL_FAILURE(makeOlder(mainStore(roots)));
    const std::map<std::string, std::string> older = storedRows(mainStore(roots));
    const std::map<std::string, std::string> results = adjustmentResults(mainStore(roots));
    ASSERT_EQ(results.size(), 2u);

    ASSERT_NO_FATAL_FAILURE(startOnAnErasedChip(roots, c.edition, 100));
    // Kept whole until an edition is known, or converted under the edition
    // the cell told before the step: then only the adjustment methods differ.
    const std::string version = storedVersion(mainStore(roots));
    const std::map<std::string, std::string> after = storedRows(mainStore(roots));
    EXPECT_EQ(adjustmentResults(mainStore(roots)), results);
    if (version == "3") {
        EXPECT_TRUE(after == older) << "the older store is kept as it was";
    } else {
        EXPECT_EQ(version, "4");
        for (const auto& [key, row] : older)
            EXPECT_TRUE(after.count(key) == 1) << key << " lost";
    }

    // Its edition written back, the next start converts the store and warms up.
    GuiRun known(roots, {}, devicesOf(roots, c.edition, "identity"));
    ASSERT_TRUE(known.started());
    ASSERT_TRUE(known.waitForOutput("check chamber")) << known.output();
    EXPECT_EQ(known.terminate(), 100) << known.output();
    EXPECT_EQ(storedVersion(mainStore(roots)), "4");
    for (const char* id : {"Y01", "Z01"})
        EXPECT_EQ(adjustmentForm(mainStore(roots), id), method::MF_Adjustment::kTypeId) << id;
    EXPECT_EQ(adjustmentResults(mainStore(roots)), results);
    const std::map<std::string, std::string> converted = storedRows(mainStore(roots));
    for (const auto& [key, row] : older)
        EXPECT_TRUE(converted.count(key) == 1) << key << " lost";
}

INSTANTIATE_TEST_SUITE_P(ErasedChip, ErasedChipStart,
                         ::testing::Values(ErasedChipCase{programtest::kUvEdition, false},
                                           ErasedChipCase{programtest::kUvEdition, true},
                                           ErasedChipCase{programtest::kVisEdition, false},
                                           ErasedChipCase{programtest::kVisEdition, true}),
                         [](const ::testing::TestParamInfo<ErasedChipCase>& info) {
                             return std::string(info.param.edition.name) +
                                    (info.param.olderStore ? "_olderStore" : "_freshRoot");
                         });

} // namespace
