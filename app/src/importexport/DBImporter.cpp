#include "importexport/DBImporter.h"

#include "core/io/path_spec.h"
#include "core/log.h"
#include "importexport/XmlOrvDb.h"
#include "resource/AbstractResource.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/Session.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstoragemanager.h"

#include <filesystem>
#include <system_error>

namespace importexport {

bool ImportResult::operator==(const ImportResult& other) const
{
    return state == other.state && resources == other.resources && added == other.added &&
           replaced == other.replaced && kept == other.kept && replaceErrors == other.replaceErrors &&
           illegal == other.illegal && failed == other.failed && noRoom == other.noRoom;
}

DBImporter::DBImporter(ServiceProxy service) : m_service(std::move(service)) {}

DBImporter::DBImporter(ServiceProxy service, const std::string& fileName)
    : m_service(std::move(service)), m_fileName(fileName)
{
}

DBImporter::~DBImporter() = default;

// Without a resource service no session is granted.
void DBImporter::request(resource::Session& session)
{
    if (m_service)
        m_service->requestSession(session);
}

void DBImporter::release(resource::Session& session)
{
    if (m_service)
        m_service->releaseSession(session);
}

void DBImporter::setVersionCheck(std::uint32_t version, int mode)
{
    m_version = version;
    m_versionMode = mode;
}

void DBImporter::resolveFileName()
{
    std::string name = m_fileName;
    bool unc = false;
    if (core::io::path_spec::check_path_absolute(name, unc))
        return;
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) {
        m_fileName = name;
        return;
    }
    std::string beside = core::io::path_spec::application_directory().get_path();
    if (beside.empty() || beside.back() != '/')
        beside += '/';
    beside += name;
    if (std::filesystem::is_regular_file(beside, error))
        m_fileName = core::io::path_spec(beside).get_path();
}

bool DBImporter::checkImportState(XmlOrvDb& reader, std::int32_t& state, bool checksumRequired) const
{
    if (state != ImportResult::kOk)
        return false;
    if (reader.hasError()) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::checkImportState - ERROR: %s",
                       reader.getErrorText().c_str());
        state = ImportResult::kUnreadable;
        return false;
    }
    if (!reader.checkAppVersion(m_version, m_versionMode)) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError,
                       "DBImporter::checkImportState - ERROR: illegal db version");
        state = ImportResult::kVersion;
        return false;
    }
    if (!reader.verifyChecksum(checksumRequired)) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError,
                       "DBImporter::checkImportState - ERROR: illegal checksum");
        state = ImportResult::kChecksum;
        return false;
    }
    return true;
}

ImportResult DBImporter::import(const std::string& fileName, bool overwrite, bool checksumRequired)
{
    m_fileName = fileName;
    return import(overwrite, checksumRequired);
}

ImportResult DBImporter::import(bool overwrite, bool checksumRequired)
{
    m_checksumRequired = checksumRequired;
    ImportResult result;
    if (m_fileName.empty()) {
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - missing filename to import");
        result.state = ImportResult::kNoFileName;
        return result;
    }
    resolveFileName();
    CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "Importing: %s - Using checksum: %s -", m_fileName.c_str(),
             checksumRequired ? "true" : "false");
    XmlOrvDb reader(m_fileName);
    if (!checkImportState(reader, result.state, checksumRequired))
        return result;

    result.resources = reader.getResourceCount();
    // Every resource's write goes into one store transaction: a document is
    // stored in one sync, not one per resource. A resource that fails takes
    // back its own writes only.
    const std::shared_ptr<objectstorage::iobjectstorage> store =
        objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId);
    if (!store) {
        importResources(reader, overwrite, result);
        return result;
    }
    if (!store->batch([&] {
            importResources(reader, overwrite, result);
            return true;
        })) {
        // The commit failed: nothing of the document was kept.
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: the store refused the import");
        result.noRoom = result.noRoom || store->refusedForRoom();
        result.failed += result.added + result.replaced;
        result.added = 0;
        result.replaced = 0;
        result.state = ImportResult::kResourceFailed;
    }
    return result;
}

