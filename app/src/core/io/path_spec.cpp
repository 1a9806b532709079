#include "core/io/path_spec.h"

#include "core/io/file_input_stream.h"
#include "core/io/file_output_stream.h"
#include "core/io/fio_dir_iter.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "iolog.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace core::io {
namespace path_spec_detail {

bool statMode(const std::string& path, mode_t& mode)
{
    if (path.empty())
        return false;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    mode = st.st_mode;
    return true;
}

bool isSymlink(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Replaces each match from the left and resumes just behind the inserted '/'.
void collapse(std::string& text, const char* what)
{
    const std::size_t n = std::strlen(what);
    std::string::size_type pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) {
        text.replace(pos, n, "/");
        pos += 1;
    }
}

std::string withoutLastSlashPart(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace path_spec_detail

path_spec::path_spec(const std::string& path) : m_path(normalise(path)) {}

path_spec::path_spec(const char* path) : m_path(normalise(path != nullptr ? path : "")) {}

path_spec& path_spec::operator=(const std::string& path)
{
    m_path = normalise(path);
    return *this;
}

path_spec& path_spec::operator=(const path_spec& other)
{
    if (this != &other)
        m_path = normalise(other.m_path);
    return *this;
}

bool path_spec::check_path_absolute(std::string& text, bool& unc)
{
    unc = false;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    if (text.empty())
        return false;
    if (text.size() > 2 && text[0] == '/' && text[1] == '/') {
        unc = true;
        return true;
    }
    if (text[0] == '/')
        return true;
    if (text.size() < 2 || text[1] != ':')
        return false;
    static const char kDriveLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (std::strchr(kDriveLetters, text[0]) != nullptr && text.size() > 2 && text[2] == '/')
        return true;
    iolog::write(iolog::Channel::PathSpec, iolog::kWarning,
                 "path_spec::check_path_absolute - invalid absolute win32 path - correct form is "
                 "'<drive>:\\' or '<drive>:/' at the beginning NOT '%s'",
                 text.c_str());
    return true;
}

std::string path_spec::normalise(std::string text)
{
    if (text.empty())
        return text;
    bool unc = false;
    const bool absolute = check_path_absolute(text, unc);
    if (text.size() >= 2 && text[0] != '/' && text[1] == ':' && (text.size() == 2 || text[2] != '/'))
        text.insert(2, 1, '/');
    path_spec_detail::collapse(text, "//");
    if (unc)
        text.insert(0, 1, '/');
    path_spec_detail::collapse(text, "/./");
    if (text.compare(0, 2, "./") == 0)
        text.erase(0, 2);
    if (!absolute) {
        std::string base = application_path();
        for (char& c : base)
            if (c == '\\')
                c = '/';
        const auto slash = base.rfind('/');
        if (slash != std::string::npos)
            base.erase(slash + 1);
        text.insert(0, base);
    }
    return text;
}

bool path_spec::is_file() const
{
    mode_t mode;
    return path_spec_detail::statMode(m_path, mode) && S_ISREG(mode);
}

bool path_spec::is_directory() const
{
    mode_t mode;
    return path_spec_detail::statMode(m_path, mode) && S_ISDIR(mode);
}

bool path_spec::exists() const
{
    mode_t mode;
    return path_spec_detail::statMode(m_path, mode) && (S_ISREG(mode) || S_ISDIR(mode));
}

int32_t path_spec::file_size() const
{
    if (m_path.empty())
        return -1;
    struct stat st;
    if (::stat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT32_MAX)
        return -1;
    return static_cast<int32_t>(st.st_size);
}

bool path_spec::is_absolute() const
{
    std::string copy = m_path;
    bool unc = false;
    return check_path_absolute(copy, unc);
}

std::string path_spec::get_filename() const
{
    const auto slash = m_path.rfind('/');
    return slash == std::string::npos ? std::string() : m_path.substr(slash + 1);
}

std::string path_spec::get_extension() const
{
    const auto dot = m_path.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return std::string();
    return m_path.substr(dot);
}

std::string path_spec::get_basename() const
{
    if (m_path.find('/') == std::string::npos)
        return std::string();
    const std::string name = get_filename();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

std::string path_spec::get_directory() const
{
    return path_spec_detail::withoutLastSlashPart(m_path);
}

std::string path_spec::application_path()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer));
    if (n <= 0)
        return std::string();
    std::string path(buffer, static_cast<std::size_t>(n));
    const auto deleted = path.find(" (deleted)");
    if (deleted != std::string::npos)
        path.erase(deleted);
    return path;
}

