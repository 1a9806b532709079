#include "core/io/folder_steps.h"

#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "core/whole_number.h"
#include "iolog.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace core::io {

bool sync_folder(int dirfd, const std::string& shown)
{
    if (::fsync(dirfd) == 0)
        return true;
    iolog::write(iolog::Channel::PathSpec, iolog::kError, "folder '%s' not synced: %s", shown.c_str(),
                 std::strerror(errno));
    return false;
}

bool sync_folder(const std::string& path)
{
    const int fd = open_retrying(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        iolog::write(iolog::Channel::PathSpec, iolog::kError, "folder '%s' not synced: %s", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    const bool synced = sync_folder(fd, path);
    ::close(fd);
    return synced;
}

bool remove_tree(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (!error)
        return true;
    iolog::write(iolog::Channel::PathSpec, iolog::kError, "'%s' not removed: %s", path.c_str(),
                 error.message().c_str());
    return false;
}

bool move_entry(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) == 0)
        return true;
    iolog::write(iolog::Channel::PathSpec, iolog::kError, "'%s' not renamed to '%s': %s", from.c_str(),
                 to.c_str(), std::strerror(errno));
    return false;
}

bool move_durably(const std::string& from, const std::string& to)
{
    if (!move_entry(from, to))
        return false;
    const std::string left = pinned_dir::folder_of(from);
    const std::string entered = pinned_dir::folder_of(to);
    sync_folder(left);
    if (entered != left)
        sync_folder(entered);
    return true;
}

bool write_time_mark(const std::string& path, std::time_t seconds)
{
    // No bytes: the mark needs no room, also on a full medium.
    whole_file file(path);
    file.set_modified(seconds);
    return file.commit();
}

bool read_time_mark(const std::string& path, std::time_t& seconds)
{
    const int fd = open_retrying(AT_FDCWD, path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    char text[24] = {};
    ssize_t n = -1;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && st.st_size > 0 && st.st_size < static_cast<off_t>(sizeof text)) {
        do
            n = ::read(fd, text, sizeof text - 1);
        while (n < 0 && errno == EINTR);
    }
    ::close(fd);
    if (regular && st.st_size == 0 && st.st_mtim.tv_sec > 0) {
        seconds = st.st_mtim.tv_sec;
        return true;
    }
    if (n <= 0 || n != st.st_size)
        return false;
    // The mark's text is the whole of it: a NUL or anything else after the
    // digits spoils it.
    const auto value = core::wholeUnsigned(std::string_view(text, static_cast<std::size_t>(n)), INT64_MAX);
    if (!value || *value == 0)
        return false;
    seconds = static_cast<std::time_t>(*value);
    return true;
}

} // namespace core::io
