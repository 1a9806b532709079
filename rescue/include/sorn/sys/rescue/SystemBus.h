#pragma once
// The D-Bus bus on which the system's services (RAUC, systemd) are reached.

#include <sdbus-c++/sdbus-c++.h>

#include <memory>
#include <string>

namespace sorn::sys::rescue {

// On builds for a host this environment variable, when set, names the bus
// used in place of the system bus (for instance a private test bus).
inline constexpr const char* kSystemBusAddressVariable = "BRELANTIS_SYSTEM_BUS_ADDRESS";

// The address that replaces the system bus: the variable's value on a host
// build, always empty on the target build.
std::string systemBusOverride();

// A connection of its own to the system bus, or to the bus named by
// kSystemBusAddressVariable on a host build. Throws sdbus::Error when the bus
// cannot be reached.
std::unique_ptr<sdbus::IConnection> connectSystemBus();

} // namespace sorn::sys::rescue
