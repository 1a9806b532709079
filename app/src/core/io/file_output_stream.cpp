#include "core/io/file_output_stream.h"

#include "core/io/root_room.h"
#include "fdposition.h"
#include "iolog.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace core::io {

file_output_stream::~file_output_stream()
{
    if (m_fd != -1)
        ::close(m_fd);
}

uint32_t file_output_stream::position() const
{
    return fdposition::position(m_fd);
}

uint32_t file_output_stream::size() const
{
    return fdposition::size(m_fd);
}

bool file_output_stream::set_pos_from_begin(int32_t offset)
{
    return fdposition::seek(m_fd, offset, SEEK_SET,
                            "file_output_stream::set_pos_from_begin() native file seek failure (error %d)");
}

bool file_output_stream::set_pos_from_end(int32_t offset)
{
    return fdposition::seek(m_fd, offset, SEEK_END,
                            "file_output_stream::set_pos_from_end() native file seek failure (error %d)");
}

bool file_output_stream::set_pos_from_current(int32_t offset)
{
    return fdposition::seek(m_fd, offset, SEEK_CUR,
                            "file_output_stream::set_pos_from_current() native file seek failure (error %d)");
}

bool file_output_stream::write(const void* data, uint32_t length, uint32_t* count)
{
    const room_writer writing;
    ssize_t n = -1;
    if (!writing.may_write())
        errno = ENOSPC; // the thread that holds a reserve: the room is its delete's
    else
        do
            n = ::write(m_fd, data, length);
        while (n < 0 && errno == EINTR);
    uint32_t written = 0;
    bool ok = false;
    if (n < 0)
        iolog::write(iolog::Channel::Stream, iolog::kWarning, "file write failure (error %d)", errno);
    else if (static_cast<uint32_t>(n) == length) {
        written = length;
        ok = true;
    }
    if (count != nullptr)
        *count = written;
    return ok;
}

// Texts go out whole: a short write (a signal, a pipe) is continued.
bool file_output_stream::writeAll(const char* data, std::size_t length)
{
    const room_writer writing;
    if (!writing.may_write()) { // the thread that holds a reserve
        iolog::write(iolog::Channel::Stream, iolog::kWarning, "file write failure (error %d)", ENOSPC);
        return false;
    }
    while (length > 0) {
        ssize_t n;
        do
            n = ::write(m_fd, data, length);
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            if (n < 0)
                iolog::write(iolog::Channel::Stream, iolog::kWarning, "file write failure (error %d)", errno);
            return false;
        }
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool file_output_stream::write(const std::string& text)
{
    return writeAll(text.data(), text.size());
}

bool file_output_stream::write(const std::wstring& text)
{
    return writeAll(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

} // namespace core::io
