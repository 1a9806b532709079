#include "setup/SystemInfo.h"

#include "context/shared/ContextHelper.h"
#include "core/future_waiter.h"
#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_flag.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "hesk3/Hesk3Help.h"
#include "importexport/WatertestMethodSet.h"
#include "job/component/JobServiceProxy.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/InstrumentEdition.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "util/WatertestMethodFiles.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <ctime>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

InstrumentIdentity g_instrumentIdentity;
std::string g_barCodeRdInfo;
std::string g_blotNumber;
std::array<QString, 6> g_controlResults = {"0", "0", "0", "0", "0", "0"};
bool g_controlResultsEnabled = false;
std::set<const void*> g_activeContexts;
std::atomic<std::int32_t> g_JobActivity{1};
setup::IdentityText g_InstrumentSerialNumber;
std::atomic<std::uint8_t> g_AllClicksDisabled{0};
std::atomic<std::uint8_t> g_HomeMainScreenVisible{0};
std::atomic<std::int32_t> g_UserMode{eExpertMode};
setup::IdentityText g_InstrumentFirmwareVersion;
setup::IdentityText g_OpticalUnitSerialNumber;
setup::IdentityText g_OpticalUnitFirmwareVersion;

namespace setup {

namespace {
std::mutex g_identityMutex; // the one lock of the identity texts
}

std::string IdentityText::get() const
{
    std::lock_guard<std::mutex> lock(g_identityMutex);
    return m_text;
}

void IdentityText::set(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_identityMutex);
    m_text = text;
}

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

constexpr std::uint32_t kTickMs = 1000;
constexpr std::uint32_t kNoLimit = core::future<bool>::kNoLimit;
// Wake-ups between two expiry checks (about an hour) and after which the
// reminder is checked (about twelve hours).
constexpr std::int32_t kExpiryCheckWakeUps = 3600;
constexpr std::int32_t kReminderCheckAfter = 43199;
// The queue of the jobs that screens and the PC start.
constexpr std::uint16_t kJobQueue = 0;

std::shared_ptr<resource::component::ResourceServiceProxy>
resourceService(component::SetupDelegatePluginProxyProvider* provider)
{
    return provider != nullptr ? provider->getResourceServiceProxy() : nullptr;
}

} // namespace systeminfo_detail

using systeminfo_detail::kNoLimit;

SystemInfo::SystemInfo() : core::runnable("SystemInfo")
{
    resetScreenFlags();
}

SystemInfo::~SystemInfo()
{
    stop();
}

void SystemInfo::start(component::SetupDelegatePluginProxyProvider* provider)
{
    m_thread.setPriority(core::kPrioritySystemInfo);
    m_provider = provider;
    initialization();
    resetScreenFlags();
    ScreenSaver::instance()->init(systeminfo_detail::resourceService(m_provider));
    m_stop = false;
    m_stopFuture.renew();
    m_thread.start(this);
    m_timerScheduler.start();
    m_timer.start(systeminfo_detail::kTickMs);
}

void SystemInfo::stop()
{
    m_stop = true;
    m_stopFuture.set(true);
    m_thread.join(-1);
    m_timerScheduler.stop();
}

void SystemInfo::restartTimer()
{
    if (m_timer.isRunning())
        m_timer.stop();
    m_timer.start(systeminfo_detail::kTickMs);
}

