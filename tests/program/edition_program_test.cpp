// The start of either edition, the simulated cell and EEPROM both of it: the
// first start imports the edition's factory database, and a store the older
// software version wrote (database version 3, the adjustment methods in their
// older form) is converted at the next start, which then runs on to the
// home screen.
#include "editions.h"
#include "gui_run.h"
#include "core/bytebuffer.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceType.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using programtest::Edition;
using programtest::GuiRun;
using programtest::simulatorsOf;
using programtest::kReady;

std::string mainStore(const testsupport::HostRoots& roots)
{
    return roots.dataRoot() + "database/database.sqlite";
}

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

objectstorage::objectkey methodKey(const std::string& id)
{
    return objectstorage::objectkey(resource::MethodResourceHandler::getResourceType().classId(), id);
}

// The stored method, or none.
bool readMethod(objectstorage::objectstorageapp_sqlite& db, const std::string& id, method::Method& m,
                coreex::MetaData& meta)
{
    objectstorage::objectblob blob;
    return db.read(methodKey(id), meta, blob) &&
           resource::MethodResourceHandler::deserializeMethod(m, blob.buffer);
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

class EditionProgram : public ::testing::TestWithParam<Edition>
{
protected:
    static void SetUpTestSuite() { method::registerStepClasses(); }
};

TEST_P(EditionProgram, AStoreOfTheOlderVersionIsConvertedAndTheStartRunsOnToTheHomeScreen)
{
    const Edition& edition = GetParam();
    testsupport::HostRoots roots;
    {
        GuiRun first(roots, {}, simulatorsOf(edition));
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(first.waitForOutput(kReady)) << first.output();
        ASSERT_EQ(first.terminate(), 101) << first.output();
    }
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

} // namespace
