#pragma once
// Client of the RAUC update service ("de.pengutronix.rauc", object "/"):
// marks a slot and turns the installer's "Completed" signal and its
// "Progress" and "LastError" property changes into program signals. The
// signals are raised on the thread of the adapter's own D-Bus connection; a
// signal whose arguments are not of the installer's types raises nothing.

#include "sorn/sys/rescue/SystemBus.h"

#include <boost/signals2/signal.hpp>
#include <sdbus-c++/sdbus-c++.h>

#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

namespace sorn::sys::rescue {

inline constexpr const char* kRaucBusName = "de.pengutronix.rauc";
inline constexpr const char* kRaucObjectPath = "/";
inline constexpr const char* kRaucInstallerInterface = "de.pengutronix.rauc.Installer";

class RaucAdapter
{
public:
    explicit RaucAdapter(std::unique_ptr<sdbus::IProxy> proxy);
    ~RaucAdapter();
    RaucAdapter(const RaucAdapter&) = delete;
    RaucAdapter& operator=(const RaucAdapter&) = delete;

    // "Mark" ("active", slot) with the default time-out; code 5 on any D-Bus
    // failure.
    std::error_code mark(const std::string& slot);

    sdbus::IProxy& proxy() { return *m_proxy; }

    boost::signals2::signal<void(std::int32_t)> completed;
    boost::signals2::signal<void(std::int32_t, const std::string&, std::int32_t)> progress;
    boost::signals2::signal<void(const std::string&)> lastError;

private:
    void onCompleted(sdbus::Signal& signal);
    void onPropertiesChanged(sdbus::Signal& signal);

    std::unique_ptr<sdbus::IProxy> m_proxy;
};

// A proxy on a connection of its own (with its own event-loop thread) to the
// system bus (see connectSystemBus). Throws sdbus::Error when the bus cannot
// be reached.
std::unique_ptr<RaucAdapter> makeRaucAdapter();
inline std::unique_ptr<RaucAdapter> createRaucAdapter()
{
    return makeRaucAdapter();
}

} // namespace sorn::sys::rescue
