#pragma once
// Kind of the time stamps that result objects take when they are created.

#include <cstdint>

namespace result {

// 1: local time; any other value: UTC. The program entry sets 1.
void setLocalTimeStamps(std::int32_t kind);
// True when new results take local-time stamps.
bool localTimeStamps();

} // namespace result
