#include "setup/UpdateArming.h"

#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/root_room.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "core/step_hook.h"
#include "core/whole_number.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "methods/helper/MethodHelper.h"
#include "setup/StartupFiles.h"
#include "setup/SystemInfo.h"
#include "setup/UpgradeMarker.h"
#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "sorn/sys/rescue/UpdateState.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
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
// In the arming's folder: the journal, the records as they were before the
// arming (written once, a second place for what the undo needs), what the
// wipe moved aside, and a new file's content before it is renamed into the
// data root.
constexpr char kJournal[] = "journal";
constexpr char kBefore[] = "before";
constexpr char kWipe[] = "wipe";
constexpr char kNext[] = ".next";
// The undo's marks, empty files (no room needed): it has begun; the user
// data and the files are back; the EEPROM's records are back; no mark of the
// arming stands (none was made, or it was taken back).
constexpr char kUndoing[] = "undoing";
constexpr char kFilesBack[] = "files_back";
constexpr char kEepromBack[] = "eeprom_back";
constexpr char kUnmarked[] = "unmarked";
constexpr char kDatabaseFile[] = "database.sqlite";
// The slot the update boots, and the one that takes a mark back.
constexpr char kRescueSlot[] = "rescue.0";
constexpr char kBootedSlot[] = "booted";
// The room config.ini may take in the data root.
constexpr std::uint64_t kConfigFileRoom = 4096;
// Longer than any journal this file writes.
constexpr std::size_t kJournalLimit = 512;
// "Mark" keeps the D-Bus default time-out; the wait ends after it.
constexpr std::uint64_t kMarkTimeoutUs = 25000000;
constexpr std::uint32_t kMarkWaitMs = 26000;
// The wipe's listing: folders, files and drives, hidden entries left out.
constexpr auto kListFilter = QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot;
// How often an undo's rename, mark or EEPROM write is tried before it counts
// as failed: a medium's error may pass.
constexpr int kTries = 3;

core::step_hook step;

// What this run's undo did whose mark could not be made, for the rest of the
// run: a later start goes by the marks alone and does the step again (each
// step may be done twice). Begun anew with each start's settle and each
// arming's folder, ended with the folder.
struct ThisRun
{
    bool undoBegun = false; // begun, with no mark or journal to say so
    bool filesBack = false;
    bool eepromBack = false;
    bool unmarked = false;
    bool settling = false; // this start's settle goes on with an undo: its EEPROM's part follows
};
std::mutex g_thisRunMutex;
ThisRun g_thisRun;

ThisRun thisRun()
{
    std::lock_guard<std::mutex> lock(g_thisRunMutex);
    return g_thisRun;
}
void noteThisRun(bool ThisRun::*done)
{
    std::lock_guard<std::mutex> lock(g_thisRunMutex);
    g_thisRun.*done = true;
}
void beginThisRun()
{
    std::lock_guard<std::mutex> lock(g_thisRunMutex);
    g_thisRun = ThisRun();
}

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
bool there(const std::string& path)
{
    return kindOf(path) != Kind::nothing;
}

enum class Stage
{
    prepare,
    marking,
    armed,
    undoing, // an earlier form of the undo's mark, still read
};
constexpr const char* kStageNames[] = {"prepare", "marking", "armed", "undoing"};

// What the arming changes and what was there before it; -1: not known (the
// EEPROM did not read).
struct Records
{
    bool keep = true;
    int firstStart = -1;
    long upgrade = -1;
    bool stateKept = false;  // update_state.json was there: kept in the folder
    bool configKept = false; // config.ini the same
    bool kept(const std::string& name) const { return name == kStateFile ? stateKept : configKept; }
};

struct Journal
{
    Stage stage = Stage::prepare;
    Records records;
};

std::string recordsText(const Records& records)
{
    std::ostringstream text;
    text << "keep=" << (records.keep ? 1 : 0) << "\nfirst_start=" << records.firstStart
         << "\nupgrade=" << records.upgrade << "\nstate_kept=" << (records.stateKept ? 1 : 0)
         << "\nconfig_kept=" << (records.configKept ? 1 : 0) << "\n";
    return text.str();
}

bool writeWhole(const char* name, const std::string& text)
{
    const core::io::room_writer writing;
    core::io::whole_file file(arming(name));
    if (file.write(text) && file.commit())
        return true;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s is not written", arming(name));
    return false;
}

