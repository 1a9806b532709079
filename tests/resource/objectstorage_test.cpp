// The SQLite object store on real database files.

#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

using objectstorage::objectblob;
using objectstorage::objectkey;
using objectstorage::objectstorageapp_sqlite;

namespace {

objectblob blobOf(const std::string& bytes, std::uint32_t version)
{
    objectblob blob;
    blob.buffer.write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    blob.version = version;
    return blob;
}

std::string bytesOf(const objectblob& blob)
{
    return std::string(reinterpret_cast<const char*>(blob.buffer.data()), blob.buffer.size());
}

coreex::MetaData metaOf(const std::string& pk)
{
    coreex::MetaData metadata;
    metadata.setValue("PK", pk);
    return metadata;
}

// Runs SQL on the file behind the store's back (only while the store is
// closed: the file has no locks).
std::string rawSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        char* error = nullptr;
        sqlite3_exec(
            db, sql.c_str(),
            [](void* text, int n, char** values, char**) {
                for (int i = 0; i < n; ++i)
                    *static_cast<std::string*>(text) += std::string(values[i] ? values[i] : "NULL") + ";";
                return 0;
            },
            &out, &error);
        if (error != nullptr)
            out = std::string("error: ") + error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return out;
}

bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

class ObjectStoreTest : public ::testing::Test
{
protected:
    // A store holding "kept" under class 5, in which every metadata write of
    // the name "bad" fails after its value row has been written.
    void storeThatRefusesBad()
    {
        {
            objectstorageapp_sqlite store(path, 1);
            ASSERT_TRUE(store.insert(objectkey(5, "kept"), metaOf("kept"), blobOf("v1", 1)));
        }
        EXPECT_EQ("", rawSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON ObjectStorageMetaData WHEN "
                                   "NEW.name='bad' BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }

    testsupport::TempDir dir;
    std::string path = dir.file("database.sqlite");
};

} // namespace

TEST_F(ObjectStoreTest, CreatesTheFileFromTheSchemaScriptOnceAndReopensIt)
{
    {
        objectstorageapp_sqlite store(path, 1);
        ASSERT_TRUE(store.isOpen());
        std::string version;
        ASSERT_TRUE(store.getDbVersion(version));
        EXPECT_EQ("0", version);
        EXPECT_TRUE(store.setDbVersion("4"));
        EXPECT_EQ(1u, store.getId());
        EXPECT_EQ(2u, store.getStorageKind());
    }
    EXPECT_EQ("delete;", rawSql(path, "PRAGMA journal_mode"));
    // An existing file is opened as it is: the script does not run again.
    objectstorageapp_sqlite store(path, 2);
    std::string version;
    ASSERT_TRUE(store.getDbVersion(version));
    EXPECT_EQ("4", version);

    // Without the version row there is nothing to set: that is a failure.
    store.close();
    rawSql(path, "DELETE FROM ObjectStorageConfig");
    ASSERT_TRUE(store.open());
    EXPECT_FALSE(store.setDbVersion("5"));
    EXPECT_FALSE(store.getDbVersion(version));
}

TEST_F(ObjectStoreTest, StoresThatCannotOpenStayClosedAndAreNotRegistered)
{
    // An empty file opens, but has no tables: preparing fails, no script runs.
    ASSERT_TRUE(testsupport::writeFile(path, ""));
    auto* empty = new objectstorageapp_sqlite(path, 7);
    EXPECT_FALSE(empty->isOpen());
    EXPECT_EQ("", testsupport::readFile(path));
    std::string version;
    EXPECT_FALSE(empty->getDbVersion(version));
    EXPECT_FALSE(empty->insert(objectkey(1, "a"), metaOf("a"), blobOf("x", 1)));
    EXPECT_FALSE(objectstorage::objectstoragemanager::registerStorage(empty)); // deleted by the registry
    EXPECT_FALSE(objectstorage::objectstoragemanager::getStorage(7));

    // A missing schema script leaves the created file closed.
    objectstorageapp_sqlite noScript(dir.file("fresh.sqlite"), 8, dir.file("missing.sql"));
    EXPECT_FALSE(noScript.isOpen());
    // A folder that does not exist cannot hold the database at all.
    objectstorageapp_sqlite nowhere(dir.file("no/such/folder/db.sqlite"), 9);
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(objectstorage::objectstoragemanager::registerStorage(nullptr));
}

TEST_F(ObjectStoreTest, WritesReadsListsAndRemovesValuesWithTheirMetadata)
{
    objectstorageapp_sqlite store(path, 1);
    ASSERT_TRUE(store.isOpen());
    const objectkey a(34344192, "LanguageSettings");
    const objectkey b(34344192, "Other");
    const objectkey otherClass(34343680, "LanguageSettings");

    ASSERT_TRUE(store.insert(a, metaOf("LanguageSettings"), blobOf(std::string("\x01\x00\x02", 3), 1)));
    ASSERT_TRUE(store.insert(b, metaOf("Other"), blobOf("", 3)));
    ASSERT_TRUE(store.insert(otherClass, metaOf("x"), blobOf("y", 1)));

    // A second insert of a key fails and changes nothing.
    EXPECT_FALSE(store.insert(a, metaOf("changed"), blobOf("zz", 9)));
    coreex::MetaData meta;
    objectblob blob;
    ASSERT_TRUE(store.read(a, meta, blob));
    EXPECT_EQ(std::string("\x01\x00\x02", 3), bytesOf(blob));
    EXPECT_EQ(1u, blob.version);
    EXPECT_EQ(metaOf("LanguageSettings"), meta);
    ASSERT_TRUE(store.read(b, meta, blob));
    EXPECT_EQ("", bytesOf(blob));
    EXPECT_EQ(3u, blob.version);

    // Update replaces exactly one row and its metadata.
    ASSERT_TRUE(store.update(a, metaOf("renamed-pk"), blobOf("new", 2)));
    ASSERT_TRUE(store.read(a, meta, blob));
    EXPECT_EQ("new", bytesOf(blob));
    EXPECT_EQ(2u, blob.version);
    EXPECT_EQ(metaOf("renamed-pk"), meta);
    EXPECT_FALSE(store.update(objectkey(34344192, "missing"), metaOf("m"), blobOf("m", 1)));
    EXPECT_FALSE(store.exists(objectkey(34344192, "missing")));

    std::vector<objectstorage::objectinfo> listed;
    ASSERT_TRUE(store.list(34344192, listed));
    ASSERT_EQ(2u, listed.size());
    EXPECT_EQ("LanguageSettings", listed[0].name);
    EXPECT_EQ(metaOf("renamed-pk"), listed[0].metadata);
    EXPECT_EQ("Other", listed[1].name);
    std::vector<objectstorage::objectinfo> none;
    EXPECT_TRUE(store.list(1, none));
    EXPECT_TRUE(none.empty());

    bool found = false;
    ASSERT_TRUE(store.probe(b, found));
    EXPECT_TRUE(found);
    ASSERT_TRUE(store.remove(b));
    ASSERT_TRUE(store.probe(b, found));
    EXPECT_FALSE(found);
    EXPECT_FALSE(store.remove(b));
    EXPECT_FALSE(store.read(b, meta, blob));
    store.close();
    EXPECT_EQ("0;", rawSql(path, "SELECT COUNT() FROM ObjectStorageMetaData WHERE name='Other'"));
    // A closed store answers nothing, and "cannot tell" is not "missing".
    EXPECT_FALSE(store.probe(a, found));
    EXPECT_FALSE(store.exists(a));
}

TEST_F(ObjectStoreTest, FailedWritesRollBackAsAWhole)
{
    storeThatRefusesBad();
    objectstorageapp_sqlite store(path, 1);
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.insert(objectkey(5, "bad"), metaOf("bad"), blobOf("v", 1)));
    EXPECT_FALSE(store.exists(objectkey(5, "bad")));

