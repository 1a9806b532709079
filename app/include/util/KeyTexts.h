#pragma once
// Key texts of the resource framework.

namespace util {

// The key every resource sets in its metadata; read back when stored
// resources are listed. A constant of its own, although util::kPK holds the
// same text.
inline constexpr char kPrimaryKeyMetaKey[] = "PK";

// The name under which a listener subscribes to the messages of every result
// rack.
inline constexpr char kAllRacksName[] = "*";

} // namespace util
