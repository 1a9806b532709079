#include "setup/UpdateArming.h"

#include "context/shared/ContextHelper.h"
#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/root_room.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "core/step_hook.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "methods/helper/MethodHelper.h"
#include "setup/StartupFiles.h"
#include "setup/SystemInfo.h"
#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "sorn/sys/rescue/UpdateState.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace setup {

namespace updatearming_detail {

// In the data root.
constexpr char kFolder[] = "update_arming";
constexpr char kStateFile[] = "update_state.json";
constexpr char kConfigFile[] = "config.ini";
// In the arming's folder.
constexpr char kJournal[] = "journal";
constexpr char kWipe[] = "wipe";
constexpr char kDatabaseFile[] = "database.sqlite";
// The room config.ini may take in the data root.
constexpr std::uint64_t kConfigFileRoom = 4096;
// Longer than any journal this file writes.
constexpr std::size_t kJournalLimit = 512;
// The wipe's listing: folders, files and drives, hidden entries left out.
constexpr auto kListFilter = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;

core::step_hook step;

// The names in the folder ("." and ".." left out); none when it cannot be read.
std::vector<std::string> namesIn(const std::string& path)
{
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(folder))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    return names;
}

std::string root(const std::string& name)
{
    return core::platform::dataPath(name);
}
std::string arming(const std::string& name = std::string())
{
    return core::platform::dataPath(std::string(kFolder) + (name.empty() ? "" : "/" + name));
}
std::string wiped(const std::string& name = std::string())
{
    return arming(std::string(kWipe) + (name.empty() ? "" : "/" + name));
}

using Kind = core::io::pinned_dir::kind;
Kind kindOf(const std::string& path)
{
    return core::io::pinned_dir::kind_of_path(path);
}

enum class Stage
{
    prepare,
    marking,
    armed,
    undoing,
};
constexpr const char* kStageNames[] = {"prepare", "marking", "armed", "undoing"};

// What the arming changes and what was there before it; -1: not known (the
// EEPROM did not read).
struct Journal
{
    Stage stage = Stage::prepare;
    bool keep = true;
    int firstStart = -1;
    long upgrade = -1;
    bool stateKept = false;  // update_state.json was there: kept in the folder
    bool configKept = false; // config.ini the same
};

bool writeJournal(const Journal& journal)
{
    std::ostringstream text;
    text << "stage=" << kStageNames[static_cast<int>(journal.stage)] << "\nkeep=" << (journal.keep ? 1 : 0)
         << "\nfirst_start=" << journal.firstStart << "\nupgrade=" << journal.upgrade
         << "\nstate_kept=" << (journal.stateKept ? 1 : 0) << "\nconfig_kept=" << (journal.configKept ? 1 : 0)
         << "\n";
    const core::io::room_writer writing;
    core::io::whole_file file(arming(kJournal));
    if (file.write(text.str()) && file.commit())
        return true;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: the journal %s is not written",
                   arming(kJournal));
    return false;
}

// A whole number of the journal, within its bounds.
bool number(const std::string& text, long low, long high, long& value)
{
    if (text.empty() || text.size() > 6)
        return false;
    std::size_t used = 0;
    try {
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size() && value >= low && value <= high;
}

// The journal as written; false for a missing, oversized or unknown one.
bool readJournal(Journal& journal)
{
    if (kindOf(arming(kJournal)) != Kind::regular)
        return false;
    std::string text;
    if (!core::io::path_spec::read_text_file(arming(kJournal), text) || text.size() > kJournalLimit)
        return false;
    std::istringstream lines(text);
    unsigned seen = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        long n = 0;
        if (key == "stage") {
            bool known = false;
            for (int s = 0; s < 4; ++s)
                if (value == kStageNames[s]) {
                    journal.stage = static_cast<Stage>(s);
                    known = true;
                }
            if (!known)
                return false;
            seen |= 1;
        } else if (key == "keep" && number(value, 0, 1, n)) {
            journal.keep = n == 1;
            seen |= 2;
        } else if (key == "first_start" && number(value, -1, 1, n)) {
            journal.firstStart = static_cast<int>(n);
            seen |= 4;
        } else if (key == "upgrade" && number(value, -1, 255, n)) {
            journal.upgrade = n;
            seen |= 8;
        } else if (key == "state_kept" && number(value, 0, 1, n)) {
            journal.stateKept = n == 1;
            seen |= 16;
        } else if (key == "config_kept" && number(value, 0, 1, n)) {
            journal.configKept = n == 1;
            seen |= 32;
        } else {
            return false;
        }
    }
    return seen == 63;
}

bool setStage(Journal& journal, Stage stage)
{
    journal.stage = stage;
    return writeJournal(journal);
}

