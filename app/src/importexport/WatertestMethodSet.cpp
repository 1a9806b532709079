#include "importexport/WatertestMethodSet.h"

#include "context/testkits/TestKitDefinition.h"
#include "core/io/folder_steps.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/step_hook.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodLookup.h"
#include "setup/StartupHelpers.h"
#include "util/WatertestMethodFiles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace importexport {

namespace watertestmethodset_detail {

using Result = WatertestMethodSet::Result;

// The kit folders below "uvspec/", main first.
constexpr const char* kKitFolders[] = {"watertest", "watertest_differetiation"};
constexpr char kStaging[] = "watertest_update.part";
constexpr char kRecord[] = "watertest_update";
constexpr char kAside[] = ".old";
// An earlier update's record while a new one takes its place.
constexpr char kRecordAside[] = "watertest_update.old";
// In the record: the instrument history is to name the set.
constexpr char kEntryMark[] = "history";
std::mutex g_installMutex;
core::step_hook step;
// How often a start tries to complete a recorded update whose renames fail.
constexpr int kTries = 3;

std::string uvspec(const std::string& name)
{
    return core::platform::dataPath("uvspec/" + name);
}

using core::io::move_durably;
using core::io::remove_tree;
using core::io::sync_folder;

// What stands under the path's last name, never looked through a link.
bool isFolder(const std::string& path)
{
    return core::io::pinned_dir::kind_of_path(path) == core::io::pinned_dir::kind::folder;
}
bool isRegularFile(const std::string& path)
{
    return core::io::pinned_dir::kind_of_path(path) == core::io::pinned_dir::kind::regular;
}

// Puts the record's folders in place of the kit folders (those go into the
// record first), then removes the old ones. Each step is one rename, so this
// can be run again after a stop at any point. False when a rename failed.
bool complete()
{
    const std::string record = uvspec(kRecord);
    for (const char* folder : kKitFolders) {
        const std::string live = uvspec(folder);
        const std::string fresh = record + "/" + folder;
        const std::string aside = fresh + kAside;
        if (!isFolder(fresh))
            continue;
        if (isFolder(live)) {
            if (!move_durably(live, aside))
                return false;
            step(std::string("aside ") + folder);
        }
        if (!move_durably(fresh, live))
            return false;
        step(std::string("in place ") + folder);
    }
    for (const char* folder : kKitFolders)
        remove_tree(record + "/" + folder + kAside);
    step("old removed");
    return true;
}

// A completed record goes unless an entry is due.
void removeRecordUnlessDue()
{
    const std::string record = uvspec(kRecord);
    if (!isRegularFile(record + "/" + kEntryMark)) {
        remove_tree(record);
        sync_folder(uvspec(""));
    }
}

// Takes back what a failed complete() put in place: each new folder back
// into the record, each old one back in place. False when a rename failed.
bool undo()
{
    const std::string record = uvspec(kRecord);
    bool undone = true;
    for (const char* folder : kKitFolders) {
        const std::string live = uvspec(folder);
        const std::string fresh = record + "/" + folder;
        const std::string aside = fresh + kAside;
        if (!isFolder(fresh) && isFolder(live))
            undone = move_durably(live, fresh) && undone;
        if (!isFolder(live) && isFolder(aside))
            undone = move_durably(aside, live) && undone;
    }
    return undone;
}

// Drops a staged or recorded update that is not to be made (first renamed
// back to the staging name, so that a stop while it goes leaves no record),
// and puts an earlier update's record set aside for it back.
void drop(const std::string& folder)
{
    const std::string staging = uvspec(kStaging);
    if (folder == staging || move_durably(folder, staging)) {
        remove_tree(staging);
        sync_folder(uvspec(""));
    }
    const std::string record = uvspec(kRecord);
    if (isFolder(uvspec(kRecordAside)) && !isFolder(record))
        move_durably(uvspec(kRecordAside), record);
}

void finishLocked()
{
    const std::string staging = uvspec(kStaging);
    if (isFolder(staging)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: unrecorded update dropped");
        remove_tree(staging);
        sync_folder(uvspec(""));
    }
    // An earlier record set aside: back when the new one is not there (not
    // recorded, or dropped), else overtaken by it.
    const std::string record = uvspec(kRecord);
    const std::string earlier = uvspec(kRecordAside);
    if (isFolder(earlier)) {
        if (isFolder(record)) {
            remove_tree(earlier);
            sync_folder(uvspec(""));
        } else {
            move_durably(earlier, record);
        }
    }
    const bool recorded = isFolder(record + "/" + kKitFolders[0]) || isFolder(record + "/" + kKitFolders[1]);
    if (isFolder(record)) {
        // A rename that fails may pass: tried again. One that does not is
        // taken back, so that the run reads the installed set whole, and the
        // record stays for the next start.
        bool completed = false;
        for (int tried = 0; tried < kTries && !completed; ++tried)
            completed = complete();
        if (completed) {
            if (recorded)
                CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: recorded update completed");
            removeRecordUnlessDue();
        } else if (undo()) {
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError,
                "WatertestMethodSet: recorded update not completed: the installed set stays, the next "
                "start tries again");
        } else {
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError,
                "WatertestMethodSet: recorded update neither completed nor taken back: the next start "
                "tries again");
        }
    }
    for (const char* folder : kKitFolders)
        core::io::whole_file::remove_stale_parts(uvspec(folder), "*");
}

