#pragma once
// Version of the core framework ("OrvCore.Version" and its parts).

namespace core {

const char* version(); // "6.1.0"
constexpr int versionMajor = 6;
constexpr int versionMinor = 1;
constexpr int versionPatch = 0;

} // namespace core
