#include "util/calc/NumberFormatting.h"

#include "util/calc/DecimalDigits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace util {
namespace calc {

namespace numberformatting_detail {

std::string exponentText(const char* prefix, int exponent)
{
    char text[24];
    std::snprintf(text, sizeof text, "%s%d", prefix, exponent);
    return text;
}

} // namespace numberformatting_detail

using namespace numberformatting_detail;

void formatScientific(std::string& out, const decfloat& value, int n)
{
    if (value.isSpecial()) {
        out = "##";
        return;
    }
    // Up to 15 decimals a mantissa below 10 fits the 16 digits.
    n = std::clamp(n, 0, 15);
    decfloat v(value);
    v.trim();
    const decfloat magnitude = abs(v);
    // The texts go into the caller's string, whose room is used again.
    decfloat::chars text;
    if (v.isZero() || (magnitude < decfloat(10) && !(magnitude < decfloat(1)))) {
        v.rescale(-n);
        out.assign(v.toChars(text));
        return;
    }
    const int e = adjustedExponent(v);
    decfloat mantissa = e > 0 ? v / powerOfTen(e) : v * powerOfTen(-e);
    mantissa.rescale(-n);
    out.assign(mantissa.toChars(text));
    if (e > 0)
        out += exponentText(e <= 9 ? "E+0" : "E+", e);
    else
        out += exponentText(-e <= 9 ? "E-0" : "E-", -e);
}

std::string formatToWidth(const decfloat& value, std::uint16_t width, bool upper)
{
    if (value.isSpecial())
        return "--";
    if (value.isZero())
        return "0";
    const std::size_t limit = std::max<std::uint16_t>(width, 9);

    // A plain text is brought into exponent form by scaling with 10^23; the
    // exponent printed is then rebuilt from the value's own.
    decfloat::chars chars;
    const char* plain = value.toChars(chars);
    const bool scaled = std::strpbrk(plain, "Ee") == nullptr;
    const std::string_view text = scaled ? (value * powerOfTen(23)).toChars(chars) : plain;
    const std::size_t mark = text.find_first_of("Ee");
    std::string mantissa(text.substr(0, mark));
    std::string exponentPart(text.substr(mark));
    int exponent = adjustedExponent(value);

    if (text.size() > limit) {
        // Room for a sign, "d.", the kept decimals and an exponent of up to
        // five characters.
        const int decimals = static_cast<int>(limit) - 8;
        decfloat m(mantissa);
        m.rescale(-decimals);
        if (!(abs(m) < decfloat(10))) {
            m = m / decfloat(10);
            m.rescale(-decimals);
            ++exponent;
            if (!scaled)
                exponentPart = exponentText(exponent < 0 ? "E" : "E+", exponent);
        }
        mantissa = m.toString();
    }
    if (scaled)
        exponentPart =
            exponentText(upper ? (exponent >= 1 ? "E+" : "E") : (exponent >= 1 ? "e+" : "e"), exponent);
    return mantissa + exponentPart;
}

} // namespace calc
} // namespace util
