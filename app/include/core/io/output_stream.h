#pragma once
// A stream that is written to.

#include "core/io/base_stream.h"

#include <string>

namespace core::io {

class output_stream : public base_stream
{
public:
    // The wide characters' storage bytes, no terminator.
    virtual bool write(const std::wstring& text) = 0;
    // The text's bytes, no terminator.
    virtual bool write(const std::string& text) = 0;
    // True when all bytes were written; count (when given) gets the number.
    virtual bool write(const void* data, uint32_t length, uint32_t* count = nullptr) = 0;
};

} // namespace core::io
