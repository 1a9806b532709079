#include "core/io/pinned_dir.h"

#include "iolog.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core::io {

int open_retrying(int dirfd, const char* name, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::openat(dirfd, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

namespace pinned_dir_detail {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace pinned_dir_detail

pinned_dir::~pinned_dir()
{
    close();
}

pinned_dir::pinned_dir(pinned_dir&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_device(other.m_device), m_inode(other.m_inode),
      m_path(std::move(other.m_path)), m_anchor(std::move(other.m_anchor))
{
}

pinned_dir& pinned_dir::operator=(pinned_dir&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_device = other.m_device;
        m_inode = other.m_inode;
        m_path = std::move(other.m_path);
        m_anchor = std::move(other.m_anchor);
    }
    return *this;
}

void pinned_dir::close()
{
    if (m_fd != -1)
        ::close(std::exchange(m_fd, -1));
    m_anchor.reset();
}

bool pinned_dir::single_name(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool pinned_dir::refuses_writes(int error)
{
    return error == EROFS || error == EACCES || error == EPERM;
}

void pinned_dir::split(const std::string& path, std::string& folders, std::string& name)
{
    const std::string::size_type end = path.find_last_not_of('/');
    if (end == std::string::npos) {
        folders = path.empty() ? std::string() : std::string("/");
        name.clear();
        return;
    }
    const std::string::size_type slash = path.rfind('/', end);
    const std::string::size_type first = slash == std::string::npos ? 0 : slash + 1;
    folders = slash == std::string::npos ? std::string() : slash == 0 ? std::string("/") : path.substr(0, slash);
    name = path.substr(first, end + 1 - first);
}

std::string pinned_dir::folder_of(const std::string& path)
{
    std::string folders;
    std::string name;
    split(path, folders, name);
    return folders.empty() ? std::string(".") : folders;
}

pinned_dir::result pinned_dir::adopt(int fd, const std::string& path, std::shared_ptr<const anchor> anchor,
                                     pinned_dir& into) const
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        ::close(fd);
        return result::failed;
    }
    // A folder of another file system below the anchor: a mount of its own.
    if (anchor && st.st_dev != anchor->device) {
        ::close(fd);
        iolog::write(iolog::Channel::PathSpec, iolog::kWarning, "pinned_dir: '%s' lies on another device",
                     path.c_str());
        return result::link;
    }
    into.close();
    into.m_fd = fd;
    into.m_device = st.st_dev;
    into.m_inode = st.st_ino;
    into.m_path = path;
    into.m_anchor =
        anchor ? std::move(anchor)
               : std::make_shared<const pinned_dir::anchor>(pinned_dir::anchor{path, st.st_dev, st.st_ino});
    return result::ok;
}

pinned_dir::result pinned_dir::open(const std::string& path)
{
    close();
    if (path.empty() || path.front() != '/')
        return result::failed;
    const int fd = open_retrying(AT_FDCWD, path.c_str(), pinned_dir_detail::kFolderFlags);
    if (fd < 0) {
        const int error = errno;
        return error == ELOOP                                                           ? result::link
               : error == ENOENT || error == ENOTDIR || error == ENODEV || error == EIO ? result::gone
                                                                                        : result::failed;
    }
    return adopt(fd, path, nullptr, *this);
}

pinned_dir::result pinned_dir::duplicate(pinned_dir& copy) const
{
    if (m_fd == -1)
        return result::failed;
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return result::failed;
    copy.close();
    copy.m_fd = fd;
    copy.m_device = m_device;
    copy.m_inode = m_inode;
    copy.m_path = m_path;
    copy.m_anchor = m_anchor;
    return result::ok;
}

bool pinned_dir::present() const
{
    if (m_fd == -1 || !m_anchor)
        return false;
    struct stat st
    {
    };
    return ::lstat(m_anchor->path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_dev == m_anchor->device && st.st_ino == m_anchor->inode;
}

pinned_dir::result pinned_dir::classify(const std::string& name, int error) const
{
    if (!present())
        return result::gone;
    if (error == ENOENT)
        return result::absent;
    return leads_elsewhere(kind_of(name)) ? result::link : result::failed;
}

pinned_dir::result pinned_dir::open_folder(const std::string& name, bool create, pinned_dir& folder) const
{
    if (m_fd == -1)
        return result::gone;
    if (!single_name(name))
        return result::failed;
    int fd = open_retrying(m_fd, name.c_str(), pinned_dir_detail::kFolderFlags);
    if (fd < 0 && errno == ENOENT && create) {
        // Made only on the medium this folder still stands for.
        if (!present())
            return result::gone;
        if (::mkdirat(m_fd, name.c_str(), 0755) != 0 && errno != EEXIST) {
            const int error = errno;
            const result why = classify(name, error);
            return why == result::failed && refuses_writes(error) ? result::read_only : why;
        }
        fd = open_retrying(m_fd, name.c_str(), pinned_dir_detail::kFolderFlags);
    }
    if (fd < 0)
        return classify(name, errno);
    return adopt(fd, m_path + "/" + name, m_anchor, folder);
}

pinned_dir::result pinned_dir::open_file(const std::string& relative, int& fd) const
{
    fd = -1;
    // A path that names a folder names no file.
    if (!relative.empty() && relative.back() == '/')
        return result::failed;
    std::string folders;
    std::string name;
    split(relative, folders, name);
    if (!folders.empty()) {
        // Down one folder at a time, each checked as this one is.
        pinned_dir below;
        const std::string::size_type slash = folders.find('/');
        const result opened = open_folder(folders.substr(0, slash), false, below);
        if (opened != result::ok)
            return opened;
        return below.open_file(slash == std::string::npos ? name : relative.substr(slash + 1), fd);
    }
    if (m_fd == -1)
        return result::gone;
    if (!single_name(name))
        return result::failed;
    // Non-blocking, so that a pipe named like the file does not hold the open.
    const int opened = open_retrying(m_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return classify(name, errno);
    struct stat st
    {
    };
    const bool known = ::fstat(opened, &st) == 0;
    if (!known || !S_ISREG(st.st_mode) || st.st_dev != m_device) {
        ::close(opened);
        return known && st.st_dev != m_device ? result::link : result::failed;
    }
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    fd = opened;
    return result::ok;
}

std::vector<pinned_dir::listed_file> pinned_dir::regular_files() const
{
    std::vector<listed_file> files;
    std::vector<std::string> names;
    if (list(names) != result::ok)
        return files;
    for (const std::string& name : names) {
        struct stat st
        {
        };
        if (::fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_dev == m_device)
            files.push_back({name, st.st_mtim.tv_sec, static_cast<long long>(st.st_size)});
    }
    return files;
}

pinned_dir::kind pinned_dir::kind_at(int fd, dev_t device, const std::string& name, const std::string& shown)
{
    struct stat st
    {
    };
    if (fd == -1 || !single_name(name))
        return kind::unknown;
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? kind::nothing : kind::unknown;
    const kind found = S_ISLNK(st.st_mode)   ? kind::link
                       : st.st_dev != device ? kind::other_device
                       : S_ISREG(st.st_mode) ? kind::regular
                       : S_ISDIR(st.st_mode) ? kind::folder
                                             : kind::other;
    if (leads_elsewhere(found))
        iolog::write(iolog::Channel::PathSpec, iolog::kWarning, "pinned_dir: '%s/%s' is a link, not followed",
                     shown.c_str(), name.c_str());
    return found;
}

pinned_dir::kind pinned_dir::kind_of(const std::string& name) const
{
    return kind_at(m_fd, m_device, name, m_path);
}

pinned_dir::kind pinned_dir::kind_of_path(const std::string& path)
{
    std::string folder;
    std::string name;
    split(path, folder, name);
    if (folder.empty())
        folder = ".";
    // Only looked in: a folder that may not be listed still answers.
    const int fd = open_retrying(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? kind::nothing : kind::unknown;
    struct stat st
    {
    };
    const kind found = ::fstat(fd, &st) == 0 ? kind_at(fd, st.st_dev, name, folder) : kind::unknown;
    ::close(fd);
    return found;
}

pinned_dir::result pinned_dir::list(std::vector<std::string>& names) const
{
    names.clear();
    if (m_fd == -1 || !present())
        return result::gone;
    // A descriptor of its own, so that the listing starts at the first entry
    // and this folder's descriptor keeps its offset.
    const int listed = open_retrying(m_fd, ".", pinned_dir_detail::kFolderFlags);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (dir == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return present() ? result::failed : result::gone;
    }
    // readdir answers null at the end and on an error, which only errno tells.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    if (complete)
        return result::ok;
    names.clear();
    return present() ? result::failed : result::gone;
}

} // namespace core::io
