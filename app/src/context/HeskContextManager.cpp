#include "context/HeskContextManager.h"

namespace context {

HeskContextManager& HeskContextManager::instance()
{
    static HeskContextManager* const registry = new HeskContextManager();
    return *registry;
}

void HeskContextManager::registerContext(const std::string& name, ContextBase* screen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contexts.emplace(name, screen);
}

ContextBase* HeskContextManager::findContext(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_contexts.find(name);
    return found != m_contexts.end() ? found->second : nullptr;
}

void HeskContextManager::removeContext(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contexts.erase(name);
}

std::size_t HeskContextManager::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_contexts.size();
}

} // namespace context
