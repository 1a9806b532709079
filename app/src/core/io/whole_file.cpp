#include "core/io/whole_file.h"

#include "core/io/folder_steps.h"
#include "core/io/root_room.h"
#include "iolog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core::io {

namespace whole_file_detail {

std::mutex g_hookMutex;
std::function<void(const std::string&, bool)> g_hook;

} // namespace whole_file_detail

void whole_file::set_hook_for_testing(std::function<void(const std::string& path, bool committing)> hook)
{
    std::lock_guard<std::mutex> lock(whole_file_detail::g_hookMutex);
    whole_file_detail::g_hook = std::move(hook);
}

void whole_file::run_hook(const std::string& path, bool committing)
{
    std::function<void(const std::string&, bool)> hook;
    {
        std::lock_guard<std::mutex> lock(whole_file_detail::g_hookMutex);
        hook = whole_file_detail::g_hook;
    }
    if (hook)
        hook(path, committing);
}

int whole_file::remove_stale_parts_at(int dirfd, const std::string& shown, const std::string& pattern)
{
    static const std::string kSuffix = temporary_name("");
    struct stat folder
    {
    };
    if (::fstat(dirfd, &folder) != 0)
        return 0;
    // fnmatch's form of the pattern: '#' is one digit.
    std::string glob;
    for (const char c : pattern)
        glob += c == '#' ? std::string("[0-9]") : std::string(1, c);
    // The listing gets a descriptor of its own, with its own offset (a
    // duplicate would share dirfd's and leave it at the end); dirfd stays the
    // caller's.
    const int listed = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (dir == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return 0;
    }
    const std::string base = shown.empty() || shown.back() == '/' ? shown : shown + "/";
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length <= kSuffix.size() ||
            std::strcmp(entry->d_name + length - kSuffix.size(), kSuffix.c_str()) != 0)
            continue;
        const std::string name(entry->d_name, length - kSuffix.size());
        struct stat st
        {
        };
        if (::fnmatch(glob.c_str(), name.c_str(), 0) != 0 ||
            ::fstatat(dirfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_dev != folder.st_dev)
            continue;
        if (::unlinkat(dirfd, entry->d_name, 0) == 0) {
            ++removed;
            iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "whole_file: stale '%s%s' removed",
                         base.c_str(), entry->d_name);
        }
    }
    ::closedir(dir);
    return removed;
}

int whole_file::remove_stale_parts(const std::string& folder, const std::string& pattern)
{
    int fd;
    do
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return 0;
    const int removed = remove_stale_parts_at(fd, folder, pattern);
    ::close(fd);
    return removed;
}

int whole_file::remove_stale_parts(const pinned_dir& folder, const std::string& pattern)
{
    // A folder whose medium is gone is left alone: its descriptor may reach
    // a medium pulled meanwhile.
    if (!folder.present())
        return 0;
    return remove_stale_parts_at(folder.fd(), folder.path(), pattern);
}

