#pragma once
// Stores the resources of an XML database document in the object storage
// through resource sessions, optionally replacing resources already stored
// under the same key, and reports what it did in an ImportResult.
//
// A replacement is one store write over the old resource while a delete
// session holds its exclusive lease: the old resource stays whole when the
// new one cannot be stored, and each resource is attempted once.
//
// Runs in the caller's thread; one importer serves one task in one thread.

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "resource/ResourceType.h"

namespace resource {
class Session;
namespace component {
class ResourceServiceProxy;
}
} // namespace resource

namespace importexport {

class XmlOrvDb;

struct ImportResult
{
    enum State : std::int32_t
    {
        kOk = 0,
        kResourceFailed = 1,
        kNoFileName = 2,
        kUnreadable = 3,
        kChecksum = 4,
        kVersion = 5,
    };

    std::int32_t state = 0;
    std::int32_t resources = 0;     // resource elements of the document
    std::int32_t added = 0;         // stored on the first attempt
    std::int32_t replaced = 0;      // stored over a resource of the same key
    std::int32_t kept = 0;          // key existed, left as stored
    std::int32_t replaceErrors = 0; // replacement failed, the old one stays
    std::int32_t illegal = 0;       // the document gave no session
    std::int32_t failed = 0;        // not granted or not stored
    bool noRoom = false;            // a write was refused for want of room

    bool operator==(const ImportResult& other) const;
};

// Told about every stored resource; implemented by the caller.
class ImporterCallback
{
public:
    virtual ~ImporterCallback() = default;
    virtual void resourceAdded(const resource::ResourceKey& key) = 0;
    virtual void resourceKept(const resource::ResourceKey& key) = 0;
    virtual void resourceReplaced(const resource::ResourceKey& key) = 0;
    // Never called by the importer.
    virtual void resourceRemoved(const resource::ResourceKey& key) = 0;
    // Asked after each stored resource; true ends the import at once.
    virtual bool stopImport(const ImportResult& result, const resource::ResourceKey& key) = 0;
};

class DBImporter
{
public:
    using ServiceProxy = std::shared_ptr<resource::component::ResourceServiceProxy>;

    explicit DBImporter(ServiceProxy service);
    DBImporter(ServiceProxy service, const std::string& fileName);
    ~DBImporter();

    void setCallback(ImporterCallback* callback) { m_callback = callback; }
    // mode 0: equal, 1: document at least version, 2: at most, 3: any.
    void setVersionCheck(std::uint32_t version, int mode);

    ImportResult import(const std::string& fileName, bool overwrite, bool checksumRequired);
    ImportResult import(bool overwrite, bool checksumRequired);
    // Lists which resources of the document are stored already; stores nothing.
    ImportResult checkImportState(std::list<resource::ResourceKey>& newKeys,
                                  std::list<resource::ResourceKey>& existingKeys);
    // The document checks (parse, version, checksum); sets state and answers
    // false when one refuses; false at once when state is already set.
    bool checkImportState(XmlOrvDb& reader, std::int32_t& state, bool checksumRequired) const;

    const std::string& fileName() const { return m_fileName; }

private:
    void resolveFileName();
    void request(resource::Session& session);
    void release(resource::Session& session);
    // Stores the document's resources, counting into result; ends early when
    // the callback asks.
    void importResources(const XmlOrvDb& reader, bool overwrite, ImportResult& result);
    bool replaceStored(const XmlOrvDb& reader, int index, resource::Session& addSession,
                       ImportResult& result);

    ServiceProxy m_service;
    std::string m_fileName;
    ImporterCallback* m_callback = nullptr;
    bool m_checksumRequired = false;
    std::uint32_t m_version = 0;
    int m_versionMode = 0;
};

} // namespace importexport