// Puts what was moved aside back at its place. A folder whose place was
// taken meanwhile (the log folder of a later run) takes the entries back one
// by one; a file in the way is kept aside beside it.
bool putBack(const std::string& from, const std::string& to)
{
    const Kind there = kindOf(to);
    if (there == Kind::nothing)
        return core::io::move_durably(from, to);
    if (there == Kind::folder && kindOf(from) == Kind::folder) {
        bool back = true;
        for (const std::string& name : namesIn(from))
            back = putBack(from + "/" + name, to + "/" + name) && back;
        return ::rmdir(from.c_str()) == 0 && back;
    }
    std::string keptAs;
    if (!keepAside(to, "update", keptAs))
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UpdateArming: %s, made since the wipe, kept as %s", to, keptAs);
    return core::io::move_durably(from, to);
}

// A file the arming replaces, kept in its folder before; answers whether
// there was one.
bool keepCopy(const char* name, bool& kept)
{
    kept = kindOf(root(name)) == Kind::regular;
    return !kept || core::io::copy_file_contents(root(name).c_str(), arming(name).c_str());
}

// The file as it was before the arming: its copy back, or none.
bool restoreCopy(const char* name, bool kept)
{
    if (kept)
        return kindOf(arming(name)) != Kind::regular ||
               core::io::copy_file_contents(arming(name).c_str(), root(name).c_str());
    return ::unlink(root(name).c_str()) == 0 || errno == ENOENT;
}

// Removes the folder's entries the wipe lists, then the folder (its parents
// stay: the data root must). False when the end cut it short.
bool removeListed(const QString& path)
{
    const QDir folder(path);
    for (const QFileInfo& entry : folder.entryInfoList(kListFilter)) {
        if (core::shutdown_latch::raised())
            return false;
        if (entry.isDir() && !entry.isSymLink()) {
            if (!removeListed(entry.absoluteFilePath()))
                return false;
        } else {
            QDir(path).remove(entry.fileName());
        }
    }
    QDir().rmdir(folder.absolutePath());
    return true;
}

// The arming's folder goes once nothing of the user's is left in it.
bool removeFolder()
{
    ::rmdir(wiped().c_str());
    if (kindOf(wiped()) != Kind::nothing) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s still holds data: the folder stays",
                       wiped());
        return false;
    }
    for (const char* name : {kStateFile, kConfigFile})
        ::unlink(arming(name).c_str());
    ::unlink(arming(kJournal).c_str());
    const bool gone = ::rmdir(arming().c_str()) == 0;
    core::io::sync_folder(root(""));
    return gone;
}

// What the wipe moved aside, back at its place.
bool putDataBack()
{
    bool back = true;
    for (const std::string& name : namesIn(wiped())) {
        if (name == kDatabaseFile) {
            core::io::path_spec(root("database/")).create_directory();
            back = putBack(wiped(name), root("database/") + kDatabaseFile) && back;
        } else {
            back = putBack(wiped(name), root(name)) && back;
        }
    }
    core::io::sync_folder(root(""));
    if (!back)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: the wiped data not all put back");
    return back;
}

// The files of an arming that is not to be: the wiped data back, the state
// file and config.ini as they were. The stage says "undoing" first, so that
// a start after a kill in between goes on with the undo.
bool undoFiles(Journal& journal)
{
    if (journal.stage != Stage::undoing && !setStage(journal, Stage::undoing))
        return false;
    bool undone = putDataBack();
    undone = restoreCopy(kStateFile, journal.stateKept) && undone;
    undone = restoreCopy(kConfigFile, journal.configKept) && undone;
    core::io::sync_folder(root(""));
    return undone;
}

// The EEPROM's records as the journal found them; an upgrade marker that did
// not read becomes none, as a start makes it.
bool undoEeprom(const Journal& journal, UpdateArmingEeprom& eeprom)
{
    bool undone = true;
    if (!journal.keep && journal.firstStart >= 0)
        undone = eeprom.writeFirstStart(journal.firstStart == 1);
    const std::uint32_t upgrade =
        journal.upgrade >= 0 ? static_cast<std::uint32_t>(journal.upgrade) : ContextHelper::kUpgradeTypeNone;
    return eeprom.writeUpgradeEntry(upgrade) && undone;
}

