#pragma once
// A stream that is read from.

#include "core/io/base_stream.h"

#include <string>

namespace core::io {

class input_stream : public base_stream
{
public:
    // Copies up to length bytes; true when at least one byte was read.
    virtual bool read(void* buffer, uint32_t length, uint32_t* count) = 0;
    virtual bool read_at(void* buffer, uint32_t length, uint32_t position, uint32_t* count) = 0;
    // Reads count bytes as wide characters (4 bytes each, the form
    // output_stream::write writes) and appends them; true when count bytes came.
    virtual bool read_wide_text(uint32_t count, std::wstring& text) = 0;
    // Reads count bytes and appends them up to a zero byte; true when exactly
    // count bytes came.
    virtual bool read_text(uint32_t count, std::string& text) = 0;
};

} // namespace core::io
