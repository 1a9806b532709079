#include "core/log.h"
#include "core/string_converter.h"
#include "core/utf_convert.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using core::utf_mode;
using core::utf_result;

namespace {

// Routes the "CORE" channel to standard output only, without prefixes, and
// returns what the body logged there.
std::string coreLogOf(const std::function<void()>& body)
{
    return testsupport::stdoutLogOf(core::log::log_channel_CORE(), body, 0x00C00040u);
}

std::wstring wide(const std::vector<std::uint32_t>& cps)
{
    std::wstring w;
    for (std::uint32_t c : cps)
        w.push_back(static_cast<wchar_t>(c));
    return w;
}

} // namespace

TEST(StringConverter, FromUtf8)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::uint32_t> wide;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"two-byte letter", "\xC3\x84", {0xC4}, false},
        {"four-byte emoji", "\xF0\x9F\x98\x80", {0x1F600}, false},
        {"incomplete last sequence", "A\xC3", {'A'}, true},
        {"encoded surrogate", "\xED\xA0\x80", {}, true},
        {"overlong form", "x\xC0\xAFy", {'x'}, true},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {}, true},
        {"stray continuation byte", "ab\x80", {'a', 'b'}, true},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string log = coreLogOf([&] {
            core::string_converter conv(c.bytes.c_str());
            EXPECT_EQ(std::string(conv.c_str()), c.bytes);
            EXPECT_EQ(std::wstring(conv.wc_str()), wide(c.wide));
        });
        if (c.warns)
            EXPECT_NE(log.find("conversion to UTF16 failed! (" + std::to_string(c.bytes.size()) + ")"),
                      std::string::npos)
                << log;
        else
            EXPECT_EQ(log, "");
    }

    core::string_converter firstLetter("AB", 1);
    EXPECT_STREQ(firstLetter.c_str(), "A");
    EXPECT_EQ(std::wstring(firstLetter.wc_str()), L"A");
}

TEST(StringConverter, FromWideText)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint32_t> wide;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"two-byte letter", {0xC4}, "\xC3\x84"},
        {"emoji", {0x1F600}, "\xF0\x9F\x98\x80"},
        {"above U+10FFFF", {0x110000}, "\xEF\xBF\xBD"},
        {"above U+10FFFF, going on",
         {'a', 0x7FFFFFFF, 'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {"surrogate ends the text", {'a', 0xD800, 'b'}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring w = wide(c.wide);
        core::string_converter conv(w.c_str());
        EXPECT_EQ(std::string(conv.c_str()), c.bytes);
        EXPECT_EQ(std::wstring(conv.wc_str()), w);
    }
    const std::wstring ab = L"AB";
    core::string_converter first(ab.c_str(), 1);
    EXPECT_STREQ(first.c_str(), "A");
    EXPECT_EQ(std::wstring(first.wc_str()), L"A");
}

TEST(StringConverter, NullTextLeavesBothFormsNull)
{
    core::string_converter a(static_cast<const char*>(nullptr));
    core::string_converter b(static_cast<const wchar_t*>(nullptr), 3);
    EXPECT_EQ(a.c_str(), nullptr);
    EXPECT_EQ(a.wc_str(), nullptr);
    EXPECT_EQ(b.c_str(), nullptr);
    EXPECT_EQ(b.wc_str(), nullptr);
}

TEST(UtfConvert, StopsBeforeTheUnconvertedSequence)
{
    // output_full: the input stands at the character that did not fit.
    const std::string text = "a\xC3\x84";
    const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
    std::uint16_t units[1];
    std::uint16_t* out = units;
    EXPECT_EQ(core::utf8_to_utf16(&in, in + text.size(), &out, units + 1, utf_mode::replace_invalid),
              utf_result::output_full);
    EXPECT_EQ(in, reinterpret_cast<const std::uint8_t*>(text.data()) + 1);
    EXPECT_EQ(out, units + 1);

    const std::wstring emoji = wide({'x', 0x1F600});
    const wchar_t* win = emoji.data();
    std::uint8_t bytes[4];
    std::uint8_t* bout = bytes;
    EXPECT_EQ(core::utf32_to_utf8(&win, win + 2, &bout, bytes + 4, utf_mode::strict),
              utf_result::output_full);
    EXPECT_EQ(win, emoji.data() + 1);
    EXPECT_EQ(bout, bytes + 1);

    // input_incomplete: a lead byte announcing more bytes than there are.
    const std::uint8_t lead[] = {'z', 0xF8, 0x88};
    in = lead;
    wchar_t wout[4];
    wchar_t* wp = wout;
    EXPECT_EQ(core::utf8_to_utf32(&in, lead + 3, &wp, wout + 4, utf_mode::replace_invalid),
              utf_result::input_incomplete);
    EXPECT_EQ(in, lead + 1);
}

