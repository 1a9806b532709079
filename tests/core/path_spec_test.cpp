#include "core/io/fio_dir_iter.h"
#include "core/io/path_spec.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using core::io::fio_dir_iter;
using core::io::path_spec;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

std::string programFolder()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer));
    std::string exe(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1);
}

std::set<std::string> walk(const fio_dir_iter& start)
{
    std::set<std::string> seen;
    for (fio_dir_iter it = start; it != fio_dir_iter(); ++it)
        seen.insert(it->get_path());
    return seen;
}

} // namespace

TEST(PathSpec, NormalisesAbsoluteForms)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"D:\\data\\x.xml", "D:/data/x.xml"},
        {"D:", "D:/"},
        {"D:data", "D:/data"},
        {"//server/share", "//server/share"},
        {"\\\\server\\share\\x", "//server/share/x"},
        {"/a//b", "/a/b"},
        {"/a///b", "/a//b"},
        {"/a////b", "/a//b"},
        {"/a/////b", "/a///b"},
        {"/a/./b", "/a/b"},
        {"/././b", "/./b"},
        {"/a/../b", "/a/../b"},
        {"/media/data/logs/", "/media/data/logs/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(path_spec(c.in).get_path(), c.out);
        path_spec assigned;
        assigned = std::string(c.in);
        EXPECT_EQ(assigned.get_path(), c.out);
    }
}

TEST(PathSpec, RelativePathsAnchorAtTheProgramFolder)
{
    const std::string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(path_spec::application_directory().get_path(), folder);
    EXPECT_EQ(path_spec::fonts_directory().get_path(), folder + "resources/fonts/");

    TempDir elsewhere;
    char saved[4096];
    ASSERT_NE(::getcwd(saved, sizeof(saved)), nullptr);
    ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
    const char* const relatives[][2] = {
        {"x", "x"},
        {"./x", "x"},
        {"resources/config/devices_target.xml", "resources/config/devices_target.xml"},
        {"resources\\db\\a.xml", "resources/db/a.xml"},
        {"a//b/./c", "a/b/c"},
    };
    for (const auto& r : relatives) {
        SCOPED_TRACE(r[0]);
        EXPECT_EQ(path_spec(r[0]).get_path(), folder + r[1]);
    }
    ASSERT_EQ(::chdir(saved), 0);
}

TEST(PathSpec, AbsoluteTest)
{
    struct Case
    {
        const char* text;
        bool absolute;
        bool unc;
        const char* converted;
    };
    const Case cases[] = {
        {"", false, false, ""},
        {"/a", true, false, "/a"},
        {"//server/x", true, true, "//server/x"},
        {"\\\\s\\x", true, true, "//s/x"},
        {"//", true, false, "//"},
        {"C:/x", true, false, "C:/x"},
        {"c:\\x", true, false, "c:/x"},
        {"D:", true, false, "D:"},
        {"1:/x", true, false, "1:/x"},
        {"a", false, false, "a"},
        {"ab/c", false, false, "ab/c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        bool unc = true;
        EXPECT_EQ(path_spec::check_path_absolute(text, unc), c.absolute);
        EXPECT_EQ(unc, c.unc);
        EXPECT_EQ(text, c.converted);
    }
}

TEST(PathSpec, NameParts)
{
    struct Case
    {
        const char* path;
        const char* filename;
        const char* extension;
        const char* basename;
        const char* directory;
    };
    const Case cases[] = {
        {"/a/b.tar.gz", "b.tar.gz", ".gz", "b.tar", "/a/"},
        {"/a/.profile", ".profile", ".profile", "", "/a/"},
        {"/a/README", "README", "", "", "/a/"},
        {"/a/b/", "", "", "", "/a/b/"},
        {"/a.b/c", "c", ".b/c", "", "/a.b/"},
        {"/media/data/logs", "logs", "", "", "/media/data/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const path_spec p(c.path);
        EXPECT_EQ(p.get_filename(), c.filename);
        EXPECT_EQ(p.get_extension(), c.extension);
        EXPECT_EQ(p.get_basename(), c.basename);
        EXPECT_EQ(p.get_directory(), c.directory);
    }
}

TEST(PathSpec, QueriesOnFileKinds)
{
    TempDir dir;
    writeFile(dir.file("f.txt"), "12345");
    const path_spec file(dir.file("f.txt"));
    const path_spec folder(dir.path());
    const path_spec missing(dir.file("none"));
    const path_spec device("/dev/null");

    EXPECT_TRUE(file.is_file());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.file_size(), 5);
    EXPECT_TRUE(folder.is_directory());
    EXPECT_TRUE(folder.exists());
    EXPECT_EQ(folder.file_size(), -1);
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.file_size(), -1);
    EXPECT_FALSE(device.exists());
    EXPECT_FALSE(path_spec().exists());
}