void SystemInfo::initialization()
{
    const auto resources = systeminfo_detail::resourceService(m_provider);
    m_initialDateEnabled = MethodHelper::getInitialDateEepromData(resources, m_initialDate);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SystemInfo::%s(%d)initial date:%s=%s", "initialization", 195,
             m_initialDate.toString(), m_initialDateEnabled.load());
    if (!m_initialDateEnabled)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d)_initial_date_enabled false.",
                       "initialization", 200);
    {
        std::list<ServiceHistoryItem> history;
        const bool read = MethodHelper::getServiceHistoryEepromData(resources, history);
        setServiceHistory(std::move(history), read);
    }
    {
        resource::ServiceSettingRecord_EditSession session("ServiceSetting");
        if (resources)
            resources->requestSession(session);
        if (!session.isActive())
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo:: serviceEditSession is not active");
        // A session that was not granted holds the record's defaults.
        const ServiceSettingRecord& record = session.getRecord();
        m_reminder = record.m_reminder;
        m_serviceLife = record.m_serviceLife;
        m_daysBeforeExpiry = record.m_daysBeforeExpiry;
        if (resources)
            resources->releaseSession(session);
    }
    {
        resource::GeneralSettingsRecord_EditSession session("GeneralSettings");
        if (resources)
            resources->requestSession(session);
        if (session.isActive()) {
            m_audioSignal = session.getRecord().m_audioSignal;
            m_kdWarning = session.getRecord().m_kdWarning;
        } else {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "SystemInfo:: currentGeneralSession is not active");
        }
        if (resources)
            resources->releaseSession(session);
    }
    // What an optical-unit update or a lamp change left for this start is
    // settled once the cell has told its state (the home screen's start-up:
    // setup::OpticalUnitUpdate, setup::LampChange), the optical unit's
    // update entered there with the version it reports.
    recordFirmwareUpgrade(resources, eepromUpgradeMarker(resources));
    recordTestKitUpdate(resources);
    Hesk3Help::enter_kept_serviceHistory_operations(resources);
}

SystemInfo::UpgradeMarker
SystemInfo::eepromUpgradeMarker(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    return UpgradeMarker::eeprom(resources);
}

void SystemInfo::recordFirmwareUpgrade(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& resources, const UpgradeMarker& marker)
{
    std::uint32_t type = UpgradeMarker::kNone;
    if (!marker.read(type)) {
        // A marker that cannot be read would block every later start.
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "SystemInfo::%s(%d) upgrade eeprom not reset before and will reset.",
                 "recordFirmwareUpgrade", __LINE__);
        marker.reset();
        return;
    }
    if (type == UpgradeMarker::kOpticalUnitFw)
        return;
    if (type != UpgradeMarker::kInstrumentFw) {
        marker.finish();
        return;
    }
    marker.enter(resources, type, [](InstrumentHistoryOperationRecord& entry) {
        entry.m_instrument_FW = g_InstrumentFirmwareVersion;
    });
}

void SystemInfo::recordTestKitUpdate(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    core::datetime madeAt;
    if (!resources || !importexport::WatertestMethodSet::entryDue(&madeAt))
        return;
    InstrumentHistoryOperationRecord entry;
    entry.m_operation_type = eInstrumentHistoryOperationType_General;
    entry.m_operation_datetime = madeAt;
    entry.m_tervalin_version = getWatertestMethodFiles().toStdString();
    if (Hesk3Help::write_serviceHistory_operation_once(resources, entry))
        importexport::WatertestMethodSet::entryWritten();
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SystemInfo:: test-kit set %s not entered in the history",
                 entry.m_tervalin_version);
}

std::int32_t SystemInfo::run()
{
    const auto resources = systeminfo_detail::resourceService(m_provider);
    device::component::DeviceLease<resource::DetectPowerStatusProxy_ExecuteSession> powerLease(
        resources.get(), "RES_DETECTPOWER");
    // Without a detector the worker goes on with the screen saver and the
    // service checks alone.
    std::shared_ptr<device::component::DetectPowerStatusProxy> power;
    if (powerLease.isActive())
        power = powerLease.proxy();
    if (power)
        m_powerStatusFuture = power->getPowerStatus();
    else
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d) power detector not available.",
                       "run", __LINE__);
    {
        core::future_waiter waiter;
        if (power)
            waiter.attach(m_powerStatusFuture);
        waiter.attach(m_stopFuture);
        waiter.attachTimer(&m_timer);
        while (!m_stop) {
            if (!waiter.wait(kNoLimit))
                continue;
            // Counted only while the reminder is on: the tick keeps them at
            // 0 otherwise.
            if (m_reminder) {
                ++m_hourCounter;
                ++m_halfDayCounter;
            }
            if (m_timer.takeExpired())
                onTick();
            if (power && m_powerStatusFuture.readyAndNotRead()) {
                PowerStatus status;
                m_powerStatusFuture.get(status, kNoLimit);
                waiter.detach(m_powerStatusFuture);
                if (status.powerStatus && m_powerOffIgnored == 0) {
                    powerOffSequence();
                    break;
                }
                if (status.errInfo.isOK()) {
                    m_powerStatusFuture = power->getPowerStatus();
                    waiter.attach(m_powerStatusFuture);
                } else {
                    // A detector that answers with an error would answer
                    // again at once: stop asking it.
                    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                                   "SystemInfo::%s(%d) power detector failed.", "run", __LINE__);
                    power.reset();
                }
            }
            if (m_stopFuture.isReady()) {
                bool value = true;
                m_stopFuture.get(value, kNoLimit);
                if (!value) {
                    m_timer.stop();
                    m_stop = true;
                    g_SystemShuttingDown.raise("the system information stops");
                    break;
                }
            }
        }
    }
    return 0;
}