path_spec path_spec::application_directory()
{
    return path_spec(path_spec_detail::withoutLastSlashPart(application_path()));
}

path_spec path_spec::fonts_directory()
{
    return path_spec(application_directory().get_path() + "/resources/fonts/");
}

std::string path_spec::get_path_level(std::string& path, int level, bool& last)
{
    last = false;
    std::string::size_type start = 0;
    if (path.size() > 2 && path[0] == '/' && path[1] == '/') {
        start = path.find('/', 2);
        if (start == std::string::npos) {
            path += '/';
            last = true;
            return path;
        }
    } else if (path.size() >= 2 && path[0] != '/' && path[1] == ':') {
        start = 2;
    } else if (path.empty() || path[0] != '/') {
        start = std::string::npos; // relative: count from the first character
    }
    std::string::size_type pos = start;
    for (int k = 0; k < level; ++k) {
        pos = path.find('/', pos == std::string::npos ? 0 : pos + 1);
        if (pos == std::string::npos) {
            last = true;
            return path;
        }
    }
    return path.substr(0, pos);
}

bool path_spec::create_directory_internal(const std::string& path)
{
    iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "path_spec::create_dir_internal for '%s'",
                 path.c_str());
    if (::mkdir(path.c_str(), 0755) != 0) {
        const int error = errno;
        iolog::write(iolog::Channel::PathSpec, iolog::kError,
                     "path_spec::create_directory_internal for '%s' failed - error %d ", path.c_str(), error);
        return false;
    }
    return true;
}

bool path_spec::create_directory() const
{
    if (m_path.empty())
        return false;
    std::string path = m_path;
    for (int level = 1;; ++level) {
        bool last = false;
        const path_spec prefix(get_path_level(path, level, last));
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::create_directory <iteration %d> for '%s' ", level, prefix.m_path.c_str());
        if (prefix.exists()) {
            if (!prefix.is_directory()) {
                iolog::write(iolog::Channel::PathSpec, iolog::kWarning,
                             "path_spec::create_directory <iteration %d> for '%s' already exists but isn't a "
                             "directory!",
                             level, prefix.m_path.c_str());
                return false;
            }
            if (last)
                return true;
            continue;
        }
        const bool made = create_directory_internal(prefix.m_path);
        if (last || !made)
            return made;
    }
}

bool path_spec::remove(bool /*force*/) const
{
    if (m_path.empty())
        return false;
    if (!is_file()) {
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::remove of file '%s' failed - because it's not a file or doesn't exist.",
                     m_path.c_str());
        return false;
    }
    if (std::remove(m_path.c_str()) != 0) {
        const int error = errno;
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::remove of file '%s' failed - error %d.", m_path.c_str(), error);
        return false;
    }
    return true;
}

bool path_spec::remove_dir_internal(const std::string& path)
{
    iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "path_spec::remove_dir_internal for '%s'",
                 path.c_str());
    if (std::remove(path.c_str()) != 0) {
        const int error = errno;
        iolog::write(iolog::Channel::PathSpec, iolog::kWarning,
                     "path_spec::remove_dir_internal for '%s' failed - maybe not empty or in use? error %d ",
                     path.c_str(), error);
        return false;
    }
    return true;
}

