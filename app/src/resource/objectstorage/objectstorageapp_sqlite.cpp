#include "resource/objectstorage/objectstorageapp_sqlite.h"

#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/root_room.h"
#include "core/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace objectstorage {

namespace sqlite_store_detail {

// SQL texts, in the order of objectstorageapp_sqlite::Statement.
const char* const kStatementTexts[] = {
    "BEGIN IMMEDIATE TRANSACTION",
    "COMMIT",
    "ROLLBACK",
    "SELECT val FROM ObjectStorageConfig WHERE key='DatabaseVersion'",
    "UPDATE ObjectStorageConfig SET val=? WHERE key='DatabaseVersion'",
    "INSERT INTO ObjectStorage (cid,name,version,blob) VALUES (?,?,?,?)",
    "SELECT version,blob FROM ObjectStorage WHERE cid=? AND name=?",
    "UPDATE ObjectStorage SET version=?, blob=? WHERE cid=? AND name=?",
    "DELETE FROM ObjectStorage WHERE cid=? AND name=?",
    "SELECT COUNT() FROM ObjectStorage WHERE cid=? AND name=?",
    "SELECT name,version,blob FROM ObjectStorageMetaData WHERE cid=?",
    "INSERT OR REPLACE INTO ObjectStorageMetaData (cid,name,version,blob) VALUES (?,?,?,?)",
    "SELECT version,blob FROM ObjectStorageMetaData WHERE cid=? AND name=?",
    "DELETE FROM ObjectStorageMetaData WHERE cid=? AND name=?",
    "SAVEPOINT write",
    "RELEASE write",
    "ROLLBACK TO write",
};

// Durability on the instrument. The database is opened through "unix-none",
// SQLite's unix VFS without file locks (the program is the file's only user).
// Write-ahead logging needs the shared-memory index and its locks, so without
// locks it would only work in exclusive locking mode; the rollback journal
// needs neither. With synchronous=FULL the journal and the database are
// synced at every commit, so a power loss or a killed process leaves either
// the old or the new state of each transaction: the hot journal left behind
// is rolled back at the next opening.
const char kConnectionSettings[] = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";

// What each statement is for, as failures are logged.
const char* const kStatementPurposes[] = {
    "begin a transaction",
    "commit",
    "roll back",
    "read the database version",
    "write the database version",
    "insert a value",
    "read a value",
    "update a value",
    "remove a value",
    "count a key",
    "list metadata",
    "insert metadata",
    "read metadata",
    "remove metadata",
    "open a savepoint",
    "release a savepoint",
    "roll back to a savepoint",
};

const char kSchemaScript[] = "resources/sql/objectstorageapp.sql";

std::mutex g_reserveHookMutex;
std::function<void(objectstorageapp_sqlite::ReserveStep)> g_reserveHook;

// Throws nothing (~ReserveUse calls it): a hook that finds no memory to be
// copied is not called, and the tests' hooks throw nothing.
void reserveStepPassed(objectstorageapp_sqlite::ReserveStep step) noexcept
{
    std::function<void(objectstorageapp_sqlite::ReserveStep)> hook;
    try {
        std::lock_guard<std::mutex> lock(g_reserveHookMutex);
        hook = g_reserveHook;
    } catch (const std::exception&) {
        return;
    }
    if (hook)
        hook(step);
}

// A write on the reserve's room (see onReserve()): the file may grow by no
// more than the pages given, so the room goes back whole when the journal is
// deleted at the end of the write; and freed pages go to the free list
// without being overwritten, so a delete journals a few pages only, however
// large the value it removes.
const char kReserveSettings[] = "PRAGMA secure_delete=FAST; PRAGMA max_page_count=";

// The bytes of a page that a save into freed pages counts as holding none of
// its value (page, cell and overflow headers).
constexpr long long kPageHeaderBytes = 64;

// The keywords of the secure-delete modes as "PRAGMA secure_delete" reads
// them (0, 1, 2): setting "2" would mean ON, not FAST.
const char* const kSecureDeleteModes[] = {"OFF", "ON", "FAST"};

// The size of the reserve when it is a regular file of the store's own (no
// other name linked to it, owned by this process's user); 0 otherwise.
long long reserveSize(const std::string& path)
{
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
        st.st_uid != ::geteuid())
        return 0;
    return static_cast<long long>(st.st_size);
}

