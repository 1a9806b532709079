#pragma once
// Helpers for the comma-separated field texts that the measuring cell and the
// PC link exchange.

#include <cstdint>
#include <string>

namespace util {

// Returns the text before the first comma and removes that field and the comma
// from `text`. Without a comma it returns the whole text and leaves `text`
// unchanged, so a further call yields the same field again.
std::string cutFirstField(std::string& text);

// Leading decimal integer of `text` (leading blanks and a sign allowed,
// trailing characters ignored); 0 when there is no number or it does not fit.
int64_t leadingInteger(const std::string& text, int64_t min, int64_t max);
// Unsigned form: a leading '-' gives 0.
uint64_t leadingUnsigned(const std::string& text, uint64_t max);

} // namespace util