bool path_spec::erase_dir_internal(const path_spec& directory, const std::string& pattern, bool force)
{
    bool ok = true;
    for (fio_dir_iter it(directory, pattern); it != fio_dir_iter(); ++it) {
        const path_spec entry = *it;
        if (!entry.is_file())
            continue;
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent, "path_spec::erase_dir_internal remove('%s')",
                     entry.m_path.c_str());
        // A link to a file is removed as a link: remove() never follows it.
        if (ok && !entry.remove(force))
            ok = false;
    }
    if (!ok)
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::erase_dir_internal for '%s' failed (maybe there are readonly files/or sub "
                     "directories)?",
                     directory.m_path.c_str());
    return ok;
}

bool path_spec::remove_directory(const std::string& pattern, bool recursive) const
{
    if (m_path.empty())
        return false;
    if (get_directory() == "/") {
        iolog::write(
            iolog::Channel::PathSpec, iolog::kError,
            "path_spec::remove_directory of directory '%s' ignored - DO YOU REALLY WANT TO REMOVE SUCH "
            "DIRECTORY.",
            m_path.c_str());
        return false;
    }
    if (!is_directory())
        return false;
    bool ok = erase_dir_internal(*this, pattern, true);
    if (recursive) {
        for (fio_dir_iter it(*this, pattern); it != fio_dir_iter(); ++it) {
            const path_spec entry = *it;
            // A symbolic link to a directory belongs to the tree only as a link:
            // it is unlinked, never walked into.
            std::string linkPath = entry.m_path;
            if (!linkPath.empty() && linkPath.back() == '/')
                linkPath.pop_back();
            if (path_spec_detail::isSymlink(linkPath)) {
                if (!entry.is_file() && ok && ::unlink(linkPath.c_str()) != 0)
                    ok = false;
                continue;
            }
            if (!entry.is_directory())
                continue;
            iolog::write(iolog::Channel::PathSpec, iolog::kAny, "directory '%s'", entry.m_path.c_str());
            if (ok && !entry.remove_directory(pattern, true))
                ok = false;
        }
    }
    if (ok && remove_dir_internal(m_path))
        return true;
    if (pattern == "*" || pattern.empty())
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::remove_directory of directory '%s' failed - (maybe not empty or in use?).",
                     m_path.c_str());
    return false;
}

bool path_spec::move(const path_spec& destination) const
{
    bool ok = false;
    if (!m_path.empty() && !destination.m_path.empty()) {
        const bool destinationExists = destination.exists();
        if ((is_file() || is_directory()) && !destinationExists) {
            ok = ::rename(m_path.c_str(), destination.m_path.c_str()) == 0;
        } else if (is_file() && destination.is_directory()) {
            iolog::write(iolog::Channel::PathSpec, iolog::kError,
                         "path_spec::move (FILE to existing directory NOT IMPLEMENTED");
        }
    }
    if (!ok) {
        const int error = errno;
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::move form '%s' to '%s' failed - error %d ", m_path.c_str(),
                     destination.m_path.c_str(), error);
    }
    return ok;
}

bool path_spec::copy_file(const path_spec& destination) const
{
    if (m_path.empty() || !is_file())
        return false;
    const std::string& dest = destination.m_path;
    path_spec directory;
    std::string target;
    if (!dest.empty() && dest.back() == '/') {
        directory = destination;
        target = dest + get_filename();
    } else {
        directory = path_spec(destination.get_directory());
        target = dest;
    }
    if (!directory.create_directory())
        return false;
    return copy_file_contents(m_path.c_str(), target.c_str());
}

