#pragma once
// Per resource type, the code that checks, lists, loads and stores resources.
// Sessions never touch storage themselves; they go through the handler that
// the registry (ResourceHandlerManager) finds for their resource's type.
//
// Every operation answers false on failure and throws nothing.

#include "coreex/MetaData.h"
#include "resource/ResourceType.h"

#include <vector>

namespace objectstorage {
struct objectblob;
}

namespace resource {

class AbstractResource;

struct ResourceListEntry
{
    ResourceKey key;
    coreex::MetaData metadata;
};

class IResourceHandler
{
public:
    virtual ~IResourceHandler() = default;

    virtual bool canHandle(const ResourceType& type) const = 0;
    // Whether the resource is stored; false also when the handler cannot tell.
    virtual bool exists(const ResourceKey& key) = 0;
    virtual bool list(std::vector<ResourceListEntry>& entries) = 0;
    virtual bool readMetaData(const ResourceKey& key, coreex::MetaData& metadata) = 0;
    // Fills the resource's payload from the store.
    virtual bool load(AbstractResource& resource) = 0;
    // Replaces the stored resource.
    virtual bool write(AbstractResource& resource) = 0;
    // Stores it as a new resource.
    virtual bool insert(AbstractResource& resource) = 0;
    virtual bool remove(AbstractResource& resource) = 0;
    // Called when a session releases the resource.
    virtual bool unlock(AbstractResource& resource) = 0;
    virtual bool serializeResource(AbstractResource& resource, objectstorage::objectblob& blob) = 0;
    virtual bool deserializeResource(AbstractResource& resource, objectstorage::objectblob& blob) = 0;

    // True when the handler could tell whether the resource is stored, with
    // the answer in found: a storage error is not mistaken for "missing".
    virtual bool probe(const ResourceKey& key, bool& found)
    {
        found = exists(key);
        return true;
    }
    // Moves the stored resource from oldKey to the resource's key and stores
    // its current content. Stores that can do it atomically override this.
    virtual bool rename(const ResourceKey& oldKey, AbstractResource& resource);
    // Whether the calling thread's last write (write, insert, remove, rename)
    // was refused for want of room on the storage.
    virtual bool refusedForRoom() { return false; }
};

} // namespace resource
