#pragma once
// The object store on one SQLite database file.
//
// Tables (created by "resources/sql/objectstorageapp.sql" below the program's
// folder when the file does not exist yet):
//   ObjectStorage          (cid, name, version, blob)   one row per value
//   ObjectStorageMetaData  (cid, name, version, blob)   its metadata, version 0
//   ObjectStorageConfig    (key, val)                   "DatabaseVersion" row
//
// Statements are prepared once per opening and only ever bound: no SQL text is
// built from data. Every write runs in one "BEGIN IMMEDIATE" transaction and
// is rolled back as a whole when any step fails. The file is opened with the
// "unix-none" VFS (no file locks): only this process opens it.
//
// Room for deletes on a full file system: beside the file the store keeps a
// reserve ("<file>.reserve", kReserveBytes; a regular file of its own,
// anything else in its place is replaced), made when it opens and grown back
// after each kept write when room has come back. A write refused for want of
// room (outside a batch) that cannot grow the store runs once more on the
// reserve's room: a delete, with the file held to its page count and
// kDeleteMarginPages more; or a save whose whole pages the pages earlier
// deletes freed can hold (one smaller than a page may fit a page in use) and
// whose journal fits the reserve, with the file held to its page count. A
// larger save never touches the reserve. For the write the reserve is
// deleted, its room takes the rollback journal, and the reserve is made again
// once the journal is gone; meanwhile nothing else in the data root writes
// (core/io/root_room.h), so the room comes back whole, less the margin pages
// a delete took, also when the write is refused all the same. A delete whose
// reserve is not whole runs on what it holds (a delete needs a few pages of
// it); only when that is refused for room, or there is no reserve at all (a
// root that was full before it could be made), does it take room that the
// program gives up (its older log files, then the backup copy), no more than
// the reserve lacks, and run once more. The journal and the full sync stay as
// they are, so such a write is as safe against a power cut as any other.
//
// One mutex per store serialises every operation, including open and close;
// two stores on different files are independent but for the room gate. While
// one thread runs a batch, the writes of other threads wait for its end;
// their reads see the batch's writes so far.

#include "resource/objectstorage/iobjectstorage.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace objectstorage {

namespace sqlite_store_detail {
class StatementUse;
}

class objectstorageapp_sqlite : public iobjectstorageapp
{
public:
    static constexpr std::uint32_t kStorageKind = 2;
    // The reserve's size: many times the journal of a delete or of a save
    // into freed pages (a few pages of 4 KiB each).
    static constexpr long long kReserveBytes = 256 * 1024;
    // The pages a delete on the reserve may add to the file. Deleting a key
    // from an interior page of an index puts the largest key of the subtree
    // in its place, which can be longer and split the page, and the split can
    // climb to the root. A remove rebalances two indexes (the values' and the
    // metadata's, both on the names); four levels each covers names up to
    // some hundred characters in stores of thousands of values. 8 pages of
    // 4 KiB leave the journal 224 KiB of the reserve.
    static constexpr long long kDeleteMarginPages = 8;

    // Stores path and id and opens the database (see open()). A store whose
    // opening failed answers false to every operation; isOpen() tells.
    objectstorageapp_sqlite(const std::string& path, std::uint16_t id);
    // As above with the schema script at the given path instead of the one
    // below the program's folder.
    objectstorageapp_sqlite(const std::string& path, std::uint16_t id, const std::string& schemaScript);
    ~objectstorageapp_sqlite() override;

    objectstorageapp_sqlite(const objectstorageapp_sqlite&) = delete;
    objectstorageapp_sqlite& operator=(const objectstorageapp_sqlite&) = delete;

    // Opens an existing file, or creates it and runs the schema script, then
    // prepares the statements. True when open with every statement prepared
    // (at once when already so). A created file whose script fails stays on
    // disk and the store stays closed.
    bool open();
    // Finalizes the statements and closes the connection. True when it closed
    // cleanly or nothing was open.
    bool close();

    const std::string& path() const { return m_path; }
    // The reserve file beside the store's file.
    std::string reservePath() const;
    // Runs "PRAGMA quick_check": true when the store is sound; otherwise false
    // with the first problems SQLite names (one per line) in problems.
    bool quickCheck(std::string& problems);
    // The same check on a store's file that is not open, opened read-only
    // (nothing is created or changed); true only when the file passes it and
    // its version reads, with the version text in version.
    static bool checkFile(const std::string& path, std::string& version, std::string& problems);
    // The version of a store's file that is not open, read without checking
    // the store (opened read-only); false when the file does not read as a
    // store with a version.
    static bool fileVersion(const std::string& path, std::string& version);
    // Writes a consistent copy of the open store to path: into a temporary
    // file beside it, synced and then renamed, so that path never holds a
    // partial copy.
    bool backupTo(const std::string& path);
    // The schema script used when a file has to be created.
    static std::string defaultSchemaScript();