void SystemInfo::onTick()
{
    m_timer.stop();
    ScreenSaver::instance()->onTimerTick();
    if (!m_reminder) {
        m_hourCounter = 0;
        m_halfDayCounter = 0;
    } else {
        if (m_hourCounter >= systeminfo_detail::kExpiryCheckWakeUps) {
            if (checkServiceExpiry() && popupAllowed())
                Q_EMIT signalPopupServiceExpired();
            m_hourCounter = 0;
        }
        if (m_halfDayCounter > systeminfo_detail::kReminderCheckAfter) {
            if (!checkServiceExpiry() && checkServiceReminder() && popupAllowed())
                Q_EMIT signalPopupServiceReminder();
            m_halfDayCounter = 0;
        }
    }
    m_timer.start(systeminfo_detail::kTickMs);
}

bool SystemInfo::popupAllowed() const
{
    return g_JobActivity == 1 && (g_ApplicationMode == 0 || m_popupOverride || g_ApplicationMode == 3);
}

void SystemInfo::powerOffSequence()
{
    Q_EMIT singalPowerOff();
    core::thread::sleep(500);
    g_SystemShuttingDown.raise("power off");
    const auto payload = std::make_shared<method::JobMessageMeasurementStop>();
    if (const auto jobs = m_provider != nullptr ? m_provider->getJobServiceProxy() : nullptr) {
        job::component::JobServiceProxy::SgetJobs queued;
        jobs->getJobs(systeminfo_detail::kJobQueue).get(queued, kNoLimit);
        for (const std::uint64_t id : queued.jobIds) {
            job::component::JobServiceProxy::SgetJobState state;
            jobs->getJobState(id).get(state, kNoLimit);
            jobs->sendJobMessage(id, payload->getMessageId(), payload);
            jobs->terminateJob(id);
        }
    }
    core::thread::sleep(1000);
    // Quit on the event loop's own thread; a quit posted before the loop
    // runs still ends it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    m_stop = true;
}

void SystemInfo::BeepON(std::int32_t pattern)
{
    if (m_audioSignal)
        ContextHelper::playBeep(systeminfo_detail::resourceService(m_provider), pattern,
                                "SystemInfo::BeepON");
}

void SystemInfo::resetScreenFlags()
{
    for (auto& flag : m_screenFlags)
        flag = false;
    m_startupLock = true;
    m_jobState = 0;
}

void SystemInfo::setRootPath(const std::string& path)
{
    struct stat st
    {
    };
    // The folder itself: a link standing at the mount point is no stick.
    const bool found = !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    std::lock_guard<std::mutex> lock(m_pathMutex);
    m_rootPath = path;
    m_stickNoted = found;
    m_stickDevice = st.st_dev;
    m_stickInode = st.st_ino;
}

std::string SystemInfo::withRoot(const char* suffix) const
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    return m_rootPath + "/" + suffix;
}

std::string SystemInfo::getRootPath() const
{
    return withRoot("");
}