bool writeJournal(const Journal& journal)
{
    return writeWhole(kJournal, std::string("stage=") + kStageNames[static_cast<int>(journal.stage)] + "\n" +
                                    recordsText(journal.records));
}

// A whole number of the journal, within its bounds.
bool number(const std::string& text, long low, long high, long& value)
{
    const auto read = core::wholeNumber(text, low, high);
    if (read)
        value = static_cast<long>(*read);
    return read.has_value();
}

// The records of the file as written (with the stage when one is asked
// for); false for a missing, oversized or unknown one, or one without every
// line.
bool readRecords(const char* name, Records& records, Stage* stage)
{
    if (kindOf(arming(name)) != Kind::regular)
        return false;
    std::string text;
    if (!core::io::path_spec::read_text_file(arming(name), text) || text.size() > kJournalLimit)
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
        if (key == "stage" && stage != nullptr) {
            bool known = false;
            for (int s = 0; s < 4; ++s)
                if (value == kStageNames[s]) {
                    *stage = static_cast<Stage>(s);
                    known = true;
                }
            if (!known)
                return false;
            seen |= 1;
        } else if (key == "keep" && number(value, 0, 1, n)) {
            records.keep = n == 1;
            seen |= 2;
        } else if (key == "first_start" && number(value, -1, 1, n)) {
            records.firstStart = static_cast<int>(n);
            seen |= 4;
        } else if (key == "upgrade" && number(value, -1, 255, n)) {
            records.upgrade = n;
            seen |= 8;
        } else if (key == "state_kept" && number(value, 0, 1, n)) {
            records.stateKept = n == 1;
            seen |= 16;
        } else if (key == "config_kept" && number(value, 0, 1, n)) {
            records.configKept = n == 1;
            seen |= 32;
        } else {
            return false;
        }
    }
    return seen == (stage != nullptr ? 63u : 62u);
}

bool readJournal(Journal& journal)
{
    return readRecords(kJournal, journal.records, &journal.stage);
}

bool setStage(Journal& journal, Stage stage)
{
    journal.stage = stage;
    return writeJournal(journal);
}

// An empty file in the arming's folder that says a step is done: made
// whole at once, needing no room.
bool markDone(const char* name)
{
    int fd = -1;
    for (int tried = 0; fd < 0 && tried < kTries; ++tried)
        fd = ::open(arming(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: the mark %s is not made: %s",
                       arming(name), std::strerror(errno));
        return false;
    }
    ::close(fd);
    core::io::sync_folder(arming());
    step(name);
    return true;
}

// A step of the undo is done: its mark says so, or this run did it.
bool undoStepDone(const char* mark, bool ThisRun::*done)
{
    return there(arming(mark)) || thisRun().*done;
}

// The step done: noted for the run, then marked for a later start.
void undoStepMade(const char* mark, bool ThisRun::*done)
{
    noteThisRun(done);
    markDone(mark);
}

// A rename of the undo, tried again while what it moves is still there.
bool moveBack(const std::string& from, const std::string& to)
{
    for (int tried = 0; tried < kTries; ++tried) {
        if (core::io::move_durably(from, to))
            return true;
        if (!there(from))
            return there(to);
    }
    return false;
}

// What the update service answered to a "Mark".
enum class Answer
{
    taken,
    refused,      // an error answer: nothing marked by this call
    absent,       // no bus, or no update service on it: nothing marked
    none,         // no answer within the time-out: marked or not
    endCameFirst, // the end's allowance over before the answer: marked or not
};

const char* textOf(Answer answer)
{
    switch (answer) {
    case Answer::taken:
        return "taken";
    case Answer::refused:
        return "refused";
    case Answer::absent:
        return "no update service";
    case Answer::none:
        return "no answer";
    case Answer::endCameFirst:
        return "the end came before the answer";
    }
    return "";
}

