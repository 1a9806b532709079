#pragma once
// Base of every component.
//
// A component is reached only through its proxies. The life-cycle hooks run
// on the component's scheduler thread (active components) or in the caller's
// thread (passive components); each reports success through its ok flag.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace coreex {

class CComponentPlugin;
class CProxyProvider;

// What appNotify and appTimeout carry; the framework only copies and
// releases the shared pointer.
class AppNotification
{
public:
    virtual ~AppNotification() = default;
};
using AppNotificationPtr = std::shared_ptr<AppNotification>;

class CComponent
{
public:
    explicit CComponent(CProxyProvider* provider = nullptr) : m_provider(provider) {}
    virtual ~CComponent() = default;

    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    // Life-cycle hooks; the defaults report success.
    virtual void systemStartInProgressImpl(bool& ok) { ok = true; }
    virtual void systemStartedImpl(bool& ok) { ok = true; }
    virtual void systemShutdownInProgressImpl(bool& ok) { ok = true; }
    virtual void systemShutdownImpl(bool& ok) { ok = true; }
    // Application notifications; the defaults do nothing.
    virtual void appNotifyImpl(AppNotificationPtr notification) {}
    virtual void appTimeoutImpl(AppNotificationPtr notification) {}

    // Plug-ins in order of addition; one added twice is listed twice.
    void addPlugin(CComponentPlugin* plugin) { m_plugins.push_back(plugin); }
    // Removes the first entry equal to the plug-in, if any.
    void removePlugin(CComponentPlugin* plugin);
    void attachPlugin(CComponentPlugin* plugin) { addPlugin(plugin); }
    void detachPlugin(CComponentPlugin* plugin) { removePlugin(plugin); }
    const std::list<CComponentPlugin*>& plugins() const { return m_plugins; }
    // The plug-ins that implement the interface P, in order.
    template <typename P> std::vector<P*> pluginsOf() const
    {
        std::vector<P*> list;
        for (CComponentPlugin* plugin : m_plugins)
            if (auto* typed = dynamic_cast<P*>(plugin))
                list.push_back(typed);
        return list;
    }
    uint32_t pluginCount() const { return static_cast<uint32_t>(m_plugins.size()); }

    CProxyProvider* proxyProvider() const { return m_provider; }

private:
    std::list<CComponentPlugin*> m_plugins; // not owned
    CProxyProvider* m_provider;             // not owned
};

} // namespace coreex
