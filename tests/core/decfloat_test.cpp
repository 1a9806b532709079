#include "core/decfloat.h"
#include "core/log.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test starts from a clean thread context and restores it afterwards;
// "ALWAYS" goes to standard output only, without prefixes, so tests can read it.
class Decimal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = decfloat_context::threadContext();
        decfloat_context::threadContext().status = 0;
    }
    void TearDown() override { decfloat_context::threadContext() = m_saved; }

    static std::string alwaysLogOf(const std::function<void()>& body)
    {
        return testsupport::stdoutLogOf(core::log::log_channel_ALWAYS(), body);
    }

    static std::size_t count(const std::string& text, const std::string& what)
    {
        std::size_t n = 0;
        for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
            ++n;
        return n;
    }

    static std::uint32_t status() { return decfloat_context::threadContext().status; }

private:
    decfloat_context m_saved;
};

const char* const kConditionLine = "decContextSetStatus: Error: Status set to 0x";

} // namespace

TEST_F(Decimal, ContextDefaultsAndStoredSize)
{
    const decfloat_context c;
    EXPECT_EQ(c.digits, 16);
    EXPECT_EQ(c.emax, 384);
    EXPECT_EQ(c.emin, -383);
    EXPECT_EQ(c.round, DEC_ROUND_HALF_EVEN);
    EXPECT_EQ(c.traps, 0x22DFu);
    EXPECT_EQ(c.status, 0u);
    EXPECT_EQ(c.clamp, 1);
    EXPECT_FALSE(c.noNegativeZero);
    EXPECT_EQ(sizeof(decfloat), 24u);
}

TEST_F(Decimal, ConversionsFromText)
{
    struct Case
    {
        decfloat value;
        const char* text;
    };
    const Case cases[] = {
        {decfloat(0.1), "0.1000000000000000"},
        {decfloat(123.456), "123.4560000000000"},
        {decfloat(2.5), "2.500000000000000"},
        {decfloat(1e20), "1.000000000000000E+20"},
        {decfloat(-1e-17), "-0E-16"},
        {decfloat(std::numeric_limits<double>::max()), "1.797693134862316E+308"},
        {decfloat(std::numeric_limits<double>::infinity()), "Infinity"},
        {decfloat(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {decfloat(std::nan("")), "NaN"},
        {decfloat(-42), "-42"},
        {decfloat(2147483647L), "2147483647"},
        {decfloat(12345678901234567LL), "1.234567890123457E+16"},
        {decfloat(4000000000u), "4000000000"},
        {decfloat("0.0"), "0.0"},
        {decfloat(std::string("1.50")), "1.50"},
        {decfloat(std::wstring(L"-7.25")), "-7.25"},
        {decfloat(L"3E+2"), "3E+2"},
        {decfloat(std::string("12\0"
                              "34",
                              5)),
         "12"},
        {decfloat(), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toString(), c.text);
    EXPECT_TRUE(decfloat(std::nan("")).isNaN());
    EXPECT_FALSE(decfloat(std::nan("")).isNegative());
    EXPECT_DOUBLE_EQ(decfloat("123.25").toDouble(), 123.25);
    EXPECT_EQ(std::string(decfloat("1.5")), "1.5");
}

// The buffer form gives toString's text; the double is the one the text reads as.
TEST_F(Decimal, CharsAndDoubleMatchTheText)
{
    const char* const texts[] = {"0.123", "-0.000", "0", "1234.567890123456", "-9.999999999999999E+384",
                                 "1E-398", "123456789012345", "1234567890123456", "0.1", "3E+22",
                                 "7E+23", "-2.5E-22", "4.9E-23", "100000.000", "NaN", "-Infinity", "sNaN",
                                 "1.7976931348623157E+308", "2.2250738585072014E-308"};
    for (const char* text : texts) {
        const decfloat value(text);
        decfloat::chars out;
        EXPECT_EQ(value.toChars(out), value.toString()) << text;
        const double expected = std::strtod(value.toString().c_str(), nullptr);
        const double actual = value.toDouble();
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual)) << text;
            continue;
        }
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << text << ": " << actual; // -0 too
    }
    // Every three-place value of a scan's range.
    for (int i = -3000; i <= 5000; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", i / 1000.0);
        EXPECT_EQ(decfloat(text).toDouble(), std::strtod(text, nullptr)) << text;
    }
    EXPECT_EQ(decfloat::fromChars("12.5xyz", 4).toString(), "12.5");
}