// Asks the update service for "Mark" "active" on the slot. Waits for the
// answer as long as the call's time-out; once the end has begun, only
// kEndAllowanceMs more (logged).
Answer askMark(const char* slot)
{
    struct Reply
    {
        std::mutex mutex;
        std::condition_variable came;
        bool done = false;
        std::string error; // the error's name, empty when taken
    };
    const auto reply = std::make_shared<Reply>();
    std::unique_ptr<sorn::sys::rescue::RaucAdapter> rauc;
    sdbus::PendingAsyncCall pending;
    try {
        rauc = sorn::sys::rescue::createRaucAdapter();
        auto call = rauc->proxy().createMethodCall(sorn::sys::rescue::kRaucInstallerInterface, "Mark");
        call << std::string("active") << std::string(slot);
        pending = rauc->proxy().callMethod(
            call,
            [reply](sdbus::MethodReply&, const sdbus::Error* error) {
                {
                    std::lock_guard<std::mutex> lock(reply->mutex);
                    reply->error = error != nullptr ? error->getName() : std::string();
                    reply->done = true;
                }
                reply->came.notify_all();
            },
            kMarkTimeoutUs);
    } catch (const sdbus::Error& error) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: no mark of %s asked for: %s", slot,
                       error.getMessage());
        return Answer::absent;
    }
    step(std::string("mark ") + slot + " asked");
    const auto answered = [&] { return reply->done; };
    auto end = core::shutdown_latch::wait_for(reply->mutex, reply->came, kMarkWaitMs,
                                              "UpdateArming::markAnswerWait", answered);
    if (end == core::shutdown_latch::wait_end::cut) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "UpdateArming: the end waits up to %u ms for the update service's answer to the mark of %s",
                 UpdateArming::kEndAllowanceMs, slot);
        step(std::string("mark ") + slot + " awaited within the end's allowance");
        std::unique_lock<std::mutex> lock(reply->mutex);
        if (reply->came.wait_for(lock, std::chrono::milliseconds(UpdateArming::kEndAllowanceMs), answered))
            end = core::shutdown_latch::wait_end::ready;
    }
    if (end != core::shutdown_latch::wait_end::ready) {
        pending.cancel();
        if (end == core::shutdown_latch::wait_end::cut) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "UpdateArming: no answer to the mark of %s within %u ms of the end: left to the journal",
                     slot, UpdateArming::kEndAllowanceMs);
            return Answer::endCameFirst;
        }
        return Answer::none;
    }
    std::string error;
    {
        std::lock_guard<std::mutex> lock(reply->mutex);
        error = reply->error;
    }
    if (error.empty())
        return Answer::taken;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: the mark of %s not taken: %s", slot, error);
    if (error == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        error == "org.freedesktop.DBus.Error.NameHasNoOwner")
        return Answer::absent;
    if (error == "org.freedesktop.DBus.Error.NoReply" || error == "org.freedesktop.DBus.Error.Timeout" ||
        error == "org.freedesktop.DBus.Error.TimedOut")
        return Answer::none;
    return Answer::refused;
}

// Puts what was moved aside back at its place. A folder whose place was
// taken meanwhile (the log folder of a later run) takes the entries back one
// by one; a file in the way is kept aside beside it.
bool putBack(const std::string& from, const std::string& to)
{
    const Kind standing = kindOf(to);
    if (standing == Kind::nothing)
        return moveBack(from, to);
    if (standing == Kind::folder && kindOf(from) == Kind::folder) {
        bool back = true;
        for (const std::string& name : namesIn(from))
            back = putBack(from + "/" + name, to + "/" + name) && back;
        return ::rmdir(from.c_str()) == 0 && back;
    }
    std::string keptAs;
    if (!keepAside(to, "update", keptAs))
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UpdateArming: %s, made since the wipe, kept as %s", to, keptAs);
    return moveBack(from, to);
}

// A file the arming replaces, kept in its folder before; answers whether
// there was one.
bool keepCopy(const char* name, bool& kept)
{
    kept = kindOf(root(name)) == Kind::regular;
    if (kept && !core::io::copy_file_contents(root(name).c_str(), arming(name).c_str()))
        return false;
    if (kept)
        step(std::string("kept ") + name);
    return true;
}

// The file as it was before the arming: its copy renamed back (no room
// needed), or none. Without the records a copy in the folder was kept (the
// copies are whole before anything changes); without one the file goes,
// unless an earlier undo may have put it back already.
bool restoreFile(const char* name, const Records* records, bool undoRanBefore)
{
    bool back = true;
    if (kindOf(arming(name)) == Kind::regular) {
        back = moveBack(arming(name), root(name));
    } else if (records != nullptr ? !records->kept(name) : !undoRanBefore) {
        back = ::unlink(root(name).c_str()) == 0 || errno == ENOENT;
        core::io::sync_folder(root(""));
    }
    if (back)
        step(std::string("restored ") + name);
    return back;
}

