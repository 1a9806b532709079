#pragma once
// The one reading of a whole number from outside (the cell, the PC, notes,
// journals, the environment).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

// A text that is a whole decimal number in a range: the one reading of a
// number from outside (the cell, the PC, notes, journals, the environment).
// It comes in two readings:
// - wholeNumber: the text is the number and nothing else: an optional sign
//   and digits, at most 40 digits, no blanks;
// - leadingNumber: the number the text begins with: white space and a sign
//   may come first, whatever follows the digits is ignored (only where a
//   reader is given so, as the final inspection's parameter fields).
// Either gives nothing for a text without digits or a number outside
// min..max; the unsigned forms also for a '-'.
std::optional<int64_t> wholeNumber(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> wholeUnsigned(std::string_view text, uint64_t max = UINT64_MAX);
std::optional<int64_t> leadingNumber(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> leadingUnsignedNumber(std::string_view text, uint64_t max = UINT64_MAX);
// The leading readings, 0 for nothing.
int64_t leadingInteger(std::string_view text, int64_t min, int64_t max);
uint64_t leadingUnsigned(std::string_view text, uint64_t max);
// The digit the text begins with (an instrument type), nothing when it
// begins with another character.
std::optional<int> leadingDigit(std::string_view text);

// Whether `text` is what wholeNumber reads, in any range.
bool isWholeNumber(std::string_view text);

} // namespace core
