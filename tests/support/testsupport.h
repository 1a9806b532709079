#pragma once
// Fixtures shared by the tests of every area.

#include "support/event_wait.h"
#include <set>
#include <string>

namespace testsupport {

// A folder of the test's own below the system's temporary folder, removed
// with everything in it when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Path ending in '/'.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& relative) const { return m_path + relative; }

private:
    std::string m_path;
};

// Points BRELANTIS_DATA_ROOT, BRELANTIS_SYSFS_ROOT and BRELANTIS_DEV_ROOT at
// fresh folders for the object's lifetime and restores them afterwards.
class HostRoots
{
public:
    HostRoots();
    ~HostRoots();

    std::string dataRoot() const { return m_dir.file("data/"); }
    std::string sysfsRoot() const { return m_dir.file("sys/"); }
    std::string devRoot() const { return m_dir.file("dev/"); }

private:
    TempDir m_dir;
    std::string m_saved[3];
    bool m_had[3] = {false, false, false};
};

// Limits the size of files this process writes for the object's lifetime,
// so that a write past it fails as on a full medium (SIGXFSZ is ignored
// meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_saved[2] = {0, 0};
    void (*m_savedHandler)(int) = nullptr;
};

// The session bus tests name when none is set. Qt's accessibility bridge on X
// connects to the session bus at the first window; with no address, D-Bus
// forks a helper to start a bus, and a fork of a busy sanitized process can
// leave the child stuck before its exec, so the window's thread waits on the
// helper for ever. An address that names no socket fails at once instead.
inline constexpr char kNoSessionBus[] = "unix:path=/nonexistent/session-bus";

// Path of a built program ("brelantis-gui", a tool) in the build's bin folder.
std::string programPath(const std::string& name);
// Path of a file in the source tree.
std::string sourcePath(const std::string& relative);

// Whole-text match and search of an ECMAScript regular expression. The
// <regex> templates are instantiated here once: in a test file they cost more
// compile time than the rest of it.
bool regexMatch(const std::string& text, const std::string& pattern);
bool regexSearch(const std::string& text, const std::string& pattern);
// The text as a pattern that matches it literally.
std::string regexQuote(const std::string& text);

std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& contents);
// Hands lines to a simulator through a request file it polls and removes
// ("<dev-root>/<line>.ctl", a barcode reader's ".scan") as the simulators'
// own tools do (simsupport::handRequest): whole, never over another
// request, and true once the simulator applied these very lines.
bool controlSimulator(const std::string& controlPath, const std::string& lines, int timeoutMs = kEventWaitMs);
// The names of the entries of a folder (none if it cannot be read).
std::set<std::string> namesIn(const std::string& folder);

} // namespace testsupport