// Removes the folder's entries of those names (all but them when `but`),
// on the medium before it returns.
void removeEntries(const std::vector<std::string>& names, bool but)
{
    for (const std::string& name : namesIn(arming()))
        if ((std::find(names.begin(), names.end(), name) != names.end()) != but)
            core::io::remove_tree(arming(name));
    core::io::sync_folder(arming());
}

// The arming's folder goes once nothing of the user's is left in it, with
// all it holds of its own: the journal, the records, the kept copies, the
// marks, and what writes cut short left (their temporary files). What says
// how far it got goes in the order that a kill meanwhile leaves it saying
// the same: an armed update's journal last (a journal gone before the
// records would be undone), an undone arming's journal and records first (a
// journal at "marking" without the undo's marks would be marked again).
bool removeFolder(bool armed)
{
    ::rmdir(wiped().c_str());
    if (there(wiped())) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s still holds data: the folder stays",
                       wiped());
        return false;
    }
    removeEntries({kJournal}, armed);
    step(armed ? "all but the journal removed" : "journal removed");
    removeEntries({kBefore}, false);
    step("records removed");
    const bool gone = core::io::remove_tree(arming());
    core::io::sync_folder(root(""));
    if (gone)
        beginThisRun();
    step("folder removed");
    return gone;
}

// What the wipe moved aside, back at its place.
bool putDataBack()
{
    if (!there(wiped()))
        return true;
    bool back = true;
    for (const std::string& name : namesIn(wiped())) {
        if (name == kDatabaseFile) {
            core::io::path_spec(root("database/")).create_directory();
            back = putBack(wiped(name), root("database/") + kDatabaseFile) && back;
        } else {
            back = putBack(wiped(name), root(name)) && back;
        }
        step("put back " + name);
    }
    core::io::sync_folder(root(""));
    ::rmdir(wiped().c_str());
    core::io::sync_folder(arming());
    return back && !there(wiped());
}

// The EEPROM's records as they were; an upgrade marker that did not read
// becomes none, as a start makes it. Each write is tried again once failed.
bool undoEeprom(const Records& records, UpdateArmingEeprom& eeprom)
{
    const auto tried = [](const std::function<bool()>& write) {
        for (int n = 0; n < kTries; ++n)
            if (write())
                return true;
        return false;
    };
    bool undone = true;
    if (!records.keep && records.firstStart >= 0)
        undone = tried([&] { return eeprom.writeFirstStart(records.firstStart == 1); });
    const std::uint32_t upgrade =
        records.upgrade >= 0 ? static_cast<std::uint32_t>(records.upgrade) : UpgradeMarker::kNone;
    return tried([&] { return eeprom.writeUpgradeEntry(upgrade); }) && undone;
}

// The undo begins: a start after a kill from here on goes on with it, and
// never takes the arming for one to finish. When no mark of the arming can
// stand, that is kept first (either mark says the undo has begun). Without
// a mark, a journal that would have a start mark the slot again goes, when
// the records before it read (a start undoes an arming whose journal does
// not read from them); one that would have it undone stays. This run goes
// on with the undo all the same. False when the journal would have a later
// start finish the arming and cannot go: the undo does not begin, and
// everything stays as it is, as a kill here would leave it.
bool beginUndo(bool markMayStand, const Journal* journal, bool beforeRead)
{
    if (!markMayStand)
        noteThisRun(&ThisRun::unmarked);
    if (markMayStand ? markDone(kUndoing) : markDone(kUnmarked) || markDone(kUndoing))
        return true;
    noteThisRun(&ThisRun::undoBegun);
    if (journal == nullptr || journal->stage != Stage::marking)
        return true;
    if (beforeRead && (::unlink(arming(kJournal).c_str()) == 0 || errno == ENOENT)) {
        core::io::sync_folder(arming());
        step("journal gone for the undo");
        return true;
    }
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "UpdateArming: nothing can say that the undo has begun: the arming stays as it is");
    beginThisRun();
    return false;
}

