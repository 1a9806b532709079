// The remote-service plug-in's service-mode hooks, its service folders and
// the screen registry it finds the service screens in; and the settings
// file of the session proof.

#include "context/shared/HeskContextManager.h"
#include "context/shared/ServiceEvent.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "setup/StartupFiles.h"
#include "support/screenshots.h"
#include "support/testsupport.h"
#include "util/IniValue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using hesk3::component::HeskServicePlugin;

namespace {

// Screens are only registered and found here, never used: any distinct
// address serves as one.
context::ContextBase* screen(int& marker)
{
    return reinterpret_cast<context::ContextBase*>(&marker);
}

struct Plugin : ::testing::Test
{
    testsupport::HostRoots roots;
    hesk3::component::HeskServicePluginProxyProvider provider{nullptr};
    HeskServicePlugin plugin{&provider};
    int serviceHome = 0;

    void SetUp() override
    {
        context::HeskContextManager::instance().registerContext("ServiceHome", screen(serviceHome));
    }
    void TearDown() override { context::HeskContextManager::instance().removeContext("ServiceHome"); }
};

} // namespace

TEST_F(Plugin, EnteringServiceNeedsTheServiceHomeScreenAndTrimsLongUserNames)
{
    struct
    {
        std::string given;
        std::string stored;
    } const cases[] = {
        {std::string(32, 'u'), std::string(32, 'u')},
        {std::string(33, 'u'), std::string(31, 'u')},
        {std::string(30, 'u') + "\xC3\xA9" + "xx", std::string(30, 'u')}, // not inside the two-byte character
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(plugin.onEnterService(c.given));
        EXPECT_EQ(c.stored, plugin.userName());
    }

    auto& registry = context::HeskContextManager::instance();
    registry.removeContext("ServiceHome");
    plugin.onLeaveService();
    EXPECT_FALSE(plugin.onEnterService("late"));
    EXPECT_EQ("", plugin.userName()) << "a failed entry changes nothing";
    registry.registerContext("ServiceHome", nullptr);
    EXPECT_FALSE(plugin.onEnterService("late")) << "registered without a screen";
}

TEST_F(Plugin, ScreenRegistryKeepsTheFirstEntryOfAName)
{
    auto& registry = context::HeskContextManager::instance();
    int a = 0, b = 0;
    const std::size_t before = registry.size();
    registry.registerContext("601", screen(a));
    registry.registerContext("601", screen(b));
    EXPECT_EQ(screen(a), registry.findContext("601"));
    EXPECT_EQ(before + 1, registry.size());
    registry.removeContext("601");
    registry.removeContext("601");
    EXPECT_EQ(nullptr, registry.findContext("601"));
    EXPECT_EQ(&registry, &context::HeskContextManager::instance());
}

TEST_F(Plugin, FileSystemsAreTheServiceFoldersOfTheDataRoot)
{
    std::string folder = "unchanged";
    EXPECT_TRUE(plugin.getFilesystemPath(qdhesk3::kLog, folder));
    EXPECT_EQ(roots.dataRoot() + "service/log/", folder);
    EXPECT_TRUE(plugin.getFilesystemPath(qdhesk3::kRoot, folder));
    EXPECT_EQ(roots.dataRoot() + "service/", folder);
    folder = "unchanged";
    EXPECT_FALSE(plugin.getFilesystemPath(static_cast<qdhesk3::EFilesystem>(5), folder));
    EXPECT_EQ("unchanged", folder);
}

TEST_F(Plugin, LeavingServiceEmptiesTheResultsAndImportFolders)
{
    const std::string service = roots.dataRoot() + "service/";
    for (const char* sub : {"", "results/", "import/", "export/", "results/keep/"})
        ASSERT_EQ(0, ::mkdir((service + sub).c_str(), 0755));
    for (const char* file : {"results/r.csv", "import/i_PA_.xml", "export/e.txt", "results/keep/k.csv"})
        ASSERT_TRUE(testsupport::writeFile(service + file, "x"));
    ASSERT_TRUE(plugin.onEnterService("user"));
    plugin.onLeaveService();
    EXPECT_FALSE(testsupport::readFile(service + "results/r.csv").size());
    struct stat st;
    EXPECT_NE(0, ::stat((service + "results/r.csv").c_str(), &st));
    EXPECT_NE(0, ::stat((service + "import/i_PA_.xml").c_str(), &st));
    EXPECT_EQ(0, ::stat((service + "export/e.txt").c_str(), &st)) << "other folders stay";
    EXPECT_EQ(0, ::stat((service + "results/keep/k.csv").c_str(), &st)) << "sub-folders stay";
    EXPECT_EQ("", plugin.userName());
}

