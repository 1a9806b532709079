#pragma once
// Decimal values: 16 significant digits, round half even, backed by decNumber.
//
// Every operation computes in the calling thread's context (decfloat_context::
// threadContext()). Conditions never throw or signal: they are ORed into that
// context's status, and those in its traps are logged on "ALWAYS" as
// "decContextSetStatus: Error: Status set to 0x%08x\n" with the conditions
// the operation raised. The result stands as decNumber defines it (mostly a
// quiet NaN for invalid operations, an infinity for division by zero).
//
// Stored form (record field "decfloat", little-endian, 24 bytes):
//   0 int32 digits (1-16), 4 int32 exponent, 8 uint8 bits (0x80 negative,
//   0x40 infinity, 0x20 NaN, 0x10 sNaN), 9 unused, 10 six uint16 units
//   (least significant first, 0-999; only (digits + 2) / 3 count), 22 unused.
// writeImage() zeroes the unused bytes and units so equal values give equal
// bytes; readImage() checks what matters and ignores the rest.

#include "core/bytebuffer.h"
#include "core/decnumber.h"

#include <array>
#include <cstdint>
#include <string>

// The per-thread decimal context: decNumber's context and the system's
// negative-zero flag. Code may change its own thread's context (rounding,
// traps, status) and restore it afterwards.
struct decfloat_context : decContext
{
    // digits 16, emax 384, emin -383, round half even, traps DEC_Errors,
    // status 0, clamp 1, noNegativeZero off.
    decfloat_context();

    // When on, a rescale whose result is a negative zero yields a positive zero.
    bool noNegativeZero = false;

    // The process-wide default, made once on first use.
    static decfloat_context& processDefault();
    // The calling thread's context, made at its first use as a copy of the
    // process-wide default as it stands then.
    static decfloat_context& threadContext();
    // Switches the negative-zero rule of the process-wide default and of the
    // calling thread's context (start-up calls it on the main thread, whose
    // context static constants may already have made).
    static void setDefaultNoNegativeZero(bool on);

    // ORs the conditions into the status and logs them when any is trapped.
    void report(std::uint32_t raised);

    std::string statusText() const;
};

// Names of the conditions set in the flags, each followed by "; ".
std::string decfloat_status_text(std::uint32_t flags);

class decfloat
{
public:
    decfloat();
    decfloat(const decfloat& other) = default;
    decfloat(const char* text);
    decfloat(const std::string& text);
    decfloat(const std::wstring& text);
    decfloat(const wchar_t* text);
    // The first length characters of text (at most 329 of them).
    static decfloat fromChars(const char* text, std::size_t length);
    decfloat(int value);
    decfloat(long value);
    decfloat(long long value);
    decfloat(unsigned int value);
    decfloat(unsigned long value);
    decfloat(unsigned long long value);
    decfloat(double value);

    decfloat& operator=(const decfloat& other) = default;

    double toDouble() const;
    // Rounded half even to an integer; NaN and infinity give 0, values
    // beyond the 32-bit range 2147483647 or -2147483648.
    int toInt() const;
    std::string toString() const;
    operator std::string() const { return toString(); }
    // The text of toString() into the caller's buffer, for hot paths that
    // would otherwise build a string per value.
    using chars = std::array<char, DECNUMDIGITS + 16>;
    const char* toChars(chars& out) const;

    decfloat& operator+=(const decfloat& o);
    decfloat& operator-=(const decfloat& o);
    decfloat& operator*=(const decfloat& o);
    decfloat& operator/=(const decfloat& o);
    decfloat& operator%=(const decfloat& o);
    decfloat operator-() const;

    // Numeric comparison: 1.0 == 1.00; a NaN operand is never equal, less or greater.
    bool operator==(const decfloat& o) const;
    bool operator!=(const decfloat& o) const { return !(*this == o); }
    bool operator<(const decfloat& o) const;
    bool operator>(const decfloat& o) const { return o < *this; }
    bool operator<=(const decfloat& o) const;
    bool operator>=(const decfloat& o) const { return o <= *this; }

