#pragma once
// Client of the systemd manager ("org.freedesktop.systemd1", object
// "/org/freedesktop/systemd1"), used to reboot into the marked slot.

#include <sdbus-c++/sdbus-c++.h>

#include <memory>
#include <system_error>

namespace sorn::sys::rescue {

inline constexpr const char* kSystemdBusName = "org.freedesktop.systemd1";
inline constexpr const char* kSystemdObjectPath = "/org/freedesktop/systemd1";
inline constexpr const char* kSystemdManagerInterface = "org.freedesktop.systemd1.Manager";

class SystemdAdapter
{
public:
    // A proxy on a connection of its own to the system bus (see
    // connectSystemBus). Throws sdbus::Error when the bus cannot be reached.
    // Outside the target build the reboot is withheld unless a private bus
    // replaces the system bus: a host run never reboots the machine.
    SystemdAdapter();
    SystemdAdapter(std::unique_ptr<sdbus::IProxy> proxy, bool withholdReboot);
    SystemdAdapter(const SystemdAdapter&) = delete;
    SystemdAdapter& operator=(const SystemdAdapter&) = delete;

    // "Reboot" of the manager with the default time-out; code 5 on any D-Bus
    // failure. A withheld reboot writes "withheld: reboot" on standard error
    // and counts as success.
    std::error_code reboot();

private:
    std::unique_ptr<sdbus::IProxy> m_proxy;
    bool m_withholdReboot;
};

} // namespace sorn::sys::rescue
