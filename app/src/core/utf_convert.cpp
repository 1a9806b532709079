#include "core/utf_convert.h"

namespace core {
namespace utf_detail {

constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::uint32_t kMaxScalar = 0x10FFFF;

// Continuation bytes announced by a lead byte.
inline int trailingBytes(std::uint8_t lead)
{
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF8)
        return 3;
    if (lead < 0xFC)
        return 4;
    return 5;
}

constexpr std::uint32_t kOffsets[6] = {0x00000000UL, 0x00003080UL, 0x000E2080UL,
                                       0x03C82080UL, 0xFA082080UL, 0x82082080UL};

inline bool isSurrogate(std::uint32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

inline int utf8Length(std::uint32_t c)
{
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    if (c < 0x10000)
        return 3;
    return 4;
}

// Writes c (at most U+10FFFF, surrogates allowed) as UTF-8; false when it does not fit.
inline bool putUtf8(std::uint32_t c, std::uint8_t*& out, std::uint8_t* outEnd)
{
    static constexpr std::uint8_t kLeadMarks[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
    const int n = utf8Length(c);
    if (outEnd - out < n)
        return false;
    for (int i = n - 1; i > 0; --i) {
        out[i] = static_cast<std::uint8_t>((c & 0x3F) | 0x80);
        c >>= 6;
    }
    out[0] = static_cast<std::uint8_t>(c | kLeadMarks[n]);
    out += n;
    return true;
}

inline bool putUtf16(std::uint32_t c, std::uint16_t*& out, std::uint16_t* outEnd)
{
    if (c < 0x10000) {
        if (outEnd - out < 1)
            return false;
        *out++ = static_cast<std::uint16_t>(c);
        return true;
    }
    if (outEnd - out < 2)
        return false;
    c -= 0x10000;
    *out++ = static_cast<std::uint16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF));
    return true;
}

// Reads one UTF-8 sequence; on anything but ok the input stays where it was.
inline utf_result readUtf8(const std::uint8_t*& in, const std::uint8_t* inEnd, std::uint32_t& c)
{
    const int extra = trailingBytes(*in);
    if (inEnd - in <= extra)
        return utf_result::input_incomplete;
    if (!utf8_sequence_is_legal(in, std::size_t(extra) + 1))
        return utf_result::input_invalid;
    std::uint32_t value = 0;
    for (int i = 0; i <= extra; ++i)
        value = (value << 6) + in[i];
    c = value - kOffsets[extra];
    return utf_result::ok;
}

template <typename Unit, typename Put>
utf_result fromUtf8(const std::uint8_t** in, const std::uint8_t* inEnd, Unit** out, Unit* outEnd, Put put)
{
    const std::uint8_t* src = *in;
    Unit* dst = *out;
    utf_result result = utf_result::ok;
    while (src < inEnd) {
        std::uint32_t c = 0;
        const std::uint8_t* start = src;
        result = readUtf8(src, inEnd, c);
        if (result != utf_result::ok)
            break;
        if (!put(c, dst, outEnd)) {
            result = utf_result::output_full;
            src = start;
            break;
        }
        src += trailingBytes(*start) + 1;
    }
    *in = src;
    *out = dst;
    return result;
}

} // namespace utf_detail

