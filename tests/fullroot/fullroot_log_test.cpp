// The log on a data root that fills up: the lines the logger could not write
// for want of room, whole or in part, leave one "*** LOG MESSAGE(S) LOST ****"
// line once the log writes again, whether the logging thread writes its
// lines itself or the logger thread writes them.

#include "core/log_channel.h"
#include "core/logger_manager.h"
#include "support/full_root.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

using core::log::logger_manager;
using testsupport::FullRoot;

namespace {

// Until the condition holds, generously; false when it never does.
template <typename Condition> bool soon(Condition condition)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kEventWaitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

using FullRootLog = testsupport::FullRootRig<::testing::Test>;

} // namespace

TEST_F(FullRootLog, LinesRefusedForRoomLeaveOneLostLineOnceTheLogWritesAgain)
{
    const std::string refused[] = {"the first line the full root refuses", "a second one", "a third one"};
    struct Case
    {
        const char* what;
        bool queued;
        long long room;    // what the root has left for the first refused line
        std::size_t lines; // refused lines logged
    };
    const Case cases[] = {
        {"direct, no room", false, 0, 3},
        {"direct, the first line cut", false, 9, 3},
        // One line, so that the logger thread tries one write only.
        {"through the logger thread, no room", true, 0, 1},
        {"through the logger thread, the line cut", true, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const std::string base = dir.file("KovaUV_VIS");
        auto manager = std::make_shared<logger_manager>();
        core::log::channel lines("FULLLOG", core::log::kLevelAny, manager);
        lines.setSinkMask(core::log::kSinkFile);
        lines.setPrefixBits(0);
        if (c.queued)
            manager->start(base);
        else
            manager->setLogFileBase(base);
        lines.log("before");
        ASSERT_TRUE(soon([&] { return testsupport::readFile(base + ".log") == "before\n"; }));

        FullRoot::leaveRoom(dir.path(), c.room);
        const long long refusedBefore = FullRoot::refusedBytes();
        for (std::size_t i = 0; i < c.lines; ++i)
            lines.log(refused[i].c_str());
        // The first line tried and refused, but for what the root had left.
        const long long firstRefused = static_cast<long long>(refused[0].size()) + 1 - c.room;
        EXPECT_TRUE(soon([&] { return FullRoot::refusedBytes() - refusedBefore >= firstRefused; }));
        FullRoot::lift();

        lines.log("after");
        lines.log("and on");
        const std::string cut = refused[0].substr(0, static_cast<std::size_t>(c.room));
        const std::string expected =
            "before\n" + cut + (cut.empty() ? "" : "\n") + logger_manager::kLostNotice + "after\nand on\n";
        EXPECT_TRUE(soon([&] { return testsupport::readFile(base + ".log") == expected; }))
            << testsupport::readFile(base + ".log");
        if (c.queued)
            manager->stop();
    }
}