// Clears the reserve's place of anything that is not a regular file of the
// store's own: a link or a file of another owner goes (never written
// through), a folder goes when empty and is renamed aside otherwise (its
// content is not the store's to remove).
void clearReservePlace(const std::string& path)
{
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0 ||
        (S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid()))
        return;
    bool cleared = false;
    if (!S_ISDIR(st.st_mode)) {
        cleared = ::unlink(path.c_str()) == 0;
    } else if (::rmdir(path.c_str()) == 0) {
        cleared = true;
    } else {
        for (int n = 1; n < 100 && !cleared; ++n) {
            const std::string aside = path + ".aside" + std::to_string(n);
            struct stat taken
            {
            };
            cleared = ::lstat(aside.c_str(), &taken) != 0 && ::rename(path.c_str(), aside.c_str()) == 0;
        }
    }
    CORE_LOG_ERROR(APP, core::log::kLevelError,
                   "objectstorage_sqlite: '%s' was no reserve of the store (mode %o)%s", path,
                   static_cast<unsigned>(st.st_mode), cleared ? ", replaced" : ", left");
}

// Grows the reserve to the size, stopping at the first refusal (a full
// medium) with what it got, and syncs what it wrote. Only a regular file of
// the store's own is written: anything else in its place is replaced first,
// and the file is opened without following a link.
//
// The bytes are a pseudo-random stream that does not repeat within the file
// (each 8-byte word a mix of its own position), so a file system that
// compresses, whatever its window, stores the reserve at its full size.
void growReserve(const std::string& path, long long size)
{
    clearReservePlace(path);
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    struct stat st
    {
    };
    // Made between the check and the open: left to the next growing.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid() ||
        st.st_size >= size) {
        ::close(fd);
        return;
    }
    long long length = st.st_size;
    bool wrote = false;
    std::uint64_t chunk[2048];
    while (length < size) {
        // Whole words from the word that holds the first byte on.
        const long long start = length / 8 * 8;
        for (std::size_t i = 0; i < sizeof chunk / 8; ++i) {
            std::uint64_t word = static_cast<std::uint64_t>(start / 8) + i + 0x9e3779b97f4a7c15ull;
            word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ull;
            word = (word ^ (word >> 27)) * 0x94d049bb133111ebull;
            chunk[i] = word ^ (word >> 31);
        }
        const char* from = reinterpret_cast<const char*>(chunk) + (length - start);
        const std::size_t want =
            static_cast<std::size_t>(std::min<long long>(sizeof chunk - (length - start), size - length));
        const ssize_t n = ::pwrite(fd, from, want, static_cast<off_t>(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        wrote = true;
        length += n;
    }
    if (wrote)
        ::fsync(fd);
    ::close(fd);
}

// Logs a failed SQLite call with SQLite's own code and message and what it
// was for; answers false.
bool logFailure(sqlite3* db, const std::string& path, const char* purpose, int rc)
{
    CORE_LOG_ERROR(APP, core::log::kLevelError,
                   "objectstorage_sqlite: %s failed on '%s': SQLite error %d (%s)", purpose, path,
                   db != nullptr ? sqlite3_extended_errcode(db) : rc,
                   db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return false;
}

// Whether a failed call was refused for want of room: SQLite's own "full",
// or an I/O error whose system error is a full medium or quota (a sync or a
// journal that could not be made).
bool noRoom(sqlite3* db, int rc)
{
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL)
        return true;
    if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN)
        return false;
    const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
    return error == ENOSPC || error == EDQUOT;
}

