#pragma once
// Folders that take no writes for a test's lifetime, as a write-protected
// medium: mode 0555 for a user, the immutable attribute for root (whom modes
// do not stop). Creating or removing an entry in them then fails (EACCES or
// EPERM); no mount is needed.

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport {

class ReadOnlyFolders
{
public:
    explicit ReadOnlyFolders(std::vector<std::string> folders) : m_folders(std::move(folders))
    {
        for (const std::string& folder : m_folders)
            if (!setImmutable(folder, true))
                return;
        m_done = true;
    }
    ~ReadOnlyFolders()
    {
        for (const std::string& folder : m_folders)
            setImmutable(folder, false);
    }
    bool done() const { return m_done; }

private:
    static bool setImmutable(const std::string& folder, bool on)
    {
        if (::geteuid() != 0)
            return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    std::vector<std::string> m_folders;
    bool m_done = false;
};

} // namespace testsupport
