#pragma once
// Logging of the file layer: one statement names its channel and level.

#include <cstdint>

namespace core::io::iolog {

enum class Channel
{
    PathSpec,
    DirIterator,
    Stream,
};

constexpr uint32_t kError = 0x00800000;
constexpr uint32_t kWarning = 0x00400000;
constexpr uint32_t kEvent = 0x00000080;
constexpr uint32_t kAny = 0x000FFFFF;

template <typename... Args>
void write(Channel, uint32_t, const char*, const Args&...)
{
}

} // namespace core::io::iolog
