// Methods and result racks stored through their sessions on a real database.

#include "resultfixture.h"
#include "support/recordchecks.h"

#include "resource/MethodSessions.h"
#include "resource/ResultSessions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace resource;

namespace {

// The stored rows of a class, straight from the database file.
std::vector<std::pair<std::string, std::vector<unsigned char>>> rowsOf(const std::string& path,
                                                                       std::uint32_t cid)
{
    std::vector<std::pair<std::string, std::vector<unsigned char>>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, blob FROM ObjectStorage WHERE cid = ? ORDER BY name", -1, &statement,
                       nullptr);
    sqlite3_bind_int64(statement, 1, cid);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 1));
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                          std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement, 1)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

constexpr std::uint32_t kMethodClassId = 50332416;
constexpr std::uint32_t kResultClassId = 67109888;

} // namespace

class StoredMethods : public StoreFixture
{
protected:
    bool addMethod(const std::string& id, std::int32_t* result = nullptr)
    {
        MethodAddSession session;
        service.requestSession(session);
        if (!id.empty())
            session.getMethod().addChild(resulttest::titleStep(id));
        const bool stored = session.isActive() && session.commit();
        if (result != nullptr)
            *result = session.getResult();
        service.releaseSession(session);
        return stored;
    }
};

TEST_F(StoredMethods, AddReadEditAndDeleteThroughSessions)
{
    ASSERT_TRUE(addMethod("M-7"));
    auto rows = rowsOf(databasePath, kMethodClassId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "M-7");

    MethodEditSession edit("M-7");
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    ASSERT_EQ(edit.getMethod().getChildCount(), 1u);
    edit.getMethod().getChild(0)->setName("renamed");
    edit.getMethod().getChild(0)->addChild(resulttest::titleStep("inner", "child"));
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);

    MethodReadSession read("M-7");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    const auto step = read.getMethod().getChild(0);
    EXPECT_EQ(step->getName(), "renamed");
    ASSERT_EQ(step->getChildCount(), 1u);
    EXPECT_EQ(step->getChild(0)->getParent(), step.get());
    service.releaseSession(read);

    MethodDelSession del("M-7");
    service.requestSession(del);
    ASSERT_TRUE(del.isActive());
    EXPECT_EQ(del.getMethod().getChildCount(), 1u); // loaded before the delete
    ASSERT_TRUE(del.commit());
    service.releaseSession(del);
    EXPECT_TRUE(rowsOf(databasePath, kMethodClassId).empty());
}

TEST_F(StoredMethods, RefusalsOfAddAndDelete)
{
    std::int32_t result = 0;
    ASSERT_TRUE(addMethod("M-1"));
    EXPECT_FALSE(addMethod("M-1", &result));
    EXPECT_EQ(result, eSessionNameTaken);
    EXPECT_FALSE(addMethod("", &result)); // no title step: no primary key
    EXPECT_EQ(result, eSessionFailed);

    MethodDelSession missing("nope");
    service.requestSession(missing);
    EXPECT_FALSE(missing.isActive());
    EXPECT_EQ(missing.getResult(), eSessionMissing);
    EXPECT_EQ(rowsOf(databasePath, kMethodClassId).size(), 1u);
}

TEST_F(StoredMethods, MethodWithoutStepsIsFourZeroBytesAndShortBlobFailsTheLoad)
{
    method::Method empty;
    core::bytebuffer buffer;
    ASSERT_TRUE(MethodResourceHandler::serializeMethod(empty, buffer));
    EXPECT_EQ(testsupport::bytesOf(buffer), (std::vector<unsigned char>{0, 0, 0, 0}));

    objectstorage::objectblob shortBlob;
    shortBlob.buffer = testsupport::exactBuffer({1, 0});
    shortBlob.version = 1;
    coreex::MetaData metadata;
    metadata.setValue("PK", "broken");
    ASSERT_TRUE(store().insert(objectstorage::objectkey(kMethodClassId, "broken"), metadata, shortBlob));

    MethodEditSession edit("broken");
    service.requestSession(edit);
    EXPECT_FALSE(edit.isActive());
    EXPECT_EQ(edit.getResult(), eSessionFailed);
    EXPECT_EQ(edit.getMethod().getChildCount(), 0u);
    EXPECT_TRUE(service.leases().empty());
}

TEST_F(StoredMethods, StepOfUnknownTypeFailsTheRead)
{
    core::bytebuffer buffer;
    buffer.writeLE<std::uint32_t>(1);
    buffer.writeLE<std::int16_t>(28); // no step class has id 28
    core::serialize(std::string("x"), buffer);
    buffer.writeLE<std::uint32_t>(0);
    method::Method target;
    target.addChild(resulttest::titleStep("old"));
    EXPECT_FALSE(MethodResourceHandler::deserializeMethod(target, buffer));
    EXPECT_EQ(target.getChildCount(), 0u);
}

class StoredRacks : public StoreFixture
{
};

TEST_F(StoredRacks, AddSessionStoresRackUnderItsNameWithClassIdAndMetadata)
{
    ResultAddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    result::ResultRack& rack = add.getResultRack();
    rack.setName("R7");
    rack.getMetaData().setValue("job.id", "42");
    rack.getMetaData().setValue("method.id", "M-1");
    rack.getMetaData().setValue("PK", "not the name");
    rack.createSlot("S")
        ->createGroup("G", result::eResultTypeInteger, result::eResultGroupSingle)
        ->addInteger(5, true);
    EXPECT_FALSE(add.isStored());
    ASSERT_TRUE(add.commit());
    EXPECT_TRUE(add.isStored());
    service.releaseSession(add);

    auto rows = rowsOf(databasePath, kResultClassId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "R7");
    coreex::MetaData metadata;
    objectstorage::objectblob blob;
    ASSERT_TRUE(store().read(objectstorage::objectkey(kResultClassId, "R7"), metadata, blob));
    EXPECT_EQ(blob.version, 1u);
    std::vector<std::string> keys;
    metadata.getKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"PK", "job.id", "method.id"}));
    std::string value;
    metadata.getValue("PK", value);
    EXPECT_EQ(value, "R7");

    ResultReadSession read("R7");
    service.requestSession(read);
    ASSERT_TRUE(read.isActive());
    result::AbstractResult* stored = nullptr;
    ASSERT_TRUE(read.getResultRack().getSlot("S")->getGroup("G")->getResult(0, stored));
    EXPECT_EQ(stored->getInteger(), 5);
    service.releaseSession(read);

    ResultDelSession del("R7", true);
    service.requestSession(del);
    ASSERT_TRUE(del.isActive());
    EXPECT_NE(del.getResultRack().getSlot("S"), nullptr);
    ASSERT_TRUE(del.commit());
    service.releaseSession(del);
    EXPECT_TRUE(rowsOf(databasePath, kResultClassId).empty());
}

TEST_F(StoredRacks, ReadOfAMissingRackIsRefusedAndLeavesItEmpty)
{
    ResultReadSession read("R1");
    service.requestSession(read);
    EXPECT_FALSE(read.isActive());
    EXPECT_EQ(read.getResult(), eSessionMissing);
    EXPECT_TRUE(read.getResultRack().getSlots().empty());
    EXPECT_TRUE(read.getResultRack().getName().empty());
}