    // The steps of a write on the reserve's room: the other writers held
    // back, the reserve freed, the write ended (its journal gone), the
    // reserve grown back (the writers not yet let go).
    enum class ReserveStep
    {
        kHeld,
        kFreed,
        kWritten,
        kRegrown,
    };
    // Tests: called on the writing thread at each step; an empty function
    // ends the calls.
    static void setReserveHookForTesting(std::function<void(ReserveStep)> hook);

    std::uint16_t getId() const override { return m_id; }
    std::uint32_t getStorageKind() const override { return kStorageKind; }
    bool isOpen() const override;

    bool getDbVersion(std::string& version) override;
    bool setDbVersion(const std::string& version) override;
    // Copies the file to the new path, reopens there and deletes the old file.
    // The same path answers true at once; a failed copy reopens the old file
    // and answers false.
    bool relocate(const std::string& newPath) override;
    // Closes and deletes the file; a later open() creates a new one.
    bool destroy() override;

    bool insert(const objectkey& key, const coreex::MetaData& metadata, const objectblob& blob) override;
    bool remove(const objectkey& key) override;
    bool read(const objectkey& key, coreex::MetaData& metadata, objectblob& blob) override;
    bool update(const objectkey& key, const coreex::MetaData& metadata, const objectblob& blob) override;
    bool rename(const objectkey& oldKey, const objectkey& newKey, const coreex::MetaData& metadata,
                const objectblob& blob) override;
    bool exists(const objectkey& key) override;
    bool probe(const objectkey& key, bool& found) override;
    bool list(std::uint32_t cid, std::vector<objectinfo>& entries) override;
    bool batch(const std::function<bool()>& body) override;
    bool isFull() const override;
    bool refusedForRoom() const override;

private:
    enum Statement
    {
        kBegin,
        kCommit,
        kRollback,
        kGetVersion,
        kSetVersion,
        kInsert,
        kRead,
        kUpdate,
        kRemove,
        kCount,
        kListMeta,
        kInsertMeta,
        kReadMeta,
        kRemoveMeta,
        kSavepoint,
        kRelease,
        kRollbackTo,
        kStatementCount
    };

    // One use of a prepared statement, logging its failures.
    sqlite_store_detail::StatementUse statement(Statement which);
    bool openLocked();
    bool closeLocked();
    bool runSchemaScript();
    bool configureConnection();

    // The size a delete gives onReserve().
    static constexpr long long kDeleting = -1;
    // Runs body inside one transaction: commit when it answers true, rollback
    // otherwise. saveBytes tells what the write stores (kDeleting for a
    // delete), asked only when it runs on the reserve.
    template <typename Body, typename Size> bool transaction(Body body, Size saveBytes);
    // One try of a write in a transaction of its own.
    template <typename Body> bool ownTransaction(Body body);
    // Runs the write again on the reserve's room when it cannot grow the
    // store (see above); false without running it otherwise.
    template <typename Write> bool onReserve(long long saveBytes, Write write);
    // What a save of the value stores, about.
    static long long savedBytes(const objectkey& key, const coreex::MetaData& metadata,
                                const objectblob& blob);
    // Whether the connection is inside a transaction (SQLite ends one itself
    // on some errors, a full disk among them).
    bool transactionOpen() const;
    // Notes how a write ended: the full flag tells whether it failed for want
    // of room anywhere in its steps (a kept write clears it); answers kept.
    bool writeEnded(bool kept);
    bool step(Statement statement); // runs to SQLITE_DONE and resets
    // The store's mutex, once no other thread's batch is open.
    std::unique_lock<std::mutex> writeLock();
    bool insertValue(const objectkey& key, const objectblob& blob);
    bool removeValue(const objectkey& key);
    bool removeMetaData(const objectkey& key);
    bool writeMetaData(const objectkey& key, const coreex::MetaData& metadata);
    bool readMetaData(const objectkey& key, coreex::MetaData& metadata);

    sqlite3* m_db = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_batchEnded;
    // The thread whose batch is open; none when there is no batch.
    std::thread::id m_batchOwner;
    std::string m_path;
    std::string m_schemaScript;
    // The connection's page limit and secure-delete mode, as SQL.
    std::string m_usualSettings;
    sqlite3_stmt* m_statements[kStatementCount] = {};
    std::uint16_t m_id = 0;
    std::atomic<bool> m_full{false};
    // Whether a step of the write under way failed for want of room.
    bool m_noRoomSeen = false;
};

} // namespace objectstorage
