#include "resource/AbstractResourceHandler_ObjectStorage.h"

#include "resource/AbstractResource.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "util/KeyTexts.h"

namespace resource {

AbstractResourceHandler_ObjectStorage::AbstractResourceHandler_ObjectStorage(std::uint8_t resourceClass,
                                                                             std::uint16_t type,
                                                                             std::uint8_t subtype)
    : AbstractResourceHandler(ResourceType(resourceClass, type, subtype)),
      m_classId(ResourceType(resourceClass, type, subtype).classId())
{
}

bool AbstractResourceHandler_ObjectStorage::selectStorage(const ResourceType& type, std::uint16_t storeId)
{
    auto* handler =
        dynamic_cast<AbstractResourceHandler_ObjectStorage*>(ResourceHandlerManager::findHandler(type));
    if (handler == nullptr || !objectstorage::objectstoragemanager::getStorage(storeId))
        return false;
    handler->m_storeId = storeId;
    return true;
}

std::shared_ptr<objectstorage::iobjectstorage> AbstractResourceHandler_ObjectStorage::storage()
{
    std::uint16_t id = m_storeId.load();
    if (id == 0) {
        // 0 means the main store; remembered as 1 unless a selection came first.
        m_storeId.compare_exchange_strong(id, 1);
        id = m_storeId.load();
    }
    auto store = objectstorage::objectstoragemanager::getStorage(id);
    if (store && store->getStorageKind() != 2)
        store.reset();
    return store;
}

objectstorage::objectkey AbstractResourceHandler_ObjectStorage::objectKey(const std::string& name) const
{
    return objectstorage::objectkey(m_classId, name);
}

bool AbstractResourceHandler_ObjectStorage::exists(const ResourceKey& key)
{
    auto store = storage();
    return store && store->exists(objectKey(key.name));
}

bool AbstractResourceHandler_ObjectStorage::probe(const ResourceKey& key, bool& found)
{
    auto store = storage();
    return store && store->probe(objectKey(key.name), found);
}

bool AbstractResourceHandler_ObjectStorage::list(std::vector<ResourceListEntry>& entries)
{
    auto store = storage();
    if (!store)
        return false;
    std::vector<objectstorage::objectinfo> infos;
    if (!store->list(m_classId, infos))
        return false;
    const ResourceType& type = getResourceType();
    entries.reserve(entries.size() + infos.size());
    for (auto& info : infos)
        entries.push_back({ResourceKey(type, std::move(info.name)), std::move(info.metadata)});
    return true;
}

bool AbstractResourceHandler_ObjectStorage::readMetaData(const ResourceKey& key, coreex::MetaData& metadata)
{
    auto store = storage();
    objectstorage::objectblob scratch;
    return store && store->read(objectKey(key.name), metadata, scratch);
}

bool AbstractResourceHandler_ObjectStorage::load(AbstractResource& resource)
{
    auto store = storage();
    if (!store)
        return false;
    coreex::MetaData metadata;
    objectstorage::objectblob blob;
    if (!store->read(objectKey(resource.getKey().name), metadata, blob))
        return false;
    return deserializeResource(resource, blob);
}

template <typename Store>
bool AbstractResourceHandler_ObjectStorage::storeWith(AbstractResource& resource, Store storeOperation)
{
    auto store = storage();
    if (!store)
        return false;
    objectstorage::objectblob blob;
    if (!serializeResource(resource, blob))
        return false;
    coreex::MetaData metadata;
    resource.fillMetaData(metadata);
    return storeOperation(*store, metadata, blob);
}

bool AbstractResourceHandler_ObjectStorage::write(AbstractResource& resource)
{
    const auto key = objectKey(resource.getKey().name);
    return storeWith(resource, [&](objectstorage::iobjectstorage& s, const coreex::MetaData& m,
                                   const objectstorage::objectblob& b) { return s.update(key, m, b); });
}

bool AbstractResourceHandler_ObjectStorage::insert(AbstractResource& resource)
{
    const auto key = objectKey(resource.getKey().name);
    return storeWith(resource, [&](objectstorage::iobjectstorage& s, const coreex::MetaData& m,
                                   const objectstorage::objectblob& b) { return s.insert(key, m, b); });
}

bool AbstractResourceHandler_ObjectStorage::rename(const ResourceKey& oldKey, AbstractResource& resource)
{
    const auto from = objectKey(oldKey.name);
    const auto to = objectKey(resource.getKey().name);
    return storeWith(resource, [&](objectstorage::iobjectstorage& s, const coreex::MetaData& m,
                                   const objectstorage::objectblob& b) { return s.rename(from, to, m, b); });
}

bool AbstractResourceHandler_ObjectStorage::remove(AbstractResource& resource)
{
    auto store = storage();
    return store && store->remove(objectKey(resource.getKey().name));
}

bool AbstractResourceHandler_ObjectStorage::refusedForRoom()
{
    auto store = storage();
    return store && store->refusedForRoom();
}

bool AbstractResourceHandler_ObjectStorage::unlock(AbstractResource&)
{
    return true;
}

bool AbstractResourceHandler_ObjectStorage::blobReads(objectstorage::objectblob&)
{
    return true;
}

bool AbstractResourceHandler_ObjectStorage::listUnreadable(std::vector<std::string>& names)
{
    auto store = storage();
    std::vector<objectstorage::objectinfo> infos;
    if (!store || !store->list(m_classId, infos))
        return false;
    for (const objectstorage::objectinfo& info : infos) {
        coreex::MetaData metadata;
        objectstorage::objectblob blob;
        if (store->read(objectKey(info.name), metadata, blob) && !blobReads(blob))
            names.push_back(info.name);
    }
    return true;
}

bool AbstractResourceHandler_ObjectStorage::moveValue(const std::string& name, const std::string& newName)
{
    auto store = storage();
    coreex::MetaData metadata;
    objectstorage::objectblob blob;
    if (!store || !store->read(objectKey(name), metadata, blob))
        return false;
    metadata.setValue(util::kPrimaryKeyMetaKey, newName);
    return store->rename(objectKey(name), objectKey(newName), metadata, blob);
}

} // namespace resource
