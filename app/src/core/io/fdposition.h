#pragma once
// Position, size and seeks on an open descriptor, shared by the file streams.

#include "iolog.h"

#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

namespace core::io::fdposition {

// 0xFFFFFFFF without a descriptor or when the query fails.
inline uint32_t position(int fd)
{
    if (fd == -1)
        return 0xFFFFFFFFu;
    const off_t pos = ::lseek(fd, 0, SEEK_CUR);
    return pos < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(pos);
}

// 0 without a descriptor or when the query fails.
inline uint32_t size(int fd)
{
    if (fd == -1)
        return 0;
    struct stat st;
    return ::fstat(fd, &st) == 0 ? static_cast<uint32_t>(st.st_size) : 0;
}

// A failed seek logs failure (a format with the error number) as a warning.
inline bool seek(int fd, int32_t offset, int whence, const char* failure)
{
    if (fd == -1)
        return false;
    if (::lseek(fd, offset, whence) < 0) {
        iolog::write(iolog::Channel::Stream, iolog::kWarning, failure, errno);
        return false;
    }
    return true;
}

} // namespace core::io::fdposition
