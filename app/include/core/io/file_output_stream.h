#pragma once
// A file opened for writing (path_spec::create_output_stream).
//
// Unbuffered: every write is one system call and nothing is forced to the
// storage device. The descriptor is closed when the stream goes.
//
// The program's streams write into the data root (the PC's exchange files):
// each write is a writer of its room (core/io/root_room.h), so none lands in
// the room a store's delete has freed.

#include "core/io/output_stream.h"

namespace core::io {

class file_output_stream : public output_stream
{
public:
    // Takes over the descriptor (-1 for a failed open).
    explicit file_output_stream(int fd) : m_fd(fd) {}
    ~file_output_stream() override;
    file_output_stream(const file_output_stream&) = delete;
    file_output_stream& operator=(const file_output_stream&) = delete;

    bool is_open() const override { return m_fd != -1; }
    uint32_t position() const override;
    uint32_t size() const override;
    bool set_pos_from_begin(int32_t offset) override;
    bool set_pos_from_end(int32_t offset) override;
    bool set_pos_from_current(int32_t offset) override;

    bool write(const std::wstring& text) override;
    bool write(const std::string& text) override;
    bool write(const void* data, uint32_t length, uint32_t* count = nullptr) override;

private:
    bool writeAll(const char* data, std::size_t length);

    int m_fd = -1;
};

} // namespace core::io