    // A rename onto a taken name, or onto a name whose metadata is refused,
    // leaves the value where it was.
    ASSERT_TRUE(store.insert(objectkey(5, "taken"), metaOf("taken"), blobOf("t", 1)));
    EXPECT_FALSE(store.rename(objectkey(5, "kept"), objectkey(5, "taken"), metaOf("taken"), blobOf("v2", 1)));
    EXPECT_FALSE(store.rename(objectkey(5, "kept"), objectkey(5, "bad"), metaOf("bad"), blobOf("v2", 1)));
    coreex::MetaData meta;
    objectblob blob;
    ASSERT_TRUE(store.read(objectkey(5, "kept"), meta, blob));
    EXPECT_EQ("v1", bytesOf(blob));
    ASSERT_TRUE(store.read(objectkey(5, "taken"), meta, blob));
    EXPECT_EQ("t", bytesOf(blob));

    ASSERT_TRUE(store.rename(objectkey(5, "kept"), objectkey(5, "moved"), metaOf("moved"), blobOf("v2", 1)));
    EXPECT_FALSE(store.exists(objectkey(5, "kept")));
    ASSERT_TRUE(store.read(objectkey(5, "moved"), meta, blob));
    EXPECT_EQ("v2", bytesOf(blob));
    EXPECT_EQ(metaOf("moved"), meta);

