// Files that come from a USB stick: a copy into the data root takes only a
// regular file of the stick (a link, a pipe, a folder refused at once, the
// destination left as it was), and a whole file written onto the stick
// neither opens nor replaces what is no regular file under its name, and
// tells a stick that takes no writes.

#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "support/pulled_stick.h"
#include "support/read_only_folders.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using core::io::copy_in;
using core::io::pinned_dir;
using core::io::whole_file;

// Runs the call on a thread of its own and waits a bounded time for its
// answer. When it does not come (an open held by a pipe with no writer), the
// pipe's other end is opened and closed, so that the call ends and the test
// fails instead of hanging.
template <typename Call> auto answeredAtOnce(Call call, const std::string& fifo, bool& answered)
{
    auto answer = std::async(std::launch::async, call);
    answered = answer.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!answered) {
        const int end = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (end >= 0)
            ::close(end);
    }
    return answer.get();
}

class CopyIntoRoot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testsupport::writeFile(outside.file("elsewhere.bin"), "not the stick's"));
        ASSERT_TRUE(fs::create_directories(outside.file("folder")));
        ASSERT_TRUE(testsupport::writeFile(root.file("KovaUV.bin"), "kept firmware"));
        ASSERT_EQ(held.open(stick.path().substr(0, stick.path().size() - 1)), pinned_dir::result::ok);
    }

    testsupport::TempDir stick;
    testsupport::TempDir root;
    testsupport::TempDir outside;
    pinned_dir held;
};

} // namespace

TEST_F(CopyIntoRoot, ARegularFileOfTheStickIsCopiedWhole)
{
    ASSERT_TRUE(testsupport::writeFile(stick.file("KovaUV.bin"), std::string(100000, 'f') + "end"));
    EXPECT_EQ(core::io::copy_into_root(held, "KovaUV.bin", root.file("KovaUV.bin")), copy_in::ok);
    EXPECT_EQ(testsupport::readFile(root.file("KovaUV.bin")), std::string(100000, 'f') + "end");
    EXPECT_FALSE(fs::exists(root.file("KovaUV.bin.part")));
    EXPECT_EQ(core::io::copy_into_root(held, "KovaVIS.bin", root.file("KovaVIS.bin")), copy_in::absent);
    EXPECT_FALSE(fs::exists(root.file("KovaVIS.bin")));
}

// An empty file is copied as any other, and refused, with the data root's
// file kept, where the caller needs bytes; the look before the copy says the
// same.
TEST_F(CopyIntoRoot, AnEmptyFileIsRefusedWhereBytesAreNeeded)
{
    ASSERT_TRUE(testsupport::writeFile(stick.file("KovaUV.bin"), ""));
    EXPECT_EQ(core::io::check_copy_into_root(held, "KovaUV.bin", root.file("KovaUV.bin"), true), copy_in::empty);
    EXPECT_EQ(core::io::copy_into_root(held, "KovaUV.bin", root.file("KovaUV.bin"), true), copy_in::empty);
    EXPECT_EQ(testsupport::readFile(root.file("KovaUV.bin")), "kept firmware");
    EXPECT_FALSE(fs::exists(root.file("KovaUV.bin.part")));
    EXPECT_EQ(core::io::copy_into_root(held, "KovaUV.bin", root.file("KovaUV.bin")), copy_in::ok);
    EXPECT_EQ(testsupport::readFile(root.file("KovaUV.bin")), "");
}