// Whether an undo has begun.
bool undoBegun(const Journal* journal)
{
    return there(arming(kUndoing)) || there(arming(kUnmarked)) || thisRun().undoBegun ||
           (journal != nullptr && journal->stage == Stage::undoing);
}

// What the undo still has to do; empty once the arming is undone whole and
// its folder gone.
struct Left
{
    bool data = false;
    bool stateFile = false;
    bool configFile = false;
    bool eeprom = false; // the records not yet back
    bool mark = false;   // a mark of the arming may stand
    bool unmarkedNow = false;
    Answer unmark = Answer::taken; // the update service's answer to taking it back

    bool files() const { return data || stateFile || configFile; }
    bool any() const { return files() || eeprom || mark; }
    std::string text() const
    {
        std::string what;
        const auto add = [&](bool left, const char* name) {
            if (left)
                what += (what.empty() ? "" : ", ") + std::string(name);
        };
        add(data, "the user data");
        add(stateFile, kStateFile);
        add(configFile, kConfigFile);
        add(eeprom, "the EEPROM's records");
        add(mark, "the rescue slot's mark");
        return what;
    }
};

// Goes on with an undo that has begun, as far as it can: the user data back
// and the files as they were (unless the files are not to be touched now),
// the EEPROM's records (when it is reachable), the rescue slot's mark taken
// back (when asked to ask the update service). The folder goes once nothing
// is left. Each step is done once: its mark or this run says so, or what it
// put back is no longer in the folder.
Left goOnUndoing(const Records* records, UpdateArmingEeprom* eeprom, bool askService, bool undoRanBefore,
                 bool filesNow = true)
{
    Left left;
    if (!undoStepDone(kFilesBack, &ThisRun::filesBack)) {
        if (filesNow) {
            left.data = !putDataBack();
            left.stateFile = !restoreFile(kStateFile, records, undoRanBefore);
            left.configFile = !restoreFile(kConfigFile, records, undoRanBefore);
        } else {
            left.data = true;
        }
        if (!left.files())
            undoStepMade(kFilesBack, &ThisRun::filesBack);
    }
    if (!undoStepDone(kEepromBack, &ThisRun::eepromBack)) {
        if (eeprom == nullptr) {
            left.eeprom = true;
        } else if (records == nullptr) {
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError,
                "UpdateArming: the EEPROM's records before the arming are not known: left as they are");
            undoStepMade(kEepromBack, &ThisRun::eepromBack);
        } else if (undoEeprom(*records, *eeprom)) {
            step("eeprom back");
            undoStepMade(kEepromBack, &ThisRun::eepromBack);
        } else {
            left.eeprom = true;
        }
    }
    if (!undoStepDone(kUnmarked, &ThisRun::unmarked)) {
        left.mark = true;
        if (askService) {
            left.unmark = askMark(kBootedSlot);
            if (left.unmark == Answer::taken) {
                undoStepMade(kUnmarked, &ThisRun::unmarked);
                left.mark = false;
                left.unmarkedNow = true;
            }
        } else {
            left.unmark = Answer::none;
        }
    }
    if (!left.any())
        removeFolder(false);
    return left;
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
    step("wipe folder");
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
            if (kindOf(database) == Kind::regular && kindOf(wiped(kDatabaseFile)) == Kind::nothing) {
                moved = core::io::move_durably(database, wiped(kDatabaseFile)) && moved;
                step(std::string("wipe ") + kDatabaseFile);
            }
        } else if (name.find("uvspec") == std::string::npos) {
            moved = core::io::move_durably(root(name), wiped(name)) && moved;
            step("wipe " + name);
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

// A file written in the arming's folder, on the medium, takes its place in
// the data root by one rename.
bool putInPlace(const char* name)
{
    const std::string next = arming(std::string(name) + kNext);
    syncFile(next);
    if (!core::io::move_durably(next, root(name)))
        return false;
    step(name);
    return true;
}

// Writes the version that ran into config.ini, into the data root as its
// other writers write: under the room lock, and only while there is room.
// Its new content is made in the arming's folder (from the file as it was)
// and renamed into place, so that nothing of a cut write is left in the root.
void recordVersion(const Records& records)
{
    const core::io::room_writer writing;
    if (!core::io::room_for(core::platform::dataRoot(), kConfigFileRoom)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)no room for config.ini", "run",
                       __LINE__);
        return;
    }
    const std::string next = arming(std::string(kConfigFile) + kNext);
    bool written =
        !records.configKept || core::io::copy_file_contents(arming(kConfigFile).c_str(), next.c_str());
    if (written) {
        QSettings config(QString::fromStdString(next), QSettings::IniFormat);
        config.setValue("Version/PreInstrumentFW", QString::fromStdString(g_InstrumentFirmwareVersion));
        config.sync();
        written = config.status() == QSettings::NoError;
    }
    if (written) {
        step("config.ini written");
        written = putInPlace(kConfigFile);
    }
    if (!written)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)config.ini not written", "run",
                       __LINE__);
}