bool utf8_sequence_is_legal(const std::uint8_t* s, std::size_t length)
{
    if (length < 1 || length > 4)
        return false;
    const std::uint8_t lead = s[0];
    // Continuation bytes from the end back to the second byte.
    for (std::size_t i = length - 1; i >= 2; --i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return false;
    if (length >= 2) {
        const std::uint8_t b = s[1];
        if (b < 0x80 || b > 0xBF)
            return false;
        switch (lead) {
        case 0xE0:
            if (b < 0xA0)
                return false;
            break;
        case 0xED:
            if (b > 0x9F)
                return false;
            break;
        case 0xF0:
            if (b < 0x90)
                return false;
            break;
        case 0xF4:
            if (b > 0x8F)
                return false;
            break;
        default:
            break;
        }
    }
    if (lead >= 0x80 && lead < 0xC2)
        return false;
    if (lead > 0xF4)
        return false;
    // The lead byte must announce exactly this length.
    return utf_detail::trailingBytes(lead) + 1 == static_cast<int>(length);
}

utf_result utf8_to_utf32(const std::uint8_t** in, const std::uint8_t* inEnd, wchar_t** out, wchar_t* outEnd,
                         utf_mode)
{
    return utf_detail::fromUtf8(in, inEnd, out, outEnd, [](std::uint32_t c, wchar_t*& dst, wchar_t* end) {
        if (dst >= end)
            return false;
        *dst++ = static_cast<wchar_t>(c);
        return true;
    });
}

utf_result utf8_to_utf16(const std::uint8_t** in, const std::uint8_t* inEnd, std::uint16_t** out,
                         std::uint16_t* outEnd, utf_mode)
{
    return utf_detail::fromUtf8(in, inEnd, out, outEnd,
                                [](std::uint32_t c, std::uint16_t*& dst, std::uint16_t* end) {
                                    return utf_detail::putUtf16(c, dst, end);
                                });
}

utf_result utf32_to_utf8(const wchar_t** in, const wchar_t* inEnd, std::uint8_t** out, std::uint8_t* outEnd,
                         utf_mode mode)
{
    const wchar_t* src = *in;
    std::uint8_t* dst = *out;
    utf_result result = utf_result::ok;
    for (; src < inEnd; ++src) {
        std::uint32_t c = static_cast<std::uint32_t>(*src);
        if (utf_detail::isSurrogate(c) && mode == utf_mode::strict) {
            result = utf_result::input_invalid;
            break;
        }
        if (c > utf_detail::kMaxScalar) {
            c = utf_detail::kReplacement;
            result = utf_result::input_invalid;
        }
        if (!utf_detail::putUtf8(c, dst, outEnd)) {
            result = utf_result::output_full;
            break;
        }
    }
    *in = src;
    *out = dst;
    return result;
}

utf_result utf32_to_utf16(const wchar_t** in, const wchar_t* inEnd, std::uint16_t** out,
                          std::uint16_t* outEnd, utf_mode mode)
{
    const wchar_t* src = *in;
    std::uint16_t* dst = *out;
    utf_result result = utf_result::ok;
    for (; src < inEnd; ++src) {
        std::uint32_t c = static_cast<std::uint32_t>(*src);
        if (utf_detail::isSurrogate(c)) {
            if (mode == utf_mode::strict) {
                result = utf_result::input_invalid;
                break;
            }
            c = utf_detail::kReplacement;
        } else if (c > utf_detail::kMaxScalar) {
            if (mode == utf_mode::strict) {
                result = utf_result::input_invalid;
                continue;
            }
            c = utf_detail::kReplacement;
        }
        if (!utf_detail::putUtf16(c, dst, outEnd)) {
            result = utf_result::output_full;
            break;
        }
    }
    *in = src;
    *out = dst;
    return result;
}

utf_result utf16_to_utf8(const std::uint16_t** in, const std::uint16_t* inEnd, std::uint8_t** out,
                         std::uint8_t* outEnd, utf_mode mode)
{
    const std::uint16_t* src = *in;
    std::uint8_t* dst = *out;
    utf_result result = utf_result::ok;
    while (src < inEnd) {
        std::uint32_t c = *src;
        int units = 1;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (src + 1 >= inEnd) {
                result = utf_result::input_incomplete;
                break;
            }
            const std::uint32_t low = src[1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = ((c - 0xD800) << 10) + (low - 0xDC00) + 0x10000;
                units = 2;
            } else if (mode == utf_mode::strict) {
                result = utf_result::input_invalid;
                break;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF && mode == utf_mode::strict) {
            result = utf_result::input_invalid;
            break;
        }
        if (!utf_detail::putUtf8(c, dst, outEnd)) {
            result = utf_result::output_full;
            break;
        }
        src += units;
    }
    *in = src;
    *out = dst;
    return result;
}

} // namespace core
