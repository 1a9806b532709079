#pragma once
// Files of the data root that the program entry checks at every start, and
// the way the program ends.

#include "errorhandling/ErrInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace setup {

// Sub code (group errFile) of a start problem: a file of the data root that
// did not read was kept aside.
inline constexpr std::uint16_t kSubStartFileDamaged = 292;

// Creates the favourites file with its default slots and seals it with a
// checksum when it is missing or at most 1 byte long. A longer file that does
// not parse is kept aside (keepAside, mark "damaged"), reported as a start
// problem, and replaced by the default file: the list starts empty.
void ensureFavoritesFile();

// Creates the performance-test list with its default tests when it is
// missing or at most 1 byte long; a longer file that does not parse is kept
// aside, reported and replaced, as the favourites file is.
void ensurePerformanceTestFile();

// The start problems the checks of this file found (the damaged files kept
// aside), handed over once: the setup delegate reports them with its own.
std::vector<errorhandling::ErrInfo> takeStartFileProblems();

// The name a damaged or replaced thing is kept under beside the original:
// "<name>.<mark>.<seconds since 1970>", with "-<n>" added while taken says
// that name is in use.
std::string asideName(const std::string& name, const std::string& mark,
                      const std::function<bool(const std::string&)>& taken);
// Renames the file (or folder) to its asideName, so that it stays beside the
// original for service. True with the new path in keptAs.
bool keepAside(const std::string& path, const std::string& mark, std::string& keptAs);

// The remote protocol's settings ("hesk3.ini" in the data root): copied
// from the installation's "resources/config/hesk3.ini" when missing.
void ensureHesk3Settings();

// The database file: an empty one is logged ("Database size is zero!") and
// removed; a missing one (or one that is not a regular file) makes a
// database-creation run: the database folders are created anew, g_ExitCode
// becomes 105 and foldersCreated takes the result (a true value set by
// "-create" stays when the creation fails).
void checkDatabaseFile(bool& foldersCreated);

// What the program prepares in the data root before its components start:
// the PC exchange folder, the favourites and performance-test lists, the
// remote protocol's settings, the service folders, the test-kit method files
// and the database file (checkDatabaseFile).
void prepareDataRoot(bool& databaseFoldersCreated);

// After the event loop: a database-creation run copies the new database to
// the backup folder (when its folders were created, the database is a
// complete main store and the backup holds none, as when none was made while
// it ran) and becomes 101. A copy that fails leaves no partial file.
void finishDatabaseRun(bool foldersCreated);
// Whether the file reads as a main store stamped with the current version
// (kMainDatabaseVersion): the store a creation run completed.
bool holdsCompleteMainStore(const std::string& path);

// The backup of the main store, "backup/database.sqlite" below the data root.
std::string databaseBackupPath();

// What the start's probe finds in the data root's folders that the program
// writes to (the root itself, "database/", "logs/"): a file can be created in
// each, and the root has the room of a store transaction; or, with the first
// folder that refused, the root is read-only or full (no room left).
enum class DataRoot
{
    kWritable,
    kReadOnly,
    kFull,
};
DataRoot checkDataRoot(std::string& refusedFolder);

// Runs a command line the way core::util::Process does (the command, then a
// blank and the arguments when there are any); the result is the status, 0
// for success.
using CommandRunner = std::function<int(const std::string& command, const std::string& arguments)>;
CommandRunner processRunner();

// The end of the program after the logger is closed: "sync", then, when
// powerOff is set, "reboot" when a reboot was asked for (core/reboot_request.h:
// the program's own request, or REBOOT exactly "true") and "shutdown -P 0" otherwise.
void endDevice(const CommandRunner& run, bool powerOff);

} // namespace setup
