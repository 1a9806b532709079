#pragma once
// System information: the single object that holds the instrument's state
// shared across the program, and the global records reached directly
// beside it. The measuring cell's identity is
// device::component::g_instrumentDeviceInfo.

#include "core/datetime.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>

namespace setup {

// One entry of the EEPROM's service history; the last is the latest service.
struct ServiceHistoryItem
{
    std::string text;
    core::datetime date;
};

class SystemInfo : public QObject
{
    Q_OBJECT
public:
    // The single object; built during static initialisation and destroyed at
    // program exit.
    static SystemInfo* instance();

    SystemInfo();
    ~SystemInfo() override;
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    // USB stick paths: the stick's mount path, "/", then a fixed suffix.
    void setRootPath(const std::string& path);
    std::string getRootPath() const;
    std::string getPhotometricExportPath() const;
    std::string getScanExportPath() const;
    std::string getQuantificationExportPath() const;
    std::string getColorExportPath() const;
    std::string getTestKitExportPath() const;
    std::string getInstrumentFolderPath() const;
    std::string getLogExportPath() const;
    std::string getAllMethodsExportFile() const;
    std::string getMethodExportFileTemplate() const;
    std::string getResultTelegramExportFile() const;
    std::string getUsbTestFilePath() const;
    std::string getSubboardFirmwareFileUV() const;
    std::string getSubboardFirmwareFileVIS() const;

    // statfs of an existing folder: type, total and available bytes.
    bool getDiskInformation(const std::string& path, std::uint32_t& type, std::uint64_t& total,
                            std::uint64_t& available);
    // At least 100 MiB free on the stick.
    bool checkDiskFreeSpace();
    static constexpr std::uint64_t kMinimumFreeBytes = 104857600;
    static bool isFreeSpaceEnough(std::uint64_t availableBytes) { return availableBytes >= kMinimumFreeBytes; }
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

    void setPowerOffIgnored(std::uint16_t value) { m_powerOffIgnored = value; }
    std::uint16_t getPowerOffIgnored() const { return m_powerOffIgnored; }

    // Service state, read from the EEPROM and the service settings at start;
    // also written by the service screens and remote-service commands.
    bool m_historyRead = false;
    std::list<ServiceHistoryItem> m_serviceHistory;
    std::int16_t m_serviceLife = 365;
    std::int16_t m_daysBeforeExpiry = 0;
    bool m_reminder = false;
    bool m_initialDateEnabled = false;
    core::datetime m_initialDate;
    std::int32_t m_hourCounter = 0;
    std::int32_t m_halfDayCounter = 0;

    bool m_audioSignal = false;
    bool m_kdWarning = false;

    // Flags set and read by the screens (the first is the start-up lock, the
    // third lets the service popups through, the seventh marks a running
    // measurement, the twelfth a running spectrum thread).
    std::array<std::atomic<bool>, 15> m_screenFlags{};
    std::atomic<bool>& m_startupLock = m_screenFlags[0];
    std::atomic<bool>& m_popupOverride = m_screenFlags[2];
    std::atomic<bool>& m_measurementActive = m_screenFlags[6];
    std::atomic<bool>& m_spectrumThreadActive = m_screenFlags[11];
    std::atomic<std::uint32_t> m_jobState{0};

    // The flags as start() leaves them: the first true, the others false.
    void resetScreenFlags();

Q_SIGNALS:
    void singalPowerOff();
    void singalRandomStartMethod();
    void signalPopupServiceReminder();
    void signalPopupServiceExpired();

private:
    std::string withRoot(const char* suffix) const;

    std::atomic<std::uint16_t> m_powerOffIgnored{0};
    std::string m_rootPath;
    std::atomic<bool> m_usbDiskReady{false};
    mutable std::mutex m_pathMutex;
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

// Instrument type (EInstrumentType: 1 VIS, 2 UV), read by the setup plug-in,
// the screen saver and the instrument information.
extern std::int32_t g_InstrumentType;
// 1 while no job runs, 2 while one runs.
extern std::int32_t g_JobActivity;
// Set on power-off and before the firmware update quits the application.
extern std::atomic<bool> g_SystemShuttingDown;
// The instrument's and the optical unit's identity texts (empty until set).
extern std::string g_InstrumentSerialNumber;
extern std::string g_InstrumentFirmwareVersion;
extern std::string g_OpticalUnitSerialNumber;
extern std::string g_OpticalUnitFirmwareVersion;
