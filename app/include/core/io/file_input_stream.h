#pragma once
// A file opened for reading (path_spec::create_input_stream).
//
// One descriptor, closed when the stream goes. Without preload every call is
// one or a few system calls; with preload the whole file is read into memory
// at opening and every read, seek and position query works on that copy.

#include "core/io/input_stream.h"

#include <vector>

namespace core::io {

class file_input_stream : public input_stream
{
public:
    // Takes over the descriptor (-1 for a failed open).
    file_input_stream(int fd, bool preload);
    ~file_input_stream() override;
    file_input_stream(const file_input_stream&) = delete;
    file_input_stream& operator=(const file_input_stream&) = delete;

    bool is_open() const override { return m_fd != -1; }
    uint32_t position() const override;
    uint32_t size() const override;
    bool set_pos_from_begin(int32_t offset) override;
    bool set_pos_from_end(int32_t offset) override;
    bool set_pos_from_current(int32_t offset) override;

    bool read(void* buffer, uint32_t length, uint32_t* count) override;
    bool read_at(void* buffer, uint32_t length, uint32_t position, uint32_t* count) override;
    bool read_wide_text(uint32_t count, std::wstring& text) override;
    bool read_text(uint32_t count, std::string& text) override;

    bool is_preloaded() const { return m_preloaded; }

private:
    bool movePreloaded(uint32_t target);
    // Reads count bytes in chunks and hands each chunk to sink.
    template <typename Sink> bool readChunks(uint32_t count, Sink sink);

    int m_fd = -1;
    bool m_preloaded = false;
    std::vector<char> m_preload;
    uint32_t m_cursor = 0;
};

} // namespace core::io