// One use of a prepared statement: resets it and drops its bindings (they
// point into the caller's buffers) whichever way the operation ends, and
// logs a failed bind or step with the statement's purpose. A step that ends
// in a row or done is no failure (a key that is not stored reads as done).
// A failure for want of room is noted in noRoomSeen where it happens: the
// connection's error code is set anew by every statement reset after it.
class StatementUse
{
public:
    StatementUse(sqlite3* db, const std::string& path, sqlite3_stmt* statement, const char* purpose,
                 bool& noRoomSeen)
        : m_db(db), m_path(path), m_statement(statement), m_purpose(purpose), m_noRoomSeen(noRoomSeen)
    {
    }
    ~StatementUse()
    {
        if (m_statement != nullptr) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    bool valid() const { return m_statement != nullptr; }
    bool bindInt(int index, std::uint32_t value)
    {
        return bound(sqlite3_bind_int(m_statement, index, static_cast<int>(value)));
    }
    bool bindText(int index, const std::string& text)
    {
        if (text.size() > INT_MAX)
            return bound(SQLITE_TOOBIG);
        return bound(
            sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    bool bindBlob(int index, const core::bytebuffer& buffer)
    {
        if (buffer.size() == 0)
            return bound(sqlite3_bind_zeroblob(m_statement, index, 0));
        if (buffer.size() > INT_MAX)
            return bound(SQLITE_TOOBIG);
        return bound(sqlite3_bind_blob(m_statement, index, buffer.data(), static_cast<int>(buffer.size()),
                                       SQLITE_STATIC));
    }
    bool bindKey(int cidIndex, int nameIndex, const objectkey& key)
    {
        return bindInt(cidIndex, key.cid) && bindText(nameIndex, key.name);
    }
    // An answer other than a row or done is logged as a failure, except the
    // code the caller expects as an ordinary answer.
    int step(int expected = SQLITE_DONE)
    {
        const int rc = sqlite3_step(m_statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE &&
            !(expected != SQLITE_DONE && sqlite3_extended_errcode(m_db) == expected))
            failed(rc);
        return rc;
    }
    sqlite3_stmt* get() const { return m_statement; }

private:
    bool bound(int rc) { return rc == SQLITE_OK || failed(rc); }
    bool failed(int rc)
    {
        if (noRoom(m_db, rc))
            m_noRoomSeen = true;
        return logFailure(m_db, m_path, m_purpose, rc);
    }

    sqlite3* m_db;
    const std::string& m_path;
    sqlite3_stmt* m_statement;
    const char* m_purpose;
    bool& m_noRoomSeen;
};

// Loads the version and bytes columns of the current row into a blob.
bool loadBlob(sqlite3_stmt* statement, int versionColumn, int bytesColumn, objectblob& blob)
{
    blob.version = static_cast<std::uint32_t>(sqlite3_column_int(statement, versionColumn));
    const void* bytes = sqlite3_column_blob(statement, bytesColumn);
    const int size = sqlite3_column_bytes(statement, bytesColumn);
    blob.buffer.clear();
    if (size < 0 || (size > 0 && bytes == nullptr))
        return false;
    if (size > 0)
        blob.buffer.write(bytes, static_cast<std::uint32_t>(size));
    return true;
}

// "PRAGMA quick_check" on an open connection: true when sound, otherwise
// the first lines of its answer (or the error that stopped it) in problems.
bool runQuickCheck(sqlite3* db, const std::string& path, std::string& problems)
{
    // Lines of the answer kept for the report; SQLite lists up to 100.
    constexpr int kReportedLines = 5;
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        logFailure(db, path, "check the database", rc);
        problems = sqlite3_errmsg(db);
        sqlite3_finalize(check);
        return false;
    }
    int lines = 0;
    bool sound = true;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        const std::string line = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        if (line == "ok")
            continue;
        sound = false;
        if (lines++ < kReportedLines)
            problems += (problems.empty() ? "" : "\n") + line;
    }
    if (rc != SQLITE_DONE) {
        // A store damaged badly enough fails the check itself.
        logFailure(db, path, "check the database", rc);
        problems += (problems.empty() ? "" : "\n") + std::string(sqlite3_errmsg(db));
        sound = false;
    }
    sqlite3_finalize(check);
    return sound;
}

// The first value of the first row the query reads on an open connection (the
// version row, a pragma's value), as text; false when it does not read.
bool firstValue(sqlite3* db, const char* query, std::string& value)
{
    sqlite3_stmt* read = nullptr;
    const bool found = sqlite3_prepare_v2(db, query, -1, &read, nullptr) == SQLITE_OK &&
                       sqlite3_step(read) == SQLITE_ROW && sqlite3_column_text(read, 0) != nullptr;
    if (found)
        value = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    sqlite3_finalize(read);
    return found;
}

// A write on the reserve's room: sets the connection's page limit and
// secure-delete mode for it, and on every way out (a thrown exception
// included) takes back a transaction left open, sets both back and grows the
// reserve again. The destructor is noexcept and what it calls throws
// nothing: the log drops a line it finds no memory for, and a reserve's
// place that finds none to be cleared is left to the next growing.
class ReserveUse
{
public:
    ReserveUse(sqlite3* db, const std::string& path, const std::string& usualSettings, std::string reserve)
        : m_db(db), m_path(path), m_usualSettings(usualSettings), m_reserve(std::move(reserve))
    {
    }
    ~ReserveUse()
    {
        if (sqlite3_get_autocommit(m_db) == 0)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        const int rc = sqlite3_exec(m_db, m_usualSettings.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            logFailure(m_db, m_path, "set the page limit back", rc);
        // The file has grown by the margin at most: the room is free again
        // once the journal is gone.
        reserveStepPassed(objectstorageapp_sqlite::ReserveStep::kWritten);
        try {
            growReserve(m_reserve, objectstorageapp_sqlite::kReserveBytes);
        } catch (const std::bad_alloc&) {
        }
        reserveStepPassed(objectstorageapp_sqlite::ReserveStep::kRegrown);
    }
    ReserveUse(const ReserveUse&) = delete;
    ReserveUse& operator=(const ReserveUse&) = delete;

    // Holds the file to that many pages.
    bool limit(long long pages)
    {
        const std::string settings = kReserveSettings + std::to_string(pages) + ";";
        const int rc = sqlite3_exec(m_db, settings.c_str(), nullptr, nullptr, nullptr);
        return rc == SQLITE_OK || logFailure(m_db, m_path, "limit the file to its pages", rc);
    }

private:
    sqlite3* m_db;
    const std::string& m_path;
    const std::string& m_usualSettings;
    std::string m_reserve;
};

// A number a pragma reads (page count, page size, free pages); -1 when it
// does not read.
long long pragmaNumber(sqlite3* db, const char* query)
{
    std::string text;
    return firstValue(db, query, text) ? std::atoll(text.c_str()) : -1;
}

} // namespace sqlite_store_detail

using namespace sqlite_store_detail;

StatementUse objectstorageapp_sqlite::statement(Statement which)
{
    return StatementUse(m_db, m_path, m_statements[which], kStatementPurposes[which], m_noRoomSeen);
}

objectstorageapp_sqlite::objectstorageapp_sqlite(const std::string& path, std::uint16_t id)
    : objectstorageapp_sqlite(path, id, defaultSchemaScript())
{
}

objectstorageapp_sqlite::objectstorageapp_sqlite(const std::string& path, std::uint16_t id,
                                                 const std::string& schemaScript)
    : m_path(path), m_schemaScript(schemaScript), m_id(id)
{
    open();
}

objectstorageapp_sqlite::~objectstorageapp_sqlite()
{
    close();
}

void objectstorageapp_sqlite::setReserveHookForTesting(std::function<void(ReserveStep)> hook)
{
    std::lock_guard<std::mutex> lock(g_reserveHookMutex);
    g_reserveHook = std::move(hook);
}

std::string objectstorageapp_sqlite::defaultSchemaScript()
{
    return core::io::path_spec::application_directory().get_path() + kSchemaScript;
}

bool objectstorageapp_sqlite::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_db != nullptr && m_statements[kStatementCount - 1] != nullptr;
}

