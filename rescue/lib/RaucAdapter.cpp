#include "sorn/sys/rescue/RaucAdapter.h"

#include "sorn/sys/rescue/UpdateErrorCategory.h"

#include <cstdlib>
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

void RaucAdapter::onCompleted(sdbus::Signal& signal)
{
    std::int32_t result = 0;
    signal >> result;
    completed(result == 0 ? 0 : 1);
}

void RaucAdapter::onPropertiesChanged(sdbus::Signal& signal)
{
    std::string interfaceName;
    signal >> interfaceName;
    if (interfaceName != kRaucInstallerInterface)
        return;
    std::map<std::string, sdbus::Variant> changed;
    signal >> changed;
    for (auto& [name, value] : changed) {
        if (name == "Progress") {
            auto entry = value.get<sdbus::Struct<std::int32_t, std::string, std::int32_t>>();
            progress(entry.get<0>(), entry.get<1>(), entry.get<2>());
        } else if (name == "LastError") {
            const auto text = value.get<std::string>();
            if (!text.empty())
                lastError(text);
        }
    }
}

std::unique_ptr<sdbus::IConnection> connectSystemBus()
{
#if !BRELANTIS_TARGET_BUILD
    const char* address = std::getenv(kSystemBusAddressVariable);
    if (address != nullptr && *address != '\0')
        return sdbus::createSessionBusConnectionWithAddress(address);
#endif
    return sdbus::createSystemBusConnection();
}

std::unique_ptr<RaucAdapter> makeRaucAdapter()
{
    auto proxy = sdbus::createProxy(connectSystemBus(), kRaucBusName, kRaucObjectPath);
    return std::make_unique<RaucAdapter>(std::move(proxy));
}

} // namespace sorn::sys::rescue
