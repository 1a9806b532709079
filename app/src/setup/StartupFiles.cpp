#include "setup/StartupFiles.h"

#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/reboot_request.h"
#include "core/util/Process.h"
#include "importexport/FavoriteXml.h"
#include "importexport/PerformanceTestXml.h"
#include "remoteservice/ServiceFolders.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "setup/RunMode.h"
#include "setup/StartupHelpers.h"
#include "setup/component/SetupDelegatePlugin.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace setup {

namespace startupfiles_detail {

// Missing, or too short to hold anything.
bool needsCreation(const core::io::path_spec& file)
{
    return !file.is_file() || file.file_size() <= 1;
}

void ensureFolder(const std::string& relative, const char* missingLine)
{
    const core::io::path_spec folder(core::platform::dataPath(relative));
    if (folder.is_directory())
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", missingLine);
    folder.create_directory();
}

// The room a store transaction takes at most, as the start probes it: a
// result rack with its spectra and the journal of the pages it changes.
constexpr std::size_t kTransactionRoom = 512 * 1024;

std::mutex g_problemsMutex;
std::vector<errorhandling::ErrInfo> g_problems;

void noteProblem(const std::string& what, const std::string& detail)
{
    // Standard output carries it even when no log file can be written.
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "StartupFiles: %s: %s", what, detail);
    errorhandling::ErrInfo problem;
    problem.SetErrInfo(errorhandling::errFile, kSubStartFileDamaged, detail, what);
    std::lock_guard<std::mutex> lock(g_problemsMutex);
    g_problems.push_back(problem);
}

// Whether a list file that is there can stay: it parses, or it is kept aside
// (and reported) so that a new one can take its place. A file that cannot be
// moved stays where it is, untouched.
bool replaceable(SlotListXml& list, const char* what)
{
    if (list.load())
        return false;
    std::string keptAs;
    const std::string problem = std::string(what) + " " + list.path() + " does not read";
    if (!keepAside(list.path(), "damaged", keptAs)) {
        noteProblem(problem, "it could not be moved aside and stays as it is");
        return false;
    }
    noteProblem(problem, "kept as " + keptAs + ", started with an empty list");
    return true;
}

} // namespace startupfiles_detail

std::vector<errorhandling::ErrInfo> takeStartFileProblems()
{
    std::lock_guard<std::mutex> lock(startupfiles_detail::g_problemsMutex);
    std::vector<errorhandling::ErrInfo> problems;
    problems.swap(startupfiles_detail::g_problems);
    return problems;
}

std::string asideName(const std::string& name, const std::string& mark,
                      const std::function<bool(const std::string&)>& taken)
{
    const std::string stem = name + "." + mark + "." + std::to_string(std::time(nullptr));
    std::string target = stem;
    for (int n = 1; taken(target); ++n)
        target = stem + "-" + std::to_string(n);
    return target;
}

bool keepAside(const std::string& path, const std::string& mark, std::string& keptAs)
{
    const std::string target = asideName(
        path, mark, [](const std::string& candidate) { return core::io::path_spec(candidate).exists(); });
    if (std::rename(path.c_str(), target.c_str()) != 0)
        return false;
    keptAs = target;
    return true;
}

void ensureFavoritesFile()
{
    using namespace startupfiles_detail;
    FavoriteXml favorites(core::platform::dataPath("favorites/favorites.xml"));
    if (!needsCreation(favorites.path()) && !replaceable(favorites, "favourites file"))
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "filepath does not exit  or filepath is valid");
    ensureFolder("favorites/", "favoriteFileFolderPath does not exitor");
    if (!favorites.createDefaultFile())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "favoriteFile create fail");
    favorites.load();
    favorites.save(true);
}

void ensurePerformanceTestFile()
{
    using namespace startupfiles_detail;
    PerformanceTestXml tests(core::platform::dataPath("performancetest/performancetest.xml"));
    if (!needsCreation(tests.path()) && !replaceable(tests, "performance-test file"))
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "filepath does not exit or filepath is valid");
    ensureFolder("performancetest/", "performanceFileFolderPath does not exit");
    if (!tests.createDefaultFile())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "performanceTestXml create fail");
}

void ensureHesk3Settings()
{
    const core::io::path_spec settings(core::platform::dataPath("hesk3.ini"));
    if (settings.is_file())
        return;
    if (!core::io::path_spec("resources/config/hesk3.ini").copy_file(settings))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "hesk3.ini could not be written");
}