bool objectstorageapp_sqlite::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const core::io::room_writer writing;
    return openLocked();
}

bool objectstorageapp_sqlite::close()
{
    std::unique_lock<std::mutex> lock = writeLock();
    return closeLocked();
}

bool objectstorageapp_sqlite::openLocked()
{
    if (m_db != nullptr && m_statements[kBegin] != nullptr)
        return true;

    if (m_db == nullptr) {
        if (sqlite3_threadsafe() == 0) {
            CORE_LOG_ERROR(APP, core::log::kLevelError, "objectstorage_sqlite: SQLite not threadsafe!");
            return false;
        }
        int rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE, "unix-none");
        if (rc != SQLITE_OK) {
            // SQLite hands out a connection even when opening fails.
            sqlite3_close(m_db);
            m_db = nullptr;
            rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 "unix-none");
            if (rc == SQLITE_OK) {
                if (!configureConnection() || !runSchemaScript())
                    closeLocked();
            } else {
                logFailure(m_db, m_path, "open the database", rc);
                sqlite3_close(m_db);
                m_db = nullptr;
                CORE_LOG_ERROR(APP, core::log::kLevelError,
                               "objectstorage_sqlite: SQLite couldn't open db '%s'!", m_path);
            }
        } else if (!configureConnection()) {
            closeLocked();
        }
    }
    if (m_db == nullptr)
        return false;

    for (int i = 0; i < kStatementCount; ++i) {
        const int rc = sqlite3_prepare_v2(m_db, kStatementTexts[i], -1, &m_statements[i], nullptr);
        if (rc != SQLITE_OK) {
            logFailure(m_db, m_path, kStatementPurposes[i], rc);
            closeLocked();
            return false;
        }
    }
    // Preparing read the schema, so SQLite has rolled back a hot journal a
    // killed write left. A journal still there was never hot (the write was
    // killed before its journal was whole): SQLite would only overwrite it
    // at the next write, and until then it holds room the reserve needs.
    const std::string journal = m_path + "-journal";
    if (!transactionOpen() && ::unlink(journal.c_str()) == 0)
        CORE_LOG(APP, core::log::kLevelEvent, "objectstorage_sqlite: stale journal of '%s' removed", m_path);
    growReserve(reservePath(), kReserveBytes);
    return true;
}

