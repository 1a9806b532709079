// The update state file shared with the rescue tool, and its error category.

#include "sorn/sys/rescue/UpdateErrorCategory.h"
#include "sorn/sys/rescue/UpdateState.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

namespace {

using sorn::sys::rescue::UpdateState;
using testsupport::readFile;
using testsupport::writeFile;

TEST(UpdateStateUrl, SplitsLikeRfc3986)
{
    struct Case
    {
        const char* url;
        const char* scheme;
        const char* authority;
        const char* path;
        const char* query;
        const char* fragment;
    };
    const Case cases[] = {
        {"", "", "", "", "", ""},
        {"/media/usb/zorazovedirer.raucb", "", "", "/media/usb/zorazovedirer.raucb", "", ""},
        {"https://host:8080/a/b.raucb?x=1#frag", "https", "host:8080", "/a/b.raucb", "x=1", "frag"},
        {"file:///m/b?q", "file", "", "/m/b", "q", ""},
        {"a?b?c#d#e", "", "", "a", "b?c", "d#e"},
        {":x", "", "", ":x", "", ""},
        {"//h", "", "h", "", "", ""},
        {"s:#f\n", "s", "", "", "", "f\n"},
    };
    for (const Case& c : cases) {
        UpdateState state;
        EXPECT_FALSE(state.setUrl(c.url)) << c.url;
        EXPECT_EQ(state.url(), c.url);
        EXPECT_EQ(state.scheme(), c.scheme) << c.url;
        EXPECT_EQ(state.authority(), c.authority) << c.url;
        EXPECT_EQ(state.path(), c.path) << c.url;
        EXPECT_EQ(state.query(), c.query) << c.url;
        EXPECT_EQ(state.fragment(), c.fragment) << c.url;
    }
    // A NUL in the fragment does not match the pattern.
    UpdateState nul;
    EXPECT_EQ(nul.setUrl(std::string("a#b\0c", 5)).value(), 4);

    // A path longer than any stack frame budget splits too (a pattern
    // matcher that recursed per character overflowed on it).
    UpdateState longPath;
    const std::string path = "/media/usb/" + std::string(300000, 'a') + ".raucb";
    EXPECT_FALSE(longPath.setUrl("file://" + path));
    EXPECT_EQ(longPath.path(), path);
}

TEST(UpdateStateFile, TriggerRequestHasRescueThenUpdateAndIsRewrittenInPlace)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("update_state.json");
    UpdateState state;
    state.stage = UpdateState::kTrigger;
    ASSERT_FALSE(state.setUrl("/media/usb/a.raucb"));
    ASSERT_FALSE(state.store(path));
    ASSERT_FALSE(state.store(path));
    const std::string text = readFile(path);
    const std::string expected(
        "\\{\n"
        "    \"rescue\": \\{\n"
        "        \"stage\": \"trigger\"\n"
        "    \\},\n"
        "    \"update\": \\{\n"
        "        \"url\": \"\\\\/media\\\\/usb\\\\/a.raucb\",\n"
        "        \"timestamp\": \"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z\"\n"
        "    \\}\n"
        "\\}\n");
    EXPECT_TRUE(testsupport::regexMatch(text, expected)) << text;
}

TEST(UpdateStateFile, EscapesQuotesBackslashesSolidusAndControlsButKeepsUtf8)
{
    testsupport::TempDir dir;
    UpdateState state;
    state.stage = UpdateState::kTrigger;
    ASSERT_FALSE(state.setUrl("a\"b\\c/d\te\x01"
                              "f \xc3\xbc"));
    ASSERT_FALSE(state.store(dir.file("s.json")));
    const std::string text = readFile(dir.file("s.json"));
    EXPECT_NE(text.find("\"url\": \"a\\\"b\\\\c\\/d\\te\\u0001f \xc3\xbc\",\n"), std::string::npos) << text;
}

TEST(UpdateStateFile, StageOutsideTheTableWritesNothing)
{
    for (std::int32_t stage : {-1, 5}) {
        testsupport::TempDir dir;
        const std::string path = dir.file("s.json");
        UpdateState state;
        state.stage = stage;
        ASSERT_FALSE(state.setUrl("/media/usb/a.raucb"));
        EXPECT_EQ(state.store(path).value(), 1) << stage;
        EXPECT_EQ(state.statusCode, 1);
        EXPECT_FALSE(std::ifstream(path).is_open()) << stage;
        // Nothing of the refused write stays in the record either.
        state.stage = UpdateState::kInstall;
        ASSERT_FALSE(state.store(path));
        const std::string text = readFile(path);
        EXPECT_EQ(text.find("\"update\""), std::string::npos) << text;
        EXPECT_NE(text.find("\"stage\": \"install\""), std::string::npos) << text;
    }
}

TEST(UpdateStateFile, OtherStagesWriteTheStatus)
{
    testsupport::TempDir dir;
    UpdateState state;
    state.stage = UpdateState::kInstall;
    state.statusCode = 4;
    ASSERT_FALSE(state.store(dir.file("s.json")));
    const std::string text = readFile(dir.file("s.json"));
    EXPECT_NE(text.find("\"status_code\": \"4\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"status_message\": \"URL to update cannot be parsed\""), std::string::npos);
    EXPECT_NE(text.find("\"error_detail\": \"\""), std::string::npos);
    EXPECT_LT(text.find("\"stage\""), text.find("\"status_code\""));
    EXPECT_EQ(text.find("\"update\":"), std::string::npos);
}

TEST(UpdateStateFile, FailuresBecomeCodes)
{
    testsupport::TempDir dir;
    UpdateState state;
    state.stage = UpdateState::kTrigger;
    EXPECT_EQ(state.store(dir.file("missing/folder/s.json")).value(), 1);
    EXPECT_EQ(state.statusCode, 1);
    EXPECT_EQ(UpdateState().load(dir.file("none.json")).value(), 1);
    EXPECT_EQ(UpdateState().load(dir.path()).value(), 1);
    writeFile(dir.file("bad.json"), "{ not json");
    EXPECT_EQ(UpdateState().load(dir.file("bad.json")).value(), 2);
    writeFile(dir.file("nourl.json"), "{\"update\": {\"timestamp\": \"x\"}}");
    EXPECT_EQ(UpdateState().load(dir.file("nourl.json")).value(), 3);
    writeFile(dir.file("noupdate.json"), "{\"rescue\": {\"stage\": \"trigger\"}}");
    EXPECT_EQ(UpdateState().load(dir.file("noupdate.json")).value(), 3);
    writeFile(dir.file("objecturl.json"), "{\"update\": {\"url\": {\"a\": \"b\"}}}");
    UpdateState fromObject;
    EXPECT_EQ(fromObject.load(dir.file("objecturl.json")).value(), 0);
    EXPECT_EQ(fromObject.url(), "");
    writeFile(dir.file("ok.json"), "{\"update\": {\"url\": \"http://h/p\"}}");
    UpdateState loaded;
    EXPECT_EQ(loaded.load(dir.file("ok.json")).value(), 0);
    EXPECT_EQ(loaded.authority(), "h");
}

TEST(UpdateErrorCategory, NamesAndMessages)
{
    const auto& category = sorn::sys::rescue::updateErrorCategory();
    EXPECT_STREQ(category.name(), "Update");
    EXPECT_EQ(category.message(5), "Could not connect to DBus");
    EXPECT_EQ(category.message(8), "Unknown");
    EXPECT_EQ(category.message(-1), "Unknown");
}

} // namespace