// Year, month and day of a set's tag or file name, as the start-up compares them.
std::tuple<unsigned int, int, int> dateOf(const std::string& name)
{
    int year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    parseMethodFileDate(name, year, month, day);
    return {static_cast<unsigned int>(year), month, day};
}

bool isDefinitionName(const std::string& name)
{
    return core::io::pinned_dir::single_name(name) && name.size() > 4 &&
           name.compare(name.size() - 4, 4, ".xml") == 0;
}

// The decimal number of a kit: digits without a leading zero that fit the
// screens' test number.
bool isKitNumber(const std::string& text)
{
    if (text.empty() || text.size() > 10 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoull(text) <= UINT32_MAX;
}

// A definition file parsed once and read record by record as the lookup
// reads it (its reader for the file's kind: the probe for a
// differentiation file) and as the coded-test screens do (their fill of the
// first entry of each number, which for a main file must give measuring
// ranges). Every record's EntityNo is a kit number (into kits); each kit
// that counts for this instrument must be found by both. False, with a log
// line, for a file that does not parse, is no "TestKits" list, or holds a
// kit either reader misses; and for a main file without kits here, which
// would leave the instrument none. The cost grows with the file's size.
bool eachKitRead(const std::string& path, bool differentiation, std::vector<std::string>& kits)
{
    pugi::xml_document document;
    if (!loadBoundedXml(document, path, pugi::parse_default)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s does not parse", path);
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "TestKits") != 0) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s is no kit list", path);
        return false;
    }
    std::vector<std::string> here;
    std::unordered_set<std::string> found;
    // The screens' reader, by number: whether the first entry was usable.
    std::unordered_map<long, bool> filled;
    for (const pugi::xml_node& record : root.children()) {
        if (record.type() != pugi::node_element)
            continue;
        const std::string kit = WatertestMethodLookup::kitField(record, "EntityNo");
        if (!isKitNumber(kit)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s lists no kit number", path);
            return false;
        }
        kits.push_back(kit);
        WatertestMethodLookup lookup;
        if (lookup.readRecord(record, kit, differentiation, true) && found.insert(kit).second)
            here.push_back(kit);
        const std::optional<long> entry = differentiation
                                              ? context::testkit::differentiationEntryNumber(record)
                                              : context::testkit::testEntryNumber(record);
        if (!entry || filled.count(*entry) != 0)
            continue;
        context::testkit::KitSteps steps;
        if (differentiation) {
            context::testkit::readDifferentiationEntry(record, steps);
            filled[*entry] = true;
        } else {
            context::testkit::FillRequest request;
            request.testFile = path;
            request.testNumber = static_cast<std::uint32_t>(*entry);
            context::testkit::readTestEntry(record, request, steps);
            filled[*entry] = !steps.kit.m_rangeLows.empty() && !steps.kit.m_rangeHighs.empty();
        }
    }
    if (here.empty() && !differentiation) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s lists no kit for this instrument",
                 path);
        return false;
    }
    for (const std::string& kit : here) {
        const auto entry = filled.find(std::stol(kit));
        if (entry == filled.end() || !entry->second) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: kit %s of %s not readable", kit,
                     path);
            return false;
        }
    }
    return true;
}

