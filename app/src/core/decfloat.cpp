#include "core/decfloat.h"

#include "core/log.h"
#include "core/string_converter.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace decfloat_detail {

// Conversions work in fixed stack buffers: the longest "%.*lf" text of a
// double at precision 16 is 327 characters.
constexpr std::size_t kDoubleBuffer = 328;
constexpr std::size_t kTextBuffer = 329;
constexpr std::size_t kCompactBuffer = 129;

// One library call in the calling thread's context. The library gets a copy
// with traps cleared (a trapped condition would raise SIGFPE there) and its
// precision held to what a decfloat can store; the conditions it raised are
// reported to the thread's context when the call is done.
// The precision a call works with: the context's, within what a decfloat stores.
inline int workDigits(const decContext& context)
{
    return context.digits > DECNUMDIGITS || context.digits < 1 ? DECNUMDIGITS : context.digits;
}

class Call
{
public:
    Call() : Call(decfloat_context::threadContext()) {}
    explicit Call(decfloat_context& thread) : m_thread(thread), m_work(m_thread)
    {
        m_work.traps = 0;
        m_work.status = 0;
        m_work.digits = workDigits(m_work);
    }
    ~Call()
    {
        if (m_work.status != 0)
            m_thread.report(m_work.status);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    decContext* ctx() { return &m_work; }
    decfloat_context& thread() { return m_thread; }

private:
    decfloat_context& m_thread;
    decContext m_work;
};

// Every power of ten a 64-bit integer holds, 10^0 to 10^19.
struct IntegerPowers
{
    std::uint64_t of[20];
    constexpr IntegerPowers() : of()
    {
        std::uint64_t power = 1;
        for (auto& entry : of) {
            entry = power;
            power *= 10;
        }
    }
};
constexpr IntegerPowers kIntegerPowers;
static_assert(DECNUMDIGITS < 20, "a coefficient fits 64 bits");

// The integer paths below keep to exponents this near 0, far from the
// context's limits, where the library neither clamps nor goes subnormal.
constexpr int kNearExponent = 40;

// A finite number's coefficient from an integer below 10^DECNUMDIGITS.
inline void setCoefficient(decNumber& n, std::uint64_t c)
{
    int digits = 1;
    while (digits < DECNUMDIGITS && c >= kIntegerPowers.of[digits])
        ++digits;
    n.digits = digits;
    for (int i = 0; i < (digits + DECDPUN - 1) / DECDPUN; ++i, c /= 1000)
        n.lsu[i] = static_cast<decNumberUnit>(c % 1000);
}

// A finite number's coefficient as one integer; false for a unit out of range.
inline bool coefficientOf(const decNumber& n, std::uint64_t& c)
{
    c = 0;
    for (int i = (n.digits + DECDPUN - 1) / DECDPUN - 1; i >= 0; --i) {
        if (n.lsu[i] >= 1000)
            return false;
        c = c * 1000 + n.lsu[i];
    }
    return true;
}

// Reads a plain decimal text as the library does: an optional sign, digits
// with at most one point, no more significant digits than the precision
// and a short fraction. False, with n untouched, for anything else, which
// the library reads (exponents, specials, blanks, syntax errors, rounding).
inline bool readPlain(const char* text, int precision, decNumber& n)
{
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    std::uint64_t c = 0;
    int significant = 0, fraction = 0;
    bool point = false, digit = false;
    for (;; ++p) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned('0');
        if (d <= 9) {
            digit = true;
            fraction += point ? 1 : 0;
            if (significant > 0 || d != 0) {
                if (++significant > precision)
                    return false;
                c = c * 10 + d;
            }
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (*p != '\0' || !digit || fraction > kNearExponent)
        return false;
    setCoefficient(n, c);
    n.exponent = -fraction;
    n.bits = negative ? DECNEG : 0;
    return true;
}

// c / 10^k and its rest; the usual few places divide by constants.
template <std::uint64_t Unit> inline std::uint64_t quotient(std::uint64_t c, std::uint64_t& rest)
{
    rest = c % Unit;
    return c / Unit;
}

inline std::uint64_t quotientByPower(std::uint64_t c, int k, std::uint64_t& rest)
{
    switch (k) {
    case 1:
        return quotient<10>(c, rest);
    case 2:
        return quotient<100>(c, rest);
    case 3:
        return quotient<1000>(c, rest);
    case 4:
        return quotient<10000>(c, rest);
    default:
        rest = c % kIntegerPowers.of[k];
        return c / kIntegerPowers.of[k];
    }
}

// Rescales a finite number in integers, rounding half even as the library
// does, and answers the conditions raised. False, with n untouched, where
// the library decides: another rounding, far exponents, every digit
// discarded, a result wider than the precision (an invalid operation).
inline bool rescalePlain(decNumber& n, int exponent, const decContext& context, std::uint32_t& raised)
{
    if (context.round != DEC_ROUND_HALF_EVEN || n.exponent < -kNearExponent || n.exponent > kNearExponent ||
        exponent < -kNearExponent || exponent > kNearExponent)
        return false;
    std::uint64_t c = 0;
    if (!coefficientOf(n, c))
        return false;
    raised = 0;
    if (c == 0) {
        n.exponent = exponent;
        return true;
    }
    const int precision = workDigits(context);
    const int adjust = exponent - n.exponent;
    if (n.digits - adjust > precision)
        return false;
    if (adjust < 0) {
        c *= kIntegerPowers.of[-adjust];
    } else if (adjust > 0) {
        if (adjust > n.digits)
            return false;
        const std::uint64_t half = kIntegerPowers.of[adjust] / 2;
        std::uint64_t rest = 0;
        c = quotientByPower(c, adjust, rest);
        if (rest > half || (rest == half && (c & 1) != 0))
            ++c;
        if (c >= kIntegerPowers.of[precision])
            return false;
        raised = rest != 0 ? DEC_Inexact | DEC_Rounded : DEC_Rounded;
    }
    setCoefficient(n, c);
    n.exponent = exponent;
    return true;
}

} // namespace decfloat_detail

// ---------------------------------------------------------------- context

decfloat_context::decfloat_context() : decContext()
{
    decContextDefault(this, DEC_INIT_DECIMAL64);
    traps = DEC_Errors;
    status = 0;
}

decfloat_context& decfloat_context::processDefault()
{
    static decfloat_context context;
    return context;
}

decfloat_context& decfloat_context::threadContext()
{
    thread_local decfloat_context context = processDefault();
    return context;
}

void decfloat_context::setDefaultNoNegativeZero(bool on)
{
    processDefault().noNegativeZero = on;
    threadContext().noNegativeZero = on;
}

void decfloat_context::report(std::uint32_t raised)
{
    status |= raised;
    if ((raised & traps) == 0)
        return;
    core::log::channel& always = core::log::log_channel_ALWAYS();
    if (always.passes(core::log::kLevelAny))
        always.vlog("decContextSetStatus: Error: Status set to 0x%08x\n", raised);
}

std::string decfloat_context::statusText() const
{
    return decfloat_status_text(status);
}

std::string decfloat_status_text(std::uint32_t flags)
{
    static const struct
    {
        std::uint32_t flag;
        const char* name;
    } kNames[] = {
        {DEC_Conversion_syntax, "Conversion syntax"},
        {DEC_Division_by_zero, "Division by zero"},
        {DEC_Division_impossible, "Division impossible"},
        {DEC_Division_undefined, "Division undefined"},
        {DEC_Inexact, "Inexact"},
        {DEC_Insufficient_storage, "Insufficient storage"},
        {DEC_Invalid_context, "Invalid context"},
        {DEC_Invalid_operation, "Invalid operation"},
        {DEC_Overflow, "Overflow"},
        {DEC_Clamped, "Clamped"},
        {DEC_Rounded, "Rounded"},
        {DEC_Subnormal, "Subnormal"},
        {DEC_Underflow, "Underflow"},
    };
    std::string text;
    for (const auto& entry : kNames)
        if (flags & entry.flag) {
            text += entry.name;
            text += "; ";
        }
    return text;
}

// ---------------------------------------------------------------- construction

decfloat::decfloat()
{
    decNumberZero(&m_num);
}

void decfloat::fromText(const char* text)
{
    decfloat_context& thread = decfloat_context::threadContext();
    if (text != nullptr && decfloat_detail::readPlain(text, decfloat_detail::workDigits(thread), m_num))
        return;
    decfloat_detail::Call call(thread);
    decNumberFromString(&m_num, text != nullptr ? text : "", call.ctx());
}

void decfloat::fromBoundedText(const char* text, std::size_t length)
{
    char buffer[decfloat_detail::kTextBuffer + 1];
    const std::size_t n = length < decfloat_detail::kTextBuffer ? length : decfloat_detail::kTextBuffer;
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    fromText(buffer);
}

decfloat::decfloat(const char* text)
{
    fromText(text);
}

decfloat::decfloat(const std::string& text)
{
    fromBoundedText(text.c_str(), text.size());
}

decfloat::decfloat(const std::wstring& text)
{
    core::string_converter utf8(text.c_str(), text.size());
    fromText(utf8.c_str());
}

decfloat::decfloat(const wchar_t* text)
{
    if (text == nullptr) {
        fromText(nullptr);
        return;
    }
    core::string_converter utf8(text);
    fromBoundedText(utf8.c_str(), std::strlen(utf8.c_str()));
}

decfloat decfloat::fromChars(const char* text, std::size_t length)
{
    decfloat r{Uninitialised{}};
    r.fromBoundedText(text, length);
    return r;
}

decfloat::decfloat(int value)
{
    decNumberFromInt32(&m_num, value);
}

decfloat::decfloat(long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld", value);
    fromText(buffer);
}

decfloat::decfloat(long long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", value);
    fromText(buffer);
}

decfloat::decfloat(unsigned int value)
{
    decNumberFromUInt32(&m_num, value);
}

decfloat::decfloat(unsigned long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lu", value);
    fromText(buffer);
}

decfloat::decfloat(unsigned long long value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llu", value);
    fromText(buffer);
}

decfloat::decfloat(double value)
{
    if (value != value) {
        setNaN();
        return;
    }
    // Printing with 16 decimals and reading back with 16 significant digits
    // drops the binary representation error beyond the 16th digit.
    const int digits = decfloat_detail::workDigits(decfloat_context::threadContext());
    char buffer[decfloat_detail::kDoubleBuffer];
    std::snprintf(buffer, sizeof buffer, "%.*lf", digits, value);
    fromText(buffer);
}

// ---------------------------------------------------------------- conversion out

namespace decfloat_detail {

// The two digits of every value 0 to 99, "00" to "99".
struct PairDigits
{
    char text[100][2];
    constexpr PairDigits() : text()
    {
        for (int i = 0; i < 100; ++i) {
            text[i][0] = static_cast<char>('0' + i / 10);
            text[i][1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr PairDigits kPairDigits;

[[gnu::noinline, gnu::cold]] std::size_t libraryText(const decNumber& n, char* out)
{
    decNumberToString(&n, out);
    return std::strlen(out);
}

// The text into a buffer of at least DECNUMDIGITS + 14 characters, with its
// end; answers its length. A finite value in plain notation (exponent at
// most 0, at most five zeros after the point before the first digit) is
// written here, as the library would: the coefficient as one integer (a
// 64-bit integer holds every coefficient), backwards from the text's end two
// digits at a time. The zeros between the point and the first digit, and the
// integer part's single 0, come out of the integer running out. The library
// writes anything else (specials, exponent notation, a unit out of range).
static_assert(DECNUMDIGITS <= 19, "a coefficient fits 64 bits");
[[gnu::always_inline]] inline std::size_t plainText(const decNumber& n, char* out)
{
    const int digits = n.digits;
    const int exponent = n.exponent;
    const int before = digits + exponent; // digits before the point
    if ((n.bits & DECSPECIAL) != 0 || exponent > 0 || before < -5 || digits < 1 || digits > DECNUMDIGITS)
        return libraryText(n, out);
    std::uint64_t c = 0;
    if (!coefficientOf(n, c))
        return libraryText(n, out);
    const int negative = (n.bits & DECNEG) != 0 ? 1 : 0;
    const int length = negative + (exponent == 0 ? digits : before > 0 ? digits + 1 : digits + 2 - before);
    char* p = out + length;
    *p = '\0';
    int fraction = -exponent;
    for (; fraction >= 2; fraction -= 2) {
        p -= 2;
        std::memcpy(p, kPairDigits.text[c % 100], 2);
        c /= 100;
    }
    if (fraction == 1) {
        *--p = static_cast<char>('0' + c % 10);
        c /= 10;
    }
    if (exponent < 0)
        *--p = '.';
    for (; c >= 100; c /= 100) {
        p -= 2;
        std::memcpy(p, kPairDigits.text[c % 100], 2);
    }
    if (c >= 10) {
        p -= 2;
        std::memcpy(p, kPairDigits.text[c], 2);
    } else {
        *--p = static_cast<char>('0' + c);
    }
    if (negative != 0)
        *--p = '-';
    return static_cast<std::size_t>(length);
}

} // namespace decfloat_detail

std::string decfloat::toString() const
{
    chars buffer;
    return std::string(buffer.data(), decfloat_detail::plainText(m_num, buffer.data()));
}

const char* decfloat::toChars(chars& out) const
{
    // The library writes at most the digits and 14 more characters.
    static_assert(sizeof(chars) >= DECNUMDIGITS + 14, "room for the longest text");
    decfloat_detail::plainText(m_num, out.data());
    return out.data();
}

double decfloat::toDouble() const
{
    // A coefficient and a power of ten that are both exact doubles give the
    // correctly rounded quotient or product, as reading the text would.
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kExactPowers = static_cast<int>(sizeof kPowers / sizeof kPowers[0]) - 1;
    if (!isSpecial() && m_num.digits <= 15 && m_num.exponent >= -kExactPowers &&
        m_num.exponent <= kExactPowers) {
        std::int64_t coefficient = 0;
        for (int i = (m_num.digits + DECDPUN - 1) / DECDPUN - 1; i >= 0; --i)
            coefficient = coefficient * 1000 + m_num.lsu[i];
        const double c = static_cast<double>(coefficient);
        const double v = m_num.exponent < 0 ? c / kPowers[-m_num.exponent] : c * kPowers[m_num.exponent];
        return isNegative() ? -v : v;
    }
    char buffer[decfloat_detail::kTextBuffer];
    decNumberToString(&m_num, buffer);
    return std::strtod(buffer, nullptr);
}

int decfloat::toInt() const
{
    decfloat copy(*this);
    if (!copy.isSpecial())
        copy.rescale(0);
    char buffer[decfloat_detail::kTextBuffer];
    decNumberToString(&copy.m_num, buffer);
    const long long value = std::strtoll(buffer, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// ---------------------------------------------------------------- arithmetic

decfloat& decfloat::operator+=(const decfloat& o)
{
    decfloat_detail::Call call;
    decNumberAdd(&m_num, &m_num, &o.m_num, call.ctx());
    return *this;
}

decfloat& decfloat::operator-=(const decfloat& o)
{
    decfloat_detail::Call call;
    decNumberSubtract(&m_num, &m_num, &o.m_num, call.ctx());
    return *this;
}

decfloat& decfloat::operator*=(const decfloat& o)
{
    decfloat_detail::Call call;
    decNumberMultiply(&m_num, &m_num, &o.m_num, call.ctx());
    return *this;
}

decfloat& decfloat::operator/=(const decfloat& o)
{
    decfloat_detail::Call call;
    decNumberDivide(&m_num, &m_num, &o.m_num, call.ctx());
    return *this;
}

decfloat& decfloat::operator%=(const decfloat& o)
{
    decfloat_detail::Call call;
    decNumberRemainder(&m_num, &m_num, &o.m_num, call.ctx());
    return *this;
}

decfloat decfloat::operator-() const
{
    decfloat r;
    decfloat_detail::Call call;
    decNumberMinus(&r.m_num, &m_num, call.ctx());
    return r;
}

decfloat operator+(const decfloat& a, const decfloat& b)
{
    decfloat r{decfloat::Uninitialised{}};
    decfloat_detail::Call call;
    decNumberAdd(&r.m_num, &a.m_num, &b.m_num, call.ctx());
    return r;
}

decfloat operator-(const decfloat& a, const decfloat& b)
{
    decfloat r{decfloat::Uninitialised{}};
    decfloat_detail::Call call;
    decNumberSubtract(&r.m_num, &a.m_num, &b.m_num, call.ctx());
    return r;
}

decfloat operator*(const decfloat& a, const decfloat& b)
{
    decfloat r{decfloat::Uninitialised{}};
    decfloat_detail::Call call;
    decNumberMultiply(&r.m_num, &a.m_num, &b.m_num, call.ctx());
    return r;
}

decfloat operator/(const decfloat& a, const decfloat& b)
{
    decfloat r{decfloat::Uninitialised{}};
    decfloat_detail::Call call;
    decNumberDivide(&r.m_num, &a.m_num, &b.m_num, call.ctx());
    return r;
}

namespace decfloat_detail {

// The comparison result: -1, 0 or 1, or 2 for unordered (a NaN operand).
int ordering(const decNumber& a, const decNumber& b)
{
    decNumber r;
    {
        decfloat_detail::Call call;
        decNumberCompare(&r, &a, &b, call.ctx());
    }
    if (decNumberIsNaN(&r))
        return 2;
    if (decNumberIsZero(&r))
        return 0;
    return decNumberIsNegative(&r) ? -1 : 1;
}

} // namespace decfloat_detail

bool decfloat::operator==(const decfloat& o) const
{
    return decfloat_detail::ordering(m_num, o.m_num) == 0;
}
bool decfloat::operator<(const decfloat& o) const
{
    return decfloat_detail::ordering(m_num, o.m_num) == -1;
}
bool decfloat::operator<=(const decfloat& o) const
{
    const int r = decfloat_detail::ordering(m_num, o.m_num);
    return r == -1 || r == 0;
}

namespace decfloat_detail {

template <typename Fn> decfloat unary(const decfloat& a, Fn fn)
{
    decfloat r;
    decfloat_detail::Call call;
    fn(r.number(), a.number(), call.ctx());
    return r;
}

template <typename Fn> decfloat binary(const decfloat& a, const decfloat& b, Fn fn)
{
    decfloat r;
    decfloat_detail::Call call;
    fn(r.number(), a.number(), b.number(), call.ctx());
    return r;
}

} // namespace decfloat_detail

decfloat compare(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberCompare);
}
decfloat compareTotal(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberCompareTotal);
}
decfloat min(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberMin);
}
decfloat max(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberMax);
}
decfloat abs(const decfloat& a)
{
    return decfloat_detail::unary(a, decNumberAbs);
}
decfloat ln(const decfloat& a)
{
    return decfloat_detail::unary(a, decNumberLn);
}
decfloat exp(const decfloat& a)
{
    return decfloat_detail::unary(a, decNumberExp);
}
decfloat log10(const decfloat& a)
{
    return decfloat_detail::unary(a, decNumberLog10);
}
decfloat sqrt(const decfloat& a)
{
    return decfloat_detail::unary(a, decNumberSquareRoot);
}
decfloat pow(const decfloat& base, const decfloat& power)
{
    return decfloat_detail::binary(base, power, decNumberPower);
}
decfloat divideInteger(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberDivideInteger);
}
decfloat remainderNear(const decfloat& a, const decfloat& b)
{
    return decfloat_detail::binary(a, b, decNumberRemainderNear);
}

bool sameQuantum(const decfloat& a, const decfloat& b)
{
    decNumber r;
    decNumberSameQuantum(&r, a.number(), b.number());
    return !decNumberIsZero(&r);
}

// ---------------------------------------------------------------- scaling and form

decfloat& decfloat::rescale(int exponent)
{
    if (isSpecial())
        return *this;
    // The usual exponents as numbers, made once.
    constexpr int kNear = 20;
    static const struct Exponents
    {
        decNumber n[2 * kNear + 1];
        Exponents()
        {
            for (int i = 0; i <= 2 * kNear; ++i)
                decNumberFromInt32(&n[i], i - kNear);
        }
    } kExponents;
    decfloat_context& thread = decfloat_context::threadContext();
    std::uint32_t raised = 0;
    if (decfloat_detail::rescalePlain(m_num, exponent, thread, raised)) {
        if (raised != 0)
            thread.report(raised);
    } else {
        decNumber e;
        const decNumber* by = &e;
        if (exponent >= -kNear && exponent <= kNear)
            by = &kExponents.n[exponent + kNear];
        else
            decNumberFromInt32(&e, exponent);
        decfloat_detail::Call call(thread);
        decNumberRescale(&m_num, &m_num, by, call.ctx());
    }
    if (thread.noNegativeZero && decNumberIsZero(&m_num) && !isSpecial())
        m_num.bits &= static_cast<std::uint8_t>(~DECNEG); // -0 * -1: a positive zero, same exponent
    return *this;
}

decfloat& decfloat::rescale(const decfloat& exponent)
{
    if (isSpecial())
        return *this;
    decfloat_detail::Call call;
    decNumberRescale(&m_num, &m_num, &exponent.m_num, call.ctx());
    if (call.thread().noNegativeZero && decNumberIsZero(&m_num) && !isSpecial())
        m_num.bits &= static_cast<std::uint8_t>(~DECNEG);
    return *this;
}

decfloat rescaled(const decfloat& a, int exponent)
{
    return decfloat(a).rescale(exponent);
}

decfloat& decfloat::quantize(const decfloat& pattern)
{
    decfloat_detail::Call call;
    decNumberQuantize(&m_num, &m_num, &pattern.m_num, call.ctx());
    return *this;
}

decfloat& decfloat::reduce()
{
    decfloat_detail::Call call;
    decNumberReduce(&m_num, &m_num, call.ctx());
    return *this;
}

decfloat& decfloat::trim()
{
    decNumberTrim(&m_num);
    return *this;
}

decfloat& decfloat::toIntegral()
{
    decfloat_context& thread = decfloat_context::threadContext();
    decContext work = thread;
    work.traps = 0;
    work.status = 0;
    work.digits = decfloat_detail::workDigits(work);
    decNumberToIntegralValue(&m_num, &m_num, &work);
    thread.status |= work.status;
    return *this;
}

decfloat integral(const decfloat& a)
{
    return decfloat(a).toIntegral();
}

void decfloat::setZero()
{
    decNumberZero(&m_num);
}

void decfloat::setNaN()
{
    decNumberZero(&m_num);
    m_num.bits = DECNAN;
}

void decfloat::setInfinite()
{
    decNumberZero(&m_num);
    m_num.bits = DECINF;
}

// ---------------------------------------------------------------- stored form

namespace decfloat_detail {

constexpr int kUnitCount = DECNUMUNITS;
constexpr std::int64_t kMaxAdjusted = DEC_MAX_EMAX;
constexpr std::int64_t kMinAdjusted = DEC_MIN_EMIN;

void putLE(unsigned char* out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i, v >>= 8)
        out[i] = static_cast<unsigned char>(v & 0xFF);
}

std::uint32_t getLE(const unsigned char* in, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | in[i];
    return v;
}

int unitsFor(int digits)
{
    return (digits + DECDPUN - 1) / DECDPUN;
}

} // namespace decfloat_detail

void decfloat::writeImage(unsigned char out[kImageSize]) const
{
    using namespace decfloat_detail;
    std::memset(out, 0, kImageSize);
    putLE(out + 0, static_cast<std::uint32_t>(m_num.digits), 4);
    putLE(out + 4, static_cast<std::uint32_t>(m_num.exponent), 4);
    out[8] = m_num.bits;
    const int used = unitsFor(m_num.digits);
    for (int i = 0; i < used && i < kUnitCount; ++i)
        putLE(out + 10 + 2 * i, m_num.lsu[i], 2);
}

bool decfloat::readImage(const unsigned char in[kImageSize])
{
    using namespace decfloat_detail;
    const auto digits = static_cast<std::int32_t>(getLE(in + 0, 4));
    const auto exponent = static_cast<std::int32_t>(getLE(in + 4, 4));
    if (digits < 1 || digits > DECNUMDIGITS)
        return false;
    const std::int64_t adjusted = std::int64_t(exponent) + digits - 1;
    if (adjusted > kMaxAdjusted || adjusted < kMinAdjusted - (DECNUMDIGITS - 1))
        return false;

    // At most one kind of special value: an infinite NaN is no number.
    const std::uint8_t special = in[8] & DECSPECIAL;
    if (special != 0 && special != DECINF && special != DECNAN && special != DECSNAN)
        return false;

    const int used = unitsFor(digits);
    std::uint16_t units[kUnitCount] = {};
    for (int i = 0; i < used; ++i) {
        units[i] = static_cast<std::uint16_t>(getLE(in + 10 + 2 * i, 2));
        if (units[i] > 999)
            return false;
    }
    // The top unit holds the digits that remain after the full units below it.
    static const std::uint16_t kTopLimit[DECDPUN + 1] = {0, 10, 100, 1000};
    const int topDigits = digits - (used - 1) * DECDPUN;
    if (units[used - 1] >= kTopLimit[topDigits])
        return false;

    decNumber n;
    decNumberZero(&n);
    n.exponent = exponent;
    n.bits = static_cast<std::uint8_t>(in[8] & (DECNEG | DECSPECIAL)); // reserved bits ignored
    for (int i = 0; i < used; ++i)
        n.lsu[i] = units[i];
    // Leading zero digits carry no meaning: count the digits the coefficient has.
    int actual = 1;
    for (int i = used - 1; i >= 0; --i)
        if (units[i] != 0) {
            actual = i * DECDPUN + (units[i] >= 100 ? 3 : units[i] >= 10 ? 2 : 1);
            break;
        }
    n.digits = actual;
    m_num = n;
    return true;
}

namespace core {

bool serialize(const decfloat& value, bytebuffer& buffer)
{
    unsigned char image[decfloat::kImageSize];
    value.writeImage(image);
    return buffer.write(image, sizeof image);
}

bool deserialize(decfloat& value, bytebuffer& buffer)
{
    unsigned char image[decfloat::kImageSize];
    if (!buffer.read(image, sizeof image))
        return false;
    return value.readImage(image);
}

} // namespace core

// ---------------------------------------------------------------- compact forms

namespace decfloat_detail {

template <typename Image> struct CompactTraits;

template <> struct CompactTraits<decimal32>
{
    static constexpr int kKind = DEC_INIT_DECIMAL32;
    static decimal32* fromString(decimal32* d, const char* s, decContext* c)
    {
        return decimal32FromString(d, s, c);
    }
    static decimal32* fromNumber(decimal32* d, const decNumber* n, decContext* c)
    {
        return decimal32FromNumber(d, n, c);
    }
    static decNumber* toNumber(const decimal32* d, decNumber* n) { return decimal32ToNumber(d, n); }
    static char* toString(const decimal32* d, char* s) { return decimal32ToString(d, s); }
};

template <> struct CompactTraits<decimal64>
{
    static constexpr int kKind = DEC_INIT_DECIMAL64;
    static decimal64* fromString(decimal64* d, const char* s, decContext* c)
    {
        return decimal64FromString(d, s, c);
    }
    static decimal64* fromNumber(decimal64* d, const decNumber* n, decContext* c)
    {
        return decimal64FromNumber(d, n, c);
    }
    static decNumber* toNumber(const decimal64* d, decNumber* n) { return decimal64ToNumber(d, n); }
    static char* toString(const decimal64* d, char* s) { return decimal64ToString(d, s); }
};

} // namespace decfloat_detail

template <typename Image> decfloat_compact<Image>::decfloat_compact()
{
    decNumber zero;
    decNumberZero(&zero);
    decContext c;
    decContextDefault(&c, decfloat_detail::CompactTraits<Image>::kKind);
    c.traps = 0;
    decfloat_detail::CompactTraits<Image>::fromNumber(&m_image, &zero, &c);
}

template <typename Image> decfloat_compact<Image>::decfloat_compact(const char* text)
{
    decfloat_context& thread = decfloat_context::threadContext();
    decContext c;
    decContextDefault(&c, decfloat_detail::CompactTraits<Image>::kKind);
    c.traps = 0;
    c.round = thread.round;
    decfloat_detail::CompactTraits<Image>::fromString(&m_image, text != nullptr ? text : "", &c);
    if (c.status != 0)
        thread.report(c.status);
}

template <typename Image>
decfloat_compact<Image>::decfloat_compact(const std::wstring& text)
    : decfloat_compact([&] {
          core::string_converter utf8(text.c_str(), text.size());
          return std::string(utf8.c_str()).substr(0, decfloat_detail::kCompactBuffer);
      }()
                           .c_str())
{
}

template <typename Image> decfloat_compact<Image>::decfloat_compact(const decfloat& value)
{
    decfloat_detail::Call call;
    decfloat_detail::CompactTraits<Image>::fromNumber(&m_image, value.number(), call.ctx());
}

template <typename Image> decfloat decfloat_compact<Image>::toDecfloat() const
{
    decfloat r;
    decfloat_detail::CompactTraits<Image>::toNumber(&m_image, r.number());
    return r;
}

template <typename Image> std::string decfloat_compact<Image>::toString() const
{
    char buffer[decfloat_detail::kCompactBuffer];
    decfloat_detail::CompactTraits<Image>::toString(&m_image, buffer);
    return std::string(buffer);
}

template <typename Image> decfloat_compact<Image> decfloat_compact<Image>::infinity()
{
    decfloat inf;
    inf.setInfinite();
    return decfloat_compact(inf);
}

template class decfloat_compact<decimal32>;
template class decfloat_compact<decimal64>;
