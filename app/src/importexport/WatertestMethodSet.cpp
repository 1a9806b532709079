#include "importexport/WatertestMethodSet.h"

#include "context/testkits/TestKitDefinition.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodLookup.h"
#include "setup/StartupHelpers.h"
#include "util/WatertestMethodFiles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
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
// Bytes the readers may parse to check one file: each kit costs a parse of
// the whole file per reader, and a stick must not hold the update for hours.
constexpr std::uint64_t kCheckBudget = std::uint64_t(256) << 20;

std::mutex g_installMutex;
std::mutex g_hookMutex;
std::function<void(const std::string&)> g_hook;

void step(const std::string& name)
{
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook)
        hook(name);
}

std::string uvspec(const std::string& name)
{
    return core::platform::dataPath("uvspec/" + name);
}

bool isFolder(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes the folder's names (renames, new files) last through a power cut.
void syncFolder(const std::string& path)
{
    const int fd = core::io::open_retrying(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fsync(fd) != 0)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s not synced (%d)", path, errno);
    ::close(fd);
}

void removeTree(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s not removed: %s", path,
                 error.message());
}

bool move(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s not renamed (%d)", from, errno);
    return false;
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
            if (!move(live, aside))
                return false;
            step(std::string("aside ") + folder);
        }
        if (!move(fresh, live))
            return false;
        syncFolder(uvspec(""));
        step(std::string("in place ") + folder);
    }
    for (const char* folder : kKitFolders)
        removeTree(record + "/" + folder + kAside);
    step("old removed");
    return true;
}

// A completed record goes unless an entry is due.
void removeRecordUnlessDue()
{
    const std::string record = uvspec(kRecord);
    if (!isFile(record + "/" + kEntryMark)) {
        removeTree(record);
        syncFolder(uvspec(""));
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
            undone = move(live, fresh) && undone;
        if (!isFolder(live) && isFolder(aside))
            undone = move(aside, live) && undone;
    }
    syncFolder(uvspec(""));
    return undone;
}

// Drops a staged or recorded update that is not to be made (first renamed
// back to the staging name, so that a stop while it goes leaves no record),
// and puts an earlier update's record set aside for it back.
void drop(const std::string& folder)
{
    const std::string staging = uvspec(kStaging);
    if (folder == staging || move(folder, staging)) {
        syncFolder(uvspec(""));
        removeTree(staging);
    }
    const std::string record = uvspec(kRecord);
    if (isFolder(uvspec(kRecordAside)) && !isFolder(record))
        move(uvspec(kRecordAside), record);
    syncFolder(uvspec(""));
}

void finishLocked()
{
    const std::string staging = uvspec(kStaging);
    if (isFolder(staging)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: unrecorded update dropped");
        removeTree(staging);
        syncFolder(uvspec(""));
    }
    // An earlier record set aside: back when the new one is not there (not
    // recorded, or dropped), else overtaken by it.
    const std::string record = uvspec(kRecord);
    const std::string earlier = uvspec(kRecordAside);
    if (isFolder(earlier)) {
        if (isFolder(record))
            removeTree(earlier);
        else
            move(earlier, record);
        syncFolder(uvspec(""));
    }
    if (isFolder(record + "/" + kKitFolders[0]) || isFolder(record + "/" + kKitFolders[1]))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: recorded update completed");
    if (isFolder(record) && complete())
        removeRecordUnlessDue();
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

// The kits of a definition file as the lookup names them (every record's
// EntityNo, each a kit number), and those that count for this instrument.
// False when the file does not parse or its document is no "TestKits" list.
bool readKits(const std::string& path, std::vector<std::string>& all, std::vector<std::string>& here)
{
    pugi::xml_document document;
    if (!loadBoundedXml(document, path, pugi::parse_default))
        return false;
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "TestKits") != 0)
        return false;
    for (const pugi::xml_node& record : root.children()) {
        if (record.type() != pugi::node_element)
            continue;
        const std::string kit = WatertestMethodLookup::kitField(record, "EntityNo");
        if (!isKitNumber(kit))
            return false;
        all.push_back(kit);
        if (WatertestMethodLookup::countsForInstrument(WatertestMethodLookup::kitField(record, "Devices")) &&
            std::find(here.begin(), here.end(), kit) == here.end())
            here.push_back(kit);
    }
    return true;
}

// The kits of a definition file (all of them, into kits) each read by the
// lookup's reader for the file's kind (probe for a differentiation file) and
// then by the screens' reader (fill), within the check budget. False, with
// a log line, for a file that is no kit list or a kit either reader misses.
bool eachKitRead(const std::string& path, std::size_t bytes, bool differentiation,
                 std::vector<std::string>& kits,
                 const std::function<bool(context::testkit::FillRequest&, context::testkit::KitSteps&)>& fill)
{
    std::vector<std::string> here;
    // A main file without kits for this instrument would leave it none.
    if (!readKits(path, kits, here) || (here.empty() && !differentiation))
        return false;
    if (std::uint64_t(here.size()) * 2 * bytes > kCheckBudget) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: %s too large to check (%zu kits)", path,
                 here.size());
        return false;
    }
    for (const std::string& kit : here) {
        WatertestMethodLookup lookup;
        context::testkit::KitSteps steps;
        context::testkit::FillRequest request;
        request.testNumber = static_cast<std::uint32_t>(std::stoul(kit));
        if (!lookup.readRangesByEntityNo(QString::fromStdString(kit), QString::fromStdString(path),
                                         differentiation) ||
            !fill(request, steps)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: kit %s of %s not readable", kit,
                     path);
            return false;
        }
    }
    return true;
}

