#include "sorn/sys/rescue/SystemBus.h"

#include <cstdlib>

namespace sorn::sys::rescue {

std::string systemBusOverride()
{
#if !BRELANTIS_TARGET_BUILD
    if (const char* address = std::getenv(kSystemBusAddressVariable); address != nullptr)
        return address;
#endif
    return std::string();
}

std::unique_ptr<sdbus::IConnection> connectSystemBus()
{
    const std::string address = systemBusOverride();
    if (!address.empty())
        return sdbus::createSessionBusConnectionWithAddress(address);
    return sdbus::createSystemBusConnection();
}

} // namespace sorn::sys::rescue