// The text is the library's own for every form: plain with the point at
// each place and up to five zeros after it, integers, exponent notation
// either side, zeros with exponents, signs, specials.
TEST_F(Decimal, TextIsTheLibrarysText)
{
    const auto library = [](const decfloat& value) {
        char text[64];
        decNumberToString(value.number(), text);
        return std::string(text);
    };
    const char* const coefficients[] = {"0", "1", "7", "10", "999", "1000", "120034", "1234567",
                                        "9999999999999999", "1000000000000000", "4000000000000001"};
    for (const char* coefficient : coefficients)
        for (int exponent = -24; exponent <= 3; ++exponent)
            for (const char* sign : {"", "-"}) {
                const std::string text = std::string(sign) + coefficient + "E" + std::to_string(exponent);
                const decfloat value(text);
                decfloat::chars out;
                EXPECT_EQ(value.toChars(out), library(value)) << text;
                EXPECT_EQ(value.toString(), library(value)) << text;
            }
    for (const char* text : {"NaN", "-NaN", "sNaN", "Infinity", "-Infinity", "NaN123", "0E+2", "-0"}) {
        const decfloat value(text);
        EXPECT_EQ(value.toString(), library(value)) << text;
    }
}

TEST_F(Decimal, TextThatIsNoNumberIsNaNAndLogged)
{
    const char* const inputs[] = {"abc", "", nullptr, "1.2.3"};
    for (const char* in : inputs) {
        decfloat_context::threadContext().status = 0;
        decfloat v;
        const std::string log = alwaysLogOf([&] { v = decfloat(in); });
        EXPECT_TRUE(v.isNaN()) << (in ? in : "null");
        EXPECT_EQ(status() & DEC_Conversion_syntax, DEC_Conversion_syntax);
        EXPECT_EQ(count(log, std::string(kConditionLine) + "00000001\n"), 1u) << log;
    }
}

TEST_F(Decimal, ToIntRoundsHalfEvenAndClamps)
{
    struct Case
    {
        const char* text;
        int value;
        bool logged;
    };
    const Case cases[] = {
        {"2.5", 2, false},
        {"3.5", 4, false},
        {"-2.5", -2, false},
        {"9999999999", 2147483647, false},
        {"-9999999999", -2147483647 - 1, false},
        {"1E+20", 0, true},
        {"NaN", 0, false},
        {"-Infinity", 0, false},
        {"-0.4", 0, false},
        {"2147483647", 2147483647, false},
    };
    for (const Case& c : cases) {
        const decfloat v(c.text);
        decfloat_context::threadContext().status = 0;
        int result = 0;
        const std::string log = alwaysLogOf([&] { result = v.toInt(); });
        EXPECT_EQ(result, c.value) << c.text;
        EXPECT_EQ(count(log, std::string(kConditionLine) + "00000080\n"), c.logged ? 1u : 0u)
            << c.text << log;
    }
}