// The user data moved into the arming's folder as the wipe would remove it:
// every folder of the data root (the log folder too) but "uvspec" and the
// arming's own; of a folder named like the database one, only the database
// file. Links and plain files stay.
bool wipeAside()
{
    if (!core::io::path_spec(wiped()).create_directory() && kindOf(wiped()) != Kind::folder)
        return false;
    core::io::sync_folder(arming());
    const QDir data(QString::fromStdString(core::platform::dataRoot()));
    bool moved = true;
    for (const QFileInfo& entry : data.entryInfoList(kListFilter)) {
        if (!entry.isDir() || entry.isSymLink())
            continue;
        // Judged by the entry's own name, so the root's path cannot match.
        const std::string name = entry.fileName().toStdString();
        if (name == kFolder)
            continue;
        if (name.find("database") != std::string::npos) {
            const std::string database = root("database/") + kDatabaseFile;
            if (kindOf(database) == Kind::regular && kindOf(wiped(kDatabaseFile)) == Kind::nothing)
                moved = core::io::move_durably(database, wiped(kDatabaseFile)) && moved;
        } else if (name.find("uvspec") == std::string::npos) {
            moved = core::io::move_durably(root(name), wiped(name)) && moved;
        }
    }
    return moved;
}

// The file's bytes on the medium: what the rescue system reads after a
// power cut is what was written.
void syncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Asks the update service to boot the rescue slot next.
bool markRescueSlot()
{
    std::error_code marked = sorn::sys::rescue::make_error_code(sorn::sys::rescue::kUpdateDbusFailed);
    try {
        marked = sorn::sys::rescue::createRaucAdapter()->mark("rescue.0");
    } catch (const sdbus::Error&) {
    }
    if (marked)
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "FwVerificationPopupInteractionContext::%s(%d)Error: could not activate rescue rootfs.", "run",
            252);
    return !marked;
}

// Writes the version that ran into config.ini, into the data root as its
// other writers write: under the room lock, and only while there is room.
void recordVersion()
{
    const core::io::room_writer writing;
    if (!core::io::room_for(core::platform::dataRoot(), kConfigFileRoom)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)no room for config.ini", "run",
                       __LINE__);
        return;
    }
    QSettings config(QString::fromStdString(root(kConfigFile)), QSettings::IniFormat);
    config.setValue("Version/PreInstrumentFW", QString::fromStdString(g_InstrumentFirmwareVersion));
    config.sync();
}

// The arming's folder with the files it replaces and the journal of stage
// "prepare"; false, with no folder left, when it could not be made.
bool begin(Journal& journal, bool keepUserData, UpdateArmingEeprom* eeprom)
{
    if (!core::io::path_spec(arming()).create_directory()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s not made", arming());
        return false;
    }
    core::io::sync_folder(root(""));
    journal.keep = keepUserData;
    bool firstStart = false;
    std::uint32_t upgrade = 0;
    if (eeprom != nullptr && eeprom->readFirstStart(firstStart))
        journal.firstStart = firstStart ? 1 : 0;
    if (eeprom != nullptr && eeprom->readUpgradeEntry(upgrade))
        journal.upgrade = upgrade;
    if (keepCopy(kStateFile, journal.stateKept) && keepCopy(kConfigFile, journal.configKept) &&
        writeJournal(journal))
        return true;
    core::io::remove_tree(arming());
    return false;
}

// An arming that is not to be: everything as it was.
UpdateArming::Armed fail(Journal& journal, UpdateArmingEeprom* eeprom)
{
    if (undoFiles(journal) && (eeprom == nullptr || undoEeprom(journal, *eeprom)))
        removeFolder();
    return UpdateArming::Armed::failed;
}

} // namespace updatearming_detail

ResourceArmingEeprom::ResourceArmingEeprom(Resources resources) : m_resources(std::move(resources)) {}

bool ResourceArmingEeprom::readFirstStart(bool& on)
{
    const auto resources = m_resources ? m_resources() : nullptr;
    device::component::EepromData record;
    if (!resources || MethodHelper::getEepromData(resources, record).isError())
        return false;
    on = record.firstStart;
    return true;
}

bool ResourceArmingEeprom::writeFirstStart(bool on)
{
    const auto resources = m_resources ? m_resources() : nullptr;
    device::component::EepromData record;
    if (!resources || MethodHelper::getEepromData(resources, record).isError())
        return false;
    record.firstStart = on;
    return MethodHelper::setEepromData(resources, record).isOK();
}

bool ResourceArmingEeprom::readUpgradeEntry(std::uint32_t& type)
{
    const auto resources = m_resources ? m_resources() : nullptr;
    return resources && ContextHelper::getUpgradeDateEepromData(resources, type);
}

bool ResourceArmingEeprom::writeUpgradeEntry(std::uint32_t type)
{
    const auto resources = m_resources ? m_resources() : nullptr;
    return resources && ContextHelper::setUpgradeDateEepromData(resources, type);
}