// The main file: a kit list with kits for this instrument, each found by the
// lookup and filled, with its measuring ranges, by the coded-test screens.
bool checkMain(const std::string& path, std::size_t bytes, std::vector<std::string>& kits)
{
    return eachKitRead(path, bytes, false, kits,
                       [&](context::testkit::FillRequest& request, context::testkit::KitSteps& steps) {
                           request.testFile = path;
                           return context::testkit::loadTestDefinition(request, steps) &&
                                  !steps.kit.m_rangeLows.empty() && !steps.kit.m_rangeHighs.empty();
                       });
}

// The differentiation file (the only file of its folder): a kit list whose
// kits for this instrument the lookup's probe and the screens' reader find.
bool checkDifferentiation(const std::string& folder, const std::string& path, std::size_t bytes,
                          std::vector<std::string>& kits)
{
    return eachKitRead(path, bytes, true, kits,
                       [&](context::testkit::FillRequest& request, context::testkit::KitSteps& steps) {
                           request.differentiationFolder = folder;
                           return context::testkit::loadDifferentiationDefinition(request, steps);
                       });
}

// The staged files read as the instrument will read them.
Result checkStaged(const std::string& staging, const WatertestMethodSet::File& norm,
                   const WatertestMethodSet::File& differentiation)
{
    std::vector<std::string> mainKits;
    std::vector<std::string> differentiationKits;
    const std::string differentiationFolder = staging + "/" + kKitFolders[1];
    if (!checkMain(staging + "/" + kKitFolders[0] + "/" + norm.name, norm.bytes.size(), mainKits) ||
        !checkDifferentiation(differentiationFolder, differentiationFolder + "/" + differentiation.name,
                              differentiation.bytes.size(), differentiationKits))
        return Result::notKitFiles;
    for (const std::string& kit : differentiationKits) {
        if (std::find(mainKits.begin(), mainKits.end(), kit) == mainKits.end()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "WatertestMethodSet: differentiation kit %s not in %s",
                     kit, norm.name);
            return Result::otherSet;
        }
    }
    return Result::installed;
}

// Why a write into the data root failed.
Result writeFailure(bool noRoom)
{
    return noRoom ? Result::noRoom : Result::notWritten;
}

// A new folder, or with present set an existing one.
Result makeFolder(const std::string& path, bool present = false)
{
    if (::mkdir(path.c_str(), 0755) == 0 || (present && errno == EEXIST && isFolder(path)))
        return Result::installed;
    return writeFailure(errno == ENOSPC || errno == EDQUOT);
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
        result = writeFile(staging + "/" + kEntryMark, std::string());
    if (result != Result::installed) {
        removeTree(staging);
        return result;
    }
    for (const char* folder : kKitFolders)
        syncFolder(staging + "/" + folder);
    syncFolder(staging);
    step("staged");

    // An entry still due for the set installed before is overtaken by this
    // set's once it is recorded; until then the earlier record is only set
    // aside. From the rename on the update counts: a stop completes it at
    // the next start.
    if (isFolder(record)) {
        if (!move(record, uvspec(kRecordAside))) {
            removeTree(staging);
            return Result::notWritten;
        }
        syncFolder(uvspec(""));
        step("earlier record aside");
    }
    if (!move(staging, record)) {
        drop(staging);
        return Result::notWritten;
    }
    syncFolder(uvspec(""));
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
    removeTree(uvspec(kRecordAside));
    syncFolder(uvspec(""));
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

void WatertestMethodSet::finish()
{
    std::lock_guard<std::mutex> lock(watertestmethodset_detail::g_installMutex);
    watertestmethodset_detail::finishLocked();
}

bool WatertestMethodSet::entryDue()
{
    using namespace watertestmethodset_detail;
    std::lock_guard<std::mutex> lock(g_installMutex);
    const std::string record = uvspec(kRecord);
    return isFile(record + "/" + kEntryMark) && !isFolder(record + "/" + kKitFolders[0]) &&
           !isFolder(record + "/" + kKitFolders[1]);
}

void WatertestMethodSet::entryWritten()
{
    using namespace watertestmethodset_detail;
    std::lock_guard<std::mutex> lock(g_installMutex);
    const std::string record = uvspec(kRecord);
    ::unlink((record + "/" + kEntryMark).c_str());
    removeTree(record);
    syncFolder(uvspec(""));
}

std::string WatertestMethodSet::tagOf(const std::string& name)
{
    const std::string base = name.substr(0, name.rfind('.'));
    return base.substr(0, base.find('_'));
}

void WatertestMethodSet::set_hook_for_testing(std::function<void(const std::string& step)> hook)
{
    std::lock_guard<std::mutex> lock(watertestmethodset_detail::g_hookMutex);
    watertestmethodset_detail::g_hook = std::move(hook);
}

} // namespace importexport
