#pragma once
// System information: the single object that holds the instrument's state
// shared across the program, and the global records reached directly
// beside it. The measuring cell's identity is
// device::component::g_instrumentDeviceInfo.
//
// From start() to stop() a worker thread ("SystemInfo") sleeps on three
// sources: the power-off detector's answer, the stop future and a one-second
// timer on a timer thread of its own ("t-scheduler"). Each tick drives the
// screen saver and, about hourly and twice a day, the service expiry and
// reminder popups. A reported power-off (unless ignored) stops every job and
// quits the Qt event loop.

#include "core/datetime.h"
#include "core/future.h"
#include "core/io/pinned_dir.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/timerscheduler.h"
#include "device/component/peripherals/DetectPowerStatusProxy.h"
#include "setup/InstrumentEdition.h"
#include "setup/UpgradeMarker.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

namespace component {
class SetupDelegatePluginProxyProvider;
}

// One entry of the EEPROM's service history; the last is the latest service.
struct ServiceHistoryItem
{
    std::string text;
    core::datetime date;
};

class SystemInfo : public QObject, public core::runnable
{
    Q_OBJECT
public:
    // The single object; built during static initialisation and destroyed at
    // program exit.
    static SystemInfo* instance();

    SystemInfo();
    // Stops the worker and the timer thread if they still run.
    ~SystemInfo() override;
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    // Reads the settings and the EEPROM values, resets the screen flags,
    // initialises the screen saver and starts the worker and the timer.
    // The provider is not owned and must outlive stop().
    void start(component::SetupDelegatePluginProxyProvider* provider);
    // Wakes the worker to end, joins it and stops the timer thread.
    void stop();
    // Starts the one-second timer anew (after the system clock was set).
    void restartTimer();
    // The worker body.
    std::int32_t run() override;

    // Sounds one of the five beep patterns (device::component::EBeepType)
    // while the audio signal is on.
    void BeepON(std::int32_t pattern);

    // USB stick paths: the stick's mount path, "/", then a fixed suffix.
    // Setting the path notes the folder that stands there (its device and
    // inode): the stick as it was mounted. A folder not there yet is noted
    // when stickRoot() first finds it.
    void setRootPath(const std::string& path);
    std::string getRootPath() const;
    // The root path ending in '/' while the stick noted is mounted there: an
    // absolute folder that exists and is the one noted. False (and nothing
    // to write to) once the stick is gone, also when a lazy unmount left the
    // mount folder bare or another folder stands in its place, and when a
    // link stands at the mount point (it is never followed).
    bool stickRoot(std::string& root) const;
    // Opens the stick's root folder for an export or an import (a
    // pinned_dir anchored at the mount point): ok only for the stick noted,
    // link when a link stands at the mount point, gone without it.
    core::io::pinned_dir::result openStick(core::io::pinned_dir& root) const;
    // Whether a file of the stick's root, by its full path, is a regular file
    // or a folder of the stick's own file system (a link is none).
    bool stickHolds(const std::string& path) const;
    // A file on the stick, by its full path, opened for reading below the
    // stick's root (pinned_dir::open_file): fd is the caller's to close.
    // failed for a path outside the stick.
    core::io::pinned_dir::result openStickFile(const std::string& path, int& fd) const;
    std::string getPhotometricExportPath() const;
    std::string getScanExportPath() const;
    std::string getQuantificationExportPath() const;
    std::string getColorExportPath() const;
    std::string getTestKitExportPath() const;
    // The folder of exported analysis results: the root, "/", "KovaPlusVUVIZ/".
    std::string getExportPath() const;
    std::string getInstrumentFolderPath() const;
    std::string getLogExportPath() const;
    std::string getAllMethodsExportFile() const;
    std::string getMethodExportFileTemplate() const;
    std::string getResultTelegramExportFile() const;
    std::string getUsbTestFilePath() const;
    std::string getSubboardFirmwareFileUV() const;
    std::string getSubboardFirmwareFileVIS() const;

    // statfs of an existing folder (not a link): type, total and available bytes.
    bool getDiskInformation(const std::string& path, std::uint32_t& type, std::uint64_t& total,
                            std::uint64_t& available);
    // At least 100 MiB free on the stick.
    bool checkDiskFreeSpace();
    static constexpr std::uint64_t kMinimumFreeBytes = 104857600;
    static bool isFreeSpaceEnough(std::uint64_t availableBytes)
    {
        return availableBytes >= kMinimumFreeBytes;
    }
    void setUsbDiskReady(bool ready) { m_usbDiskReady = ready; }
    bool isUsbDiskReady() const { return m_usbDiskReady; }

    // Service dates. Now is the current time in the default kind unless given.
    bool getLastServiceDate(core::datetime& date) const;
    bool checkServiceReminder() const;
    bool checkServiceReminder(const core::datetime& now) const;
    bool checkServiceExpiry() const;
    bool checkServiceExpiry(const core::datetime& now) const;
    std::int64_t daysRemainingBeforeExpiry() const;
    std::int64_t daysRemainingBeforeExpiry(const core::datetime& now) const;