    // A value whose metadata row is missing cannot be read.
    store.close();
    rawSql(path, "DELETE FROM ObjectStorageMetaData WHERE name='taken'");
    ASSERT_TRUE(store.open());
    EXPECT_FALSE(store.read(objectkey(5, "taken"), meta, blob));
    EXPECT_TRUE(store.exists(objectkey(5, "taken")));
}

TEST_F(ObjectStoreTest, ABatchKeepsAllOfItsWritesOrNoneAndOtherWritersWaitForItsEnd)
{
    storeThatRefusesBad();
    objectstorageapp_sqlite store(path, 1);
    ASSERT_TRUE(store.isOpen());
    coreex::MetaData meta;
    objectblob blob;

    // A failed write inside the batch takes back only itself; the body's
    // answer decides the rest.
    EXPECT_TRUE(store.batch([&] {
        EXPECT_TRUE(store.remove(objectkey(5, "kept")));
        EXPECT_FALSE(store.insert(objectkey(5, "bad"), metaOf("bad"), blobOf("b", 1)));
        return store.insert(objectkey(5, "new"), metaOf("new"), blobOf("n", 1));
    }));
    EXPECT_FALSE(store.exists(objectkey(5, "kept")));
    EXPECT_TRUE(store.exists(objectkey(5, "new")));

    // Another thread's write waits for the batch and stays when the batch
    // is rolled back.
    std::promise<void> inBatch;
    std::future<bool> other;
    EXPECT_FALSE(store.batch([&] {
        EXPECT_TRUE(store.remove(objectkey(5, "new")));
        EXPECT_TRUE(store.batch([&] { // nested: part of the outer batch
            return store.insert(objectkey(5, "inner"), metaOf("inner"), blobOf("i", 1));
        }));
        other = std::async(std::launch::async, [&] {
            inBatch.set_value();
            return store.insert(objectkey(5, "other"), metaOf("other"), blobOf("o", 1));
        });
        inBatch.get_future().wait();
        EXPECT_EQ(other.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        return false;
    }));
    EXPECT_TRUE(other.get());
    EXPECT_TRUE(store.read(objectkey(5, "new"), meta, blob));
    EXPECT_FALSE(store.exists(objectkey(5, "inner")));
    EXPECT_TRUE(store.exists(objectkey(5, "other")));

    // Reopened from the file: what the batches kept.
    store.close();
    ASSERT_TRUE(store.open());
    EXPECT_TRUE(store.exists(objectkey(5, "new")));
    EXPECT_TRUE(store.exists(objectkey(5, "other")));
    EXPECT_FALSE(store.exists(objectkey(5, "kept")));
}

TEST_F(ObjectStoreTest, RelocatesAndDestroys)
{
    objectstorageapp_sqlite store(path, 1);
    ASSERT_TRUE(store.insert(objectkey(5, "a"), metaOf("a"), blobOf("1", 1)));
    EXPECT_TRUE(store.relocate(path));
    EXPECT_FALSE(store.relocate(""));

    // A copy that cannot be made leaves the store open where it was.
    ASSERT_TRUE(testsupport::writeFile(dir.file("plain"), "x"));
    EXPECT_FALSE(store.relocate(dir.file("plain/db.sqlite")));
    EXPECT_EQ(path, store.path());
    EXPECT_TRUE(store.exists(objectkey(5, "a")));

    const std::string moved = dir.file("backup/moved.sqlite");
    ASSERT_TRUE(store.relocate(moved));
    EXPECT_EQ(moved, store.path());
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(store.exists(objectkey(5, "a")));

    ASSERT_TRUE(store.destroy());
    EXPECT_FALSE(fileExists(moved));
    EXPECT_FALSE(store.exists(objectkey(5, "a")));
    ASSERT_TRUE(store.open()); // a new, empty database
    EXPECT_TRUE(fileExists(moved));
    bool found = true;
    ASSERT_TRUE(store.probe(objectkey(5, "a"), found));
    EXPECT_FALSE(found);
}

TEST_F(ObjectStoreTest, RegistryReplacesAStoreUnderTheSameId)
{
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(new objectstorageapp_sqlite(path, 41)));
    auto first = objectstorage::objectstoragemanager::getStorage(41);
    ASSERT_TRUE(first);
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorageapp_sqlite(dir.file("b.sqlite"), 41)));
    auto second = objectstorage::objectstoragemanager::getStorage(41);
    EXPECT_NE(first, second);
    EXPECT_EQ(1, first.use_count()); // the registry let go of it
    objectstorage::objectstoragemanager::destroyInstance();
    EXPECT_FALSE(objectstorage::objectstoragemanager::getStorage(41));
}

