#include "setup/SystemInfo.h"

#include "context/ContextHelper.h"
#include "core/io/path_spec.h"
#include "core/log.h"

#include <sys/vfs.h>

InstrumentIdentity g_instrumentIdentity;
std::string g_barCodeRdInfo;
std::string g_blotNumber;
std::array<QString, 6> g_controlResults = {"0", "0", "0", "0", "0", "0"};
bool g_controlResultsEnabled = false;
std::set<const void*> g_activeContexts;
std::int32_t g_InstrumentType = 0;
std::int32_t g_JobActivity = 1;
std::atomic<bool> g_SystemShuttingDown{false};
std::string g_InstrumentSerialNumber;
std::string g_InstrumentFirmwareVersion;
std::string g_OpticalUnitSerialNumber;
std::string g_OpticalUnitFirmwareVersion;

namespace setup {

SystemInfo* SystemInfo::instance()
{
    // Made on first use, so static initialisers of other units may use it
    // too; destroyed at program exit.
    static SystemInfo kInstance;
    return &kInstance;
}

namespace systeminfo_detail {
// Builds the object during static initialisation.
[[maybe_unused]] SystemInfo* g_builtBeforeMain = SystemInfo::instance();
} // namespace systeminfo_detail

SystemInfo::SystemInfo() { resetScreenFlags(); }
SystemInfo::~SystemInfo() = default;

void SystemInfo::resetScreenFlags()
{
    for (auto& flag : m_screenFlags)
        flag = false;
    m_startupLock = true;
    m_jobState = 0;
}

void SystemInfo::setRootPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    m_rootPath = path;
}

std::string SystemInfo::withRoot(const char* suffix) const
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    return m_rootPath + "/" + suffix;
}

std::string SystemInfo::getRootPath() const { return withRoot(""); }
std::string SystemInfo::getPhotometricExportPath() const { return withRoot("Photometric/"); }
std::string SystemInfo::getScanExportPath() const { return withRoot("Scan/"); }
std::string SystemInfo::getQuantificationExportPath() const { return withRoot("Quantification/"); }
std::string SystemInfo::getColorExportPath() const { return withRoot("Color/"); }
std::string SystemInfo::getTestKitExportPath() const { return withRoot("TerValin/"); }
std::string SystemInfo::getInstrumentFolderPath() const { return withRoot("KovaPlusVUVIZ/"); }
std::string SystemInfo::getLogExportPath() const { return withRoot("logfiles/"); }
std::string SystemInfo::getAllMethodsExportFile() const { return withRoot("export_all_methods.xml"); }
std::string SystemInfo::getMethodExportFileTemplate() const { return withRoot("export_method_{0}.xml"); }
std::string SystemInfo::getResultTelegramExportFile() const { return withRoot("export_kovadirect_result.xml"); }
std::string SystemInfo::getUsbTestFilePath() const { return withRoot("USB_Test.txt"); }
std::string SystemInfo::getSubboardFirmwareFileUV() const { return withRoot("KovaUV.bin"); }
std::string SystemInfo::getSubboardFirmwareFileVIS() const { return withRoot("KovaVIS.bin"); }

bool SystemInfo::getDiskInformation(const std::string& path, std::uint32_t& type, std::uint64_t& total,
                                    std::uint64_t& available)
{
    if (!core::io::path_spec(path).is_directory())
        return false;
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0)
        return false;
    type = static_cast<std::uint32_t>(info.f_type);
    total = static_cast<std::uint64_t>(info.f_blocks) * static_cast<std::uint64_t>(info.f_bsize);
    available = static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_bsize);
    m_usbDiskReady = true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SystemInfo::%s(%d) succeed.", "getDiskInformation", 424);
    return true;
}

bool SystemInfo::checkDiskFreeSpace()
{
    std::uint32_t type = 0;
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    if (!getDiskInformation(getRootPath(), type, total, available))
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SystemInfo::%s(%d) free_space=%llu.", "checkDiskFreeSpace", 440,
             static_cast<unsigned long long>(available));
    return isFreeSpaceEnough(available);
}

bool SystemInfo::getLastServiceDate(core::datetime& date) const
{
    if (m_historyRead && !m_serviceHistory.empty()) {
        date = m_serviceHistory.back().date;
        return true;
    }
    if (m_initialDateEnabled) {
        date = m_initialDate;
        return true;
    }
    return false;
}

bool SystemInfo::checkServiceReminder() const { return checkServiceReminder(core::datetime()); }

bool SystemInfo::checkServiceReminder(const core::datetime& now) const
{
    core::datetime last;
    if (!getLastServiceDate(last)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d)read last service date time error.",
                       "checkServiceReminder", 314);
        return false;
    }
    return now > ContextHelper::addDaysToDate(last, m_serviceLife - m_daysBeforeExpiry);
}

bool SystemInfo::checkServiceExpiry() const { return checkServiceExpiry(core::datetime()); }

bool SystemInfo::checkServiceExpiry(const core::datetime& now) const
{
    core::datetime last;
    if (!getLastServiceDate(last)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d)read last service date time error.",
                       "checkServiceExpiry", 334);
        return false;
    }
    return now > ContextHelper::addDaysToDate(last, m_serviceLife);
}

std::int64_t SystemInfo::daysRemainingBeforeExpiry() const { return daysRemainingBeforeExpiry(core::datetime()); }

std::int64_t SystemInfo::daysRemainingBeforeExpiry(const core::datetime& now) const
{
    core::datetime last;
    if (!getLastServiceDate(last)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d)read last service date time error.",
                       "daysRemainingBeforeExpiry", 353);
        last = now;
    }
    return ContextHelper::daysBetweenDates(now, ContextHelper::addDaysToDate(last, m_serviceLife));
}

} // namespace setup