// The arming's folder with the files it replaces, the journal of stage
// "prepare" and the records before it; false, with no folder left, when it
// could not be made. Nothing else changes before it is whole.
bool begin(Journal& journal, bool keepUserData, UpdateArmingEeprom* eeprom)
{
    if (!core::io::path_spec(arming()).create_directory()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s not made", arming());
        return false;
    }
    core::io::sync_folder(root(""));
    beginThisRun();
    step("folder");
    Records& records = journal.records;
    records.keep = keepUserData;
    bool firstStart = false;
    std::uint32_t upgrade = 0;
    if (eeprom != nullptr && eeprom->readFirstStart(firstStart))
        records.firstStart = firstStart ? 1 : 0;
    if (eeprom != nullptr && eeprom->readUpgradeEntry(upgrade))
        records.upgrade = upgrade;
    if (keepCopy(kStateFile, records.stateKept) && keepCopy(kConfigFile, records.configKept) &&
        writeJournal(journal)) {
        step("journal");
        if (writeWhole(kBefore, recordsText(records))) {
            step("before");
            return true;
        }
    }
    core::io::remove_tree(arming());
    return false;
}

// How an arming that is not to be leaves the rescue slot.
enum class MarkLeft
{
    none,       // no mark of the arming stands (not asked, or refused)
    takeBack,   // one may stand: take it back now
    unanswered, // one may stand, and the update service does not answer: a later start takes it back
};

// An arming that is not to be: undone at once, and what could not be is
// logged and left to the next start. User data that could not be put back
// stays in the arming's folder, where the next start finds it.
UpdateArming::Armed fail(const Journal& journal, UpdateArmingEeprom* eeprom, MarkLeft mark)
{
    if (!beginUndo(mark != MarkLeft::none, &journal, true)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "UpdateArming: the update not armed, and its undo not begun: the next start goes on "
                       "with it; the user data waits in %s",
                       wiped());
        return there(wiped()) ? UpdateArming::Armed::failedDataAside : UpdateArming::Armed::failed;
    }
    // Nothing was written to an EEPROM that is not there.
    if (eeprom == nullptr)
        undoStepMade(kEepromBack, &ThisRun::eepromBack);
    const Left left = goOnUndoing(&journal.records, eeprom, mark == MarkLeft::takeBack, false);
    if (left.data)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "UpdateArming: the update not armed, and the user data not put back: it waits in %s "
                       "for the next start, which puts it back",
                       wiped());
    if (left.any())
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "UpdateArming: the update not armed, and not all undone: %s; the next start goes on with "
            "the undo",
            left.text());
    else
        CORE_LOG(
            ALWAYS, core::log::kLevelAny,
            "UpdateArming: the update not armed: the user data, the files and the EEPROM's records as they "
            "were");
    return left.data ? UpdateArming::Armed::failedDataAside : UpdateArming::Armed::failed;
}

// The line a start logs of an undo it went on with.
std::string undoneText(const Left& left, bool filesWereBack, const std::string& notMarkedAgain)
{
    std::string told = "UpdateArming: the update was armed half" + notMarkedAgain + ": ";
    Left files = left;
    files.eeprom = false;
    files.mark = false;
    if (filesWereBack)
        told += "its undo goes on";
    else if (files.any())
        told += "its undo not finished, not put back: " + files.text();
    else
        told += "undone, the user data and the files as they were";
    if (left.unmarkedNow)
        told += "; the rescue slot's mark taken back";
    if (left.mark)
        told += std::string("; the rescue slot's mark not taken back (") + textOf(left.unmark) + ")";
    if (left.files() || left.mark)
        told += "; a later start goes on with it";
    return told;
}

