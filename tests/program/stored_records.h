#pragma once
// What a program's run left in its stores, read and changed by a test
// between two runs, as the program reads them: the stored methods of the
// main store and the instrument history of the service store. The step
// classes must be in the step factory.

#include "core/bytebuffer.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/RecordFamily.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/testsupport.h"

#include <functional>
#include <string>
#include <vector>

namespace programtest {

inline std::string mainStore(const testsupport::HostRoots& roots)
{
    return roots.dataRoot() + "database/database.sqlite";
}

inline objectstorage::objectkey methodKey(const std::string& id)
{
    return objectstorage::objectkey(resource::MethodResourceHandler::getResourceType().classId(), id);
}

// The stored method, or none.
inline bool readMethod(objectstorage::objectstorageapp_sqlite& db, const std::string& id, method::Method& m,
                       coreex::MetaData& meta)
{
    objectstorage::objectblob blob;
    return db.read(methodKey(id), meta, blob) &&
           resource::MethodResourceHandler::deserializeMethod(m, blob.buffer);
}

// The stored method changed and stored back in its form; false when it is
// not stored, the change refused it (false) or it could not be written.
inline bool changeStoredMethod(const std::string& store, const std::string& id,
                               const std::function<bool(method::Method&)>& change)
{
    objectstorage::objectstorageapp_sqlite db(store, 1);
    objectstorage::objectblob blob;
    coreex::MetaData meta;
    method::Method m;
    if (!db.read(methodKey(id), meta, blob) ||
        !resource::MethodResourceHandler::deserializeMethod(m, blob.buffer))
        return false;
    if (!change(m))
        return false;
    objectstorage::objectblob changed;
    changed.version = blob.version;
    return resource::MethodResourceHandler::serializeMethod(m, changed.buffer) &&
           db.update(methodKey(id), meta, changed);
}

// The instrument history's entries, oldest first; none when it cannot be read.
inline std::vector<InstrumentHistoryOperationRecord> storedHistory(const testsupport::HostRoots& roots)
{
    objectstorage::objectstorageapp_sqlite db(roots.dataRoot() + "database/service.sqlite", 2);
    objectstorage::objectblob blob;
    coreex::MetaData meta;
    InstrumentHistoryRecord history;
    const objectstorage::objectkey key(
        resource::RecordResource<InstrumentHistoryRecord>::getResourceType().classId(), "InstrumentHistory");
    if (!db.read(key, meta, blob) || !core::deserialize(history, blob.buffer))
        return {};
    return history.OperationList;
}

} // namespace programtest
