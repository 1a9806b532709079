// Files of the service folders through the remote service's delegate:
// chunked reads with transfer progress, whole-or-nothing writes, names that
// must stay inside their folder, and the limits.

#include "hesk3_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace hesk3test;
using hesk3::component::HeskFileTable;

namespace {

struct Files : ::testing::Test, DelegateRig
{
    std::string results() const { return plugin.folders.at(qdhesk3::kResults); }

    std::vector<std::string> listing(qdhesk3::EFilesystem fs = qdhesk3::kResults)
    {
        std::vector<std::string> names = {"stale"};
        EXPECT_TRUE(delegate.getListOfFiles(fs, names));
        std::sort(names.begin(), names.end());
        return names;
    }
    bool writeWhole(const std::string& name, const std::string& data)
    {
        std::uint32_t handle = 0;
        return delegate.openFile(qdhesk3::kResults, name, true, handle) && delegate.writeFile(handle, data) &&
               delegate.closeFile(handle);
    }
};

std::string pattern(std::size_t size)
{
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<char>(i * 31 + 7);
    return out;
}

} // namespace

TEST_F(Files, AReadComesInChunksOf5120WithProgressToThePlugin)
{
    const std::string data = pattern(12000);
    ASSERT_TRUE(testsupport::writeFile(results() + "spectrum.csv", data));
    std::uint32_t handle = 0;
    ASSERT_TRUE(delegate.openFile(qdhesk3::kResults, "spectrum.csv", false, handle));
    EXPECT_NE(0u, handle);
    std::string got;
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 5; ++i) {
        std::string chunk = "x";
        ASSERT_TRUE(delegate.readFile(handle, chunk));
        sizes.push_back(chunk.size());
        got += chunk;
    }
    EXPECT_EQ((std::vector<std::size_t>{5120, 5120, 1760, 0, 0}), sizes);
    EXPECT_EQ(data, got);
    EXPECT_EQ((std::vector<std::string>{
                  "onFileTransfer spectrum.csv 12000 5120", "onFileTransfer spectrum.csv 12000 10240",
                  "onFileTransfer spectrum.csv 12000 12000", "onFileTransfer spectrum.csv 12000 12000",
                  "onFileTransfer spectrum.csv 12000 12000"}),
              plugin.callsOf("onFileTransfer"));
    plugin.answers["onFileTransfer"] = false;
    std::string chunk;
    EXPECT_FALSE(delegate.readFile(handle, chunk)) << "the plug-in's answer counts";
    EXPECT_FALSE(delegate.writeFile(handle, "x")) << "open for reading";
    EXPECT_TRUE(delegate.closeFile(handle));
    EXPECT_FALSE(delegate.closeFile(handle));
    EXPECT_FALSE(delegate.readFile(handle, chunk));
}

TEST_F(Files, AWrittenFileLandsWholeOnCloseAndABrokenOneLeavesTheEarlier)
{
    ASSERT_TRUE(testsupport::writeFile(results() + "report.txt", "earlier"));
    std::uint32_t handle = 0;
    ASSERT_TRUE(delegate.openFile(qdhesk3::kResults, "report.txt", true, handle));
    ASSERT_TRUE(delegate.writeFile(handle, "new "));
    ASSERT_TRUE(delegate.writeFile(handle, "content"));
    EXPECT_EQ("earlier", testsupport::readFile(results() + "report.txt")) << "not before the close";
    EXPECT_EQ((std::vector<std::string>{"report.txt"}), listing()) << "the temporary file is not listed";
    std::string nothing;
    EXPECT_TRUE(delegate.readFile(handle, nothing));
    EXPECT_TRUE(nothing.empty()) << "a file being written reads as empty";
    EXPECT_TRUE(delegate.closeFile(handle));
    EXPECT_EQ("new content", testsupport::readFile(results() + "report.txt"));

    // The session ends in the middle of a transfer.
    ASSERT_TRUE(delegate.openFile(qdhesk3::kResults, "report.txt", true, handle));
    ASSERT_TRUE(delegate.writeFile(handle, "half"));
    delegate.onStateChanged(qdhesk3::MGetServiceStateResponse::kServiceContext,
                            qdhesk3::MGetServiceStateResponse::kEnabled);
    EXPECT_FALSE(delegate.closeFile(handle)) << "the session's files were closed";
    EXPECT_EQ("new content", testsupport::readFile(results() + "report.txt"));
    EXPECT_EQ((std::vector<std::string>{"report.txt"}), listing());

    // A transfer above the size limit.
    ASSERT_TRUE(delegate.openFile(qdhesk3::kResults, "big.bin", true, handle));
    const std::string mebibyte(1 << 20, 'b');
    bool ok = true;
    for (int i = 0; ok && i < 65; ++i)
        ok = delegate.writeFile(handle, mebibyte);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(delegate.writeFile(handle, "x")) << "broken for good";
    EXPECT_FALSE(delegate.closeFile(handle));
    EXPECT_EQ((std::vector<std::string>{"report.txt"}), listing()) << "no partial file";
}