// An earlier arming whose undo only waits for its mark to be taken back
// (the update service was not there at the start): taken back now, and the
// folder goes. False when it is still there.
bool endEarlierUndo(UpdateArmingEeprom* eeprom)
{
    if (!undoBegun(nullptr) || !undoStepDone(kFilesBack, &ThisRun::filesBack) ||
        !undoStepDone(kEepromBack, &ThisRun::eepromBack))
        return false;
    return !goOnUndoing(nullptr, eeprom, true, true).any();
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
    return resources && UpgradeMarker::readEeprom(resources, type);
}

bool ResourceArmingEeprom::writeUpgradeEntry(std::uint32_t type)
{
    const auto resources = m_resources ? m_resources() : nullptr;
    return resources && UpgradeMarker::writeEeprom(resources, type);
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
    if (there(arming()) && !endEarlierUndo(eeprom)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "UpdateArming: %s of an earlier arming is still there",
                       arming());
        return Armed::failed;
    }
    Journal journal;
    if (!begin(journal, keepUserData, eeprom))
        return Armed::failed;
    if (!keepUserData) {
        if (journal.records.firstStart < 0 || !eeprom->writeFirstStart(true))
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "FwVerificationPopupInteractionContext::%s(%d)factory reset flag not written.",
                           "clearUserData", 300);
        step("factory-reset");
        if (!wipeAside())
            return fail(journal, eeprom, MarkLeft::none);
        step("wipe");
    }
    recordVersion(journal.records);
    if (eeprom == nullptr || !eeprom->writeUpgradeEntry(UpgradeMarker::kInstrumentFw))
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)write upgrade date failed!", "run", 266);
    step("records");
    std::error_code notStored;
    {
        // Written through a buffered stream, whole before the scope ends.
        const core::io::room_writer writing;
        notStored = state.store(arming(std::string(kStateFile) + kNext));
    }
    if (!notStored)
        step("update_state.json written");
    if (notStored || !putInPlace(kStateFile)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "FwVerificationPopupInteractionContext::%s(%d)Error: could not store update state in.",
                       "run", 245);
        return fail(journal, eeprom, MarkLeft::none);
    }
    step("state");
    if (!setStage(journal, Stage::marking))
        return fail(journal, eeprom, MarkLeft::none);
    step("marking");
    const Answer marked = askMark(kRescueSlot);
    step("marked");
    if (marked == Answer::endCameFirst)
        return Armed::leftMarked;
    if (marked != Answer::taken) {
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "FwVerificationPopupInteractionContext::%s(%d)Error: could not activate rescue rootfs.", "run",
            252);
        return fail(journal, eeprom, marked == Answer::none ? MarkLeft::unanswered : MarkLeft::none);
    }
    // Marked: whole, also if the journal cannot say so (a start then marks
    // the slot once more).
    setStage(journal, Stage::armed);
    step("armed");
    return Armed::armed;
}

bool UpdateArming::removeDirectoryRecursively(const QString& path)
{
    using namespace updatearming_detail;
    if (path.isEmpty())
        return false;
    const QFileInfo folder(path);
    if (!folder.isDir() || folder.isSymLink())
        return true;
    QDir listed(path);
    for (const QFileInfo& entry : listed.entryInfoList(kListFilter)) {
        if (core::shutdown_latch::raised())
            return false;
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryRecursively(entry.absoluteFilePath());
        else
            listed.remove(entry.fileName());
    }
    QDir().rmpath(folder.absoluteFilePath());
    return !QFileInfo::exists(folder.absoluteFilePath());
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
        removeDirectoryRecursively(QString::fromStdString(wiped(name)));
        if (core::shutdown_latch::raised())
            return false;
        // Hidden entries hold their folder, which stays where it was.
        if (there(wiped(name)))
            putBack(wiped(name), root(name));
    }
    return removeFolder(true);
}

