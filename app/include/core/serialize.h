#pragma once
// Serialised forms of texts and nested buffers inside a core::bytebuffer.
//
//   text         uint32 n = length + 1, then the n bytes including the NUL
//   nested       uint32 n = the nested buffer's size, then its n bytes
//   wide text    uint32 n = 16-bit units including the terminator, then 2n
//                bytes (read only)
//
// Integers are little-endian. Every length read from a buffer is checked, in
// 64-bit arithmetic, against the storage that remains from the read position
// before anything is allocated or copied; a length that does not fit fails
// the read, so a corrupt blob neither crashes nor allocates without bound.

#include "core/bytebuffer.h"

#include <string>

namespace core {

bool serialize(const std::string& text, bytebuffer& buffer);
// False when the length cannot be read (text unchanged); otherwise the text
// is emptied first and the read fails for a length of 0 or one that does not
// fit. The terminating byte is dropped whatever its value.
bool deserialize(std::string& text, bytebuffer& buffer);

bool serialize(const bytebuffer& nested, bytebuffer& buffer);
// Replaces the nested buffer's data from offset 0 and sets its size.
bool deserialize(bytebuffer& nested, bytebuffer& buffer);

// Reads the 16-bit wide-text form; surrogate pairs become one character.
bool deserialize(std::wstring& text, bytebuffer& buffer);

} // namespace core