UpdateArming::Armed UpdateArming::arm(const std::string& bundlePath, bool keepUserData,
                                      UpdateArmingEeprom* eeprom)
{
    using namespace updatearming_detail;
    step("begins");
    const core::shutdown_latch::hold held;
    if (!held.granted())
        return Armed::endBegun;
    sorn::sys::rescue::UpdateState state;
    state.stage = sorn::sys::rescue::UpdateState::kTrigger;
    if (state.setUpdateUrl(bundlePath)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)Error: invalid URL. %s", "run", 239,
                       bundlePath.c_str());
        return Armed::failed;
    }
    if (kindOf(arming()) != Kind::nothing) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s of an earlier arming is still there",
                       arming());
        return Armed::failed;
    }
    Journal journal;
    if (!begin(journal, keepUserData, eeprom))
        return Armed::failed;
    step("journal");
    if (!keepUserData) {
        if (journal.firstStart < 0 || !eeprom->writeFirstStart(true))
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "FwVerificationPopupInteractionContext::%s(%d)factory reset flag not written.",
                           "clearUserData", 300);
        step("factory-reset");
        if (!wipeAside())
            return fail(journal, eeprom);
        step("wipe");
    }
    recordVersion();
    if (eeprom == nullptr || !eeprom->writeUpgradeEntry(ContextHelper::kUpgradeTypeInstrumentFw))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)write upgrade date failed!", "run", 266);
    step("records");
    std::error_code notStored;
    {
        // Written through a buffered stream, whole before the scope ends.
        const core::io::room_writer writing;
        notStored = state.store(root(kStateFile));
    }
    if (notStored) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)Error: could not store update state in.",
                       "run", 245);
        return fail(journal, eeprom);
    }
    syncFile(root(kStateFile));
    syncFile(root(kConfigFile));
    core::io::sync_folder(root(""));
    step("state");
    if (!setStage(journal, Stage::marking))
        return fail(journal, eeprom);
    step("marking");
    const bool marked = markRescueSlot();
    step("marked");
    if (!marked)
        return fail(journal, eeprom);
    // Marked: whole, also if the journal cannot say so (a start then marks
    // the slot once more).
    setStage(journal, Stage::armed);
    step("armed");
    return Armed::armed;
}

bool UpdateArming::finishWipe()
{
    using namespace updatearming_detail;
    for (const std::string& name : namesIn(wiped())) {
        if (core::shutdown_latch::raised())
            return false;
        if (name == kDatabaseFile) {
            ::unlink(wiped(name).c_str());
            continue;
        }
        if (!removeListed(QString::fromStdString(wiped(name))))
            return false;
        // Hidden entries hold their folder, which stays where it was.
        if (kindOf(wiped(name)) != Kind::nothing)
            putBack(wiped(name), root(name));
    }
    return removeFolder();
}

UpdateArming::AtStart UpdateArming::settleFilesAtStart(std::string& told)
{
    using namespace updatearming_detail;
    if (kindOf(arming()) == Kind::nothing)
        return AtStart::nothing;
    Journal journal;
    if (!readJournal(journal)) {
        // Killed before its journal was whole: nothing was changed yet. A
        // journal that does not read otherwise: the data goes back.
        const bool dataAside = kindOf(wiped()) != Kind::nothing;
        if (dataAside)
            putDataBack();
        removeFolder();
        told = dataAside ? "UpdateArming: an arming without a journal that reads: the user data put back"
                         : "UpdateArming: an arming killed before it began: nothing to undo";
        return dataAside ? AtStart::undone : AtStart::nothing;
    }
    if (journal.stage == Stage::armed) {
        const bool finished = finishWipe();
        told = finished ? "UpdateArming: the update was armed whole: its wipe finished"
                        : "UpdateArming: the update was armed whole: its wipe cut short again";
        return AtStart::finished;
    }
    if (journal.stage == Stage::marking) {
        // The slot may be marked: the arming is finished, and the instrument
        // goes to the rescue system before anything reads the records left
        // for after the installation.
        if (markRescueSlot()) {
            setStage(journal, Stage::armed);
            finishWipe();
            told = "UpdateArming: the update was armed up to its mark: the rescue slot marked again, the "
                   "instrument restarts into the rescue system";
            return AtStart::restart;
        }
    }
    undoFiles(journal);
    told = "UpdateArming: the update was armed half: undone, the user data and the files as they were";
    return AtStart::undone;
}

void UpdateArming::settleEepromAtStart(UpdateArmingEeprom& eeprom)
{
    using namespace updatearming_detail;
    Journal journal;
    if (kindOf(arming()) == Kind::nothing || !readJournal(journal) || journal.stage != Stage::undoing)
        return;
    if (!undoEeprom(journal, eeprom)) {
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "UpdateArming: the EEPROM's records of a half-armed update not put back: the next start "
            "tries again");
        return;
    }
    removeFolder();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "UpdateArming: the EEPROM's records of the half-armed update as they were before it");
}

void UpdateArming::setStepHookForTesting(std::function<void(const std::string&)> hook)
{
    using namespace updatearming_detail;
    step.set(std::move(hook));
}

} // namespace setup