whole_file::whole_file(std::string path)
    : m_path(std::move(path)), m_target(m_path), m_temporary(temporary_name(m_path))
{
    run_hook(m_path, false);
    m_fd = open_retrying(AT_FDCWD, m_temporary.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_made = m_fd >= 0;
    if (m_fd < 0)
        fail();
}

whole_file::whole_file(const pinned_dir& folder, std::string name)
    : m_path(folder.path() + "/" + name), m_target(std::move(name)), m_temporary(temporary_name(m_target))
{
    run_hook(m_path, false);
    if (folder.duplicate(m_folder) != pinned_dir::result::ok) {
        fail(failure::gone);
        return;
    }
    m_dirfd = m_folder.fd();
    if (!pinned_dir::single_name(m_target)) {
        fail(failure::other);
        return;
    }
    if (!m_folder.present()) {
        fail(failure::gone);
        return;
    }
    const pinned_dir::kind standing = m_folder.kind_of(m_target);
    if (pinned_dir::leads_elsewhere(standing)) {
        fail(failure::link);
        return;
    }
    if (pinned_dir::not_regular(standing)) {
        fail(failure::not_regular);
        return;
    }
    // Made anew: a stale temporary file of this file system goes first; a
    // link in its place stays, and ends the write.
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    m_fd = open_retrying(m_dirfd, m_temporary.c_str(), kCreate, 0644);
    if (m_fd < 0 && errno == EEXIST) {
        const pinned_dir::kind stale = m_folder.kind_of(m_temporary);
        if (pinned_dir::leads_elsewhere(stale) || pinned_dir::not_regular(stale)) {
            fail(pinned_dir::leads_elsewhere(stale) ? failure::link : failure::not_regular);
            return;
        }
        if (stale == pinned_dir::kind::regular && ::unlinkat(m_dirfd, m_temporary.c_str(), 0) == 0)
            m_fd = open_retrying(m_dirfd, m_temporary.c_str(), kCreate, 0644);
        else
            errno = EEXIST;
    }
    m_made = m_fd >= 0;
    if (m_fd < 0)
        fail();
}

whole_file::~whole_file()
{
    abandon();
}

bool whole_file::fail(failure why)
{
    const int error = errno;
    if (why == failure::none)
        why = error == ENOSPC || error == EDQUOT  ? failure::no_room
              : pinned_dir::refuses_writes(error) ? failure::read_only
                                                  : failure::other;
    // In a folder: an error of a medium that has gone is its going.
    if (why != failure::link && m_folder.is_open() && !m_folder.present())
        why = failure::gone;
    if (m_why == failure::none)
        m_why = why;
    iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                 "whole_file: '%s' not written - error %d, reason %d", m_path.c_str(), error,
                 static_cast<int>(m_why));
    abandon();
    return false;
}

void whole_file::abandon()
{
    if (m_fd != -1)
        ::close(std::exchange(m_fd, -1));
    // Only the temporary file this write made: never a link found in its place.
    if (std::exchange(m_made, false))
        ::unlinkat(m_dirfd, m_temporary.c_str(), 0);
}

bool whole_file::write(const void* data, std::size_t length)
{
    if (m_fd == -1)
        return false;
    // Not into the room a store's delete is using; a file on the stick
    // (folder mode) takes none of it and never holds a delete up.
    std::optional<room_writer> writing;
    if (!m_folder.is_open())
        writing.emplace();
    // The thread that holds a reserve: the room is its delete's.
    if (writing && !writing->may_write()) {
        errno = ENOSPC;
        return fail();
    }
    const char* bytes = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::write(m_fd, bytes, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return fail();
        }
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool whole_file::commit()
{
    if (m_fd == -1)
        return false;
    if (m_modified >= 0) {
        struct timespec times[2];
        times[0].tv_sec = m_modified;
        times[0].tv_nsec = 0;
        times[1] = times[0];
        if (::futimens(m_fd, times) != 0)
            return fail();
    }
    if (::fsync(m_fd) != 0)
        return fail();
    // Closed first: a failed close can lose written bytes.
    if (::close(std::exchange(m_fd, -1)) != 0)
        return fail();
    run_hook(m_path, true);
    if (m_folder.is_open()) {
        // Renamed only on the medium the file was begun on, and never over a
        // link (a rename would not follow it, but it is not ours to remove).
        if (!m_folder.present())
            return fail(failure::gone);
        if (pinned_dir::leads_elsewhere(m_folder.kind_of(m_target)))
            return fail(failure::link);
    }
    if (::renameat(m_dirfd, m_temporary.c_str(), m_dirfd, m_target.c_str()) != 0)
        return fail();
    m_made = false;
    // The new name lasts through a power cut once its folder is synced; the
    // file stands whole under its name either way.
    if (m_folder.is_open()) {
        sync_folder(m_folder.fd(), m_folder.path());
    } else {
        sync_folder(pinned_dir::folder_of(m_path));
    }
    return true;
}

} // namespace core::io
