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

// Leading decimal integer of `text` (leading blanks and a sign allowed,
// trailing characters ignored); nothing when there is no number or it lies
// outside min..max. `end`, when given, receives the position after it.
std::optional<int64_t> leadingNumber(const std::string& text, int64_t min, int64_t max,
                                     std::size_t* end = nullptr);
// The same, 0 for nothing.
int64_t leadingInteger(const std::string& text, int64_t min, int64_t max);
// Unsigned form: nothing for a leading '-', no number or one above max.
std::optional<uint64_t> leadingUnsignedNumber(const std::string& text, uint64_t max);
// The same, 0 for nothing.
uint64_t leadingUnsigned(const std::string& text, uint64_t max);

// Whether `text` is a number as the cell and the store write one: an optional
// sign and digits with at most one decimal point, at most 40 characters, so
// always finite. No blanks, exponent, "nan" or "inf".
bool isFiniteNumber(std::string_view text);
// The same without a decimal point.
bool isWholeNumber(std::string_view text);
// Every field of a comma-separated list is a finite number (at least one).
bool isNumberList(std::string_view text);
bool isWholeNumberList(std::string_view text);
// A measured value of the cell: a number, or absorbance and transmission as
// two numbers joined by '/'.
bool isMeasuredValue(std::string_view text);

} // namespace util