TEST(UtfConvert, SurrogatesAndOutOfRangeValuesPerConverter)
{
    struct Case
    {
        const char* what;
        std::vector<std::uint32_t> input;
        utf_mode mode;
        utf_result result;
        std::vector<std::uint32_t> units;
    };
    const std::vector<Case> toUtf16 = {
        {"pair", {0x1F600}, utf_mode::strict, utf_result::ok, {0xD83D, 0xDE00}},
        {"surrogate strict", {'a', 0xDC00, 'b'}, utf_mode::strict, utf_result::input_invalid, {'a'}},
        {"surrogate replaced",
         {'a', 0xDC00, 'b'},
         utf_mode::replace_invalid,
         utf_result::ok,
         {'a', 0xFFFD, 'b'}},
        {"too large strict", {'a', 0x110000, 'b'}, utf_mode::strict, utf_result::input_invalid, {'a', 'b'}},
        {"too large replaced", {0x110000}, utf_mode::replace_invalid, utf_result::ok, {0xFFFD}},
    };
    for (const Case& c : toUtf16) {
        SCOPED_TRACE(c.what);
        const std::wstring w = wide(c.input);
        const wchar_t* in = w.data();
        std::uint16_t out[8];
        std::uint16_t* o = out;
        EXPECT_EQ(core::utf32_to_utf16(&in, in + w.size(), &o, out + 8, c.mode), c.result);
        EXPECT_EQ(std::vector<std::uint32_t>(out, o), c.units);
    }

    struct Utf16Case
    {
        const char* what;
        std::vector<std::uint16_t> input;
        utf_mode mode;
        utf_result result;
        std::string bytes;
    };
    const std::vector<Utf16Case> toUtf8 = {
        {"pair combined", {0xD83D, 0xDE00}, utf_mode::strict, utf_result::ok, "\xF0\x9F\x98\x80"},
        {"high surrogate last", {'a', 0xD83D}, utf_mode::strict, utf_result::input_incomplete, "a"},
        {"unpaired high strict", {0xD83D, 'b'}, utf_mode::strict, utf_result::input_invalid, ""},
        {"unpaired high replaced",
         {0xD83D, 'b'},
         utf_mode::replace_invalid,
         utf_result::ok,
         "\xED\xA0\xBD"
         "b"},
        {"lone low strict", {'a', 0xDE00}, utf_mode::strict, utf_result::input_invalid, "a"},
    };
    for (const Utf16Case& c : toUtf8) {
        SCOPED_TRACE(c.what);
        const std::uint16_t* in = c.input.data();
        std::uint8_t out[16];
        std::uint8_t* o = out;
        EXPECT_EQ(core::utf16_to_utf8(&in, in + c.input.size(), &o, out + 16, c.mode), c.result);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), reinterpret_cast<char*>(o)), c.bytes);
    }

    // UTF-32 surrogate in replace mode: written as its three-byte form.
    const std::wstring s = wide({0xD800});
    const wchar_t* in = s.data();
    std::uint8_t out[4];
    std::uint8_t* o = out;
    EXPECT_EQ(core::utf32_to_utf8(&in, in + 1, &o, out + 4, utf_mode::replace_invalid), utf_result::ok);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), reinterpret_cast<char*>(o)), "\xED\xA0\x80");
}

TEST(UtfConvert, LegalSequences)
{
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        bool legal;
    };
    const std::vector<Case> cases = {
        {{0x41}, true},
        {{0x80}, false},
        {{0xC1, 0xBF}, false},
        {{0xC2, 0x80}, true},
        {{0xE0, 0x9F, 0x80}, false},
        {{0xE0, 0xA0, 0x80}, true},
        {{0xED, 0x9F, 0xBF}, true},
        {{0xED, 0xA0, 0x80}, false},
        {{0xF0, 0x8F, 0x80, 0x80}, false},
        {{0xF0, 0x90, 0x80, 0x80}, true},
        {{0xF4, 0x8F, 0xBF, 0xBF}, true},
        {{0xF4, 0x90, 0x80, 0x80}, false},
        {{0xF5, 0x80, 0x80, 0x80}, false},
        {{0xC3, 0x41}, false},
        {{0xF8, 0x88, 0x80, 0x80, 0x80}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::utf8_sequence_is_legal(c.bytes.data(), c.bytes.size()), c.legal)
            << std::hex << int(c.bytes[0]) << " len " << c.bytes.size();
}
