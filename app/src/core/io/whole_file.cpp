#include "core/io/whole_file.h"

#include "iolog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace core::io {

int whole_file::remove_stale_parts(const std::string& folder, const std::string& pattern)
{
    static const std::string kSuffix = temporary_name("");
    // fnmatch's form of the pattern: '#' is one digit.
    std::string glob;
    for (const char c : pattern)
        glob += c == '#' ? std::string("[0-9]") : std::string(1, c);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length <= kSuffix.size() ||
            std::strcmp(entry->d_name + length - kSuffix.size(), kSuffix.c_str()) != 0)
            continue;
        const std::string name(entry->d_name, length - kSuffix.size());
        const std::string path = base + entry->d_name;
        struct stat st
        {
        };
        if (::fnmatch(glob.c_str(), name.c_str(), 0) != 0 || ::lstat(path.c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "whole_file: stale '%s' removed",
                         path.c_str());
        }
    }
    ::closedir(dir);
    return removed;
}

whole_file::whole_file(std::string path) : m_path(std::move(path)), m_temporary(temporary_name(m_path))
{
    do
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        fail();
}

whole_file::~whole_file()
{
    abandon();
}

bool whole_file::fail()
{
    const int error = errno;
    if (error == ENOSPC || error == EDQUOT)
        m_noRoom = true;
    iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "whole_file: '%s' not written - error %d",
                 m_path.c_str(), error);
    abandon();
    ::unlink(m_temporary.c_str());
    return false;
}

void whole_file::abandon()
{
    if (m_fd == -1)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.c_str());
}

bool whole_file::write(const void* data, std::size_t length)
{
    if (m_fd == -1)
        return false;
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
    if (::close(std::exchange(m_fd, -1)) != 0 || std::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return fail();
    return true;
}

} // namespace core::io
