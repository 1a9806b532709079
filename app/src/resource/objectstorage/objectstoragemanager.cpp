#include "resource/objectstorage/objectstoragemanager.h"

namespace objectstorage {

namespace storagemanager_detail {
std::mutex g_instanceMutex;
objectstoragemanager* g_instance = nullptr;
} // namespace storagemanager_detail

using namespace storagemanager_detail;

objectstoragemanager& objectstoragemanager::instance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_instance == nullptr)
        g_instance = new objectstoragemanager;
    return *g_instance;
}

void objectstoragemanager::destroyInstance()
{
    objectstoragemanager* doomed = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        doomed = g_instance;
        g_instance = nullptr;
    }
    delete doomed;
}

bool objectstoragemanager::registerStorage(iobjectstorage* storage)
{
    std::unique_ptr<iobjectstorage> owned(storage);
    if (!owned || !owned->isOpen())
        return false;
    objectstoragemanager& self = instance();
    std::shared_ptr<iobjectstorage> previous;
    {
        std::lock_guard<std::mutex> lock(self.m_mutex);
        auto& slot = self.m_stores[owned->getId()];
        previous = std::move(slot);
        slot = std::shared_ptr<iobjectstorage>(owned.release());
    }
    // The replaced store closes outside the registry lock.
    previous.reset();
    return true;
}

std::shared_ptr<iobjectstorage> objectstoragemanager::getStorage(std::uint16_t id)
{
    objectstoragemanager& self = instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    auto it = self.m_stores.find(id);
    return it != self.m_stores.end() ? it->second : std::shared_ptr<iobjectstorage>();
}

bool objectstoragemanager::isFull(std::uint16_t id)
{
    const std::shared_ptr<iobjectstorage> store = getStorage(id);
    return store && store->isFull();
}

} // namespace objectstorage