    // Enters the installed test-kit set in the instrument history when an
    // update left an entry due (importexport::WatertestMethodSet), also one
    // completed at this start. Any thread but the GUI thread.
    static void
    recordTestKitUpdate(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources);

    // The EEPROM's upgrade marker (setup::UpgradeMarker).
    using UpgradeMarker = setup::UpgradeMarker;
    static UpgradeMarker
    eepromUpgradeMarker(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources);
    // Records the instrument's own firmware update in the instrument history
    // once, at the first start after it whose entry the history takes, and
    // then clears the marker (UpgradeMarker::enter); a marker that cannot
    // be read is reset, one of no upgrade cleared. An optical-unit update's
    // marker is left to the optical unit's settle, which enters it with the
    // version the board reports (setup::OpticalUnitUpdate::settleAtStart).
    static void
    recordFirmwareUpgrade(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                          const UpgradeMarker& marker);

    // The provider handed to start(); null before it and after stop().
    component::SetupDelegatePluginProxyProvider* proxyProvider() const { return m_provider; }
    void setProxyProviderForTesting(component::SetupDelegatePluginProxyProvider* provider)
    {
        m_provider = provider;
    }

    // Set by the first hardware or system error popup, never cleared; the PC
    // command set reads it.
    std::atomic<bool> m_errorStop{false};

    void setPowerOffIgnored(std::uint16_t value) { m_powerOffIgnored = value; }
    std::uint16_t getPowerOffIgnored() const { return m_powerOffIgnored; }

    // Service state, read from the EEPROM and the service settings at start;
    // also written by the service screens and remote-service commands. The
    // words are single atomic stores, as the worker reads them at any time.
    std::atomic<bool> m_historyRead{false};
    std::list<ServiceHistoryItem> m_serviceHistory;
    // The service history and its flag as one, under the history's lock
    // (which getLastServiceDate takes too).
    std::list<ServiceHistoryItem> serviceHistory(bool* read = nullptr) const;
    void setServiceHistory(std::list<ServiceHistoryItem> entries, bool read);
    // One read-modify-write of the service history, one at a time: edit
    // changes a copy of the entries, which readers see at once (read set);
    // store then keeps them (the EEPROM). When store fails the entries and
    // their flag go back to what they were. Answers what store answered.
    // Readers never wait for store; other changes and setServiceHistory do.
    bool changeServiceHistory(const std::function<void(std::list<ServiceHistoryItem>&)>& edit,
                              const std::function<bool(const std::list<ServiceHistoryItem>&)>& store);
    std::atomic<std::int16_t> m_serviceLife{365};
    std::atomic<std::int16_t> m_daysBeforeExpiry{0};
    std::atomic<bool> m_reminder{false};
    std::atomic<bool> m_initialDateEnabled{false};
    core::datetime m_initialDate;
    // Worker wake-ups since the last expiry and reminder checks.
    std::atomic<std::int32_t> m_hourCounter{0};
    std::atomic<std::int32_t> m_halfDayCounter{0};

    // Copies of the general settings; screens write them when they change.
    std::atomic<bool> m_audioSignal{false};
    std::atomic<bool> m_kdWarning{false};

    // Flags set and read by the screens (the first is the start-up lock, the
    // third lets the service popups through, the seventh marks a running
    // measurement, the twelfth a running spectrum thread, the fifteenth a
    // job start under way, cleared by the job service plug-in when a job
    // ends).
    std::array<std::atomic<bool>, 15> m_screenFlags{};
    std::atomic<bool>& m_startupLock = m_screenFlags[0];
    std::atomic<bool>& m_popupOverride = m_screenFlags[2];
    std::atomic<bool>& m_measurementActive = m_screenFlags[6];
    std::atomic<bool>& m_spectrumThreadActive = m_screenFlags[11];
    std::atomic<bool>& m_busy = m_screenFlags[14];
    // The last job state the job service plug-in reported (job::EJobState).
    std::atomic<std::uint32_t> m_jobState{0};

    // State the PC link's commands test and set (1 or 0).
    // Until the home screen first shows its content.
    std::atomic<std::uint8_t> m_isStartupPending{1};
    // The home screen shows its lamp warm-up tip (VIS).
    std::atomic<std::uint8_t> m_isWarmup{0};
    // The welcome popup of the first start is open.
    std::atomic<std::uint8_t> m_isWelcomePopupOpen{0};
    // The settings screen exports the system information to a stick.
    std::atomic<std::uint8_t> m_isUsbExportRunning{0};
    // An error popup has been shown; never cleared while the program runs.
    std::atomic<std::uint8_t> m_isCriticalError{0};
    // The PC software has connected (CN); cleared by CNQ and cable changes.
    std::atomic<std::uint8_t> m_isKovaDirectConnected{0};
    // The screen is locked for the PC (LK); cleared by LKQ, CNQ, unplugging.
    std::atomic<std::uint8_t> m_isPcLocked{0};
    // 1 while the firmware-update screen runs an update.
    std::atomic<std::uint16_t> m_isFirmwareUpdating{0};
    // The home screen's chamber check holds the measuring cell; it lets go
    // in production mode (the station drives the cell then).
    std::atomic<bool> m_chamberCheckHoldsCell{false};
    // A method list is in its import and export mode.
    std::atomic<bool> m_methodListImportExportMode{false};
    // Production mode has just been entered: waits until the chamber check
    // has let go of the cell, at most timeoutMs and not beyond the raise of
    // the shutdown latch; false when it still holds it. A wait that ran to
    // its bound and one the shutdown cut short are logged as such, under the
    // caller's name. Never in the GUI thread.
    bool awaitCellLeftToStation(std::uint32_t timeoutMs, const char* caller) const;

