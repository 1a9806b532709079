#pragma once
// System information: the single object that holds the instrument's state
// shared across the program, and the global records reached directly
// beside it. The measuring cell's identity is
// device::component::g_instrumentDeviceInfo.

#include <QString>

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace setup {

class SystemInfo
{
public:
    // The single object; built during static initialisation and destroyed at
    // program exit.
    static SystemInfo& instance();

    SystemInfo();
    ~SystemInfo();
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;
};

} // namespace setup

// The instrument's identity from the EEPROM data.
struct InstrumentIdentity
{
    std::string serialNumber;
    std::string firmwareVersion;
    std::string extra;
};

// Written by the HMI plug-in when the user interface is set up.
extern InstrumentIdentity g_instrumentIdentity;
// The control screen's bar-code and lot numbers.
extern std::string g_barCodeRdInfo;
extern std::string g_blotNumber;
// Control results 1 to 6 ("0" when unset) and whether the performance-test
// evaluation uses them in place of measured values.
extern std::array<QString, 6> g_controlResults;
extern bool g_controlResultsEnabled;
// Addresses of the online measurement screens that have been pushed.
extern std::set<const void*> g_activeContexts;