// A link to a file or a folder outside the stick, a pipe, a folder: refused
// for what it is, at once (a pipe's open does not wait for a writer), with
// the data root's file and everything outside the stick as they were.
TEST_F(CopyIntoRoot, WhatIsNoRegularFileOfTheStickIsRefusedAtOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> make;
        copy_in expected;
    };
    const Case cases[] = {
        {"file link", [&](const std::string& at) { fs::create_symlink(outside.file("elsewhere.bin"), at); },
         copy_in::link},
        {"folder link", [&](const std::string& at) { fs::create_symlink(outside.file("folder"), at); },
         copy_in::link},
        {"fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         copy_in::not_regular},
        {"folder", [](const std::string& at) { fs::create_directory(at); }, copy_in::not_regular},
    };
    const auto before = testsupport::treeOf(outside.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string at = stick.file("KovaUV.bin");
        fs::remove_all(at);
        c.make(at);
        bool answered = false;
        const copy_in copied = answeredAtOnce(
            [&] { return core::io::copy_into_root(held, "KovaUV.bin", root.file("KovaUV.bin")); }, at,
            answered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(copied, c.expected);
        EXPECT_EQ(testsupport::readFile(root.file("KovaUV.bin")), "kept firmware");
        EXPECT_FALSE(fs::exists(root.file("KovaUV.bin.part")));
        EXPECT_EQ(testsupport::treeOf(outside.path()), before);
    }
}

// What stands under an export's name on the stick and is no regular file (a
// pipe, a folder) is neither opened nor replaced: the write ends saying so.
TEST(WholeFileOnAStick, NoRegularFileUnderTheNameEndsTheWriteAndStays)
{
    testsupport::TempDir stick;
    pinned_dir held;
    ASSERT_EQ(held.open(stick.path().substr(0, stick.path().size() - 1)), pinned_dir::result::ok);
    ASSERT_EQ(::mkfifo(stick.file("status.csv").c_str(), 0644), 0);
    ASSERT_TRUE(fs::create_directory(stick.file("table.csv")));
    for (const char* name : {"status.csv", "table.csv"}) {
        SCOPED_TRACE(name);
        bool answered = false;
        const whole_file::failure why = answeredAtOnce(
            [&] {
                whole_file file(held, name);
                file.write("a,b\r\n");
                file.commit();
                return file.why();
            },
            stick.file(name), answered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(why, whole_file::failure::not_regular);
    }
    struct stat st
    {
    };
    EXPECT_TRUE(::lstat(stick.file("status.csv").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_directory(stick.file("table.csv")));
    EXPECT_FALSE(fs::exists(stick.file("status.csv.part")));
}

// A stick that takes no writes (write-protected): neither a folder nor a
// file can be made on it, and that is what the refusal says.
TEST(WholeFileOnAStick, AStickThatTakesNoWritesIsToldAsSuch)
{
    testsupport::TempDir stick;
    pinned_dir held;
    ASSERT_EQ(held.open(stick.path().substr(0, stick.path().size() - 1)), pinned_dir::result::ok);
    const testsupport::ReadOnlyFolders readOnly({stick.path()});
    ASSERT_TRUE(readOnly.done());
    pinned_dir folder;
    EXPECT_EQ(held.open_folder("KovaPlusVUVIZ", true, folder), pinned_dir::result::read_only);
    whole_file file(held, "status.csv");
    EXPECT_FALSE(file.write("a\r\n") && file.commit());
    EXPECT_EQ(file.why(), whole_file::failure::read_only);
}

// What a held folder answers for what stands under a name: the one question
// that the writers and readers of the stick ask, and the data root's steps
// by path.
TEST_F(CopyIntoRoot, AHeldFolderTellsWhatStandsUnderAName)
{
    ASSERT_TRUE(testsupport::writeFile(stick.file("file.bin"), "x"));
    ASSERT_TRUE(fs::create_directory(stick.file("folder")));
    fs::create_symlink(outside.file("elsewhere.bin"), stick.file("file link"));
    fs::create_symlink(outside.file("missing.bin"), stick.file("dangling link"));
    ASSERT_EQ(::mkfifo(stick.file("pipe").c_str(), 0644), 0);
    const struct
    {
        const char* name;
        pinned_dir::kind kind;
    } cases[] = {
        {"missing", pinned_dir::kind::nothing},         {"file.bin", pinned_dir::kind::regular},
        {"folder", pinned_dir::kind::folder},           {"file link", pinned_dir::kind::link},
        {"dangling link", pinned_dir::kind::link},      {"pipe", pinned_dir::kind::other},
        {"folder/file.bin", pinned_dir::kind::unknown}, {"..", pinned_dir::kind::unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(held.kind_of(c.name), c.kind) << c.name;
        if (pinned_dir::single_name(c.name)) {
            EXPECT_EQ(pinned_dir::kind_of_path(stick.file(c.name)), c.kind) << c.name;
        }
    }
    pinned_dir closed;
    EXPECT_EQ(closed.kind_of("file.bin"), pinned_dir::kind::unknown);

    // By path: the folders before the last name are found as any path's are,
    // the last name is never looked through.
    ASSERT_TRUE(testsupport::writeFile(stick.file("folder/inner.bin"), "y"));
    fs::create_directory_symlink(stick.file("folder"), stick.file("folder link"));
    const struct
    {
        const char* path;
        pinned_dir::kind kind;
    } paths[] = {
        {"folder/", pinned_dir::kind::folder},
        {"folder/inner.bin", pinned_dir::kind::regular},
        {"folder link", pinned_dir::kind::link},
        {"folder link/", pinned_dir::kind::link},
        {"folder link/inner.bin", pinned_dir::kind::regular},
        {"missing/inner.bin", pinned_dir::kind::nothing},
        {"file.bin/inner.bin", pinned_dir::kind::nothing},
    };
    for (const auto& c : paths)
        EXPECT_EQ(pinned_dir::kind_of_path(stick.file(c.path)), c.kind) << c.path;
}

// The one split of a path into its folders and last name, which the steps
// by path, the stick's relative paths and the export folders' names share:
// a '/' at the end is passed over, the root keeps its '/'.
TEST(PathSplit, FoldersAndLastName)
{
    const struct
    {
        const char* path;
        const char* folders;
        const char* name;
        const char* folder;
    } cases[] = {
        {"/media/stick/KovaPlusVUVIZ/", "/media/stick", "KovaPlusVUVIZ", "/media/stick"},
        {"logs/a.csv", "logs", "a.csv", "logs"},
        {"a//b", "a/", "b", "a/"},
        {"/top", "/", "top", "/"},
        {"name", "", "name", "."},
        {"/", "/", "", "/"},
        {"", "", "", "."},
    };
    for (const auto& c : cases) {
        std::string folders = "?";
        std::string name = "?";
        pinned_dir::split(c.path, folders, name);
        EXPECT_EQ(folders, c.folders) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(pinned_dir::folder_of(c.path), c.folder) << c.path;
    }
}