bool objectstorageapp_sqlite::configureConnection()
{
    const int rc = sqlite3_exec(m_db, kConnectionSettings, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return logFailure(m_db, m_path, "set the journal and sync mode", rc);
    // What the writes on the reserve's room set back.
    std::string pages;
    std::string secure;
    if (!firstValue(m_db, "PRAGMA max_page_count", pages) ||
        !firstValue(m_db, "PRAGMA secure_delete", secure))
        return logFailure(m_db, m_path, "read the page limit", sqlite3_errcode(m_db));
    const int mode = std::atoi(secure.c_str());
    if (mode < 0 || mode > 2)
        return logFailure(m_db, m_path, "read the secure-delete mode", SQLITE_MISMATCH);
    m_usualSettings =
        "PRAGMA max_page_count=" + pages + "; PRAGMA secure_delete=" + kSecureDeleteModes[mode] + ";";
    return true;
}

bool objectstorageapp_sqlite::closeLocked()
{
    for (auto& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (m_db == nullptr)
        return true;
    const int rc = sqlite3_close(m_db);
    if (rc != SQLITE_OK)
        logFailure(m_db, m_path, "close the database", rc);
    m_db = nullptr;
    return rc == SQLITE_OK;
}

bool objectstorageapp_sqlite::runSchemaScript()
{
    if (m_schemaScript.empty())
        return false;
    std::string script;
    if (!core::io::path_spec::read_text_file(m_schemaScript, script)) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "objectstorage_sqlite: schema script '%s' not readable",
                       m_schemaScript);
        return false;
    }
    const int rc = sqlite3_exec(m_db, script.c_str(), nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || logFailure(m_db, m_path, "create the tables", rc);
}

bool objectstorageapp_sqlite::step(Statement which)
{
    StatementUse use = statement(which);
    return use.valid() && use.step() == SQLITE_DONE;
}

template <typename Body, typename Size> bool objectstorageapp_sqlite::transaction(Body body, Size saveBytes)
{
    if (m_batchOwner == std::this_thread::get_id()) {
        const core::io::room_writer writing;
        // Inside this thread's batch: a savepoint, so that a failed write
        // takes back its own steps only. SQLite may have rolled the whole
        // batch back already (a full disk): a write after that would stand
        // on its own.
        if (!transactionOpen() || !step(kSavepoint))
            return writeEnded(false);
        if (body())
            return writeEnded(step(kRelease));
        writeEnded(false);
        // A full disk or an I/O error may have rolled the whole batch back
        // already; then there is no savepoint left to return to.
        if (transactionOpen()) {
            step(kRollbackTo);
            step(kRelease);
        }
        return false;
    }
    {
        const core::io::room_writer writing;
        if (ownTransaction(body)) {
            // Room may have come back since the reserve last lost some.
            growReserve(reservePath(), kReserveBytes);
            return true;
        }
    }
    if (!m_full || transactionOpen())
        return false;
    return onReserve(saveBytes(), [&] { return ownTransaction(body); });
}

template <typename Body> bool objectstorageapp_sqlite::ownTransaction(Body body)
{
    m_noRoomSeen = false;
    if (!step(kBegin))
        return writeEnded(false);
    const bool kept = body() && step(kCommit);
    writeEnded(kept);
    // A failed step or commit can leave the transaction open, or SQLite has
    // rolled it back itself.
    if (!kept && transactionOpen())
        step(kRollback);
    return kept;
}

template <typename Write> bool objectstorageapp_sqlite::onReserve(long long saveBytes, Write write)
{
    const bool deleting = saveBytes == kDeleting;
    const std::string reserve = reservePath();
    // A save tries only when the pages that deletes freed can hold its value
    // (one smaller than a page may fit a page in use) and the reserve its
    // journal, with the margin a delete has: a larger save never frees the
    // reserve for nothing. Judged before the hold, so that a refused save
    // holds no other writer up. One that is refused all the same gives the
    // reserve back whole.
    if (!deleting) {
        const long long pageSize = pragmaNumber(m_db, "PRAGMA page_size");
        const long long freePages = pragmaNumber(m_db, "PRAGMA freelist_count");
        if (pageSize <= kPageHeaderBytes)
            return false;
        const long long wholePages = saveBytes / (pageSize - kPageHeaderBytes);
        if (freePages < wholePages || (wholePages + kDeleteMarginPages) * (pageSize + 8) > reserveSize(reserve))
            return false;
    }
    // Nothing else in the data root writes until the reserve is back.
    const core::io::reserve_hold hold;
    if (!hold.held())
        return false;
    reserveStepPassed(ReserveStep::kHeld);
    // Made whole from room that has come back, where it lost some.
    if (deleting && reserveSize(reserve) < kReserveBytes)
        growReserve(reserve, kReserveBytes);
    const long long pages = pragmaNumber(m_db, "PRAGMA page_count");
    if (pages <= 0)
        return false;
    CORE_LOG(APP, core::log::kLevelEvent, "objectstorage_sqlite: no room for a %s on '%s', using its reserve",
             deleting ? "delete" : "save", m_path);
    const auto onReserveRoom = [&] {
        ReserveUse use(m_db, m_path, m_usualSettings, reserve);
        if (!use.limit(deleting ? pages + kDeleteMarginPages : pages))
            return false;
        ::unlink(reserve.c_str());
        reserveStepPassed(ReserveStep::kFreed);
        return write();
    };
    // A delete needs a few pages of the reserve: one short of whole tries on
    // what it holds.
    if (reserveSize(reserve) > 0 && onReserveRoom())
        return true;
    // Refused for room on a reserve short of whole (none at all on a root
    // full before it could be made): the program gives up room for it (its
    // older log files first, no more than the reserve lacks) and the delete
    // runs once more.
    const long long room = reserveSize(reserve);
    if (!deleting || !m_full || room >= kReserveBytes ||
        core::io::give_up_room(core::io::pinned_dir::folder_of(m_path), kReserveBytes - room) <= 0)
        return false;
    growReserve(reserve, kReserveBytes);
    return reserveSize(reserve) > 0 && onReserveRoom();
}

std::string objectstorageapp_sqlite::reservePath() const
{
    return m_path + ".reserve";
}

bool objectstorageapp_sqlite::transactionOpen() const
{
    return m_db != nullptr && sqlite3_get_autocommit(m_db) == 0;
}

namespace sqlite_store_detail {
// The store whose last write on this thread was refused for want of room;
// none after a write that was kept or refused for another cause.
thread_local const objectstorageapp_sqlite* t_refusedForRoom = nullptr;
} // namespace sqlite_store_detail

bool objectstorageapp_sqlite::writeEnded(bool kept)
{
    // Called before a rollback runs, whose own failure says nothing of room.
    m_full = !kept && m_noRoomSeen;
    sqlite_store_detail::t_refusedForRoom = m_full ? this : nullptr;
    return kept;
}

bool objectstorageapp_sqlite::isFull() const
{
    return m_full.load();
}

bool objectstorageapp_sqlite::refusedForRoom() const
{
    return sqlite_store_detail::t_refusedForRoom == this;
}

std::unique_lock<std::mutex> objectstorageapp_sqlite::writeLock()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_batchEnded.wait(lock, [this] {
        return m_batchOwner == std::thread::id() || m_batchOwner == std::this_thread::get_id();
    });
    return lock;
}