// The set's two files read as the instrument will read them.
Result checkFiles(const std::string& norm, const std::string& differentiation)
{
    std::vector<std::string> mainKits;
    std::vector<std::string> differentiationKits;
    if (!eachKitRead(norm, false, mainKits) || !eachKitRead(differentiation, true, differentiationKits))
        return Result::notKitFiles;
    const std::unordered_set<std::string> listed(mainKits.begin(), mainKits.end());
    for (const std::string& kit : differentiationKits) {
        if (listed.count(kit) == 0) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: differentiation kit %s not in %s",
                     kit, norm);
            return Result::otherSet;
        }
    }
    return Result::installed;
}

// The staged files.
Result checkStaged(const std::string& staging, const WatertestMethodSet::File& norm,
                   const WatertestMethodSet::File& differentiation)
{
    return checkFiles(staging + "/" + kKitFolders[0] + "/" + norm.name,
                      staging + "/" + kKitFolders[1] + "/" + differentiation.name);
}

// Why a write into the data root failed.
Result writeFailure(bool noRoom)
{
    return noRoom ? Result::noRoom : Result::notWritten;
}

// A new folder, or with present set an existing one.
Result makeFolder(const std::string& path, bool present = false)
{
    if (::mkdir(path.c_str(), 0755) == 0)
        return Result::installed;
    const int error = errno;
    if (present && error == EEXIST && isFolder(path))
        return Result::installed;
    return writeFailure(error == ENOSPC || error == EDQUOT);
}

Result writeFile(const std::string& path, const std::string& bytes)
{
    core::io::whole_file file(path);
    if (file.write(bytes) && file.commit())
        return Result::installed;
    return writeFailure(file.no_room());
}

// Writes the set whole beside the installed one, checks it when asked and
// records it; then puts it in place.
Result installLocked(const WatertestMethodSet::File& norm, const WatertestMethodSet::File& differentiation,
                     bool checked)
{
    // A record that could not be completed keeps its place.
    finishLocked();
    const std::string record = uvspec(kRecord);
    if (isFolder(record + "/" + kKitFolders[0]) || isFolder(record + "/" + kKitFolders[1]))
        return Result::notWritten;
    const WatertestMethodSet::File* files[] = {&norm, &differentiation};
    for (const WatertestMethodSet::File* file : files)
        if (!file->name.empty() && !isDefinitionName(file->name))
            return Result::notKitFiles;
    if (checked) {
        if (norm.name.empty() || differentiation.name.empty())
            return Result::notKitFiles;
        const std::string tag = WatertestMethodSet::tagOf(norm.name);
        if (WatertestMethodSet::tagOf(differentiation.name) != tag)
            return Result::otherSet;
        for (const QString& installed :
             {getWatertestMethodFiles(), getWatertestDifferentiationMethodFiles()}) {
            if (!installed.isEmpty() && dateOf(tag) < dateOf(installed.toStdString())) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s older than %s", tag,
                         installed.toStdString());
                return Result::older;
            }
        }
    }

    const std::string staging = uvspec(kStaging);
    Result result = makeFolder(uvspec(""), true);
    // Both files beside the installed set, and the room the data root keeps
    // free for its stores and log.
    if (result == Result::installed &&
        !core::io::room_for(uvspec(""), std::uint64_t(norm.bytes.size()) + differentiation.bytes.size())) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: no room for %zu bytes",
                 norm.bytes.size() + differentiation.bytes.size());
        result = Result::noRoom;
    }
    if (result == Result::installed)
        result = makeFolder(staging);
    for (int i = 0; i < 2 && result == Result::installed; ++i) {
        const std::string folder = staging + "/" + kKitFolders[i];
        result = makeFolder(folder);
        if (result == Result::installed && !files[i]->name.empty()) {
            step(std::string("writing ") + files[i]->name);
            result = writeFile(folder + "/" + files[i]->name, files[i]->bytes);
        }
    }
    if (result == Result::installed && checked)
        result = checkStaged(staging, norm, differentiation);
    if (result == Result::installed && checked)
        result = writeFile(staging + "/" + kEntryMark,
                           std::to_string(static_cast<long long>(core::datetime().seconds())));
    if (result != Result::installed) {
        remove_tree(staging);
        return result;
    }
    for (const char* folder : kKitFolders)
        sync_folder(staging + "/" + folder);
    sync_folder(staging);
    step("staged");

    // An entry still due for the set installed before is overtaken by this
    // set's once it is recorded; until then the earlier record is only set
    // aside. From the rename on the update counts: a stop completes it at
    // the next start.
    if (isFolder(record)) {
        if (!move_durably(record, uvspec(kRecordAside))) {
            remove_tree(staging);
            return Result::notWritten;
        }
        step("earlier record aside");
    }
    if (!move_durably(staging, record)) {
        drop(staging);
        return Result::notWritten;
    }
    step("recorded");
    // A rename that fails here is taken back, so that the set stays as the
    // answer says, also after the next start.
    if (!complete()) {
        if (undo())
            drop(record);
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: update left to the next start");
        return Result::notWritten;
    }
    // The earlier record goes first: found without a record, a start takes
    // it for an update not made and puts it back.
    remove_tree(uvspec(kRecordAside));
    sync_folder(uvspec(""));
    removeRecordUnlessDue();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: set %s installed",
             WatertestMethodSet::tagOf(norm.name));
    return Result::installed;
}

} // namespace watertestmethodset_detail