// A failed statement is logged with SQLite's code and message and what the
// statement was for; a key that is not stored is no failure and logs nothing.
TEST_F(ObjectStoreTest, FailedStatementsAreLoggedWithSqliteCodeAndPurpose)
{
    storeThatRefusesBad();
    objectstorageapp_sqlite store(path, 1);
    testsupport::ChannelLogCapture capture(core::log::log_channel_APP(), "store");
    coreex::MetaData meta;
    objectblob blob;
    EXPECT_FALSE(store.read(objectkey(5, "missing"), meta, blob));
    EXPECT_EQ(capture.text(), "");

    EXPECT_FALSE(store.insert(objectkey(5, "bad"), metaOf("bad"), blobOf("v", 1)));
    const std::string log = capture.text();
    EXPECT_NE(log.find("insert metadata failed on '" + path + "': SQLite error 1811 (refused)"),
              std::string::npos)
        << log;
}

// The quick check finds a damaged page; the backup is a complete copy made
// through a temporary file.
TEST_F(ObjectStoreTest, QuickCheckFindsADamagedPageAndTheBackupIsACompleteCopy)
{
    objectstorageapp_sqlite store(path, 1);
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(store.insert(objectkey(5, "v" + std::to_string(i)), metaOf("m"),
                                 blobOf(std::string(100, 'x'), 1)));
    std::string problems;
    EXPECT_TRUE(store.quickCheck(problems));
    EXPECT_EQ(problems, "");

    const std::string backup = dir.file("backup.sqlite");
    ASSERT_TRUE(store.backupTo(backup));
    EXPECT_FALSE(fileExists(backup + ".tmp"));
    EXPECT_EQ(rawSql(backup, "SELECT COUNT(*) FROM ObjectStorage"), "200;");

    // The table's root page overwritten behind the store's back.
    store.close();
    const long pageSize = std::stol(rawSql(path, "PRAGMA page_size").substr(0, 8));
    const long root =
        std::stol(rawSql(path, "SELECT rootpage FROM sqlite_master WHERE name='ObjectStorage'"));
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((root - 1) * pageSize);
        file.write("\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f", 8);
    }
    ASSERT_TRUE(store.open());
    EXPECT_FALSE(store.quickCheck(problems));
    EXPECT_NE(problems, "");
    std::string version;
    EXPECT_TRUE(store.getDbVersion(version));
}

// A store's file checked without opening it as a store: only a sound file
// with its version passes, and nothing is created or changed.
TEST_F(ObjectStoreTest, FileCheckReadsOnly)
{
    {
        objectstorageapp_sqlite store(path, 1);
        ASSERT_TRUE(store.setDbVersion("4"));
    }
    const std::string garbage = dir.file("garbage.sqlite");
    const std::string empty = dir.file("empty.sqlite");
    const std::string missing = dir.file("missing.sqlite");
    ASSERT_TRUE(testsupport::writeFile(garbage, std::string(4096, '\x5a')));
    ASSERT_TRUE(testsupport::writeFile(empty, ""));
    struct Case
    {
        std::string file;
        bool sound;
    };
    for (const Case& c : {Case{path, true}, Case{garbage, false}, Case{empty, false}, Case{missing, false}}) {
        const std::string before = fileExists(c.file) ? testsupport::readFile(c.file) : "";
        std::string version;
        std::string problems;
        EXPECT_EQ(objectstorageapp_sqlite::checkFile(c.file, version, problems), c.sound) << c.file;
        EXPECT_EQ(version, c.sound ? "4" : "") << c.file;
        EXPECT_EQ(problems.empty(), c.sound) << c.file << ": " << problems;
        EXPECT_EQ(fileExists(c.file), c.file != missing);
        if (fileExists(c.file)) {
            EXPECT_EQ(testsupport::readFile(c.file), before) << c.file;
        }
    }
}