    // Flags of the home and measuring screens.
    // While set, the barcode reader plug-in ignores scans.
    std::atomic<bool> m_isBarcodeBlocked{false};
    // The quantification parameter screen is open (scans reach its result).
    std::atomic<bool> m_isQuantificationScreenActive{false};
    // The VIS lamp's 20-minute warm-up countdown runs.
    std::atomic<bool> m_isVisLampWarmUp{false};
    // The first-start tutorial runs.
    std::atomic<bool> m_isTutorialActive{false};
    // While set, user activity disarms the screen saver instead of restarting it.
    std::atomic<bool> m_isScreenSaverSuspended{false};
    // The last analysis was stopped by the user; the screen saver waits.
    std::atomic<bool> m_isLastAnalysisUserStopped{false};

    // The flags as start() leaves them: the first true, the others false.
    void resetScreenFlags();

Q_SIGNALS:
    void singalPowerOff();
    void singalRandomStartMethod();
    void signalPopupServiceReminder();
    void signalPopupServiceExpired();
    // A report could not go to the PC software, which is not connected: the
    // home screen reminds the user to switch its export on.
    void signalPopupKovaDirectWarning();

private:
    using PowerStatus = device::component::DetectPowerStatusProxy::SgetPowerStatus;

    std::string withRoot(const char* suffix) const;
    // Whether the folder found at the root path is the stick noted (noting
    // it when none is); false when the root path changed meanwhile.
    bool isNotedStick(const std::string& path, dev_t device, ino_t inode) const;
    // The path below the held root, for a full path that lies there.
    static bool relativeOnStick(const core::io::pinned_dir& root, const std::string& path,
                                std::string& relative);
    void initialization();
    void onTick();
    bool popupAllowed() const;
    void powerOffSequence();

    core::thread m_thread;
    core::timerscheduler m_timerScheduler;
    core::timer m_timer{&m_timerScheduler};
    core::future<bool> m_stopFuture;
    std::atomic<std::uint16_t> m_powerOffIgnored{0};
    std::atomic<bool> m_stop{false};
    component::SetupDelegatePluginProxyProvider* m_provider = nullptr; // not owned
    core::future<PowerStatus> m_powerStatusFuture;
    std::string m_rootPath;
    // The stick's root folder as noted; under m_pathMutex.
    mutable bool m_stickNoted = false;
    mutable dev_t m_stickDevice = 0;
    mutable ino_t m_stickInode = 0;
    std::atomic<bool> m_usbDiskReady{false};
    mutable std::mutex m_pathMutex;
    mutable std::mutex m_serviceHistoryMutex;
    // Held for a whole change of the history, store included.
    std::mutex m_serviceHistoryChangeMutex;
};

} // namespace setup

// The instrument's identity from the EEPROM data.
// The serial number is g_InstrumentSerialNumber: one identity for every reader.
struct InstrumentIdentity
{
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

// 1 while no job runs, 2 while one runs.
extern std::atomic<std::int32_t> g_JobActivity;
namespace setup {
// An identity text written by one thread (the PC link's production
// commands, the remote service) and read by others: every access takes the
// one lock of all identity texts, and readers get a copy.
class IdentityText
{
public:
    IdentityText() = default;
    IdentityText(const IdentityText&) = delete;
    IdentityText& operator=(const IdentityText&) = delete;

    std::string get() const;
    void set(const std::string& text);
    operator std::string() const { return get(); } // NOLINT: read as a text everywhere
    IdentityText& operator=(const std::string& text)
    {
        set(text);
        return *this;
    }
    void clear() { set(std::string()); }
    bool empty() const { return get().empty(); }

private:
    std::string m_text;
};
} // namespace setup

// The instrument's and the optical unit's identity texts (empty until set).
extern setup::IdentityText g_InstrumentSerialNumber;
extern setup::IdentityText g_InstrumentFirmwareVersion;
extern setup::IdentityText g_OpticalUnitSerialNumber;
extern setup::IdentityText g_OpticalUnitFirmwareVersion;
// 1 while the screens ignore touches; the PC link's CN sets 0.
extern std::atomic<std::uint8_t> g_AllClicksDisabled;
// 1 while the home screen's main page is shown.
extern std::atomic<std::uint8_t> g_HomeMainScreenVisible;
// Operating mode: 0 routine, 1 expert (initial).
inline constexpr std::int32_t eRoutineMode = 0;
inline constexpr std::int32_t eExpertMode = 1;
extern std::atomic<std::int32_t> g_UserMode;