TEST_F(Plugin, HooksWithoutProxiesNeitherCrashNorSucceedFalsely)
{
    HeskServicePlugin bare(nullptr);
    bare.onStateChanged(2, 1);
    bare.onStateChanged(3, 1);
    EXPECT_TRUE(bare.onEnterService("user"));
    bare.onLeaveService();
    std::uint64_t job = 0;
    EXPECT_FALSE(bare.executeMethod("VORTLAKPTWA", "", nullptr, job));
    EXPECT_TRUE(bare.cancelMethod(1)) << "nothing runs";
    EXPECT_FALSE(bare.cleanupMethod(1));
    std::vector<std::string> names = {"kept"};
    EXPECT_TRUE(bare.getListOfProperties(names));
    EXPECT_EQ("kept", names.front());
}

// Every end of a session (closed after a leave or without one, timed out,
// lost with its line, or under the loop's end) asks once; a leave, the other
// changes and the loop's end without a session do not.
TEST_F(Plugin, EverySessionEndAsksTheHomeScreenOnceToStopServiceMode)
{
    testsupport::guiApplication();
    hmi::component::HmiProxyProvider hmiProvider(nullptr);
    hmi::component::HmiComponent hmiComponent(&hmiProvider);
    const auto hmiProxy = std::make_shared<hmi::component::HmiProxy>(&hmiComponent);
    provider.setHmiProxy(hmiProxy);
    plugin.onStateChanged(2, 1); // the user interface is not up: nothing to tell

    testsupport::TempDir dir;
    const std::string main = dir.path() + "main.qml";
    ASSERT_TRUE(testsupport::writeFile(main, "import QtQuick 2.12\nItem {}\n"));
    hmiComponent.setMainUrlForTesting(QUrl::fromLocalFile(QString::fromStdString(main)));
    ASSERT_TRUE(hmiProxy->systemStartInProgress().get());
    std::vector<std::string> events;
    QObject::connect(hmiProxy->getContextManager().get(), &hmi::ContextManager::processEvent,
                     [&events](std::shared_ptr<context::AbstractEvent> event) {
                         const auto* service = dynamic_cast<const context::ServiceEvent*>(event.get());
                         ASSERT_NE(service, nullptr);
                         events.push_back(std::to_string(service->getEventType()) + "'" +
                                          service->getEventText() + "'");
                     });

    struct Change
    {
        int from;
        int to;
        bool asks;
    };
    const Change changes[] = {
        {2, 1, true},  {3, 1, true},  {4, 1, true},  {0, 1, true},  {1, 1, true},  {2, 0, true},
        {3, 0, true},  {4, 0, true},  {1, 2, false}, {2, 3, false}, {3, 4, false}, {4, 3, false},
        {3, 2, false}, {2, 2, false}, {1, 0, false}, {0, 0, false},
    };
    for (const Change& change : changes) {
        events.clear();
        plugin.onStateChanged(change.from, change.to);
        EXPECT_EQ(change.asks ? std::vector<std::string>{"2''"} : std::vector<std::string>{}, events)
            << change.from << " -> " << change.to;
    }

    hmiProxy->systemShutdown();
}

TEST(Hesk3Settings, TheProofConstantIsAHexValueOfTheDataRootsSettingsFile)
{
    testsupport::HostRoots roots;
    const std::string file = roots.dataRoot() + "hesk3.ini";
    EXPECT_EQ(0u, hesk3::component::HeskServiceDelegate::readProofConstant()) << "no file";
    setup::ensureHesk3Settings();
    const std::uint32_t factory = hesk3::component::HeskServiceDelegate::readProofConstant();
    EXPECT_NE(0u, factory) << "the first start writes the factory value";
    EXPECT_EQ(testsupport::readFile(testsupport::sourcePath("resources/config/hesk3.ini")),
              testsupport::readFile(file));

    struct
    {
        const char* text;
        std::uint32_t value;
    } const cases[] = {{"0x2468ACE1", 0x2468ACE1}, {"0X1f", 0x1F}, {"0x0", 0}, {"2468ACE1", 0},
                       {"0x123456789", 0},         {"0xZZ", 0},    {"", 0}};
    // A file far beyond a few lines is no settings file: refused unread.
    ASSERT_TRUE(testsupport::writeFile(file, "[Hesk3]\nProofConstant=0x1F\n" +
                                                 std::string(util::kMaxIniFileBytes, ';') + "\n"));
    EXPECT_EQ(0u, hesk3::component::HeskServiceDelegate::readProofConstant());
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(file, std::string("[Hesk3]\nProofConstant=") + c.text + "\n"));
        EXPECT_EQ(c.value, hesk3::component::HeskServiceDelegate::readProofConstant()) << c.text;
    }
    setup::ensureHesk3Settings();
    EXPECT_EQ("[Hesk3]\nProofConstant=\n", testsupport::readFile(file)) << "an existing file is kept";
}
