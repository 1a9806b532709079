#include "resource/ResourceHandlerManager.h"

#include "resource/AbstractResource.h"

namespace resource {

ResourceHandlerManager& ResourceHandlerManager::instance()
{
    // Never destroyed: handlers are used up to the last moment of the process.
    static ResourceHandlerManager* registry = new ResourceHandlerManager;
    return *registry;
}

ResourceHandlerManager::~ResourceHandlerManager()
{
    clear();
}

bool ResourceHandlerManager::registerHandler(IResourceHandler* handler)
{
    ResourceHandlerManager& self = instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    if (handler == nullptr)
        return false;
    self.m_handlers.push_back(handler);
    return true;
}

IResourceHandler* ResourceHandlerManager::findHandler(const ResourceType& type)
{
    ResourceHandlerManager& self = instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    for (IResourceHandler* handler : self.m_handlers) {
        if (handler != nullptr && handler->canHandle(type))
            return handler;
    }
    return nullptr;
}

std::vector<IResourceHandler*> ResourceHandlerManager::getHandlers()
{
    ResourceHandlerManager& self = instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    return self.m_handlers;
}

void ResourceHandlerManager::clear()
{
    ResourceHandlerManager& self = instance();
    std::vector<IResourceHandler*> doomed;
    {
        std::lock_guard<std::mutex> lock(self.m_mutex);
        doomed.swap(self.m_handlers);
    }
    for (IResourceHandler* handler : doomed)
        delete handler;
}

bool IResourceHandler::rename(const ResourceKey& oldKey, AbstractResource& resource)
{
    const ResourceKey newKey = resource.getKey();
    resource.setKey(oldKey);
    const bool removed = remove(resource);
    resource.setKey(newKey);
    return removed && insert(resource);
}

} // namespace resource