TEST(PathSpec, CreateDirectoryMakesEveryMissingLevel)
{
    TempDir dir;
    const path_spec logs(dir.file("media/data/logs/"));
    EXPECT_TRUE(logs.create_directory());
    EXPECT_TRUE(logs.is_directory());
    EXPECT_TRUE(logs.create_directory()); // already there

    writeFile(dir.file("blocked"), "x");
    EXPECT_FALSE(path_spec(dir.file("blocked/sub/")).create_directory());
    EXPECT_TRUE(path_spec(dir.file("blocked")).is_file());
    EXPECT_FALSE(path_spec().create_directory());
}

TEST(PathSpec, RemoveFile)
{
    TempDir dir;
    writeFile(dir.file("f"), "x");
    EXPECT_TRUE(path_spec(dir.file("f")).remove(false));
    EXPECT_FALSE(path_spec(dir.file("f")).exists());
    EXPECT_FALSE(path_spec(dir.file("f")).remove(true));
    EXPECT_FALSE(path_spec(dir.path()).remove(true)); // a directory is not a file
}

TEST(PathSpec, RemoveDirectory)
{
    TempDir dir;
    writeFile(dir.file("x/a.txt"), "a");
    writeFile(dir.file("x/b.txt"), "b");
    writeFile(dir.file("x/sub/c.txt"), "c");
    const path_spec x(dir.file("x/"));

    // Without recursion the sub-directory keeps the folder alive, after its
    // own files went.
    EXPECT_FALSE(x.remove_directory("", false));
    EXPECT_FALSE(path_spec(dir.file("x/a.txt")).exists());
    EXPECT_TRUE(path_spec(dir.file("x/sub/c.txt")).exists());

    EXPECT_TRUE(x.remove_directory("", true));
    EXPECT_FALSE(x.exists());
    EXPECT_FALSE(x.remove_directory("", true));

    EXPECT_FALSE(path_spec("/").remove_directory("", true));
    EXPECT_FALSE(path_spec().remove_directory("", true));
}

TEST(PathSpec, RemoveDirectoryNeverFollowsLinksOutOfTheTree)
{
    TempDir dir;
    writeFile(dir.file("outside/keep.txt"), "keep");
    writeFile(dir.file("outside/deep/keep2.txt"), "keep");
    writeFile(dir.file("tree/own.txt"), "own");
    ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("tree/linkdir").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("outside/keep.txt").c_str(), dir.file("tree/linkfile").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("nowhere").c_str(), dir.file("tree/dangling").c_str()), 0);
    ::mkdir(dir.file("tree/sub").c_str(), 0755);
    ASSERT_EQ(::symlink(dir.file("outside/deep").c_str(), dir.file("tree/sub/link").c_str()), 0);

    EXPECT_TRUE(path_spec(dir.file("tree/")).remove_directory("", true));
    EXPECT_FALSE(path_spec(dir.file("tree/")).exists());
    EXPECT_EQ(readFile(dir.file("outside/keep.txt")), "keep");
    EXPECT_EQ(readFile(dir.file("outside/deep/keep2.txt")), "keep");
}

TEST(PathSpec, Move)
{
    TempDir dir;
    writeFile(dir.file("a"), "A");
    writeFile(dir.file("b"), "B");
    ::mkdir(dir.file("d").c_str(), 0755);

    EXPECT_FALSE(path_spec(dir.file("a")).move(path_spec(dir.file("b"))));
    EXPECT_EQ(readFile(dir.file("a")), "A");
    EXPECT_EQ(readFile(dir.file("b")), "B");
    EXPECT_FALSE(path_spec(dir.file("a")).move(path_spec(dir.file("d/"))));
    EXPECT_FALSE(path_spec(dir.file("d/")).move(path_spec(dir.file("b"))));
    EXPECT_FALSE(path_spec(dir.file("missing")).move(path_spec(dir.file("c"))));

    EXPECT_TRUE(path_spec(dir.file("a")).move(path_spec(dir.file("c"))));
    EXPECT_EQ(readFile(dir.file("c")), "A");
    EXPECT_TRUE(path_spec(dir.file("d/")).move(path_spec(dir.file("e/"))));
    EXPECT_TRUE(path_spec(dir.file("e/")).is_directory());
}

