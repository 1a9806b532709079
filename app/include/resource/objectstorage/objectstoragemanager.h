#pragma once
// The process-wide registry of object stores by store id (1 the main
// database, 2 the service database).

#include "resource/objectstorage/iobjectstorage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace objectstorage {

// The ids of the two stores.
constexpr std::uint16_t kMainStoreId = 1;

class objectstoragemanager
{
public:
    // The registry, created on first use.
    static objectstoragemanager& instance();
    // Deletes the registry (and with it every store no one else holds).
    static void destroyInstance();

    // Takes ownership of a newly created store and registers it under its id,
    // releasing a store registered there before. A null store, or one that is
    // not open (its database could not be opened or created), is refused:
    // the answer is false, nothing is registered and the store is deleted.
    static bool registerStorage(iobjectstorage* storage);
    // The store registered under the id, or an empty pointer.
    static std::shared_ptr<iobjectstorage> getStorage(std::uint16_t id);
    // Whether the last write of the store registered under the id failed for
    // want of room; false without a store.
    static bool isFull(std::uint16_t id = kMainStoreId);

    ~objectstoragemanager() = default;

private:
    objectstoragemanager() = default;

    std::mutex m_mutex;
    std::map<std::uint16_t, std::shared_ptr<iobjectstorage>> m_stores;
};

} // namespace objectstorage
