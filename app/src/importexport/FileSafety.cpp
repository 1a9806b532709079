#include "importexport/FileSafety.h"

#include "core/log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace importexport {

namespace filesafety_detail {

// True for a regular file above the bound (logged).
bool exceeds(const std::string& path, const struct stat& status)
{
    if (!S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_size) <= kMaxInputFileBytes)
        return false;
    CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "file '%s' refused: %lld bytes exceed the bound",
                   path.c_str(), static_cast<long long>(status.st_size));
    return true;
}

} // namespace filesafety_detail

bool exceedsInputBound(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 && filesafety_detail::exceeds(path, status);
}

pugi::xml_parse_result loadBoundedXml(pugi::xml_document& document, const std::string& path,
                                      unsigned int options)
{
    if (exceedsInputBound(path)) {
        document.reset();
        pugi::xml_parse_result refused;
        refused.status = pugi::status_io_error;
        return refused;
    }
    return document.load_file(path.c_str(), options, pugi::encoding_auto);
}

bool readBoundedFile(const std::string& path, std::string& bytes, pugi::xml_parse_status& status)
{
    bytes.clear();
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        status = pugi::status_file_not_found;
        return false;
    }
    struct stat info
    {
    };
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && !filesafety_detail::exceeds(path, info);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, &bytes[done], bytes.size() - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n == 0)
                bytes.resize(done); // shorter than it was
            else
                ok = errno == EINTR;
        }
    }
    ::close(fd);
    if (!ok) {
        bytes.clear();
        status = pugi::status_io_error;
    }
    return ok;
}

std::string temporaryNameFor(const std::string& path)
{
    return path + ".part";
}

bool replaceWithTemporary(const std::string& temporary, const std::string& path)
{
    bool ok = false;
    int fd;
    do
        fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ok = ::fsync(fd) == 0;
        ::close(fd);
    }
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "replaceWithTemporary: '%s' not written (error %d)",
                       path.c_str(), errno);
        ::unlink(temporary.c_str());
    }
    return ok;
}

} // namespace importexport
