#include "core/io/file_input_stream.h"
#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using core::io::path_spec;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

TEST(FileStream, CreateOperations)
{
    struct Case
    {
        int op;
        bool existing;
        bool open;
        uint32_t position;
        const char* after; // file contents after writing "AB"; nullptr: no file
    };
    const Case cases[] = {
        {core::io::OpenExistingOnly, true, true, 0, "AB34567890"},
        {core::io::OpenExistingOnly, false, false, 0xFFFFFFFFu, nullptr},
        {core::io::OpenAlways, true, true, 0, "AB34567890"},
        {core::io::OpenAlways, false, true, 0, "AB"},
        {core::io::AppendExistingOnly, true, true, 10, "1234567890AB"},
        {core::io::AppendExistingOnly, false, false, 0xFFFFFFFFu, nullptr},
        {core::io::AppendAlways, true, true, 10, "1234567890AB"},
        {core::io::AppendAlways, false, true, 0, "AB"},
        {core::io::CreateAlways, true, true, 0, "AB"},
        {7, true, true, 0, "AB34567890"}, // unknown: as OpenExistingOnly
        {0, false, false, 0xFFFFFFFFu, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << (c.existing ? " existing" : " missing"));
        TempDir dir;
        if (c.existing)
            writeFile(dir.file("f"), "1234567890");
        auto stream = path_spec(dir.file("f")).create_output_stream(c.op);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->is_open(), c.open);
        EXPECT_EQ(stream->position(), c.position);
        if (c.after == nullptr) {
            EXPECT_FALSE(path_spec(dir.file("f")).exists());
            continue;
        }
        EXPECT_TRUE(stream->write(std::string("AB")));
        EXPECT_EQ(readFile(dir.file("f")), c.after);
        EXPECT_EQ(stream->size(), std::string(c.after).size());
    }
}

TEST(FileStream, FailedOpenFailsEveryOperation)
{
    TempDir dir;
    auto in = path_spec(dir.file("missing")).create_input_stream(false);
    EXPECT_FALSE(in->is_open());
    EXPECT_EQ(in->position(), 0xFFFFFFFFu);
    EXPECT_EQ(in->size(), 0u);
    EXPECT_FALSE(in->set_pos_from_begin(0));
    char buffer[4];
    uint32_t count = 7;
    EXPECT_FALSE(in->read(buffer, sizeof(buffer), &count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(in->read_at(buffer, sizeof(buffer), 0, &count));

    auto out = path_spec().create_output_stream(core::io::CreateAlways);
    EXPECT_FALSE(out->is_open());
    EXPECT_FALSE(out->write("x", 1, &count));
    EXPECT_FALSE(out->set_pos_from_end(0));
}

TEST(FileStream, ReadAndSeek)
{
    TempDir dir;
    writeFile(dir.file("f"), "0123456789");
    for (bool preload : {false, true}) {
        SCOPED_TRACE(preload ? "preloaded" : "direct");
        auto in = path_spec(dir.file("f")).create_input_stream(preload);
        ASSERT_TRUE(in->is_open());
        EXPECT_EQ(in->size(), 10u);
        char buffer[16] = {};
        uint32_t count = 0;
        EXPECT_TRUE(in->read_at(buffer, 4, 3, &count));
        EXPECT_EQ(std::string(buffer, count), "3456");
        EXPECT_TRUE(in->set_pos_from_end(-3));
        EXPECT_EQ(in->position(), 7u);
        EXPECT_TRUE(in->set_pos_from_current(-2));
        EXPECT_TRUE(in->read(buffer, sizeof(buffer), &count));
        EXPECT_EQ(std::string(buffer, count), "56789");
        // At the end: nothing, no failure message.
        EXPECT_FALSE(in->read(buffer, sizeof(buffer), &count));
        EXPECT_EQ(count, 0u);
        EXPECT_TRUE(in->read(buffer, 0, &count));
        EXPECT_FALSE(in->read(buffer, 1, nullptr));
        EXPECT_FALSE(in->read(nullptr, 1, &count));
    }
    auto preloaded = path_spec(dir.file("f")).create_input_stream(true);
    ASSERT_TRUE(preloaded->set_pos_from_begin(4));
    EXPECT_FALSE(preloaded->set_pos_from_begin(11));
    EXPECT_FALSE(preloaded->set_pos_from_current(-5));
    EXPECT_EQ(preloaded->position(), 4u);
    EXPECT_TRUE(preloaded->set_pos_from_begin(10));
}

TEST(FileStream, ReadText)
{
    TempDir dir;
    writeFile(dir.file("ten"), "0123456789");
    writeFile(dir.file("four"), "abcd");
    writeFile(dir.file("zero"), std::string("ab\0cd", 5));

    std::string text = ">";
    EXPECT_TRUE(path_spec(dir.file("ten")).create_input_stream()->read_text(10, text));
    EXPECT_EQ(text, ">0123456789");

    text.clear();
    EXPECT_FALSE(path_spec(dir.file("four")).create_input_stream()->read_text(10, text));
    EXPECT_EQ(text, "abcd");

    text.clear();
    EXPECT_TRUE(path_spec(dir.file("zero")).create_input_stream()->read_text(5, text));
    EXPECT_EQ(text, "ab");

    // Beyond one chunk: every byte arrives, nothing is written past a buffer.
    std::string big(200000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 997)
        big[i] = static_cast<char>('a' + i % 26);
    writeFile(dir.file("big"), big);
    text.clear();
    EXPECT_TRUE(path_spec::read_text_file(dir.file("big"), text));
    EXPECT_EQ(text, big);
    EXPECT_FALSE(path_spec::read_text_file(dir.file("none"), text));
}

TEST(FileStream, WriteForms)
{
    TempDir dir;
    const path_spec file(dir.file("w"));
    {
        auto out = file.create_output_stream(core::io::CreateAlways);
        EXPECT_TRUE(out->write(std::string()));
        EXPECT_EQ(out->size(), 0u);
        uint32_t count = 0;
        EXPECT_TRUE(out->write("abc", 3, &count));
        EXPECT_EQ(count, 3u);
        EXPECT_TRUE(out->write(std::wstring(L"\u00e4z")));
        EXPECT_EQ(out->size(), 3u + 2 * sizeof(wchar_t));
    }
    std::wstring wide;
    auto in = file.create_input_stream();
    ASSERT_TRUE(in->set_pos_from_begin(3));
    EXPECT_TRUE(in->read_wide_text(2 * sizeof(wchar_t), wide));
    EXPECT_EQ(wide, L"\u00e4z");
}