bool objectstorageapp_sqlite::batch(const std::function<bool()>& body)
{
    {
        std::unique_lock<std::mutex> lock = writeLock();
        if (m_batchOwner == std::this_thread::get_id()) {
            lock.unlock(); // part of the open batch
            return body();
        }
        m_noRoomSeen = false;
        if (!step(kBegin))
            return writeEnded(false);
        m_batchOwner = std::this_thread::get_id();
    }
    bool kept = false;
    try {
        kept = body();
    } catch (...) {
        kept = false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const core::io::room_writer writing;
    kept = kept && step(kCommit);
    writeEnded(kept);
    if (!kept && transactionOpen())
        step(kRollback);
    if (kept)
        growReserve(reservePath(), kReserveBytes);
    m_batchOwner = std::thread::id();
    m_batchEnded.notify_all();
    return kept;
}

long long objectstorageapp_sqlite::savedBytes(const objectkey& key, const coreex::MetaData& metadata,
                                              const objectblob& blob)
{
    objectblob metaBlob;
    metadata.serialize(metaBlob.buffer);
    // The key twice (value and metadata rows), and each row's other columns.
    constexpr long long kRowBytes = 32;
    return static_cast<long long>(blob.buffer.size() + metaBlob.buffer.size() + 2 * key.name.size()) +
           2 * kRowBytes;
}

bool objectstorageapp_sqlite::insertValue(const objectkey& key, const objectblob& blob)
{
    // A key that is taken refuses the insert: the caller's answer "taken",
    // no failure of the store.
    StatementUse use = statement(kInsert);
    return use.valid() && use.bindKey(1, 2, key) && use.bindInt(3, blob.version) &&
           use.bindBlob(4, blob.buffer) && use.step(SQLITE_CONSTRAINT_PRIMARYKEY) == SQLITE_DONE;
}

bool objectstorageapp_sqlite::removeValue(const objectkey& key)
{
    StatementUse use = statement(kRemove);
    return use.valid() && use.bindKey(1, 2, key) && use.step() == SQLITE_DONE && sqlite3_changes(m_db) >= 1;
}

bool objectstorageapp_sqlite::removeMetaData(const objectkey& key)
{
    StatementUse use = statement(kRemoveMeta);
    return use.valid() && use.bindKey(1, 2, key) && use.step() == SQLITE_DONE;
}

bool objectstorageapp_sqlite::writeMetaData(const objectkey& key, const coreex::MetaData& metadata)
{
    objectblob metaBlob;
    if (!metadata.serialize(metaBlob.buffer))
        return false;
    // Replaces the key's metadata, if any (the key is the table's primary key).
    StatementUse use = statement(kInsertMeta);
    return use.valid() && use.bindKey(1, 2, key) && use.bindInt(3, 0) && use.bindBlob(4, metaBlob.buffer) &&
           use.step() == SQLITE_DONE;
}

bool objectstorageapp_sqlite::readMetaData(const objectkey& key, coreex::MetaData& metadata)
{
    objectblob metaBlob;
    {
        StatementUse use = statement(kReadMeta);
        if (!use.valid() || !use.bindKey(1, 2, key) || use.step() != SQLITE_ROW)
            return false;
        if (!loadBlob(use.get(), 0, 1, metaBlob))
            return false;
    }
    return metadata.deserialize(metaBlob.buffer);
}

bool objectstorageapp_sqlite::quickCheck(std::string& problems)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    problems.clear();
    if (m_db == nullptr) {
        problems = "not open";
        return false;
    }
    return runQuickCheck(m_db, m_path, problems);
}

