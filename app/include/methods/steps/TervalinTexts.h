#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/datetime.h"
#include "core/decfloat.h"
#include "methods/records/MFTervalinRecord.h"

namespace method {

// Readers and writers of the list texts of MFTervalinRecord, in one place for the
// coded-test screens, steps and the result calculation.
namespace tervalintext {

// The index of the current path length among m_pathLengths (compared as numbers), or -1.
int pathLengthIndex(const MFTervalinRecord& record, const decfloat& currentPathLength);

// Differentiation is in force only while the definition allows it and it is switched on.
bool differentiationActive(const MFTervalinRecord& record);

// An entry of a path-length list (one entry per path length) or, in the grouped form
// of differentiation, the entry of the citation in the group of the path length.
std::optional<std::string> pathLengthEntry(const std::string& text, int pathIndex);
std::optional<std::string> groupedEntry(const std::string& text, int pathIndex, int citationIndex);
// The rounding code for the path length (and, with differentiation, the citation).
std::optional<int> precisionCode(const MFTervalinRecord& record, int pathIndex, int citationIndex);

// The citation the user chose for the current test (m_entityNo), else the first
// citation of m_citations (empty when there is none).
std::string selectedCitation(const MFTervalinRecord& record);
int citationIndex(const MFTervalinRecord& record, const std::string& citation);
// Per-test choices of the current test, or the given default without a group.
std::string perTestChoice(const std::string& text, const MFTervalinRecord& record,
                          const std::string& fallback);
// Stores a per-test choice of the current test into text.
void setPerTestChoice(std::string& text, const MFTervalinRecord& record, const std::string& value);

// Sets m_expiredDate ("year/month/day" of the last day of the expiry month, no
// leading zeros) and m_isExpired (expiry month before the current one; never while
// the clock reads a year before 2001).
void setExpiry(MFTervalinRecord& record, int expiryYear, int expiryMonth, const core::datetime& now);

} // namespace tervalintext
} // namespace method