UpdateArming::AtStart UpdateArming::settleFilesAtStart(std::string& told)
{
    using namespace updatearming_detail;
    beginThisRun();
    if (!there(arming()))
        return AtStart::nothing;
    Journal journal;
    Records before;
    const bool journalRead = readJournal(journal);
    const bool beforeRead = readRecords(kBefore, before, nullptr);
    const Records* records = journalRead ? &journal.records : beforeRead ? &before : nullptr;
    const bool undoRanBefore = undoBegun(journalRead ? &journal : nullptr);
    // Nothing changes before the journal and the records are whole, and the
    // wipe comes after them.
    // An undo's marks alone: an undo killed as it removed its folder.
    if (!there(arming(kJournal)) && !there(arming(kBefore)) && !there(wiped())) {
        removeFolder(false);
        told = undoRanBefore ? "UpdateArming: an arming undone whole: its folder removed"
                             : "UpdateArming: an arming cut before it changed anything: its folder removed";
        return AtStart::nothing;
    }
    bool markMayStand = !journalRead;
    bool askService = true;
    std::string notMarkedAgain;
    if (!undoRanBefore && journalRead && journal.stage == Stage::armed) {
        const bool finished = finishWipe();
        told = finished ? "UpdateArming: the update was armed whole: its wipe finished"
                        : "UpdateArming: the update was armed whole: its wipe cut short again";
        return AtStart::finished;
    }
    if (!undoRanBefore && journalRead && journal.stage == Stage::marking) {
        // The slot may be marked: the arming is finished, and the instrument
        // goes to the rescue system before anything reads the records left
        // for after the installation.
        const Answer marked = askMark(kRescueSlot);
        if (marked == Answer::taken) {
            setStage(journal, Stage::armed);
            finishWipe();
            told = "UpdateArming: the update was armed up to its mark: the rescue slot marked again, the "
                   "instrument restarts into the rescue system";
            return AtStart::restart;
        }
        if (marked == Answer::endCameFirst) {
            told =
                "UpdateArming: the update was armed up to its mark: the end came before the update service "
                "answered; kept as it was for the next start";
            return AtStart::kept;
        }
        // The killed run's mark may stand: taken back with the undo, unless
        // the service gave no answer (it would give none again).
        markMayStand = true;
        askService = marked != Answer::none;
        notMarkedAgain = std::string(" and the rescue slot not marked again (") + textOf(marked) + ")";
    }
    if (!undoRanBefore && !beginUndo(markMayStand, journalRead ? &journal : nullptr, beforeRead)) {
        told = "UpdateArming: the update was armed half" + notMarkedAgain +
               ": its undo could not begin, nothing can say so; the start stops, the next start goes on "
               "with it";
        return AtStart::stopped;
    }
    const bool filesWereBack = there(arming(kFilesBack));
    Left left = goOnUndoing(records, nullptr, askService, undoRanBefore);
    left.eeprom = false; // the EEPROM's part follows once it is reachable
    told = undoneText(left, filesWereBack, notMarkedAgain);
    if (records == nullptr)
        told += "; the journal and the records before it do not read";
    else if (!journalRead)
        told += "; the journal does not read: undone from the records before it";
    if (left.files()) {
        // Nothing may make a store or a file of the user's in their place:
        // the next start would find it in the way.
        told += "; the start stops until they are back (they wait in " + arming() + ")";
        return AtStart::stopped;
    }
    if (there(arming()))
        noteThisRun(&ThisRun::settling);
    return AtStart::undone;
}

bool UpdateArming::settleEepromAtStart(UpdateArmingEeprom& eeprom)
{
    using namespace updatearming_detail;
    // Only what this start's settle went on with: the files are back.
    if (!thisRun().settling || !there(arming()))
        return true;
    Journal journal;
    Records before;
    const bool journalRead = readJournal(journal);
    const bool eepromBack = undoStepDone(kEepromBack, &ThisRun::eepromBack);
    const Records* records = journalRead                             ? &journal.records
                             : readRecords(kBefore, before, nullptr) ? &before
                                                                     : nullptr;
    const Left left = goOnUndoing(records, &eeprom, false, true, false);
    if (left.eeprom) {
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError,
            "UpdateArming: the EEPROM's records of a half-armed update not put back: the start stops; the "
            "next start tries again");
        return false;
    }
    if (!eepromBack)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "UpdateArming: the EEPROM's records of the half-armed update as they were before it");
    if (left.any())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "UpdateArming: the undo of the half-armed update waits for: %s", left.text());
    return true;
}

void UpdateArming::setStepHookForTesting(std::function<void(const std::string&)> hook)
{
    using namespace updatearming_detail;
    step.set(std::move(hook));
}

} // namespace setup
