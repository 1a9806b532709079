#pragma once
// Handler base of resources kept in an object store (settings records,
// methods, result racks). Stored under the object key {class id, resource
// name} with the resource's metadata beside the blob; a concrete handler only
// converts between its resource's payload and the blob (serializeResource,
// deserializeResource).
//
// Before every storage operation the store is looked up by id (0 means 1) in
// the store registry and used only when its kind is 2; without a usable store
// every operation answers false and list() lists nothing.

#include "resource/AbstractResourceHandler.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace objectstorage {
class iobjectstorage;
struct objectkey;
} // namespace objectstorage

namespace resource {

class AbstractResourceHandler_ObjectStorage : public AbstractResourceHandler
{
public:
    AbstractResourceHandler_ObjectStorage(std::uint8_t resourceClass, std::uint16_t type,
                                          std::uint8_t subtype);

    // Binds the registered handler of the type to a store, when both exist.
    static bool selectStorage(const ResourceType& type, std::uint16_t storeId);

    std::uint32_t getClassId() const { return m_classId; }
    std::uint16_t getStoreId() const { return m_storeId.load(); }

    bool exists(const ResourceKey& key) override;
    bool probe(const ResourceKey& key, bool& found) override;
    bool list(std::vector<ResourceListEntry>& entries) override;
    bool readMetaData(const ResourceKey& key, coreex::MetaData& metadata) override;
    bool load(AbstractResource& resource) override;
    bool write(AbstractResource& resource) override;
    bool insert(AbstractResource& resource) override;
    bool remove(AbstractResource& resource) override;
    bool unlock(AbstractResource& resource) override;
    // One transaction: the old row goes and the new one comes, or neither.
    bool rename(const ResourceKey& oldKey, AbstractResource& resource) override;
    bool refusedForRoom() override;

    // The names of the stored values of the handler's type whose blob does
    // not read as the handler's payload (blobReads); false when the store
    // could not list them.
    bool listUnreadable(std::vector<std::string>& names);
    // Moves a stored value to another name of the same type, its blob and
    // version unchanged and "PK" of its metadata the new name, in one
    // transaction; false when it is not stored or the name is taken.
    bool moveValue(const std::string& name, const std::string& newName);

protected:
    // Whether a stored blob reads as the handler's payload; true unless a
    // handler can tell.
    virtual bool blobReads(objectstorage::objectblob& blob);

private:
    std::shared_ptr<objectstorage::iobjectstorage> storage();
    objectstorage::objectkey objectKey(const std::string& name) const;
    template <typename Store> bool storeWith(AbstractResource& resource, Store storeOperation);

    std::uint32_t m_classId;
    // Read by every session thread, changed by selectStorage at start.
    std::atomic<std::uint16_t> m_storeId{0};
};

} // namespace resource