TEST_F(Decimal, RescaleHalfEvenAndNegativeZeroRule)
{
    struct Case
    {
        const char* text;
        int exponent;
        bool noNegativeZero;
        const char* result;
    };
    const Case cases[] = {
        {"1.005", -2, false, "1.00"},   {"1.015", -2, false, "1.02"}, {"1.025", -2, false, "1.02"},
        {"-0.004", -2, false, "-0.00"}, {"-0.004", -2, true, "0.00"}, {"-1.004", -2, true, "-1.00"},
        {"123", 1, false, "1.2E+2"},    {"NaN", -2, false, "NaN"},    {"-Infinity", -2, true, "-Infinity"},
        {"-0", 0, true, "0"},
    };
    for (const Case& c : cases) {
        decfloat_context::threadContext().noNegativeZero = c.noNegativeZero;
        decfloat v(c.text);
        v.rescale(c.exponent);
        EXPECT_EQ(v.toString(), c.result) << c.text << " flag " << c.noNegativeZero;
        EXPECT_EQ(rescaled(decfloat(c.text), c.exponent).toString(), c.result);
        EXPECT_EQ(decfloat(c.text).rescale(decfloat(c.exponent)).toString(), c.result);
    }
    decfloat tooWide("1E+20");
    alwaysLogOf([&] { tooWide.rescale(0); });
    EXPECT_TRUE(tooWide.isNaN());
}

// Reading a text and rescaling give the library's own number and conditions,
// digit for digit: plain texts of every length and point position (leading
// and trailing points, leading zeros, signs, too many digits) and others,
// then each finite one rescaled to exponents either side, at the full
// precision, at a smaller one and under another rounding.
TEST_F(Decimal, ReadingAndRescalingAreTheLibrarys)
{
    const auto same = [](const decNumber& a, const decNumber& b) {
        if (a.digits != b.digits || a.exponent != b.exponent || a.bits != b.bits)
            return false;
        for (int i = 0; i < (a.digits + DECDPUN - 1) / DECDPUN; ++i)
            if (a.lsu[i] != b.lsu[i])
                return false;
        return true;
    };
    const auto shown = [](const decNumber& n) {
        char text[64];
        decNumberToString(&n, text);
        return std::string(text) + " digits " + std::to_string(n.digits);
    };
    std::vector<std::string> texts;
    for (const char* digits :
         {"0", "5", "05", "0000", "1000", "9995", "12345", "00012300", "9999999999999999",
          "99999999999999995", "1234567890123456789", "1000000000000000000000"})
        for (const char* sign : {"", "-", "+"}) {
            const std::string d(digits);
            for (std::size_t point = 0; point <= d.size(); ++point)
                texts.push_back(sign + d.substr(0, point) + "." + d.substr(point));
            texts.push_back(sign + d);
        }
    for (const char* other : {"", ".", "-", "+.", "1.2.3", " 1", "1 ", "1e3", "2E-5", "Inf", "NaN", "-sNaN",
                              "0x10", "1,5", "--1", "0.00000000000000000000000000000000000000000001"})
        texts.push_back(other);

    for (const int precision : {16, 7})
        for (const int round : {DEC_ROUND_HALF_EVEN, DEC_ROUND_HALF_UP}) {
            decfloat_context& thread = decfloat_context::threadContext();
            thread.digits = precision;
            thread.round = static_cast<rounding>(round);
            thread.traps = 0;
            decContext library = thread;
            for (const std::string& text : texts) {
                thread.status = library.status = 0;
                decNumber expected;
                decNumberFromString(&expected, text.c_str(), &library);
                const decfloat value(text);
                const std::string where = "'" + text + "' precision " + std::to_string(precision);
                ASSERT_TRUE(same(*value.number(), expected))
                    << where << ": " << shown(*value.number()) << " against " << shown(expected);
                EXPECT_EQ(thread.status, library.status) << where;
                if (value.isSpecial())
                    continue; // left as they are (RescaleHalfEvenAndNegativeZeroRule)
                for (int exponent = -12; exponent <= 3; ++exponent) {
                    decNumber by, rescaledByLibrary;
                    decNumberFromInt32(&by, exponent);
                    thread.status = library.status = 0;
                    decNumberRescale(&rescaledByLibrary, &expected, &by, &library);
                    decfloat result(value);
                    result.rescale(exponent);
                    ASSERT_TRUE(same(*result.number(), rescaledByLibrary))
                        << where << " to " << exponent << ": " << shown(*result.number()) << " against "
                        << shown(rescaledByLibrary);
                    EXPECT_EQ(thread.status, library.status) << where << " to " << exponent;
                }
            }
        }
}

