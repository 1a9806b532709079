#include "sorn/sys/rescue/RaucAdapter.h"

#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <map>

namespace sorn::sys::rescue {

RaucAdapter::RaucAdapter(std::unique_ptr<sdbus::IProxy> proxy) : m_proxy(std::move(proxy))
{
    m_proxy->registerSignalHandler(kRaucInstallerInterface, "Completed",
                                   [this](sdbus::Signal& signal) { onCompleted(signal); });
    m_proxy->registerSignalHandler("org.freedesktop.DBus.Properties", "PropertiesChanged",
                                   [this](sdbus::Signal& signal) { onPropertiesChanged(signal); });
    m_proxy->finishRegistration();
}

RaucAdapter::~RaucAdapter()
{
    // Stop the event loop (and with it the handlers) before the signals go.
    m_proxy.reset();
}

std::error_code RaucAdapter::mark(const std::string& slot)
{
    try {
        auto call = m_proxy->createMethodCall(kRaucInstallerInterface, "Mark");
        call << std::string("active") << slot;
        m_proxy->callMethod(call);
    } catch (const sdbus::Error&) {
        return make_error_code(kUpdateDbusFailed);
    }
    return {};
}

// The handlers run on the connection's event-loop thread, called from the
// D-Bus library's C code: a message that does not read as the installer's
// types is dropped here rather than thrown through it.
void RaucAdapter::onCompleted(sdbus::Signal& signal)
{
    std::int32_t result = 0;
    try {
        signal >> result;
    } catch (const sdbus::Error&) {
        return;
    }
    if (!signal)
        return; // no result in it
    completed(result == 0 ? 0 : 1);
}

void RaucAdapter::onPropertiesChanged(sdbus::Signal& signal)
{
    std::string interfaceName;
    std::map<std::string, sdbus::Variant> changed;
    try {
        signal >> interfaceName;
        if (interfaceName != kRaucInstallerInterface)
            return;
        signal >> changed;
    } catch (const sdbus::Error&) {
        return;
    }
    using Progress = sdbus::Struct<std::int32_t, std::string, std::int32_t>;
    for (auto& [name, value] : changed) {
        if (name == "Progress" && value.containsValueOfType<Progress>()) {
            const auto entry = value.get<Progress>();
            progress(entry.get<0>(), entry.get<1>(), entry.get<2>());
        } else if (name == "LastError" && value.containsValueOfType<std::string>()) {
            const auto text = value.get<std::string>();
            if (!text.empty())
                lastError(text);
        }
    }
}

std::unique_ptr<RaucAdapter> makeRaucAdapter()
{
    auto proxy = sdbus::createProxy(connectSystemBus(), kRaucBusName, kRaucObjectPath);
    return std::make_unique<RaucAdapter>(std::move(proxy));
}

} // namespace sorn::sys::rescue
