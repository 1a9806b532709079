#include "resource/objectstorage/objectstorageapp_sqlite.h"

#include "core/io/path_spec.h"
#include "core/log.h"

#include <sqlite3.h>

#include <climits>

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
    "INSERT INTO ObjectStorageMetaData (cid,name,version,blob) VALUES (?,?,?,?)",
    "SELECT version,blob FROM ObjectStorageMetaData WHERE cid=? AND name=?",
    "DELETE FROM ObjectStorageMetaData WHERE cid=? AND name=?",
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

const char kSchemaScript[] = "resources/sql/objectstorageapp.sql";

// Resets a statement and drops its bindings (they point into the caller's
// buffers) whichever way the operation ends.
class StatementUse
{
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_statement(statement) {}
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
        return sqlite3_bind_int(m_statement, index, static_cast<int>(value)) == SQLITE_OK;
    }
    bool bindText(int index, const std::string& text)
    {
        if (text.size() > INT_MAX)
            return false;
        return sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_STATIC) == SQLITE_OK;
    }
    bool bindBlob(int index, const core::bytebuffer& buffer)
    {
        if (buffer.size() == 0)
            return sqlite3_bind_zeroblob(m_statement, index, 0) == SQLITE_OK;
        if (buffer.size() > INT_MAX)
            return false;
        return sqlite3_bind_blob(m_statement, index, buffer.data(), static_cast<int>(buffer.size()),
                                 SQLITE_STATIC) == SQLITE_OK;
    }
    bool bindKey(int cidIndex, int nameIndex, const objectkey& key)
    {
        return bindInt(cidIndex, key.cid) && bindText(nameIndex, key.name);
    }
    int step() { return sqlite3_step(m_statement); }
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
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

} // namespace sqlite_store_detail

using namespace sqlite_store_detail;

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
    return openLocked();
}

bool objectstorageapp_sqlite::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
        if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE, "unix-none") != SQLITE_OK) {
            // SQLite hands out a connection even when opening fails.
            sqlite3_close(m_db);
            m_db = nullptr;
            if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                "unix-none") == SQLITE_OK) {
                if (!configureConnection() || !runSchemaScript())
                    closeLocked();
            } else {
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
        if (sqlite3_prepare_v2(m_db, kStatementTexts[i], -1, &m_statements[i], nullptr) != SQLITE_OK) {
            closeLocked();
            return false;
        }
    }
    return true;
}

bool objectstorageapp_sqlite::configureConnection()
{
    return sqlite3_exec(m_db, kConnectionSettings, nullptr, nullptr, nullptr) == SQLITE_OK;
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
    m_db = nullptr;
    return rc == SQLITE_OK;
}

