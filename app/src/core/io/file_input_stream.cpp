#include "core/io/file_input_stream.h"

#include "fdposition.h"
#include "iolog.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace core::io {
namespace input_stream_detail {

// read_text and read_wide_text read through one chunk of this size; longer
// counts are read in several chunks.
constexpr uint32_t kChunk = 65536;
constexpr uint32_t kPreloadPiece = 16384;

ssize_t readRetrying(int fd, void* buffer, std::size_t length)
{
    ssize_t n;
    do
        n = ::read(fd, buffer, length);
    while (n < 0 && errno == EINTR);
    return n;
}

} // namespace input_stream_detail

file_input_stream::file_input_stream(int fd, bool preload) : m_fd(fd)
{
    if (!preload || fd == -1)
        return;
    struct stat st;
    const std::size_t size =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::vector<char> data(size);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = input_stream_detail::readRetrying(
            fd, data.data() + filled,
            std::min<std::size_t>(input_stream_detail::kPreloadPiece, size - filled));
        if (n < 0)
            return; // works without preload
        if (n == 0)
            break; // the file shrank: keep what came
        filled += static_cast<std::size_t>(n);
    }
    data.resize(filled);
    m_preload = std::move(data);
    m_preloaded = true;
}

file_input_stream::~file_input_stream()
{
    if (m_fd != -1)
        ::close(m_fd);
}

uint32_t file_input_stream::position() const
{
    if (m_fd == -1)
        return 0xFFFFFFFFu;
    if (m_preloaded)
        return m_cursor;
    return fdposition::position(m_fd);
}

uint32_t file_input_stream::size() const
{
    if (m_fd == -1)
        return 0;
    if (m_preloaded)
        return static_cast<uint32_t>(m_preload.size());
    return fdposition::size(m_fd);
}

bool file_input_stream::movePreloaded(uint32_t target)
{
    if (target > m_preload.size())
        return false;
    m_cursor = target;
    return true;
}

bool file_input_stream::set_pos_from_begin(int32_t offset)
{
    if (m_preloaded && m_fd != -1)
        return movePreloaded(static_cast<uint32_t>(offset));
    return fdposition::seek(m_fd, offset, SEEK_SET,
                            "file_input_stream::set_pos_from_begin() native file seek failure (error %d)");
}

bool file_input_stream::set_pos_from_end(int32_t offset)
{
    if (m_preloaded && m_fd != -1)
        return movePreloaded(static_cast<uint32_t>(m_preload.size()) + static_cast<uint32_t>(offset));
    return fdposition::seek(m_fd, offset, SEEK_END,
                            "file_input_stream::set_pos_from_end() native file seek failure (error %d)");
}

bool file_input_stream::set_pos_from_current(int32_t offset)
{
    if (m_preloaded && m_fd != -1)
        return movePreloaded(m_cursor + static_cast<uint32_t>(offset));
    return fdposition::seek(m_fd, offset, SEEK_CUR,
                            "file_input_stream::set_pos_from_current() native file seek failure (error %d)");
}

bool file_input_stream::read(void* buffer, uint32_t length, uint32_t* count)
{
    if (count == nullptr)
        return false;
    *count = 0;
    if (buffer == nullptr)
        return false;
    if (length == 0)
        return true;
    if (m_preloaded && m_fd != -1) {
        const uint32_t n = std::min<uint32_t>(length, static_cast<uint32_t>(m_preload.size()) - m_cursor);
        if (n == 0)
            return false;
        std::memcpy(buffer, m_preload.data() + m_cursor, n);
        m_cursor += n;
        *count = n;
        return true;
    }
    const ssize_t n = input_stream_detail::readRetrying(m_fd, buffer, length);
    if (n < 0) {
        iolog::write(iolog::Channel::Stream, iolog::kError, "fio_file_input_stream: read failure (error %d)",
                     errno);
        return false;
    }
    *count = static_cast<uint32_t>(n);
    return n > 0;
}

bool file_input_stream::read_at(void* buffer, uint32_t length, uint32_t position, uint32_t* count)
{
    if (count == nullptr)
        return false;
    if (buffer == nullptr) {
        *count = 0;
        return false;
    }
    if (length == 0)
        return true;
    if (!set_pos_from_begin(static_cast<int32_t>(position))) {
        iolog::write(iolog::Channel::Stream, iolog::kError, "file seek error");
        return false;
    }
    return read(buffer, length, count);
}

template <typename Sink> bool file_input_stream::readChunks(uint32_t count, Sink sink)
{
    std::vector<char> chunk(std::min(count, input_stream_detail::kChunk));
    uint32_t total = 0;
    bool ok = false;
    do {
        uint32_t got = 0;
        ok = read(chunk.data(), std::min<uint32_t>(count - total, input_stream_detail::kChunk), &got);
        if (!ok || got == 0)
            return false;
        sink(chunk.data(), got);
        total += got;
    } while (total != count);
    return ok;
}

bool file_input_stream::read_text(uint32_t count, std::string& text)
{
    if (count == 0)
        return false; // a read of nothing delivers nothing
    // A zero byte ends what a chunk contributes to the text.
    return readChunks(count,
                      [&text](const char* data, uint32_t n) { text.append(data, ::strnlen(data, n)); });
}

bool file_input_stream::read_wide_text(uint32_t count, std::wstring& text)
{
    if (count == 0)
        return false;
    std::string bytes;
    const bool ok = readChunks(count, [&bytes](const char* data, uint32_t n) { bytes.append(data, n); });
    const std::size_t chars = bytes.size() / sizeof(wchar_t);
    for (std::size_t i = 0; i < chars; ++i) {
        wchar_t c;
        std::memcpy(&c, bytes.data() + i * sizeof(wchar_t), sizeof(wchar_t));
        if (c == 0)
            break;
        text.push_back(c);
    }
    return ok;
}

} // namespace core::io
