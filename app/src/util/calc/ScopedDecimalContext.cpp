#include "util/calc/ScopedDecimalContext.h"

namespace util {
namespace calc {

ScopedDecimalContext::ScopedDecimalContext() : m_saved(decfloat_context::threadContext())
{
    decfloat_context& context = decfloat_context::threadContext();
    context.traps = 0;
    context.status = 0;
}

ScopedDecimalContext::~ScopedDecimalContext()
{
    decfloat_context::threadContext() = m_saved;
}

std::uint32_t ScopedDecimalContext::status() const
{
    return decfloat_context::threadContext().status;
}

} // namespace calc
} // namespace util
