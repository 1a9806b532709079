#pragma once
// The instrument update in a run of the real program: the fake RAUC service
// on a bus of the run's own with the bundle on a stick, the user's way from
// the home screen to the update (the toolbox's firmware update, the question
// whether to keep the user data), and what the update leaves as a later
// start finds it: the update state file, the rescue slot's mark, config.ini,
// the EEPROM's records, the user data and the history's entries.

#include "../setup/update_rig.h"
#include "remote_service_run.h"
#include "stored_records.h"

#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/EepromDelegate.h"
#include "support/private_bus.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace programtest {

inline constexpr Place kSetupButton{437, 188};
inline constexpr Place kToolboxButton{201, 170};
inline constexpr Place kFwUpdateButton{201, 58}; // the toolbox's firmware update
inline constexpr Place kPopupYes{340, 238};      // a Cancel/No/Yes popup's Yes
inline constexpr Place kPopupNo{240, 238};       // and its No
inline constexpr char kBundleChecked[] = "Checking bundle done.";
// The update service's answer to the mark left to the journal by the end.
inline constexpr char kMarkLeftToTheJournal[] = "UpdateArming: no answer to the mark of rescue.0 within ";

// The fake RAUC service on a bus of the run's own (its record in the
// folder), and the bundle on a stick. A later start may find the service
// otherwise: refusing, silent, or gone.
struct UpdateRig
{
    UpdateRig(const testsupport::TempDir& folder, const QStringList& raucArguments)
        : record(folder.file("rauc.record")), stick(folder.file("stick/")), busFolder(folder.path())
    {
        bus = std::make_unique<testsupport::PrivateBus>(
            busFolder + "first-", QStringList{"--record", QString::fromStdString(record)} + raucArguments);
        EXPECT_TRUE(testsupport::writeFile(stick + "zorazovedirer.raucb", "bundle"));
    }
    // The service as it is at a later start: answering, refusing, silent or
    // (no arguments and not there) gone from the bus.
    void restart(const QStringList& raucArguments, bool there = true)
    {
        bus.reset();
        const std::string folder = busFolder + "again-" + std::to_string(++restarts) + "-";
        bus = there ? std::make_unique<testsupport::PrivateBus>(
                          folder, QStringList{"--record", QString::fromStdString(record)} + raucArguments)
                    : std::make_unique<testsupport::PrivateBus>(folder);
    }
    // A run's program on this bus.
    std::vector<std::pair<QString, QString>> environment() const
    {
        return {{"BRELANTIS_SYSTEM_BUS_ADDRESS", QString::fromStdString(bus->address)}};
    }
    // The rescue slot is the one the service marked last.
    bool marked() const { return updatetest::markedSlot(record) == "rescue.0"; }
    // Marks of the rescue slot the service was asked for (refused ones too).
    std::size_t rescueMarksAsked() const
    {
        const std::string text = testsupport::readFile(record);
        std::size_t n = 0;
        for (auto at = text.find("Mark active rescue.0"); at != std::string::npos;
             at = text.find("Mark active rescue.0", at + 1))
            ++n;
        return n;
    }
    // The held answers are given.
    void release() const { updatetest::releaseFakeRauc(bus->address); }

    std::string record;
    std::string stick;
    std::string busFolder;
    int restarts = 0;
    std::unique_ptr<testsupport::PrivateBus> bus;
};

// The EEPROM's first-start flag (a factory reset's mark) on the simulated chip.
inline bool firstStartSet(const testsupport::HostRoots& roots)
{
    const std::string chip = testsupport::readFile(roots.sysfsRoot() + "bus/i2c/devices/0-0050/eeprom");
    device::component::EepromData identity;
    std::uint16_t sub = 0;
    const std::size_t size = device::component::EepromDelegate::kRecordSize;
    return chip.size() >= size &&
           device::component::EepromDelegate::decodeRecord(
               std::vector<std::uint8_t>(chip.begin(), chip.begin() + size), identity, sub) &&
           identity.firstStart;
}

// The EEPROM's instrument-firmware upgrade entry on the simulated chip.
inline bool upgradeEntrySet(const testsupport::HostRoots& roots)
{
    using device::component::EepromDelegate;
    const std::string chip = testsupport::readFile(roots.sysfsRoot() + "bus/i2c/devices/0-0050/eeprom");
    std::uint8_t type = 0;
    return chip.size() >= EepromDelegate::kUpgradeOffset + EepromDelegate::kUpgradeSize &&
           EepromDelegate::decodeUpgrade(
               std::vector<std::uint8_t>(chip.begin() + EepromDelegate::kUpgradeOffset,
                                         chip.begin() + EepromDelegate::kUpgradeOffset +
                                             EepromDelegate::kUpgradeSize),
               type) &&
           type == 1;
}

