#pragma once
// Version of the protocol library, reported to the PC as "OrvHesk3.Version"
// and in the instrument information's interface text.

namespace qdhesk3 {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 2;
constexpr int kVersionPatch = 1;
constexpr char kVersionText[] = "1.2.1";

} // namespace qdhesk3