namespace path_spec_detail {

// Copies the open file's bytes and modification time into the whole file
// and commits it; the source is closed. A source that holds more than limit
// bytes is not copied.
bool copyInto(int in, whole_file& out, std::uint64_t limit = UINT64_MAX)
{
    bool ok = out.is_open();
    char buffer[16384];
    std::uint64_t copied = 0;
    while (ok) {
        ssize_t n;
        do
            n = ::read(in, buffer, sizeof(buffer));
        while (n < 0 && errno == EINTR);
        if (n == 0)
            break;
        copied += n > 0 ? static_cast<std::uint64_t>(n) : 0;
        ok = n > 0 && copied <= limit && out.write(buffer, static_cast<std::size_t>(n));
    }
    struct stat st;
    ok = ok && ::fstat(in, &st) == 0;
    ::close(in);
    if (!ok)
        return false;
    out.set_modified(st.st_mtim.tv_sec);
    return out.commit();
}

} // namespace path_spec_detail

bool copy_file_contents(const char* source, const char* destination)
{
    if (source == nullptr || destination == nullptr)
        return false;
    struct stat from;
    if (::stat(source, &from) != 0)
        return false;
    struct stat to;
    if (::stat(destination, &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino)
        return true; // replacing the destination would drop the source

    const int in = open_retrying(AT_FDCWD, source, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    whole_file out(destination);
    return path_spec_detail::copyInto(in, out);
}

bool copy_file_contents(const char* source, const pinned_dir& folder, const std::string& name,
                        whole_file::failure* why)
{
    if (why != nullptr)
        *why = whole_file::failure::other;
    const int in = source != nullptr ? open_retrying(AT_FDCWD, source, O_RDONLY | O_CLOEXEC) : -1;
    if (in < 0)
        return false;
    whole_file out(folder, name);
    const bool copied = path_spec_detail::copyInto(in, out);
    if (why != nullptr)
        *why = out.why();
    return copied;
}

namespace path_spec_detail {

bool roomFor(const struct statvfs& fs, std::uint64_t bytes)
{
    const std::uint64_t free = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
    return free >= kRootRoomKept && free - kRootRoomKept >= bytes;
}

// Whether the file system would not take the bytes even empty.
bool neverRoomFor(const struct statvfs& fs, std::uint64_t bytes)
{
    const std::uint64_t whole = static_cast<std::uint64_t>(fs.f_blocks) * fs.f_frsize;
    return whole < kRootRoomKept || whole - kRootRoomKept < bytes;
}

} // namespace path_spec_detail

bool room_for(int fd, std::uint64_t bytes)
{
    struct statvfs fs
    {
    };
    return ::fstatvfs(fd, &fs) == 0 && path_spec_detail::roomFor(fs, bytes);
}

bool room_for(const std::string& path, std::uint64_t bytes)
{
    struct statvfs fs
    {
    };
    return ::statvfs(path.c_str(), &fs) == 0 && path_spec_detail::roomFor(fs, bytes);
}

namespace path_spec_detail {

// The file of a copy into the root opened and its size weighed against the
// root's room: ok with in open (the caller's to close) and its size.
copy_in openForCopy(const pinned_dir& folder, const std::string& name, const std::string& destination,
                    bool needsBytes, int& in, std::uint64_t& size)
{
    in = -1;
    if (!pinned_dir::single_name(name))
        return copy_in::failed;
    switch (folder.open_file(name, in)) {
    case pinned_dir::result::ok:
        break;
    case pinned_dir::result::absent:
        return copy_in::absent;
    case pinned_dir::result::gone:
        return copy_in::gone;
    case pinned_dir::result::link:
        return copy_in::link;
    default:
        return pinned_dir::not_regular(folder.kind_of(name)) ? copy_in::not_regular : copy_in::failed;
    }
    struct stat st
    {
    };
    const std::string target = pinned_dir::folder_of(destination);
    struct statvfs fs
    {
    };
    if (::fstat(in, &st) != 0 || ::statvfs(target.c_str(), &fs) != 0) {
        ::close(in);
        in = -1;
        return copy_in::failed;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    if (needsBytes && size == 0) {
        ::close(in);
        in = -1;
        return copy_in::empty;
    }
    if (!roomFor(fs, size)) {
        ::close(in);
        in = -1;
        const bool never = neverRoomFor(fs, size);
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "copy_into_root: '%s/%s' (%lld bytes) has %s in '%s'", folder.path().c_str(),
                     name.c_str(), static_cast<long long>(size), never ? "never room" : "no room",
                     target.c_str());
        return never ? copy_in::too_large : copy_in::no_room;
    }
    return copy_in::ok;
}

} // namespace path_spec_detail

copy_in check_copy_into_root(const pinned_dir& folder, const std::string& name,
                             const std::string& destination, bool needs_bytes)
{
    int in = -1;
    std::uint64_t size = 0;
    const copy_in found = path_spec_detail::openForCopy(folder, name, destination, needs_bytes, in, size);
    if (in >= 0)
        ::close(in);
    return found;
}

copy_in copy_into_root(const pinned_dir& folder, const std::string& name, const std::string& destination,
                       bool needs_bytes)
{
    int in = -1;
    std::uint64_t size = 0;
    if (const copy_in found = path_spec_detail::openForCopy(folder, name, destination, needs_bytes, in, size);
        found != copy_in::ok)
        return found;
    whole_file out(destination);
    if (path_spec_detail::copyInto(in, out, size))
        return copy_in::ok;
    return out.no_room() ? copy_in::no_room : !folder.present() ? copy_in::gone : copy_in::failed;
}

} // namespace core::io

namespace core::io {

std::shared_ptr<file_output_stream> path_spec::create_output_stream(int createOp) const
{
    if (createOp < OpenExistingOnly || createOp > CreateAlways) {
        iolog::write(
            iolog::Channel::PathSpec, iolog::kError,
            "path_spec::create_output_stream, wrong value of createOp parameter - using OpenExistingOnly");
        createOp = OpenExistingOnly;
    }
    int flags = O_WRONLY | O_CLOEXEC;
    if (createOp == OpenAlways || createOp == AppendAlways)
        flags |= O_CREAT;
    if (createOp == CreateAlways)
        flags |= O_CREAT | O_TRUNC;
    int fd = -1;
    int error = 0;
    if (!m_path.empty()) {
        fd = open_retrying(AT_FDCWD, m_path.c_str(), flags, 0644);
        if (fd < 0)
            error = errno;
    }
    if (fd < 0)
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "path_spec::create_output_stream, file '%s' open/creation/access failed error %d ",
                     m_path.c_str(), error);
    auto stream = std::make_shared<file_output_stream>(fd);
    if ((createOp == AppendExistingOnly || createOp == AppendAlways) && stream->is_open())
        stream->set_pos_from_end(0);
    return stream;
}

std::shared_ptr<file_input_stream> path_spec::create_input_stream(bool preload) const
{
    int fd = -1;
    int error = 0;
    if (!m_path.empty()) {
        fd = open_retrying(AT_FDCWD, m_path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            error = errno;
    }
    if (fd < 0)
        iolog::write(iolog::Channel::PathSpec, iolog::kError,
                     "path_spec::create_input_stream, file '%s' open/access failed error %d ", m_path.c_str(),
                     error);
    return std::make_shared<file_input_stream>(fd, preload);
}

namespace {
// The whole file through the stream's reader of that kind of text.
template <typename Text>
bool read_whole_file(const std::string& path, Text& text, bool (input_stream::*read)(uint32_t, Text&))
{
    const path_spec file(path);
    if (!file.is_file())
        return false;
    const int32_t size = file.file_size();
    if (size < 0)
        return false;
    auto stream = file.create_input_stream(false);
    return stream->is_open() && ((*stream).*read)(static_cast<uint32_t>(size), text);
}
} // namespace

bool path_spec::read_text_file(const std::string& path, std::string& text)
{
    return read_whole_file(path, text, &input_stream::read_text);
}

bool path_spec::read_wide_text_file(const std::string& path, std::wstring& text)
{
    return read_whole_file(path, text, &input_stream::read_wide_text);
}

} // namespace core::io
