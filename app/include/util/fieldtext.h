#pragma once
// Helpers for the comma-separated field texts that the measuring cell and the
// PC link exchange.

#include <string>
#include <string_view>

namespace util {

// Returns the text before the first comma and removes that field and the comma
// from `text`. Without a comma it returns the whole text and leaves `text`
// unchanged, so a further call yields the same field again.
std::string cutFirstField(std::string& text);

// Whether `text` is a number as the cell and the store write one: an optional
// sign and digits with at most one decimal point, at most 40 characters, so
// always finite. No blanks, exponent, "nan" or "inf".
bool isFiniteNumber(std::string_view text);
// Every field of a comma-separated list is a finite number (at least one).
bool isNumberList(std::string_view text);
bool isWholeNumberList(std::string_view text);
// A measured value of the cell: a number, or absorbance and transmission as
// two numbers joined by '/'.
bool isMeasuredValue(std::string_view text);

} // namespace util