void checkDatabaseFile(bool& foldersCreated)
{
    const core::io::path_spec database(core::platform::dataPath("database/database.sqlite"));
    if (database.is_file()) {
        if (database.file_size() == 0) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "Database size is zero!");
            database.remove(true);
        }
        return;
    }
    if (createDatabaseDirectories())
        foldersCreated = true;
    g_ExitCode = kExitCodeDatabaseCreation;
}

bool holdsCompleteMainStore(const std::string& path)
{
    std::string version;
    return objectstorage::objectstorageapp_sqlite::fileVersion(path, version) &&
           version == component::SetupDelegatePlugin::kMainDatabaseVersion;
}

void prepareDataRoot(bool& databaseFoldersCreated)
{
    const core::io::path_spec exchangeFolder(core::platform::dataPath("kovadirect"));
    if (!exchangeFolder.exists())
        exchangeFolder.create_directory();

    ensureFavoritesFile();
    ensurePerformanceTestFile();
    ensureHesk3Settings();

    ensureServiceExportDirectory();
    ensureServiceImportDirectory();
    ensureServiceLogDirectory();

    copyWatertestMethods();

    checkDatabaseFile(databaseFoldersCreated);
}

void finishDatabaseRun(bool foldersCreated)
{
    if (g_ExitCode != kExitCodeDatabaseCreation)
        return;
    const std::string backup = databaseBackupPath();
    const std::string database = core::platform::dataPath("database/database.sqlite");
    // Only a complete store is backed up, and only over a backup that holds
    // none: a creation run that failed leaves no empty store behind as the
    // backup.
    if (foldersCreated && holdsCompleteMainStore(database) && !holdsCompleteMainStore(backup)) {
        // Copied whole: a copy that does not fit leaves nothing.
        if (!core::io::path_spec(database).copy_file(core::io::path_spec(backup)))
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "StartupFiles: backup %s not written", backup);
    }
    g_ExitCode = kExitCodeCreatedDatabase;
}

std::string databaseBackupPath()
{
    return core::platform::dataPath("backup/database.sqlite");
}

DataRoot checkDataRoot(std::string& refusedFolder)
{
    using startupfiles_detail::kTransactionRoom;
    for (const char* folder : {"", "database/", "logs/"}) {
        const std::string path = core::platform::dataPath(folder);
        if (!core::io::path_spec(path).is_directory())
            continue; // made when it is needed
        // The root's probe takes the room of a store transaction, the
        // others a byte: the folders share one file system.
        const std::size_t size = *folder == '\0' ? kTransactionRoom : 1;
        const std::string probe = path + ".write-probe";
        ::unlink(probe.c_str());
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        int error = fd < 0 ? errno : 0;
        std::size_t written = 0;
        static const char kZeros[4096] = {};
        while (fd >= 0 && written < size) {
            const ssize_t n = ::write(fd, kZeros, std::min(sizeof kZeros, size - written));
            if (n <= 0) {
                error = n < 0 ? errno : ENOSPC;
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        if (fd >= 0)
            ::close(fd);
        ::unlink(probe.c_str());
        if (written < size) {
            refusedFolder = path;
            return error == ENOSPC || error == EDQUOT ? DataRoot::kFull : DataRoot::kReadOnly;
        }
    }
    return DataRoot::kWritable;
}

CommandRunner processRunner()
{
    return [](const std::string& command, const std::string& arguments) {
        std::string output;
        return core::util::Process::execute(command, arguments, output);
    };
}

void endDevice(const CommandRunner& run, bool powerOff)
{
    run("sync", "");
    if (!powerOff)
        return;
    const std::string collected; // what the runner hands back: the text passed in
    if (core::reboot_request::asked()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "............ before execute reboot");
        const int status = run("reboot", " ");
        CORE_LOG(ALWAYS, core::log::kLevelAny, "............ after execute reboot");
        if (status == 0)
            CORE_LOG_ERROR(HMI, core::log::kLevelError, "SetupDelegatePlugin::%s(%d)reboot system:%s", "main",
                           850, collected);
        return;
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "............ before execute shutdown");
    const int status = run("shutdown -P 0", " ");
    CORE_LOG(ALWAYS, core::log::kLevelAny, "............ after execute shutdown");
    if (status == 0)
        CORE_LOG_ERROR(HMI, core::log::kLevelError, "Startup::%s(%d)shutdown system:%s", "main", 861,
                       collected);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "............execute end");
}

} // namespace setup
