#include "context/shared/HeskContextManager.h"

namespace context {

HeskContextManager& HeskContextManager::instance()
{
    static HeskContextManager* const registry = new HeskContextManager();
    return *registry;
}

void HeskContextManager::addContext(const std::string& name, ContextBase* screen)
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

void HeskContextManager::removeScreen(const ContextBase* screen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_contexts.begin(); it != m_contexts.end();)
        it = it->second == screen ? m_contexts.erase(it) : std::next(it);
}

ContextBase* HeskContextManager::firstRunning(std::string& name) const
{
    static const char* const kOrder[] = {"601", "701", "801", "A01", "B01", "C01", "O01", "O06",
                                         "O02", "O03", "O04", "O05", "P01", "Z01", "Y01", "Q01"};
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const char* code : kOrder) {
        const auto found = m_contexts.find(code);
        if (found != m_contexts.end()) {
            name = code;
            return found->second;
        }
    }
    name.clear();
    return nullptr;
}

std::size_t HeskContextManager::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_contexts.size();
}

} // namespace context
