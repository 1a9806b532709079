#pragma once
// Converters between the Unicode encoding forms UTF-8, UTF-16 and UTF-32.
//
// Every converter takes (input position, input end, output position, output
// end, mode) and moves both positions as far as it got. When it stops early
// (input_incomplete, output_full, or an input_invalid that stops it) the
// input position stands at the start of the sequence not converted. Room for
// a whole character is checked before any of its units is written.
//
// UTF-32 text is held in wchar_t (32 bits, one code point each).

#include <cstddef>
#include <cstdint>

namespace core {

static_assert(sizeof(wchar_t) == 4, "wide characters hold one UTF-32 code point");

enum class utf_result
{
    ok = 0,               // all input converted
    input_incomplete = 1, // the last sequence runs past the end of the input
    output_full = 2,      // no room for the next character
    input_invalid = 3,    // ill-formed input or a value that is no scalar value
};

enum class utf_mode
{
    strict = 0,          // ill-formed input stops the conversion
    replace_invalid = 1, // ill-formed input becomes U+FFFD (see each converter)
};

// Ill-formed UTF-8 stops with input_invalid in either mode, so surrogates and
// values above U+10FFFF never come out of UTF-8 input.
utf_result utf8_to_utf32(const std::uint8_t** in, const std::uint8_t* inEnd, wchar_t** out, wchar_t* outEnd,
                         utf_mode mode);
utf_result utf8_to_utf16(const std::uint8_t** in, const std::uint8_t* inEnd, std::uint16_t** out,
                         std::uint16_t* outEnd, utf_mode mode);

// A surrogate stops with input_invalid (strict) or is encoded as three bytes
// (replace_invalid); a value above U+10FFFF becomes U+FFFD, the result is
// input_invalid and the conversion goes on (both modes).
utf_result utf32_to_utf8(const wchar_t** in, const wchar_t* inEnd, std::uint8_t** out, std::uint8_t* outEnd,
                         utf_mode mode);
// A surrogate stops with input_invalid (strict) or becomes U+FFFD; a value
// above U+10FFFF is skipped with input_invalid (strict, going on) or becomes
// U+FFFD.
utf_result utf32_to_utf16(const wchar_t** in, const wchar_t* inEnd, std::uint16_t** out,
                          std::uint16_t* outEnd, utf_mode mode);
// Surrogate pairs are combined; a high surrogate as the last unit is
// input_incomplete; an unpaired surrogate stops with input_invalid (strict)
// or is encoded as three bytes (replace_invalid).
utf_result utf16_to_utf8(const std::uint16_t** in, const std::uint16_t* inEnd, std::uint8_t** out,
                         std::uint8_t* outEnd, utf_mode mode);

// True for a well-formed UTF-8 sequence of 1 to 4 bytes.
bool utf8_sequence_is_legal(const std::uint8_t* sequence, std::size_t length);

} // namespace core