bool objectstorageapp_sqlite::checkFile(const std::string& path, std::string& version, std::string& problems)
{
    problems.clear();
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix-none");
    bool sound = rc == SQLITE_OK;
    if (!sound)
        problems = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sound = sound && runQuickCheck(db, path, problems);
    if (sound) {
        sound = firstValue(db, kStatementTexts[kGetVersion], version);
        if (!sound)
            problems = "no database version";
    }
    sqlite3_close(db);
    return sound;
}

bool objectstorageapp_sqlite::fileVersion(const std::string& path, std::string& version)
{
    sqlite3* db = nullptr;
    const bool read = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix-none") == SQLITE_OK &&
                      firstValue(db, kStatementTexts[kGetVersion], version);
    sqlite3_close(db);
    return read;
}

bool objectstorageapp_sqlite::backupTo(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const core::io::room_writer writing;
    if (m_db == nullptr)
        return false;
    const std::string temporary = path + ".tmp";
    std::remove(temporary.c_str());
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix-none");
    bool ok = rc == SQLITE_OK || logFailure(copy, temporary, "create the backup", rc);
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_db, "main");
        if (backup == nullptr) {
            ok = logFailure(copy, temporary, "start the backup", sqlite3_errcode(copy));
        } else {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            ok = rc == SQLITE_DONE || logFailure(copy, temporary, "copy the backup", rc);
        }
    }
    // The finished backup step has committed the copy, synced at the
    // connection's default full sync; only a complete copy is renamed.
    sqlite3_close(copy);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "objectstorage_sqlite: cannot rename '%s'", temporary);
        ok = false;
    }
    if (!ok) {
        CORE_LOG_ERROR(APP, core::log::kLevelError, "objectstorage_sqlite: backup of '%s' to '%s' failed",
                       m_path, path);
        std::remove(temporary.c_str());
    }
    return ok;
}

bool objectstorageapp_sqlite::getDbVersion(std::string& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StatementUse use = statement(kGetVersion);
    if (!use.valid() || use.step() != SQLITE_ROW)
        return false;
    const unsigned char* text = sqlite3_column_text(use.get(), 0);
    if (text == nullptr)
        return false;
    version.assign(reinterpret_cast<const char*>(text),
                   static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0)));
    return true;
}

bool objectstorageapp_sqlite::setDbVersion(const std::string& version)
{
    std::unique_lock<std::mutex> lock = writeLock();
    const core::io::room_writer writing;
    m_noRoomSeen = false;
    StatementUse use = statement(kSetVersion);
    // A database without the version row changes nothing: that is a failure.
    return writeEnded(use.valid() && use.bindText(1, version) && use.step() == SQLITE_DONE &&
                      sqlite3_changes(m_db) >= 1);
}

