#pragma once
// MD5 digests (RFC 1321) with a lower-case hexadecimal form.
//
// A context goes from fresh through any number of updates to finalised; once
// finalised it ignores further updates and finalisation and keeps its digest.

#include "core/bytebuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace core {

class md5
{
public:
    md5();

    // Back to a fresh context.
    void reset();
    void update(const void* bytes, std::size_t n);
    void update(const std::string& text) { update(text.data(), text.size()); }
    void finalize();
    bool isFinalized() const { return m_finalized; }

    // 32 lower-case hexadecimal digits; empty before finalize().
    std::string hexdigest() const;
    // The 16 digest bytes in a new buffer; an empty buffer before finalize().
    bytebuffer digest() const;

private:
    void transform(const unsigned char block[64]);

    std::uint32_t m_state[4];
    std::uint32_t m_count[2]; // bits fed so far, low word first
    unsigned char m_block[64];
    unsigned char m_digest[16];
    bool m_finalized = false;
};

} // namespace core
