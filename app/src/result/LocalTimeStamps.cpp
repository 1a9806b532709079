#include "result/LocalTimeStamps.h"

#include <atomic>

namespace result {

namespace timestamps_detail {
std::atomic<std::int32_t> g_kind{0};
} // namespace timestamps_detail

void setLocalTimeStamps(std::int32_t kind)
{
    timestamps_detail::g_kind.store(kind);
}

bool localTimeStamps()
{
    return timestamps_detail::g_kind.load() == 1;
}

} // namespace result