bool objectstorageapp_sqlite::relocate(const std::string& newPath)
{
    std::unique_lock<std::mutex> lock = writeLock();
    const core::io::room_writer writing;
    if (newPath == m_path)
        return true;
    if (newPath.empty())
        return false;
    if (!closeLocked())
        return false;
    const core::io::path_spec oldPath(m_path);
    if (!oldPath.copy_file(core::io::path_spec(newPath))) {
        openLocked();
        return false;
    }
    const std::string oldReserve = reservePath();
    m_path = newPath;
    const bool opened = openLocked();
    oldPath.remove(true);
    ::unlink(oldReserve.c_str());
    return opened;
}

bool objectstorageapp_sqlite::destroy()
{
    std::unique_lock<std::mutex> lock = writeLock();
    if (!closeLocked())
        return false;
    // A journal left by an interrupted write belongs to the deleted file and
    // must not be played into the next one.
    const core::io::path_spec journal(m_path + "-journal");
    if (journal.is_file())
        journal.remove();
    ::unlink(reservePath().c_str());
    return core::io::path_spec(m_path).remove();
}

bool objectstorageapp_sqlite::insert(const objectkey& key, const coreex::MetaData& metadata,
                                     const objectblob& blob)
{
    std::unique_lock<std::mutex> lock = writeLock();
    return transaction([&] { return insertValue(key, blob) && writeMetaData(key, metadata); },
                       [&] { return savedBytes(key, metadata, blob); });
}

bool objectstorageapp_sqlite::update(const objectkey& key, const coreex::MetaData& metadata,
                                     const objectblob& blob)
{
    std::unique_lock<std::mutex> lock = writeLock();
    return transaction(
        [&] {
            StatementUse use = statement(kUpdate);
            const bool replaced = use.valid() && use.bindInt(1, blob.version) &&
                                  use.bindBlob(2, blob.buffer) && use.bindKey(3, 4, key) &&
                                  use.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
            return replaced && writeMetaData(key, metadata);
        },
        [&] { return savedBytes(key, metadata, blob); });
}

bool objectstorageapp_sqlite::remove(const objectkey& key)
{
    std::unique_lock<std::mutex> lock = writeLock();
    return transaction(
        [&] {
            const bool value = removeValue(key);
            // SQLite may have rolled the transaction back itself (a full
            // disk): the metadata must not then go on its own.
            const bool meta = transactionOpen() && removeMetaData(key);
            return value && meta;
        },
        [] { return kDeleting; });
}

bool objectstorageapp_sqlite::rename(const objectkey& oldKey, const objectkey& newKey,
                                     const coreex::MetaData& metadata, const objectblob& blob)
{
    std::unique_lock<std::mutex> lock = writeLock();
    return transaction(
        [&] {
            return removeValue(oldKey) && removeMetaData(oldKey) && insertValue(newKey, blob) &&
                   writeMetaData(newKey, metadata);
        },
        [&] { return savedBytes(newKey, metadata, blob); });
}

bool objectstorageapp_sqlite::read(const objectkey& key, coreex::MetaData& metadata, objectblob& blob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    {
        StatementUse use = statement(kRead);
        if (!use.valid() || !use.bindKey(1, 2, key) || use.step() != SQLITE_ROW)
            return false;
        if (!loadBlob(use.get(), 0, 1, blob))
            return false;
    }
    return readMetaData(key, metadata);
}

bool objectstorageapp_sqlite::probe(const objectkey& key, bool& found)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StatementUse use = statement(kCount);
    if (!use.valid() || !use.bindKey(1, 2, key) || use.step() != SQLITE_ROW)
        return false;
    found = sqlite3_column_int(use.get(), 0) != 0;
    return true;
}

bool objectstorageapp_sqlite::exists(const objectkey& key)
{
    bool found = false;
    return probe(key, found) && found;
}

bool objectstorageapp_sqlite::list(std::uint32_t cid, std::vector<objectinfo>& entries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StatementUse use = statement(kListMeta);
    if (!use.valid() || !use.bindInt(1, cid))
        return false;
    if (entries.capacity() < 256)
        entries.reserve(256);
    for (;;) {
        const int rc = use.step();
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW)
            return false;
        entries.emplace_back();
        objectinfo& entry = entries.back();
        const unsigned char* name = sqlite3_column_text(use.get(), 0);
        if (name == nullptr)
            return false;
        entry.name.assign(reinterpret_cast<const char*>(name),
                          static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0)));
        objectblob metaBlob;
        if (!loadBlob(use.get(), 1, 2, metaBlob) || !entry.metadata.deserialize(metaBlob.buffer))
            return false;
    }
}

} // namespace objectstorage