bool SystemInfo::isNotedStick(const std::string& path, dev_t device, ino_t inode) const
{
    std::lock_guard<std::mutex> lock(m_pathMutex);
    if (m_rootPath + "/" != path)
        return false;
    if (!m_stickNoted) {
        m_stickNoted = true;
        m_stickDevice = device;
        m_stickInode = inode;
    }
    return device == m_stickDevice && inode == m_stickInode;
}

bool SystemInfo::stickRoot(std::string& root) const
{
    root = getRootPath();
    if (root.size() < 2 || root.front() != '/' || root.find("/../") != std::string::npos)
        return false;
    struct stat st
    {
    };
    // The mount folder itself, never where a link standing there leads.
    std::string folder = root;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           isNotedStick(root, st.st_dev, st.st_ino);
}

core::io::pinned_dir::result SystemInfo::openStick(core::io::pinned_dir& root) const
{
    using result = core::io::pinned_dir::result;
    root.close();
    std::string path;
    const bool found = stickRoot(path);
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat st
    {
    };
    if (!found)
        return folder.size() > 1 && ::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? result::link
                                                                                             : result::gone;
    const result opened = root.open(folder);
    if (opened != result::ok)
        return opened == result::failed || opened == result::link ? opened : result::gone;
    // The folder opened, not only the one looked at: still the stick noted.
    if (!isNotedStick(path, root.device(), root.inode())) {
        root.close();
        return result::gone;
    }
    return result::ok;
}

bool SystemInfo::relativeOnStick(const core::io::pinned_dir& root, const std::string& path,
                                 std::string& relative)
{
    std::string file;
    for (const char c : path)
        if (c != '/' || file.empty() || file.back() != '/')
            file += c;
    const std::string prefix = root.path() + "/";
    if (file.compare(0, prefix.size(), prefix) != 0)
        return false;
    relative = file.substr(prefix.size());
    return true;
}

bool SystemInfo::stickHolds(const std::string& path) const
{
    using kind = core::io::pinned_dir::kind;
    core::io::pinned_dir root;
    std::string name;
    if (openStick(root) != core::io::pinned_dir::result::ok || !relativeOnStick(root, path, name))
        return false;
    const kind found = root.kind_of(name);
    return found == kind::regular || found == kind::folder;
}

core::io::pinned_dir::result SystemInfo::openStickFile(const std::string& path, int& fd) const
{
    fd = -1;
    core::io::pinned_dir root;
    const core::io::pinned_dir::result opened = openStick(root);
    if (opened != core::io::pinned_dir::result::ok)
        return opened;
    std::string relative;
    if (!relativeOnStick(root, path, relative))
        return core::io::pinned_dir::result::failed;
    return root.open_file(relative, fd);
}

std::string SystemInfo::getExportPath() const
{
    return withRoot("KovaPlusVUVIZ/");
}
std::string SystemInfo::getPhotometricExportPath() const
{
    return withRoot("Photometric/");
}
std::string SystemInfo::getScanExportPath() const
{
    return withRoot("Scan/");
}
std::string SystemInfo::getQuantificationExportPath() const
{
    return withRoot("Quantification/");
}
std::string SystemInfo::getColorExportPath() const
{
    return withRoot("Color/");
}
std::string SystemInfo::getTestKitExportPath() const
{
    return withRoot("TerValin/");
}
std::string SystemInfo::getInstrumentFolderPath() const
{
    return withRoot("KovaPlusVUVIZ/");
}
std::string SystemInfo::getLogExportPath() const
{
    return withRoot("logfiles/");
}
std::string SystemInfo::getAllMethodsExportFile() const
{
    return withRoot("export_all_methods.xml");
}
std::string SystemInfo::getMethodExportFileTemplate() const
{
    return withRoot("export_method_{0}.xml");
}
std::string SystemInfo::getResultTelegramExportFile() const
{
    return withRoot("export_kovadirect_result.xml");
}
std::string SystemInfo::getUsbTestFilePath() const
{
    return withRoot("USB_Test.txt");
}
std::string SystemInfo::getSubboardFirmwareFileUV() const
{
    return withRoot(InstrumentEdition::firmwareFileName(InstrumentEdition::kUv));
}
std::string SystemInfo::getSubboardFirmwareFileVIS() const
{
    return withRoot(InstrumentEdition::firmwareFileName(InstrumentEdition::kVis));
}