TEST_F(Decimal, ComparisonsAndNaN)
{
    const decfloat one("1.0"), oneOO("1.00"), two("2"), nan("NaN");
    EXPECT_TRUE(one == oneOO);
    EXPECT_FALSE(one < oneOO);
    EXPECT_TRUE(one < two);
    EXPECT_TRUE(two > one);
    EXPECT_TRUE(one <= oneOO);
    EXPECT_TRUE(one != two);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < nan);
    EXPECT_FALSE(nan < one);
    EXPECT_FALSE(one >= nan);
    EXPECT_TRUE(compare(nan, one).isNaN());
    EXPECT_EQ(compare(one, two).toString(), "-1");
    EXPECT_EQ(compareTotal(one, oneOO).toString(), "1"); // 1.0 after 1.00 in the total order
    EXPECT_TRUE(sameQuantum(decfloat("1.10"), decfloat("9.99")));
    EXPECT_FALSE(sameQuantum(one, oneOO));
    EXPECT_TRUE(sameQuantum(nan, decfloat("sNaN")));
    EXPECT_EQ(min(one, two).toString(), "1.0");
    EXPECT_EQ(max(one, two).toString(), "2");
    EXPECT_EQ(status() & DEC_Errors, 0u); // quiet NaN comparisons raise nothing
}

