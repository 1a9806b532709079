#pragma once
// Where the program meets the machine it runs on.
//
// On the instrument the data root is "/media/data/", sysfs is "/sys/" and the
// device nodes are under "/dev/". On a host (any build without
// BRELANTIS_TARGET_BUILD) the environment variables BRELANTIS_DATA_ROOT,
// BRELANTIS_SYSFS_ROOT and BRELANTIS_DEV_ROOT move them into folders that a
// developer or a test owns. Every path under these roots is built here.
//
// Outside the target build, commands that would power off, reboot, set the
// hardware clock, mount or write to /sys or /dev are withheld: the process
// runner logs "withheld: <command line>" and reports success instead.

#include <ctime>
#include <string>
#include <vector>

namespace core::platform {

constexpr bool kTargetBuild = BRELANTIS_TARGET_BUILD != 0;

// Folder paths, always ending in '/'.
std::string dataRoot();
std::string sysfsRoot();
std::string devRoot();

// A path below a root: dataPath("logs/") -> "/media/data/logs/".
std::string dataPath(const std::string& relative);
std::string sysfsPath(const std::string& relative);
std::string devPath(const std::string& relative);

// Maps an absolute instrument path ("/media/data/x", "/sys/x", "/dev/x") onto
// the configured roots; any other path is returned unchanged.
std::string mapInstrumentPath(const std::string& path);

// True when the command line must not run on this build: its program is
// shutdown, reboot, poweroff, halt, hwclock, mount or umount, or it writes
// (redirects) into /sys or /dev. Always false in the target build.
bool mustWithhold(const std::string& commandLine);
// The same for a program with an argument vector (argv[0] is the program).
bool mustWithhold(const std::vector<std::string>& argv);

// A pause that a run outside the instrument asks for by the environment
// variable (milliseconds, a whole number), at most maxMs; 0 in the target
// build and when the variable is unset or no such number.
long hostPauseMs(const char* variable, long maxMs);

// Sets the system clock, or withholds it outside the target build.
// Returns true on success (a withheld call counts as success); the caller logs.
bool setSystemClock(const timespec& ts, bool* withheld = nullptr);

} // namespace core::platform
