#pragma once
// Guard of the numeric routines: while it lives, the calling thread's decimal
// context has no traps and a status word that starts at 0, so decimal errors
// yield NaN or infinity silently and accumulate their bits in the status.
// The destructor puts the caller's whole context back (status and traps
// included), on every exit path.

#include "core/decfloat.h"

namespace util {
namespace calc {

class ScopedDecimalContext
{
public:
    ScopedDecimalContext();
    ~ScopedDecimalContext();

    ScopedDecimalContext(const ScopedDecimalContext&) = delete;
    ScopedDecimalContext& operator=(const ScopedDecimalContext&) = delete;

    // The status bits raised since the guard was made.
    std::uint32_t status() const;

private:
    decfloat_context m_saved;
};

} // namespace calc
} // namespace util
