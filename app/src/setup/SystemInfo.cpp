#include "setup/SystemInfo.h"

InstrumentIdentity g_instrumentIdentity;
std::string g_barCodeRdInfo;
std::string g_blotNumber;
std::array<QString, 6> g_controlResults = {"0", "0", "0", "0", "0", "0"};
bool g_controlResultsEnabled = false;
std::set<const void*> g_activeContexts;

namespace setup {

SystemInfo& SystemInfo::instance()
{
    // Made on first use, so static initialisers of other units may use it
    // too; destroyed at program exit.
    static SystemInfo kInstance;
    return kInstance;
}

namespace systeminfo_detail {
// Builds the object during static initialisation.
[[maybe_unused]] SystemInfo& g_builtBeforeMain = SystemInfo::instance();
} // namespace systeminfo_detail

SystemInfo::SystemInfo() = default;
SystemInfo::~SystemInfo() = default;

} // namespace setup
