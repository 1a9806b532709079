#include "importexport/FileSafety.h"

#include "core/log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace importexport {

bool exceedsInputBound(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (static_cast<std::uint64_t>(status.st_size) <= kMaxInputFileBytes)
        return false;
    CORE_LOG_ERROR(DB_IMPORT, core::log::kLevelError, "file '%s' refused: %lld bytes exceed the bound",
                   path.c_str(), static_cast<long long>(status.st_size));
    return true;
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
