#pragma once
// The registry of the screens that serve the remote service: "ServiceHome"
// for the service home screen, and a service code ("601", "Z01", "O03", ...)
// for the screen that runs that method. The home screen registers screens
// from the GUI thread and the screens remove their entries when they close;
// the remote service looks them up from its request thread; a screen
// destroyed without closing takes its entries with it. Every operation
// holds the registry's mutex; the screens are not owned.

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace context {

class ContextBase;

class HeskContextManager
{
public:
    // The one registry of the process, created on first use and never
    // destroyed.
    static HeskContextManager& instance();

    virtual ~HeskContextManager() = default;

    // Inserts the pair when the name is absent; an existing entry stays.
    void addContext(const std::string& name, ContextBase* screen);
    void registerContext(const std::string& name, ContextBase* screen) { addContext(name, screen); }
    // The registered screen, or null when the name is absent.
    ContextBase* findContext(const std::string& name) const;
    // Erases the name's entry when present.
    void removeContext(const std::string& name);
    // Erases every entry of the screen: a screen that goes leaves no name
    // behind, however it went.
    void removeScreen(const ContextBase* screen);
    std::size_t size() const;
    // The screen of the first service method registered, in the order of
    // the performance tests, operation tests, diagnosis, adjustments and
    // history ("601", "701", ... "Q01"), and its code; null and an empty code
    // when none is.
    ContextBase* firstRunning(std::string& name) const;

private:
    HeskContextManager() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, ContextBase*> m_contexts; // not owned
};

} // namespace context
