#include "core/whole_number.h"

namespace core {

namespace {

// The sign and digits of a text from `at` on, as far as they go.
struct Digits
{
    bool negative = false;
    bool fits = true; // the magnitude within 64 bits
    uint64_t magnitude = 0;
    std::size_t count = 0;
    std::size_t end = 0;
};

Digits scanDigits(std::string_view text, std::size_t at)
{
    Digits d;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        d.negative = text[at++] == '-';
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++d.count) {
        const auto digit = static_cast<uint64_t>(text[at] - '0');
        if (d.magnitude > (UINT64_MAX - digit) / 10)
            d.fits = false;
        else
            d.magnitude = d.magnitude * 10 + digit;
    }
    d.end = at;
    return d;
}

// Where the leading reading's sign may begin: after white space.
std::size_t afterBlanks(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    return at;
}

constexpr std::size_t kMostWholeDigits = 40;

bool isWhole(std::string_view text, const Digits& d)
{
    return d.count > 0 && d.count <= kMostWholeDigits && d.end == text.size();
}

std::optional<int64_t> signedIn(const Digits& d, int64_t min, int64_t max)
{
    constexpr uint64_t kLargestNegative = uint64_t{1} << 63;
    if (d.count == 0 || !d.fits || d.magnitude > (d.negative ? kLargestNegative : uint64_t{INT64_MAX}))
        return std::nullopt;
    const int64_t value = !d.negative                       ? static_cast<int64_t>(d.magnitude)
                          : d.magnitude == kLargestNegative ? INT64_MIN
                                                            : -static_cast<int64_t>(d.magnitude);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<uint64_t> unsignedIn(const Digits& d, uint64_t max)
{
    if (d.count == 0 || d.negative || !d.fits || d.magnitude > max)
        return std::nullopt;
    return d.magnitude;
}

} // namespace

std::optional<int64_t> wholeNumber(std::string_view text, int64_t min, int64_t max)
{
    const Digits d = scanDigits(text, 0);
    return isWhole(text, d) ? signedIn(d, min, max) : std::nullopt;
}

std::optional<uint64_t> wholeUnsigned(std::string_view text, uint64_t max)
{
    const Digits d = scanDigits(text, 0);
    return isWhole(text, d) ? unsignedIn(d, max) : std::nullopt;
}

std::optional<int64_t> leadingNumber(std::string_view text, int64_t min, int64_t max)
{
    return signedIn(scanDigits(text, afterBlanks(text)), min, max);
}

std::optional<uint64_t> leadingUnsignedNumber(std::string_view text, uint64_t max)
{
    return unsignedIn(scanDigits(text, afterBlanks(text)), max);
}

int64_t leadingInteger(std::string_view text, int64_t min, int64_t max)
{
    return leadingNumber(text, min, max).value_or(0);
}

uint64_t leadingUnsigned(std::string_view text, uint64_t max)
{
    return leadingUnsignedNumber(text, max).value_or(0);
}

std::optional<int> leadingDigit(std::string_view text)
{
    const auto digit = wholeNumber(text.substr(0, 1), 0, 9);
    return digit ? std::optional<int>(static_cast<int>(*digit)) : std::nullopt;
}

bool isWholeNumber(std::string_view text)
{
    return isWhole(text, scanDigits(text, 0));
}

} // namespace core