bool objectstorageapp_sqlite::runSchemaScript()
{
    if (m_schemaScript.empty())
        return false;
    std::string script;
    if (!core::io::path_spec::read_text_file(m_schemaScript, script))
        return false;
    return sqlite3_exec(m_db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool objectstorageapp_sqlite::step(Statement statement)
{
    StatementUse use(m_statements[statement]);
    return use.valid() && use.step() == SQLITE_DONE;
}

template <typename Body> bool objectstorageapp_sqlite::transaction(Body body)
{
    if (!step(kBegin))
        return false;
    if (body()) {
        if (step(kCommit))
            return true;
        // A commit that fails can leave the transaction open.
        if (m_db != nullptr && sqlite3_get_autocommit(m_db) == 0)
            step(kRollback);
        return false;
    }
    step(kRollback);
    return false;
}

bool objectstorageapp_sqlite::insertValue(const objectkey& key, const objectblob& blob)
{
    StatementUse use(m_statements[kInsert]);
    return use.valid() && use.bindKey(1, 2, key) && use.bindInt(3, blob.version) &&
           use.bindBlob(4, blob.buffer) && use.step() == SQLITE_DONE;
}

bool objectstorageapp_sqlite::removeValue(const objectkey& key)
{
    StatementUse use(m_statements[kRemove]);
    return use.valid() && use.bindKey(1, 2, key) && use.step() == SQLITE_DONE && sqlite3_changes(m_db) >= 1;
}

bool objectstorageapp_sqlite::removeMetaData(const objectkey& key)
{
    StatementUse use(m_statements[kRemoveMeta]);
    return use.valid() && use.bindKey(1, 2, key) && use.step() == SQLITE_DONE;
}

bool objectstorageapp_sqlite::writeMetaData(const objectkey& key, const coreex::MetaData& metadata)
{
    objectblob metaBlob;
    if (!metadata.serialize(metaBlob.buffer))
        return false;
    if (!removeMetaData(key))
        return false;
    StatementUse use(m_statements[kInsertMeta]);
    return use.valid() && use.bindKey(1, 2, key) && use.bindInt(3, 0) && use.bindBlob(4, metaBlob.buffer) &&
           use.step() == SQLITE_DONE;
}

bool objectstorageapp_sqlite::readMetaData(const objectkey& key, coreex::MetaData& metadata)
{
    objectblob metaBlob;
    {
        StatementUse use(m_statements[kReadMeta]);
        if (!use.valid() || !use.bindKey(1, 2, key) || use.step() != SQLITE_ROW)
            return false;
        if (!loadBlob(use.get(), 0, 1, metaBlob))
            return false;
    }
    return metadata.deserialize(metaBlob.buffer);
}

bool objectstorageapp_sqlite::getDbVersion(std::string& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    StatementUse use(m_statements[kGetVersion]);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    StatementUse use(m_statements[kSetVersion]);
    // A database without the version row changes nothing: that is a failure.
    return use.valid() && use.bindText(1, version) && use.step() == SQLITE_DONE && sqlite3_changes(m_db) >= 1;
}

bool objectstorageapp_sqlite::relocate(const std::string& newPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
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
    m_path = newPath;
    const bool opened = openLocked();
    oldPath.remove(true);
    return opened;
}

bool objectstorageapp_sqlite::destroy()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!closeLocked())
        return false;
    // A journal left by an interrupted write belongs to the deleted file and
    // must not be played into the next one.
    const core::io::path_spec journal(m_path + "-journal");
    if (journal.is_file())
        journal.remove();
    return core::io::path_spec(m_path).remove();
}

bool objectstorageapp_sqlite::insert(const objectkey& key, const coreex::MetaData& metadata,
                                     const objectblob& blob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return transaction([&] { return insertValue(key, blob) && writeMetaData(key, metadata); });
}

bool objectstorageapp_sqlite::update(const objectkey& key, const coreex::MetaData& metadata,
                                     const objectblob& blob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return transaction([&] {
        StatementUse use(m_statements[kUpdate]);
        const bool replaced = use.valid() && use.bindInt(1, blob.version) && use.bindBlob(2, blob.buffer) &&
                              use.bindKey(3, 4, key) && use.step() == SQLITE_DONE &&
                              sqlite3_changes(m_db) == 1;
        return replaced && writeMetaData(key, metadata);
    });
}

bool objectstorageapp_sqlite::remove(const objectkey& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return transaction([&] {
        const bool value = removeValue(key);
        const bool meta = removeMetaData(key);
        return value && meta;
    });
}

bool objectstorageapp_sqlite::rename(const objectkey& oldKey, const objectkey& newKey,
                                     const coreex::MetaData& metadata, const objectblob& blob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return transaction([&] {
        return removeValue(oldKey) && removeMetaData(oldKey) && insertValue(newKey, blob) &&
               writeMetaData(newKey, metadata);
    });
}

bool objectstorageapp_sqlite::read(const objectkey& key, coreex::MetaData& metadata, objectblob& blob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    {
        StatementUse use(m_statements[kRead]);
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
    StatementUse use(m_statements[kCount]);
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
    StatementUse use(m_statements[kListMeta]);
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