TEST_F(Decimal, Arithmetic)
{
    struct Case
    {
        decfloat value;
        const char* text;
    };
    const Case cases[] = {
        {decfloat("0.1") + decfloat("0.2"), "0.3"},
        {decfloat("1") / decfloat("3"), "0.3333333333333333"},
        {decfloat("2") / decfloat("3"), "0.6666666666666667"},
        {decfloat("1.20") * decfloat("3"), "3.60"},
        {decfloat("5") - decfloat("7.5"), "-2.5"},
        {-decfloat("4"), "-4"},
        {decfloat(decfloat("10")) %= decfloat("3"), "1"},
        {remainderNear(decfloat("10"), decfloat("6")), "-2"},
        {divideInteger(decfloat("10"), decfloat("3")), "3"},
        {abs(decfloat("-3.5")), "3.5"},
        {sqrt(decfloat("2")), "1.414213562373095"},
        {ln(decfloat("1")), "0"},
        {exp(decfloat("0")), "1"},
        {log10(decfloat("1000")), "3"},
        {pow(decfloat("2"), decfloat("10")), "1024"},
        {decfloat("9999999999999999") + decfloat("1"), "1.000000000000000E+16"},
        {integral(decfloat("2.5")), "2"},
        {decfloat("1.2300").reduce(), "1.23"},
        {decfloat("1.2300").trim(), "1.23"},
        {decfloat("1200").reduce(), "1.2E+3"},
        {decfloat("1200").trim(), "1200"},
        {decfloat("3.14159").quantize(decfloat("0.01")), "3.14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toString(), c.text);
}

TEST_F(Decimal, DivisionByZeroIsLoggedOnceUnlessTrapsAreCleared)
{
    decfloat v("5");
    std::string log = alwaysLogOf([&] { v /= decfloat(0); });
    EXPECT_EQ(v.toString(), "Infinity");
    EXPECT_EQ(status() & DEC_Division_by_zero, DEC_Division_by_zero);
    EXPECT_EQ(count(log, std::string(kConditionLine) + "00000002\n"), 1u) << log;

    decfloat negative("-5");
    alwaysLogOf([&] { negative /= decfloat(0); });
    EXPECT_EQ(negative.toString(), "-Infinity");

    decfloat_context::threadContext().traps = 0;
    decfloat_context::threadContext().status = 0;
    decfloat quiet("5");
    log = alwaysLogOf([&] { quiet /= decfloat(0); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(status(), static_cast<std::uint32_t>(DEC_Division_by_zero));

    // Inexact and Rounded only go into the status.
    decfloat_context::threadContext().traps = DEC_Errors;
    decfloat_context::threadContext().status = 0;
    log = alwaysLogOf([] {
        decfloat third = decfloat(1) / decfloat(3);
        (void)third;
    });
    EXPECT_EQ(log, "");
    EXPECT_EQ(status(), 0x820u);
    EXPECT_EQ(decfloat_context::threadContext().statusText(), "Inexact; Rounded; ");

    // A silenced channel writes nothing.
    auto& always = core::log::log_channel_ALWAYS();
    const std::uint32_t level = always.levelWord();
    always.setLevelWord(0x80000000u | level);
    log = alwaysLogOf([] {
        decfloat x = decfloat(1) / decfloat(0);
        (void)x;
    });
    always.setLevelWord(level);
    EXPECT_EQ(log, "");
}

TEST_F(Decimal, StatusText)
{
    EXPECT_EQ(decfloat_status_text(0), "");
    EXPECT_EQ(decfloat_status_text(0x820), "Inexact; Rounded; ");
    EXPECT_EQ(decfloat_status_text(0x30), "Inexact; Insufficient storage; ");
    EXPECT_EQ(decfloat_status_text(0x2283),
              "Conversion syntax; Division by zero; Invalid operation; Overflow; Underflow; ");
}

TEST_F(Decimal, SpecialsAndForm)
{
    decfloat v("-12.5");
    EXPECT_TRUE(v.isNegative());
    EXPECT_EQ(v.exponent(), -1);
    v.setInfinite();
    EXPECT_TRUE(v.isInfinite());
    EXPECT_TRUE(v.isSpecial());
    EXPECT_FALSE(v.isNegative());
    v.setNaN();
    EXPECT_TRUE(v.isNaN());
    EXPECT_FALSE(v.isZero());
    v.setZero();
    EXPECT_TRUE(v.isZero());
    EXPECT_EQ(v.toString(), "0");
    EXPECT_TRUE(decfloat("-0.00").isZero());
    EXPECT_TRUE(decfloat("-0.00").isNegative());
    EXPECT_TRUE(decfloat("sNaN").isNaN());
}

TEST_F(Decimal, StoredImage)
{
    struct Case
    {
        const char* text;
        std::vector<unsigned char> image;
    };
    const std::vector<Case> cases = {
        {"0.0", {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"-1.50", {3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x80, 0, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"1234567.5",
         {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xA3, 0x02, 0x59, 0x01, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Infinity", {1, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        core::bytebuffer b;
        EXPECT_TRUE(core::serialize(decfloat(c.text), b));
        ASSERT_EQ(b.size(), 24u);
        EXPECT_EQ(std::vector<unsigned char>(b.data(), b.data() + 24), c.image) << c.text;
        decfloat back("99");
        EXPECT_TRUE(core::deserialize(back, b));
        EXPECT_EQ(back.toString(), c.text);
    }

    // Stale units past the digit count never reach the stored bytes.
    decfloat stale("123456789012");
    stale.number()->digits = 1;
    stale.number()->lsu[0] = 7;
    unsigned char image[24], seven[24];
    stale.writeImage(image);
    decfloat("7").writeImage(seven);
    EXPECT_EQ(std::memcmp(image, seven, 24), 0);
}

TEST_F(Decimal, ReadingImagesChecksWhatMatters)
{
    auto image = [](std::int32_t digits, std::int32_t exponent, std::uint8_t bits,
                    std::vector<std::uint16_t> units, std::uint8_t filler = 0) {
        std::vector<unsigned char> b(24, filler);
        for (int i = 0; i < 4; ++i) {
            b[i] = static_cast<unsigned char>(std::uint32_t(digits) >> (8 * i));
            b[4 + i] = static_cast<unsigned char>(std::uint32_t(exponent) >> (8 * i));
        }
        b[8] = bits;
        for (std::size_t i = 0; i < units.size(); ++i) {
            b[10 + 2 * i] = static_cast<unsigned char>(units[i]);
            b[11 + 2 * i] = static_cast<unsigned char>(units[i] >> 8);
        }
        return b;
    };
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* text; // nullptr: rejected
    };
    const std::vector<Case> cases = {
        {"stored -1.50", image(3, -2, 0x80, {150}), "-1.50"},
        {"unused bytes and units ignored",
         image(3, -2, 0x80, {150, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, 0xEE), "-1.50"},
        {"reserved bits ignored", image(2, 0, 0x0F, {42}), "42"},
        {"leading zeros dropped", image(5, 0, 0, {7, 0}), "7"},
        {"sixteen digits", image(16, 0, 0, {999, 999, 999, 999, 999, 9}), "9999999999999999"},
        {"digit count 0", image(0, 0, 0, {0}), nullptr},
        {"digit count 17", image(17, 0, 0, {1}), nullptr},
        {"negative digit count", image(-5, 0, 0, {1}), nullptr},
        {"unit above 999", image(3, 0, 0, {1000}), nullptr},
        {"top unit wider than the count", image(4, 0, 0, {0, 10}), nullptr},
        {"exponent out of range", image(1, INT32_MIN, 0, {1}), nullptr},
    };
    for (const Case& c : cases) {
        core::bytebuffer b;
        b.write(c.bytes.data(), 24);
        decfloat v("5");
        const bool ok = core::deserialize(v, b);
        EXPECT_EQ(ok, c.text != nullptr) << c.what;
        EXPECT_EQ(v.toString(), c.text ? c.text : "5") << c.what;
    }
    core::bytebuffer shortData(20);
    decfloat v("5");
    EXPECT_FALSE(core::deserialize(v, shortData));
    EXPECT_EQ(shortData.readPosition(), 0u);
}

TEST_F(Decimal, CompactForms)
{
    EXPECT_EQ(decfloat64("123.4560").toString(), "123.4560");
    EXPECT_EQ(decfloat64(decfloat("-0.1000000000000000")).toDecfloat().toString(), "-0.1000000000000000");
    EXPECT_EQ(decfloat32(decfloat("1.23456789")).toString(), "1.234568");
    EXPECT_EQ(decfloat32("1.23456750").toString(), "1.234568"); // half even
    EXPECT_EQ(decfloat32(std::wstring(L"2.5E+3")).toString(), "2.5E+3");
    EXPECT_EQ(decfloat64::infinity().toString(), "Infinity");
    EXPECT_TRUE(decfloat32::infinity().toDecfloat().isInfinite());

    decfloat_context::threadContext().status = 0;
    const std::string log = alwaysLogOf([] {
        decfloat32 bad("x");
        (void)bad;
    });
    EXPECT_EQ(status() & DEC_Conversion_syntax, DEC_Conversion_syntax);
    EXPECT_EQ(count(log, kConditionLine), 1u);
    const std::string overflow = alwaysLogOf([] {
        decfloat32 big(decfloat("1E+200"));
        (void)big;
    });
    EXPECT_EQ(count(overflow, kConditionLine), 1u);
}

TEST_F(Decimal, ThreadContextsStartFromTheProcessDefault)
{
    decfloat_context& mine = decfloat_context::threadContext();
    mine.round = DEC_ROUND_DOWN;
    EXPECT_EQ(decfloat(2) / decfloat(3) == decfloat("0.6666666666666666"), true);

    const bool savedDefault = decfloat_context::processDefault().noNegativeZero;
    decfloat_context::processDefault().noNegativeZero = true;
    std::string fromOther;
    int otherRound = -1;
    std::thread([&] {
        fromOther = rescaled(decfloat("-0.004"), -2).toString();
        otherRound = decfloat_context::threadContext().round;
    }).join();
    decfloat_context::processDefault().noNegativeZero = savedDefault;
    EXPECT_EQ(fromOther, "0.00");
    EXPECT_EQ(otherRound, DEC_ROUND_HALF_EVEN);

    decfloat_context::setDefaultNoNegativeZero(true);
    EXPECT_TRUE(decfloat_context::threadContext().noNegativeZero);
    EXPECT_EQ(rescaled(decfloat("-0.004"), -2).toString(), "0.00");
    decfloat_context::setDefaultNoNegativeZero(savedDefault);
}