bool SystemInfo::getDiskInformation(const std::string& path, std::uint32_t& type, std::uint64_t& total,
                                    std::uint64_t& available)
{
    // The folder itself: a link at the mount point is not followed.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.empty())
        return false;
    const int fd =
        core::io::open_retrying(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct statfs info
    {
    };
    const bool read = ::fstatfs(fd, &info) == 0;
    ::close(fd);
    if (!read)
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

bool SystemInfo::awaitCellLeftToStation(std::uint32_t timeoutMs, const char* caller) const
{
    // The chamber check looks at the mode every 200 ms; a shutdown ends the
    // wait, as the screens wait for the command.
    const std::uint32_t since = core::tick_count_ms();
    while (m_chamberCheckHoldsCell) {
        if (core::shutdown_latch::raised()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "%s: the wait for the warm-up to let go of the cell cut short by the shutdown", caller);
            return false;
        }
        if (core::tick_count_ms() - since > timeoutMs) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s: the warm-up still holds the cell", caller);
            return false;
        }
        core::thread::sleep(20);
    }
    return true;
}

std::list<ServiceHistoryItem> SystemInfo::serviceHistory(bool* read) const
{
    std::lock_guard<std::mutex> lock(m_serviceHistoryMutex);
    if (read != nullptr)
        *read = m_historyRead;
    return m_serviceHistory;
}

void SystemInfo::setServiceHistory(std::list<ServiceHistoryItem> entries, bool read)
{
    std::lock_guard<std::mutex> change(m_serviceHistoryChangeMutex);
    std::lock_guard<std::mutex> lock(m_serviceHistoryMutex);
    m_serviceHistory = std::move(entries);
    m_historyRead = read;
}

bool SystemInfo::changeServiceHistory(const std::function<void(std::list<ServiceHistoryItem>&)>& edit,
                                      const std::function<bool(const std::list<ServiceHistoryItem>&)>& store)
{
    std::lock_guard<std::mutex> change(m_serviceHistoryChangeMutex);
    std::list<ServiceHistoryItem> before;
    bool hadRead = false;
    std::list<ServiceHistoryItem> after;
    {
        std::lock_guard<std::mutex> lock(m_serviceHistoryMutex);
        before = m_serviceHistory;
        hadRead = m_historyRead;
        after = before;
        edit(after);
        m_serviceHistory = after;
        m_historyRead = true;
    }
    if (store(after))
        return true;
    std::lock_guard<std::mutex> lock(m_serviceHistoryMutex);
    m_serviceHistory = std::move(before);
    m_historyRead = hadRead;
    return false;
}

bool SystemInfo::getLastServiceDate(core::datetime& date) const
{
    {
        std::lock_guard<std::mutex> lock(m_serviceHistoryMutex);
        if (m_historyRead && !m_serviceHistory.empty()) {
            date = m_serviceHistory.back().date;
            return true;
        }
    }
    if (m_initialDateEnabled) {
        date = m_initialDate;
        return true;
    }
    return false;
}

bool SystemInfo::checkServiceReminder() const
{
    return checkServiceReminder(core::datetime());
}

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

bool SystemInfo::checkServiceExpiry() const
{
    return checkServiceExpiry(core::datetime());
}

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

std::int64_t SystemInfo::daysRemainingBeforeExpiry() const
{
    return daysRemainingBeforeExpiry(core::datetime());
}

std::int64_t SystemInfo::daysRemainingBeforeExpiry(const core::datetime& now) const
{
    core::datetime last;
    if (!getLastServiceDate(last)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "SystemInfo::%s(%d)read last service date time error.",
                       "daysRemainingBeforeExpiry", 353);
        last = now;
    }
    return ContextHelper::daysBetween(now, ContextHelper::addDaysToDate(last, m_serviceLife));
}

} // namespace setup
