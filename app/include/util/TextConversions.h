#pragma once
// Conversions between Qt texts and the byte strings of the core layer.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The text as UTF-8 bytes; never fails.
std::string toStdString(const QString& text);

// Marks a NUL-terminated text in place of a length.
inline constexpr std::uint32_t kNoLength = 0xFFFFFFFFu;

// UTF-8 bytes of the given length (NULs included), or up to the first NUL
// for kNoLength; a null pointer gives the empty text.
QString toQString(const char* text, std::uint32_t length = kNoLength);
// A wide text of 4-byte characters.
QString toQString(const std::wstring& text);
// One wide character per code point (a surrogate pair gives one).
std::wstring toStdWString(const QString& text);

// The parts between separators, empty parts kept: "a,,b" gives "a", "", "b";
// a text without a separator (the empty text too) is one part.
std::vector<std::string> splitFields(const std::string& text, char separator = ',');

// The text before the first "," of fields, which keeps what follows the
// comma; without a comma the whole text, fields unchanged.
std::string splitFirstField(std::string& fields);

// The whole number a text begins with (leading blanks and a sign allowed,
// reading stops at the first other character); 0 for a text that begins
// with none or whose number leaves the 32-bit range.
int leadingInt(const std::string& text);
