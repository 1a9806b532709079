#include "remoteservice/hesk3/HeskFileTable.h"

#include "core/io/path_spec.h"
#include "core/io/root_room.h"
#include "core/utf_convert.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hesk3::component {

namespace {

bool isUtf8(const std::string& text)
{
    const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* end = in + text.size();
    while (in < end) {
        wchar_t buffer[64];
        wchar_t* out = buffer;
        const core::utf_result result =
            core::utf8_to_utf32(&in, end, &out, buffer + 64, core::utf_mode::strict);
        if (result != core::utf_result::ok && result != core::utf_result::output_full)
            return false;
    }
    return true;
}

// The folder itself, not following a link in its last component.
int openFolder(const std::string& folder)
{
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty())
        return -1;
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool isRegularEntry(int folderFd, const std::string& name)
{
    struct stat st;
    return ::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// The name fits the file system of the folder.
bool nameFits(int folderFd, const std::string& name)
{
    const long longest = ::fpathconf(folderFd, _PC_NAME_MAX);
    return name.size() <= static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX);
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

bool HeskFileTable::isValidFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.rfind(kTempPrefix, 0) == 0)
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
            return false;
    return isUtf8(name);
}

std::uint32_t HeskFileTable::nextHandle()
{
    do
        ++m_lastHandle;
    while (m_lastHandle == 0 || m_files.count(m_lastHandle) != 0);
    return m_lastHandle;
}

bool HeskFileTable::open(const std::string& folder, const std::string& name, bool write,
                         std::uint32_t& handle)
{
    if (m_files.size() >= kMaxOpenFiles || !isValidFileName(name))
        return false;
    Entry entry;
    entry.name = name;
    entry.write = write;
    entry.folderFd = openFolder(folder);
    if (entry.folderFd < 0)
        return false;
    if (!nameFits(entry.folderFd, name)) {
        closeFd(entry.folderFd);
        return false;
    }
    const std::uint32_t newHandle = nextHandle();
    if (write) {
        entry.tempName = kTempPrefix + std::to_string(newHandle);
        ::unlinkat(entry.folderFd, entry.tempName.c_str(), 0); // a stale one of an earlier run
        entry.fd = ::openat(entry.folderFd, entry.tempName.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } else {
        // Non-blocking, so that a FIFO planted in the folder cannot hold the
        // request thread; it is refused below as no regular file.
        entry.fd = ::openat(entry.folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        if (entry.fd >= 0 && (::fstat(entry.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
                              static_cast<std::uint64_t>(st.st_size) > kMaxFileSize))
            closeFd(entry.fd);
        else if (entry.fd >= 0)
            entry.size = static_cast<std::uint32_t>(st.st_size);
    }
    if (entry.fd < 0) {
        closeFd(entry.folderFd);
        return false;
    }
    m_files.emplace(newHandle, std::move(entry));
    handle = newHandle;
    return true;
}

bool HeskFileTable::read(std::uint32_t handle, std::string& bytes, Progress& progress)
{
    const auto found = m_files.find(handle);
    if (found == m_files.end())
        return false;
    Entry& entry = found->second;
    bytes.clear();
    if (!entry.write) {
        bytes.resize(kReadChunk);
        ssize_t got;
        do
            got = ::read(entry.fd, bytes.data(), kReadChunk);
        while (got < 0 && errno == EINTR);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        entry.bytesRead += static_cast<std::uint32_t>(bytes.size());
    }
    progress.name = entry.name;
    progress.size = entry.size;
    progress.bytesRead = entry.bytesRead;
    return true;
}

bool HeskFileTable::write(std::uint32_t handle, const std::string& bytes)
{
    const auto found = m_files.find(handle);
    if (found == m_files.end())
        return false;
    Entry& entry = found->second;
    if (bytes.empty())
        return true;
    if (!entry.write || entry.broken)
        return false;
    if (entry.bytesWritten + bytes.size() > kMaxFileSize) {
        entry.broken = true;
        return false;
    }
    // Into the data root as its other writers write: under the room lock,
    // and only while the root keeps its room beside the file.
    const core::io::room_writer writing;
    if (!writing.may_write() || !core::io::room_for(entry.fd, bytes.size())) {
        entry.broken = true;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(entry.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            entry.broken = true;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    entry.bytesWritten += done;
    return true;
}

bool HeskFileTable::close(std::uint32_t handle)
{
    const auto found = m_files.find(handle);
    if (found == m_files.end())
        return false;
    Entry& entry = found->second;
    bool ok = true;
    if (entry.write) {
        ok = !entry.broken && ::fsync(entry.fd) == 0;
        ok = ::close(entry.fd) == 0 && ok;
        entry.fd = -1;
        ok =
            ok && ::renameat(entry.folderFd, entry.tempName.c_str(), entry.folderFd, entry.name.c_str()) == 0;
    }
    release(entry, ok);
    m_files.erase(found);
    return ok;
}

void HeskFileTable::discardAll()
{
    for (auto& file : m_files)
        release(file.second, false);
    m_files.clear();
}

void HeskFileTable::release(Entry& entry, bool keepWritten)
{
    closeFd(entry.fd);
    if (entry.write && !keepWritten)
        ::unlinkat(entry.folderFd, entry.tempName.c_str(), 0);
    closeFd(entry.folderFd);
}

template <typename Visit> bool HeskFileTable::forEachRegularFile(const std::string& folder, Visit visit)
{
    const int folderFd = openFolder(folder);
    if (folderFd < 0)
        return false;
    DIR* dir = ::fdopendir(folderFd);
    if (dir == nullptr) {
        ::close(folderFd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && isRegularEntry(folderFd, name))
            visit(folderFd, name);
    }
    ::closedir(dir);
    return true;
}

bool HeskFileTable::list(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    if (folder.empty())
        return false;
    forEachRegularFile(folder, [&names](int, const std::string& name) {
        if (isValidFileName(name))
            names.push_back(name);
    });
    return true;
}

void HeskFileTable::removeAll(const std::string& folder)
{
    forEachRegularFile(folder,
                       [](int folderFd, const std::string& name) { ::unlinkat(folderFd, name.c_str(), 0); });
}

bool HeskFileTable::remove(const std::string& folder, const std::string& name)
{
    if (!isValidFileName(name))
        return false;
    int folderFd = openFolder(folder);
    if (folderFd < 0)
        return false;
    const bool ok = isRegularEntry(folderFd, name) && ::unlinkat(folderFd, name.c_str(), 0) == 0;
    closeFd(folderFd);
    return ok;
}

} // namespace hesk3::component