TEST(PathSpec, CopyFile)
{
    TempDir dir;
    writeFile(dir.file("src/data.csv"), "1;2;3\n");
    struct timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.file("src/data.csv").c_str(), times, 0), 0);
    const path_spec source(dir.file("src/data.csv"));

    // A folder destination is created and receives the file by its name,
    // replacing what is there.
    writeFile(dir.file("usb/export/data.csv"), "old contents that are longer");
    EXPECT_TRUE(source.copy_file(path_spec(dir.file("usb/export/"))));
    EXPECT_EQ(readFile(dir.file("usb/export/data.csv")), "1;2;3\n");
    struct stat st;
    ASSERT_EQ(::stat(dir.file("usb/export/data.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1600000000);

    EXPECT_TRUE(source.copy_file(path_spec(dir.file("other/renamed.csv"))));
    EXPECT_EQ(readFile(dir.file("other/renamed.csv")), "1;2;3\n");

    // Onto itself: nothing is lost.
    EXPECT_TRUE(source.copy_file(source));
    EXPECT_EQ(readFile(dir.file("src/data.csv")), "1;2;3\n");

    EXPECT_FALSE(path_spec(dir.file("src/")).copy_file(path_spec(dir.file("x"))));
    EXPECT_FALSE(path_spec(dir.file("none")).copy_file(path_spec(dir.file("x"))));
}

TEST(DirIter, WalksEntriesOnce)
{
    TempDir dir;
    writeFile(dir.file("a.xml"), "");
    writeFile(dir.file("b.txt"), "");
    ::mkdir(dir.file("sub").c_str(), 0755);
    const std::set<std::string> expected = {dir.file("a.xml"), dir.file("b.txt"), dir.file("sub/")};

    EXPECT_EQ(walk(fio_dir_iter(path_spec(dir.path()))), expected);
    // Without a trailing '/' and with a pattern: the pattern selects nothing.
    EXPECT_EQ(walk(fio_dir_iter(path_spec(dir.path().substr(0, dir.path().size() - 1)), "*.xml")), expected);
    EXPECT_EQ(walk(fio_dir_iter(path_spec(dir.path()), "")), expected);
}

TEST(DirIter, InvalidAndEmptyDirectoriesEndAtOnce)
{
    TempDir dir;
    writeFile(dir.file("file"), "");
    ::mkdir(dir.file("empty").c_str(), 0755);
    EXPECT_TRUE(fio_dir_iter(path_spec(dir.file("empty/"))) == fio_dir_iter());
    EXPECT_TRUE(fio_dir_iter(path_spec("/")) == fio_dir_iter());
    EXPECT_TRUE(fio_dir_iter(path_spec(dir.path()), "a/b") == fio_dir_iter());
    EXPECT_TRUE(fio_dir_iter(path_spec(dir.path()), "a\\b") == fio_dir_iter());
    EXPECT_TRUE(fio_dir_iter(path_spec(dir.file("file"))) == fio_dir_iter());
    EXPECT_TRUE(fio_dir_iter(path_spec()) == fio_dir_iter());
}

TEST(DirIter, CopiesShareThePosition)
{
    TempDir dir;
    writeFile(dir.file("one"), "");
    writeFile(dir.file("two"), "");
    fio_dir_iter a{path_spec(dir.path())};
    fio_dir_iter b = a;
    const std::string first = a->get_path();
    ++b;
    EXPECT_NE(a->get_path(), first);
    EXPECT_EQ(a->get_path(), b->get_path());
    ++a;
    EXPECT_TRUE(b == fio_dir_iter());
}

TEST(PathSpec, LogsRefusalsAndWarnings)
{
    testing::internal::CaptureStdout();
    const path_spec drive("D:");
    EXPECT_FALSE(path_spec("/").remove_directory("", true));
    EXPECT_FALSE(path_spec("/media").remove_directory("", true));
    EXPECT_FALSE(fio_dir_iter(path_spec("/")) != fio_dir_iter());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        out.find(
            "path_spec::check_path_absolute - invalid absolute win32 path - correct form is '<drive>:\\' "
            "or '<drive>:/' at the beginning NOT 'D:'"),
        std::string::npos)
        << out;
    EXPECT_NE(
        out.find("path_spec::remove_directory of directory '/' ignored - DO YOU REALLY WANT TO REMOVE SUCH "
                 "DIRECTORY."),
        std::string::npos);
    EXPECT_NE(out.find("directory '/media' ignored"), std::string::npos);
    EXPECT_NE(out.find("fio_dir_iter::fio_dir_iter() spec '/' is not a directory."), std::string::npos);
}