// What an instrument update leaves, as the next start finds it.
struct UpdateOutcome
{
    bool stateFile;    // update_state.json
    bool marked;       // the rescue slot marked active
    bool versionKept;  // config.ini names the version that ran
    bool upgradeEntry; // the EEPROM's instrument-firmware upgrade entry
    bool firstStart;   // the EEPROM's factory-reset mark
    bool database;     // the user data
    bool favourites;

    static UpdateOutcome of(const testsupport::HostRoots& roots, const UpdateRig& rig)
    {
        const auto there = [&](const char* file) {
            return QFileInfo::exists(QString::fromStdString(roots.dataRoot() + file));
        };
        const QSettings config(QString::fromStdString(roots.dataRoot() + "config.ini"), QSettings::IniFormat);
        return {
            there("update_state.json"),      rig.marked(),         config.contains("Version/PreInstrumentFW"),
            upgradeEntrySet(roots),          firstStartSet(roots), there("database/database.sqlite"),
            there("favorites/favorites.xml")};
    }
    bool operator==(const UpdateOutcome& other) const
    {
        return stateFile == other.stateFile && marked == other.marked && versionKept == other.versionKept &&
               upgradeEntry == other.upgradeEntry && firstStart == other.firstStart &&
               database == other.database && favourites == other.favourites;
    }
};

inline std::ostream& operator<<(std::ostream& os, const UpdateOutcome& o)
{
    return os << "update state " << o.stateFile << ", marked " << o.marked << ", version kept "
              << o.versionKept << ", upgrade entry " << o.upgradeEntry << ", first start " << o.firstStart
              << ", database " << o.database << ", favourites " << o.favourites;
}

inline constexpr UpdateOutcome kNotArmed{false, false, false, false, false, true, true};
inline constexpr UpdateOutcome kArmedKeeping{true, true, true, true, false, true, true};
inline constexpr UpdateOutcome kArmedWiping{true, true, true, true, true, false, false};

// The user folder the large wipe takes, and the files of it left anywhere in
// the data root.
inline constexpr char kUserFolder[] = "kovadirect/";
inline constexpr char kUserFile[] = "user-file-";

inline bool writeUserFiles(const testsupport::HostRoots& roots, int count)
{
    const std::string folder = roots.dataRoot() + kUserFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int i = 0; i < count && !error; ++i)
        if (!testsupport::writeFile(folder + kUserFile + std::to_string(i), ""))
            return false;
    return !error;
}

inline std::size_t userFilesLeft(const testsupport::HostRoots& roots)
{
    std::size_t n = 0;
    std::error_code error;
    for (auto at = std::filesystem::recursive_directory_iterator(roots.dataRoot(), error);
         !error && at != std::filesystem::recursive_directory_iterator(); at.increment(error))
        n += at->path().filename().string().rfind(kUserFile, 0) == 0 ? 1 : 0;
    return n;
}

// The history's entries of a firmware update (none of the other kinds'
// texts).
inline std::size_t upgradeEntries(const testsupport::HostRoots& roots)
{
    const auto entries = storedHistory(roots);
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.m_operation_type == eInstrumentHistoryOperationType_General &&
               e.m_tervalin_version.empty() && e.m_old_lampUsage.empty() && e.m_new_lampUsage.empty() &&
               e.m_darkCurrent_adjust_value.empty() && e.m_baseline_adjust_value.empty();
    }));
}

// From the home screen a user plugs in the stick with the bundle, opens the
// toolbox's firmware update, starts the instrument update and answers
// whether to keep the user data; true once the update's popup is up.
inline bool updateStarted(RemoteServiceRun& run, const UpdateRig& rig, bool keep)
{
    GuiRun& gui = run.gui();
    if (!run.plugInStick(rig.stick))
        return false;
    return run.tapFor(kSetupButton, "ContextManager::pushContext page Setup.qml") &&
           run.tapFor(kToolboxButton, "ContextManager::pushContext page Setup_Toolbox.qml") &&
           run.tapFor(kFwUpdateButton, "ContextManager::pushContext page Setup_FWUpdate.qml") &&
           run.tapFor(kStart, "SetupFWUpdateContext::askKeepUserData(") &&
           run.tapFor(keep ? kPopupYes : kPopupNo,
                      std::string("SetupFWUpdateContext::startInstrumentUpdate") + "(") &&
           gui.output().find(std::string("keep user data: ") + (keep ? "yes" : "no")) != std::string::npos;
}

// The program a wrapper (strace) started: its first child; 0 when none.
inline pid_t wrappedProgram(const GuiRun& gui)
{
    const std::string pid = std::to_string(gui.pid());
    return static_cast<pid_t>(
        std::atol(testsupport::readFile("/proc/" + pid + "/task/" + pid + "/children").c_str()));
}

// SIGKILL; -1 once the program has gone.
inline int killed(GuiRun& gui)
{
    ::kill(static_cast<pid_t>(gui.pid()), SIGKILL);
    return gui.waitForEnd(60000);
}

} // namespace programtest
