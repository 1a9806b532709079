#pragma once
// The process-wide registry of resource handlers, searched in registration
// order: the first handler whose canHandle() accepts a type wins, so a
// wildcard query finds the earliest registered handler of a matching type.
//
// The registry owns its handlers. It is created on first use and lives until
// the process ends (clear() is for tests and tools).

#include "resource/IResourceHandler.h"

#include <mutex>
#include <vector>

namespace resource {

class ResourceHandlerManager
{
public:
    static ResourceHandlerManager& instance();

    // Appends the handler (ownership passes); false for a null pointer.
    static bool registerHandler(IResourceHandler* handler);
    // The first registered handler that accepts the type, or null.
    static IResourceHandler* findHandler(const ResourceType& type);
    // A copy of the handler list in registration order.
    static std::vector<IResourceHandler*> getHandlers();
    // Deletes every handler.
    static void clear();

    ~ResourceHandlerManager();

private:
    ResourceHandlerManager() = default;
    ResourceHandlerManager(const ResourceHandlerManager&) = delete;
    ResourceHandlerManager& operator=(const ResourceHandlerManager&) = delete;

    std::mutex m_mutex;
    std::vector<IResourceHandler*> m_handlers;
};

} // namespace resource
