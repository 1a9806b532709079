#pragma once
// Begin and end lines around a scope, with nesting markers.

#include <cstdint>

namespace core::log {

class channel;

// Placed at the start of a function: writes the name (when enabled and the
// channel passes the level) and, at the end of the scope, "SCOPE END" with
// the saved depth's markers. The calling thread's scope depth goes up and
// down in every case, so lines written inside carry one more "<".
class scope_trace
{
public:
    scope_trace(bool enabled, channel& ch, uint32_t level, const char* name);
    ~scope_trace();

    scope_trace(const scope_trace&) = delete;
    scope_trace& operator=(const scope_trace&) = delete;

private:
    int32_t m_active = 0;
    channel& m_channel;
    uint32_t m_level;
    int32_t m_savedDepth = 0;
};

} // namespace core::log