TEST_F(Files, NamesMustBeOneComponentOfTheirFolder)
{
    ASSERT_TRUE(testsupport::writeFile(dir.file("secret"), "outside"));
    ASSERT_TRUE(testsupport::writeFile(plugin.folders.at(qdhesk3::kRoot) + "inside", "root"));
    // The last one is longer than the file system holds: refused at once, not
    // when the written file would be renamed on close.
    const std::string refused[] = {
        "",     ".",           "..",        "../secret", "sub/x",         "/etc/passwd",
        "a\\b", "line\nbreak", "tab\tname", "del\x7f",   ".hesk3-part-1", std::string(300, 'n')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        std::uint32_t handle = 0;
        EXPECT_FALSE(delegate.openFile(qdhesk3::kResults, name, false, handle));
        EXPECT_FALSE(delegate.openFile(qdhesk3::kResults, name, true, handle));
        EXPECT_FALSE(delegate.deleteFile(qdhesk3::kResults, name));
    }
    EXPECT_EQ("outside", testsupport::readFile(dir.file("secret")));
    EXPECT_TRUE(writeWhole(std::string(255, 'n'), "longest")) << "the longest name the file system holds";

    // A file system without folder: refused instead of the bare name.
    std::uint32_t handle = 0;
    std::vector<std::string> names;
    const auto unknown = static_cast<qdhesk3::EFilesystem>(7);
    EXPECT_FALSE(delegate.openFile(unknown, "inside", false, handle));
    EXPECT_FALSE(delegate.getListOfFiles(unknown, names));
    EXPECT_FALSE(delegate.deleteFile(unknown, "inside"));
    EXPECT_FALSE(delegate.deleteFile(qdhesk3::kResults, "missing.txt"));
}

TEST_F(Files, LinksAreNeitherListedOpenedNorDeleted)
{
    ASSERT_TRUE(testsupport::writeFile(dir.file("secret"), "outside"));
    ASSERT_TRUE(testsupport::writeFile(results() + "a.csv", "1"));
    ASSERT_TRUE(testsupport::writeFile(results() + ".hidden", "2"));
    ASSERT_EQ(0, ::mkdir((results() + "sub").c_str(), 0755));
    ASSERT_EQ(0, ::symlink(dir.file("secret").c_str(), (results() + "link").c_str()));
    EXPECT_EQ((std::vector<std::string>{".hidden", "a.csv"}), listing()) << "regular files only";

    std::uint32_t handle = 0;
    EXPECT_FALSE(delegate.openFile(qdhesk3::kResults, "link", false, handle));
    EXPECT_FALSE(delegate.deleteFile(qdhesk3::kResults, "link"));
    EXPECT_TRUE(delegate.openFile(qdhesk3::kResults, "link", true, handle)) << "a write goes to a new file";
    ASSERT_TRUE(delegate.writeFile(handle, "replaced"));
    ASSERT_TRUE(delegate.closeFile(handle));
    EXPECT_EQ("outside", testsupport::readFile(dir.file("secret"))) << "the link's target is untouched";

    // A folder that is itself a link is not entered.
    const std::string linked = dir.file("linked");
    ASSERT_EQ(0, ::symlink(dir.path().c_str(), linked.c_str()));
    plugin.folders[qdhesk3::kLog] = linked + "/";
    EXPECT_FALSE(delegate.openFile(qdhesk3::kLog, "secret", false, handle));
    EXPECT_EQ(std::vector<std::string>{}, listing(qdhesk3::kLog));
    EXPECT_TRUE(delegate.deleteFile(qdhesk3::kResults, "a.csv"));
    EXPECT_EQ((std::vector<std::string>{".hidden", "link"}), listing());
}

TEST_F(Files, AtMostSixteenOpenFilesWithHandlesCountingFromOne)
{
    ASSERT_TRUE(testsupport::writeFile(results() + "a.csv", "1"));
    std::vector<std::uint32_t> handles;
    for (std::size_t i = 0; i < HeskFileTable::kMaxOpenFiles; ++i) {
        std::uint32_t handle = 0;
        ASSERT_TRUE(delegate.openFile(qdhesk3::kResults, "a.csv", false, handle));
        handles.push_back(handle);
    }
    EXPECT_EQ(1u, handles.front());
    EXPECT_EQ(16u, handles.back());
    std::uint32_t handle = 0;
    EXPECT_FALSE(delegate.openFile(qdhesk3::kResults, "a.csv", false, handle));
    EXPECT_TRUE(delegate.closeFile(handles[3]));
    EXPECT_TRUE(delegate.openFile(qdhesk3::kResults, "a.csv", false, handle));
    EXPECT_EQ(17u, handle) << "a closed handle is not given out again at once";
}