WatertestMethodSet::Result WatertestMethodSet::install(const File& norm, const File& differentiation)
{
    std::lock_guard<std::mutex> lock(watertestmethodset_detail::g_installMutex);
    return watertestmethodset_detail::installLocked(norm, differentiation, true);
}

WatertestMethodSet::Result WatertestMethodSet::installUnchecked(const File& norm, const File& differentiation)
{
    std::lock_guard<std::mutex> lock(watertestmethodset_detail::g_installMutex);
    return watertestmethodset_detail::installLocked(norm, differentiation, false);
}

WatertestMethodSet::Result WatertestMethodSet::check(const std::string& normPath,
                                                     const std::string& differentiationPath)
{
    return watertestmethodset_detail::checkFiles(normPath, differentiationPath);
}

void WatertestMethodSet::finish()
{
    std::lock_guard<std::mutex> lock(watertestmethodset_detail::g_installMutex);
    watertestmethodset_detail::finishLocked();
}

bool WatertestMethodSet::entryDue(core::datetime* madeAt)
{
    using namespace watertestmethodset_detail;
    std::lock_guard<std::mutex> lock(g_installMutex);
    const std::string record = uvspec(kRecord);
    const std::string mark = record + "/" + kEntryMark;
    if (!isRegularFile(mark) || isFolder(record + "/" + kKitFolders[0]) ||
        isFolder(record + "/" + kKitFolders[1]))
        return false;
    // A mark whose time does not read dates the entry now.
    std::time_t seconds = 0;
    if (madeAt != nullptr)
        *madeAt = core::io::read_time_mark(mark, seconds) ? core::datetime(&seconds) : core::datetime();
    return true;
}

void WatertestMethodSet::entryWritten()
{
    using namespace watertestmethodset_detail;
    std::lock_guard<std::mutex> lock(g_installMutex);
    step("entry written");
    const std::string record = uvspec(kRecord);
    ::unlink((record + "/" + kEntryMark).c_str());
    remove_tree(record);
    sync_folder(uvspec(""));
}

std::string WatertestMethodSet::tagOf(const std::string& name)
{
    const std::string base = name.substr(0, name.rfind('.'));
    return base.substr(0, base.find('_'));
}

void WatertestMethodSet::setHookForTesting(std::function<void(const std::string& step)> hook)
{
    watertestmethodset_detail::step.set(std::move(hook));
}

} // namespace importexport
