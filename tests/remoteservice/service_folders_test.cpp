// The service folders under a temporary data root: made when missing, root
// first, left alone when present, and a results path for the caller even
// when the folder cannot be made.

#include "core/log.h"
#include "core/platform.h"
#include "remoteservice/ServiceFolders.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// What the path channel logs while body runs.
std::string pathLog(const std::function<void()>& body)
{
    return testsupport::stdoutLogOf(core::log::log_channel_CORE_IO_PATH_SPEC(), body, 0x00C00000);
}

struct ServiceFolders : ::testing::Test
{
    testsupport::HostRoots roots;
    const std::string root = roots.dataRoot() + "service/";
};

} // namespace

TEST_F(ServiceFolders, EachMakesTheRootThenItsOwnFolder)
{
    const struct
    {
        void (*ensure)();
        const char* folder;
    } cases[] = {
        {ensureServiceExportDirectory, "export/"},
        {ensureServiceImportDirectory, "import/"},
        {ensureServiceLogDirectory, "log/"},
    };
    for (const auto& c : cases) {
        testsupport::HostRoots caseRoots;
        const std::string caseRoot = caseRoots.dataRoot() + "service/";
        c.ensure();
        EXPECT_TRUE(isDirectory(caseRoot + c.folder)) << c.folder;
        for (const char* other : {"export/", "import/", "log/", "results/"})
            EXPECT_EQ(std::string(other) == c.folder, exists(caseRoot + other)) << c.folder << " " << other;
    }

    // The results folder, handed back to the caller over what it held.
    std::string path = "/somewhere/else/";
    ensureServiceDirectories(path);
    EXPECT_EQ(root + "results/", path);
    EXPECT_EQ(core::platform::mapInstrumentPath("/media/data/service/results/"), path);
    EXPECT_TRUE(isDirectory(path));
}

TEST_F(ServiceFolders, PresentFoldersAreLeftAloneAndALinkToOneCounts)
{
    ASSERT_EQ(0, ::mkdir((roots.dataRoot() + "elsewhere").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir((roots.dataRoot() + "elsewhere/log").c_str(), 0700));
    ASSERT_EQ(0, ::symlink((roots.dataRoot() + "elsewhere").c_str(), (roots.dataRoot() + "service").c_str()));
    const std::string log = pathLog([] { ensureServiceLogDirectory(); });
    EXPECT_EQ("", log);
    struct stat st;
    ASSERT_EQ(0, ::lstat((roots.dataRoot() + "service").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(0, ::stat((root + "log").c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777u) << "an existing folder is not touched";
}

TEST_F(ServiceFolders, AFileInPlaceOfTheRootIsLoggedAndStopsNothing)
{
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "service", "not a folder"));
    std::string path;
    const std::string log = pathLog([&] {
        ensureServiceImportDirectory();
        ensureServiceDirectories(path);
    });
    EXPECT_NE(std::string::npos, log.find("already exists but isn't a directory!")) << log;
    EXPECT_EQ(root + "results/", path);
    EXPECT_FALSE(isDirectory(path));
}