void DBImporter::importResources(const XmlOrvDb& reader, bool overwrite, ImportResult& result)
{
    for (int index = 0; index < reader.getResourceCount(); ++index) {
        std::unique_ptr<resource::Session> session(reader.createAddSession(index));
        if (!session) {
            ++result.illegal;
            result.state = ImportResult::kResourceFailed;
            CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: Illegal session");
            continue;
        }
        request(*session);
        if (!session->isActive()) {
            ++result.failed;
            result.state = ImportResult::kResourceFailed;
            CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError,
                           "DBImporter::import - ERROR: Could not request session");
            release(*session);
            continue;
        }
        if (session->commit()) {
            const resource::ResourceKey key = session->getResourceKey();
            ++result.added;
            if (m_callback != nullptr)
                m_callback->resourceAdded(key);
            const bool stop = m_callback != nullptr && m_callback->stopImport(result, key);
            release(*session);
            if (stop)
                return;
            continue;
        }
        if (session->getResult() != resource::eSessionNameTaken) {
            ++result.failed;
            result.noRoom = result.noRoom || session->getResult() == resource::eSessionNoRoom;
            result.state = ImportResult::kResourceFailed;
            CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: -- Unknown Error");
            release(*session);
            continue;
        }
        const resource::ResourceKey key(session->getResourceKey().type,
                                        session->getResource().getPrimaryKey());
        if (!overwrite) {
            ++result.kept;
            CORE_LOG(DB_IMPORT, core::log::kLevelEvent, "DBImporter::import key already existing %s",
                     key.toString().c_str());
            if (m_callback != nullptr)
                m_callback->resourceKept(key);
            release(*session);
            continue;
        }
        const bool replaced = replaceStored(reader, index, *session, result);
        release(*session);
        if (!replaced)
            continue;
        ++result.replaced;
        if (m_callback != nullptr) {
            m_callback->resourceReplaced(key);
            if (m_callback->stopImport(result, key))
                return;
        }
    }
}

// The delete session of the stored resource takes its exclusive lease (so no
// one else holds it meanwhile); the new content is then written over the
// stored one by its handler in one store write, which replaces value and
// metadata together or leaves the old ones. The delete itself is never
// committed, so a failure cannot leave the key empty.
bool DBImporter::replaceStored(const XmlOrvDb& reader, int index, resource::Session& addSession,
                               ImportResult& result)
{
    std::unique_ptr<resource::Session> del(reader.createDelSession(index));
    if (!del) {
        ++result.replaceErrors;
        result.state = ImportResult::kResourceFailed;
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: Illegal session");
        return false;
    }
    request(*del);
    if (!del->isActive()) {
        ++result.replaceErrors;
        result.state = ImportResult::kResourceFailed;
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: on delete");
        release(*del);
        return false;
    }
    resource::AbstractResource& resource = addSession.getResource();
    const resource::ResourceKey stored = del->getResourceKey();
    bool written = false;
    if (resource.getPrimaryKey() == stored.name) {
        resource::IResourceHandler* handler = resource::ResourceHandlerManager::findHandler(stored.type);
        const resource::ResourceKey previous = resource.getKey();
        resource.setKey(stored);
        written = handler != nullptr && handler->write(resource);
        if (!written) {
            resource.setKey(previous);
            result.noRoom = result.noRoom || (handler != nullptr && handler->refusedForRoom());
        }
    }
    release(*del);
    if (!written) {
        ++result.replaceErrors;
        result.state = ImportResult::kResourceFailed;
        CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "DBImporter::import - ERROR: on replace");
    }
    return written;
}

ImportResult DBImporter::checkImportState(std::list<resource::ResourceKey>& newKeys,
                                          std::list<resource::ResourceKey>& existingKeys)
{
    ImportResult result;
    if (m_fileName.empty()) {
        result.state = ImportResult::kNoFileName;
        return result;
    }
    resolveFileName();
    XmlOrvDb reader(m_fileName);
    if (!checkImportState(reader, result.state, m_checksumRequired))
        return result;
    result.resources = reader.getResourceCount();
    for (int index = 0; index < reader.getResourceCount(); ++index) {
        std::unique_ptr<resource::Session> session(reader.createDelSession(index));
        if (!session) {
            // An element that makes no sessions cannot be listed; counted as
            // the import would count it.
            ++result.illegal;
            continue;
        }
        request(*session);
        if (session->isActive()) {
            existingKeys.push_back(session->getResourceKey());
            release(*session);
        } else {
            newKeys.push_back(session->getResourceKey());
        }
    }
    return result;
}

} // namespace importexport
