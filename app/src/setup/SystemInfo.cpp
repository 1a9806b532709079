#include "setup/SystemInfo.h"

MeasureCellInfo g_measureCellInfo;
InstrumentIdentity g_instrumentIdentity;
std::string g_barCodeRdInfo;
std::string g_blotNumber;
std::array<QString, 6> g_controlResults = {"0", "0", "0", "0", "0", "0"};
bool g_controlResultsEnabled = false;
std::set<const void*> g_activeContexts;

namespace setup {

namespace systeminfo_detail {
SystemInfo g_systemInfo;
} // namespace systeminfo_detail

SystemInfo& SystemInfo::instance()
{
    return systeminfo_detail::g_systemInfo;
}

SystemInfo::SystemInfo() = default;
SystemInfo::~SystemInfo() = default;

} // namespace setup