    // Finite values only: to the exponent (-2 gives two decimals), half even,
    // then the negative-zero rule of the context.
    decfloat& rescale(int exponent);
    decfloat& rescale(const decfloat& exponent);
    decfloat& quantize(const decfloat& pattern);
    decfloat& reduce();
    decfloat& trim();
    // Rounds to an integer; its conditions go into the status unlogged.
    decfloat& toIntegral();

    void setZero();
    void setNaN();
    void setInfinite();
    bool isZero() const { return decNumberIsZero(&m_num); }
    bool isInfinite() const { return (m_num.bits & DECINF) != 0; }
    bool isNaN() const { return (m_num.bits & (DECNAN | DECSNAN)) != 0; }
    bool isSpecial() const { return (m_num.bits & DECSPECIAL) != 0; }
    bool isNegative() const { return (m_num.bits & DECNEG) != 0; }
    int exponent() const { return m_num.exponent; }

    // The 24-byte stored form.
    static constexpr std::size_t kImageSize = 24;
    void writeImage(unsigned char out[kImageSize]) const;
    // False, value unchanged, for a digit count outside 1-16, an exponent
    // outside the library's range, or a significant unit (or the top unit)
    // holding more than the digit count allows.
    bool readImage(const unsigned char in[kImageSize]);

    const decNumber* number() const { return &m_num; }
    decNumber* number() { return &m_num; }

private:
    friend decfloat operator+(const decfloat& a, const decfloat& b);
    friend decfloat operator-(const decfloat& a, const decfloat& b);
    friend decfloat operator*(const decfloat& a, const decfloat& b);
    friend decfloat operator/(const decfloat& a, const decfloat& b);
    struct Uninitialised
    {
    };
    // For results the library writes in full.
    explicit decfloat(Uninitialised) {}

    void fromText(const char* text);
    void fromBoundedText(const char* text, std::size_t length);

    decNumber m_num;
};

static_assert(sizeof(decfloat) == 24, "a decfloat is exactly one 16-digit decNumber");

decfloat operator+(const decfloat& a, const decfloat& b);
decfloat operator-(const decfloat& a, const decfloat& b);
decfloat operator*(const decfloat& a, const decfloat& b);
decfloat operator/(const decfloat& a, const decfloat& b);

// -1, 0 or 1 as a value; NaN for a NaN operand.
decfloat compare(const decfloat& a, const decfloat& b);
// -1, 0 or 1 in the total order.
decfloat compareTotal(const decfloat& a, const decfloat& b);
bool sameQuantum(const decfloat& a, const decfloat& b);
decfloat min(const decfloat& a, const decfloat& b);
decfloat max(const decfloat& a, const decfloat& b);
decfloat abs(const decfloat& a);
decfloat ln(const decfloat& a);
decfloat exp(const decfloat& a);
decfloat log10(const decfloat& a);
decfloat sqrt(const decfloat& a);
decfloat pow(const decfloat& base, const decfloat& power);
decfloat divideInteger(const decfloat& a, const decfloat& b);
decfloat remainderNear(const decfloat& a, const decfloat& b);
decfloat rescaled(const decfloat& a, int exponent);
decfloat integral(const decfloat& a);

// IEEE 754 decimal32 (7 digits) and decimal64 (16 digits) compact forms, in
// the encoding the library uses on this platform.
template <typename Image> class decfloat_compact
{
public:
    decfloat_compact();
    // Read under the format's default context with the thread's rounding;
    // the conditions go on to the thread's context.
    decfloat_compact(const char* text);
    // At most the first 129 characters, as UTF-8.
    decfloat_compact(const std::wstring& text);
    // Rounded to the format's digits in the thread's context.
    decfloat_compact(const decfloat& value);

    // Exact.
    decfloat toDecfloat() const;
    std::string toString() const;
    static decfloat_compact infinity();

private:
    Image m_image;
};

using decfloat32 = decfloat_compact<decimal32>;
using decfloat64 = decfloat_compact<decimal64>;
extern template class decfloat_compact<decimal32>;
extern template class decfloat_compact<decimal64>;

namespace core {
// The 24-byte field of record blobs.
bool serialize(const decfloat& value, bytebuffer& buffer);
// False when fewer than 24 bytes remain in the storage (read position
// unchanged) or the image is not a valid decimal (the 24 bytes are consumed).
bool deserialize(decfloat& value, bytebuffer& buffer);
} // namespace core
