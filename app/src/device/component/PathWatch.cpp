#include "device/component/PathWatch.h"

#include "core/io/pinned_dir.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <set>

namespace device::component {

namespace pathwatch_detail {

constexpr long kSysfsMagic = 0x62656572;
constexpr int kSettleRounds = 8;
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                        IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

bool isFolder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder's identity; 0 when it is no folder.
ino_t folderInode(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? st.st_ino : 0;
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool onSysfs(const std::string& path)
{
    struct statfs fs;
    return ::statfs(path.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == kSysfsMagic;
}

} // namespace pathwatch_detail

PathWatch::PathWatch(std::vector<std::string> paths) : m_paths(std::move(paths)) {}

PathWatch::~PathWatch()
{
    for (const auto& entry : m_attributes)
        ::close(entry.second);
    if (m_inotify >= 0)
        ::close(m_inotify);
}

void PathWatch::setPaths(std::vector<std::string> paths)
{
    m_paths = std::move(paths);
}

void PathWatch::watchFolder(const std::string& folder)
{
    // Made on first use: inotify instances are few per user.
    if (m_inotify < 0)
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0 || m_folders.count(folder) != 0)
        return;
    const ino_t inode = pathwatch_detail::folderInode(folder);
    const int wd = ::inotify_add_watch(m_inotify, folder.c_str(), pathwatch_detail::kFolderEvents);
    if (wd >= 0 && inode != 0)
        m_folders[folder] = {wd, inode};
}

void PathWatch::rearm()
{
    using namespace pathwatch_detail;
    // The notifications so far: the owner looks at everything anew.
    alignas(inotify_event) char events[4096];
    while (m_inotify >= 0 && ::read(m_inotify, events, sizeof events) > 0) {
    }
    std::set<std::string> attributes;
    const auto folders = [&] {
        std::set<std::string> found;
        attributes.clear();
        for (const std::string& path : m_paths) {
            if (exists(path) && !isFolder(path) && onSysfs(path)) {
                attributes.insert(path);
                continue;
            }
            if (isFolder(path))
                found.insert(path);
            // The path's folder, or the nearest one that exists.
            std::string folder = core::io::pinned_dir::folder_of(path);
            while (!isFolder(folder) && folder != "/" && folder != ".")
                folder = core::io::pinned_dir::folder_of(folder);
            found.insert(folder);
        }
        return found;
    };
    // A folder made while the watches were set would tell nobody: they are
    // set until the folders to watch stay the same.
    std::set<std::string> wanted = folders();
    m_wanted = wanted.size();
    for (int round = 0; round < kSettleRounds; ++round) {
        // Watches no longer needed go, and those of a folder that was removed
        // or replaced (the watch stays with the old one): watched anew.
        for (auto it = m_folders.begin(); it != m_folders.end();) {
            if (wanted.count(it->first) == 0 || folderInode(it->first) != it->second.inode) {
                ::inotify_rm_watch(m_inotify, it->second.wd);
                it = m_folders.erase(it);
            } else {
                ++it;
            }
        }
        for (const std::string& folder : wanted)
            watchFolder(folder);
        std::set<std::string> now = folders();
        if (now == wanted)
            break;
        wanted = std::move(now);
        m_wanted = wanted.size();
    }
    // A sysfs attribute tells of its next change to a descriptor that has
    // read it: opened and read anew at every step.
    for (auto& entry : m_attributes)
        ::close(entry.second);
    m_attributes.clear();
    for (const std::string& path : attributes) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        char text[64];
        [[maybe_unused]] const ssize_t n = ::read(fd, text, sizeof text);
        m_attributes[path] = fd;
    }
}

void PathWatch::addTo(WaitFor& wait) const
{
    // Without inotify (no instance left) the owner looks again now and then.
    if (m_folders.size() < m_wanted)
        wait.within(kUnwatchedLookMs);
    wait.input(m_inotify);
    for (const auto& entry : m_attributes)
        wait.on(entry.second, POLLPRI | POLLERR);
}

} // namespace device::component
