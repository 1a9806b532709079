#pragma once
// Helpers for the comma-separated field texts that the measuring cell and the
// PC link exchange.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// Returns the text before the first comma and removes that field and the comma
// from `text`. Without a comma it returns the whole text and leaves `text`
// unchanged, so a further call yields the same field again.
std::string cutFirstField(std::string& text);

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

// Whether `text` is a number as the cell and the store write one: an optional
// sign and digits with at most one decimal point, at most 40 characters, so
// always finite. No blanks, exponent, "nan" or "inf".
bool isFiniteNumber(std::string_view text);
// The same without a decimal point: what wholeNumber reads, in any range.
bool isWholeNumber(std::string_view text);
// Every field of a comma-separated list is a finite number (at least one).
bool isNumberList(std::string_view text);
bool isWholeNumberList(std::string_view text);
// A measured value of the cell: a number, or absorbance and transmission as
// two numbers joined by '/'.
bool isMeasuredValue(std::string_view text);

} // namespace util
