#pragma once
// Base of every stream: a position in a file and its size.

#include <cstdint>

namespace core::io {

class base_stream
{
public:
    virtual ~base_stream() = default;

    virtual bool is_open() const = 0;
    // Current position; all bits set when not open or the query fails.
    virtual uint32_t position() const = 0;
    // Size in bytes; 0 when not open or the query fails.
    virtual uint32_t size() const = 0;
    virtual bool set_pos_from_begin(int32_t offset) = 0;
    virtual bool set_pos_from_end(int32_t offset) = 0;
    virtual bool set_pos_from_current(int32_t offset) = 0;
};

} // namespace core::io
