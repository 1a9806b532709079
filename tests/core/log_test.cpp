#include "core/io/root_room.h"
#include "core/log.h"
#include "core/logger_manager.h"
#include "core/platform.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/thread_sleeps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <dirent.h>
#include <functional>
#include <future>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using core::log::channel;
using core::log::logger_manager;
using testsupport::readFile;
using testsupport::threadSleeps;

namespace {

struct LogFixture : ::testing::Test
{
    std::shared_ptr<logger_manager> manager = std::make_shared<logger_manager>();

    std::unique_ptr<channel> makeChannel(const char* name, uint32_t level, uint32_t sinks, uint32_t prefix)
    {
        auto ch = std::make_unique<channel>(name, level, manager);
        ch->setSinkMask(sinks);
        ch->setPrefixBits(prefix);
        manager->registerChannel(*ch);
        return ch;
    }

    static std::string captureStdout(const std::function<void()>& body)
    {
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        body();
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }
};

class LambdaRunnable : public core::runnable
{
public:
    LambdaRunnable(const std::string& name, std::function<void()> body)
        : core::runnable(name), m_body(std::move(body))
    {
    }
    int32_t run() override
    {
        m_body();
        return 7;
    }

private:
    std::function<void()> m_body;
};

off_t fileSize(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// A queued flush waits at most a second for the "Logger" thread, which on a
// loaded machine may write later: what the flush handed over is awaited.
template <typename Condition> bool writtenSoon(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

::testing::AssertionResult fileBecomes(const std::string& path, const std::string& text)
{
    if (writtenSoon([&] { return readFile(path) == text; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds \"" << readFile(path) << "\" instead of \"" << text << "\"";
}

} // namespace

TEST_F(LogFixture, NewChannelTakesDefaultsAndLevelTestFollowsTheWord)
{
    channel quiet("QUIET", 0x00C00000, manager);
    EXPECT_EQ(quiet.levelWord(), 0x08C00000u);
    EXPECT_EQ(quiet.sinkMask(), 0x05u);
    EXPECT_EQ(quiet.prefixBits(), 0x0Eu);
    EXPECT_FALSE(quiet.passes(core::log::kLevelAny));
    EXPECT_TRUE(quiet.passes(core::log::kLevelError));
    EXPECT_TRUE(quiet.passes(core::log::kLevelWarning));

    channel always("ALWAYS_T", 0x000FFFFF, manager);
    EXPECT_EQ(always.levelWord(), 0x08CFFFFFu);
    EXPECT_TRUE(always.passes(core::log::kLevelAny));
    always.disable();
    EXPECT_FALSE(always.passes(core::log::kLevelAny));
    EXPECT_FALSE(always.passes(core::log::kLevelError));
    always.enable();
    EXPECT_TRUE(always.passes(core::log::kLevelAny));
    EXPECT_EQ(always.levelWord(), 0x08CFFFFFu);
}

TEST_F(LogFixture, StatementsWriteOnlyWhatTheChannelPasses)
{
    auto ch = makeChannel("APP_T", 0x00C00020, core::log::kSinkStdout | core::log::kSinkStdout2, 0);
    int evaluated = 0;
    auto arg = [&] {
        ++evaluated;
        return 1;
    };
    const std::string out = captureStdout([&] {
        CORE_LOG_TO(*ch, core::log::kLevelFlow, "flow %d", arg());
        CORE_LOG_TO(*ch, core::log::kLevelLifecycle, "life %d", arg());
        CORE_LOG_ERROR_TO(*ch, core::log::kLevelError, "error %d", arg());
        ch->disable();
        CORE_LOG_TO(*ch, core::log::kLevelError, "off %d", arg());
    });
    // Printed once although both standard-output bits are set.
    EXPECT_EQ(out, "life 1\nerror 1\n");
    EXPECT_EQ(evaluated, 2);
    EXPECT_EQ(ch->levelWord() & core::log::kSyncMarker, 0u);
}

TEST_F(LogFixture, MessageFormatting)
{
    auto ch = makeChannel("FMT", 0x000FFFFF, core::log::kSinkStdout, 0);
    const std::string out = captureStdout([&] {
        ch->log("100%% done");
        ch->vlog("%d and %s", 5, std::string("text"));
        ch->vlog("%d", "not a number");
        ch->log("<%s>", std::string("one"));
        ch->addLevel(core::log::kNoLineEnd);
        ch->log("a");
        ch->log("b");
    });
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < out.size()) {
        const size_t nl = out.find('\n', pos);
        lines.push_back(out.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? out.size() : nl + 1;
    }
    ASSERT_EQ(lines.size(), 5u) << out;
    EXPECT_EQ(lines[0], "100% done");
    EXPECT_EQ(lines[1], "5 and text");
    EXPECT_NE(lines[2].find("invalid"), std::string::npos) << lines[2]; // the formatter's error text
    EXPECT_EQ(lines[3], "<one>");
    EXPECT_EQ(lines[4], "ab");
}

TEST_F(LogFixture, LinePrefixPieces)
{
    auto ch = makeChannel("A_VERY_LONG_CHANNEL_NAME", 0x000FFFFF, 0, 0);
    manager->setUdpTarget("10.1.2.3", 5001);
    struct Case
    {
        uint32_t prefix;
        const char* pattern;
    };
    const Case cases[] = {
        {0x00, "msg\n"},
        {0x80, "<4>\\|msg\n"},
        {0x04, "\\[MAIN-THR> \\]\\|msg\n"},
        {0x08, ">TID= *0X[0-9A-F]+\\|msg\n"},
        {0x10, "A_VERY_LONG_CHAN\\|msg\n"},
        {0x02, "TC = {0,6}[0-9]{1,7}\\.[0-9]{3}\\|msg\n"},
        {0x20, "UDPAddr 10\\.1\\.2\\.3\\|msg\n"},
        {0x40, "UDPPort 5001\\|msg\n"},
        {0xFE, "<4>\\|\\[MAIN-THR> \\]\\|>TID= *0X[0-9A-F]+\\|A_VERY_LONG_CHAN\\|TC = *[0-9]+\\.[0-9]{3}\\|"
               "UDPAddr 10\\.1\\.2\\.3\\|UDPPort 5001\\|msg\n"},
    };
    for (const auto& c : cases) {
        ch->setPrefixBits(c.prefix);
        const std::string line = manager->buildLine(*ch, "msg");
        EXPECT_TRUE(testsupport::regexMatch(line, c.pattern)) << std::hex << c.prefix << ": " << line;
    }
    ch->setPrefixBits(0x02);
    const std::string line = manager->buildLine(*ch, "msg");
    ASSERT_GE(line.size(), 17u);
    EXPECT_EQ(line.substr(0, 4), "TC =");
    EXPECT_EQ(line[11], '.'); // seconds right-aligned in seven columns
    EXPECT_EQ(line[15], '|');
}

TEST_F(LogFixture, ThreadNameOfARunnableAndNestingMarkers)
{
    auto ch = makeChannel("T", 0x000FFFFF, 0, core::log::kPrefixThreadName);
    std::string inside;
    LambdaRunnable r("abc", [&] { inside = manager->buildLine(*ch, "x"); });
    core::thread t(&r);
    ASSERT_TRUE(t.start());
    ASSERT_TRUE(t.join());
    EXPECT_EQ(inside, "[abc       ]|x\n");

    ch->setPrefixBits(0);
    std::atomic<int32_t>& depth = manager->currentRunnable().scopeDepth();
    for (auto [d, markers] : {std::pair{0, 0}, {5, 5}, {40, 23}, {-3, 0}}) {
        depth = d;
        EXPECT_EQ(manager->buildLine(*ch, "m"), std::string(markers, '<') + "m\n") << d;
    }
    depth = 0;
}

TEST_F(LogFixture, ScopeTraceLinesAndDepth)
{
    auto ch = makeChannel("SCOPE", 0x000FFFFF, core::log::kSinkStdout, 0);
    auto quiet = makeChannel("QUIETSCOPE", 0x00C00000, core::log::kSinkStdout, 0);
    std::atomic<int32_t>& depth = manager->currentRunnable().scopeDepth();
    depth = 2;
    const std::string out = captureStdout([&] {
        {
            core::log::scope_trace trace(true, *ch, core::log::kLevelAny, "Foo::bar()");
            ch->log("inside");
        }
        {
            core::log::scope_trace suppressed(true, *quiet, core::log::kLevelAny, "Quiet::scope()");
            ch->log("in quiet");
        }
        {
            core::log::scope_trace disabled(false, *ch, core::log::kLevelAny, "Off::scope()");
            ch->log("in disabled");
        }
    });
    EXPECT_EQ(out, "<<<Foo::bar()\n<<<inside\n<<<SCOPE END <<\n<<<in quiet\n<<<in disabled\n");
    EXPECT_EQ(depth.load(), 2);
    depth = 0;
}

TEST_F(LogFixture, BulkOperationsChangeChannelsAndDefaults)
{
    auto a = makeChannel("B1", 0x20, 0x05, 0x0E);
    manager->removePrefix(0x08);
    manager->addSinks(0x04 | 0x08 | 0x02 | 0x01);
    manager->addLevels(0x40);
    EXPECT_EQ(a->prefixBits(), 0x06u);
    EXPECT_EQ(a->sinkMask(), 0x0Fu);
    EXPECT_TRUE(a->passes(0x40));
    channel later("B2", 0, manager);
    EXPECT_EQ(later.prefixBits(), 0x06u);
    EXPECT_EQ(later.sinkMask(), 0x0Fu);
    manager->disableAll();
    EXPECT_FALSE(a->passes(core::log::kLevelError));
    manager->enableAll();
    EXPECT_TRUE(a->passes(core::log::kLevelError));

    EXPECT_EQ(manager->findChannel("B1"), a.get());
    channel duplicate("B1", 0, manager);
    manager->registerChannel(duplicate);
    EXPECT_EQ(manager->findChannel("B1"), a.get());
    std::vector<channel*> list;
    manager->getChannels(list);
    ASSERT_EQ(list.size(), 1u);
    a.reset();
    EXPECT_EQ(manager->findChannel("B1"), nullptr);
}

TEST(LogChannels, AccessorsRegisterTheProgramChannels)
{
    channel& always = core::log::log_channel_ALWAYS();
    EXPECT_EQ(&always, &core::log::log_channel_ALWAYS());
    EXPECT_EQ(always.name(), "ALWAYS");
    EXPECT_EQ(always.levelWord() & ~core::log::kSyncMarker, 0x00CFFFFFu);
    EXPECT_EQ(core::log::log_channel_QDHESK3LIB().levelWord() & ~core::log::kSyncMarker, 0x00C00020u);
    EXPECT_EQ(logger_manager::instance()->findChannel("ALWAYS"), &always);
}

// --- file sink --------------------------------------------------------------

struct LogFileFixture : LogFixture
{
    testsupport::HostRoots roots;
    std::string folder;
    std::string base;

    void SetUp() override
    {
        folder = core::platform::dataPath("logs/");
        ::mkdir(folder.c_str(), 0755);
        base = folder + "KovaUV_VIS";
    }
};

// Queued lines reach the file without a flush or a full buffer: the last
// lines before a crash are on disk.
TEST_F(LogFileFixture, QueuedLinesReachTheFileAtOnceAndLostLinesAreNoticed)
{
    auto ch = makeChannel("Q", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->start(base);
    ch->log("first");
    EXPECT_TRUE(fileBecomes(base + ".log", "first\n"));
    ch->log("second");
    EXPECT_TRUE(fileBecomes(base + ".log", "first\nsecond\n"));

    ch->log(std::string(9000, 'x').c_str());
    ch->log("after");
    manager->shutdown(false);
    EXPECT_TRUE(
        fileBecomes(base + ".log", std::string("first\nsecond\n") + logger_manager::kLostNotice + "after\n"));

    // After the stop, lines go to the open file directly.
    manager->shutdown(true);
    ch->log("direct");
    EXPECT_EQ(readFile(base + ".log"),
              std::string("first\nsecond\n") + logger_manager::kLostNotice + "after\ndirect\n");
    EXPECT_EQ(manager->currentLogFile(), base + ".log");
}

// Direct lines open the file of the base set then; start() moves the queued
// lines to its own base, and keeps a file that already is its base's.
TEST_F(LogFileFixture, StartWritesQueuedLinesToItsBase)
{
    const std::string early = folder + "early";
    struct Case
    {
        std::string directBase;
        std::map<std::string, std::string> files; // after the flush
    } const cases[] = {
        {early, {{early + ".log", "direct\n"}, {base + ".log", "queued\n"}}},
        // The first case's file moved once, when the direct line opened the file.
        {base, {{base + ".log", "direct\nqueued\n"}, {base + "2.log", "queued\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directBase);
        auto own = std::make_shared<logger_manager>();
        channel ch("S", 0x000FFFFF, own);
        ch.setSinkMask(core::log::kSinkFile);
        ch.setPrefixBits(0);
        own->setLogFileBase(c.directBase);
        ch.log("direct");
        own->start(base);
        ch.log("queued");
        own->shutdown(false);
        for (const auto& [path, text] : c.files)
            EXPECT_TRUE(fileBecomes(path, text));
        EXPECT_EQ(own->currentLogFile(), base + ".log");
        own->stop();
    }
}

TEST_F(LogFileFixture, OpeningRotatesGenerations)
{
    testsupport::writeFile(base + ".log", "one");
    testsupport::writeFile(base + "2.log", "two");
    testsupport::writeFile(base + "3.log", "three");
    auto ch = makeChannel("R", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->setLogFileBase(base);
    ch->log("new");
    EXPECT_EQ(readFile(base + ".log"), "new\n");
    EXPECT_EQ(readFile(base + "2.log"), "one");
    EXPECT_EQ(readFile(base + "3.log"), "two");

    // Only "2.log" present: nothing moves.
    manager->closeLogFile();
    ::remove((base + ".log").c_str());
    manager->reopenLogFile();
    EXPECT_EQ(readFile(base + "2.log"), "one");
    EXPECT_EQ(readFile(base + "3.log"), "two");
    EXPECT_EQ(fileSize(base + ".log"), 0);
}

TEST_F(LogFileFixture, FolderNamesWithDotLogAreReplacedToo)
{
    const std::string odd = folder + "x.log/";
    ::mkdir(odd.c_str(), 0755);
    ::mkdir((folder + "x2.log/").c_str(), 0755);
    testsupport::writeFile(odd + "K.log", "old");
    manager->setLogFileBase(odd + "K");
    manager->reopenLogFile();
    EXPECT_EQ(readFile(folder + "x2.log/K2.log"), "old");
    EXPECT_EQ(fileSize(odd + "K.log"), 0);
}

TEST_F(LogFileFixture, QueuedFilesRotateAtFiveMebibytes)
{
    auto ch = makeChannel("BIG", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->start(base);
    const std::string line(999, 'y');
    auto written = [&] {
        return std::max<off_t>(fileSize(base + "2.log"), 0) + std::max<off_t>(fileSize(base + ".log"), 0);
    };
    for (int i = 0; i < 5600; ++i) {
        ch->log(line.c_str());
        if (i % 8 == 7) {
            // Drained before the next lines, so that nothing is dropped.
            manager->shutdown(false);
            ASSERT_TRUE(writtenSoon([&] { return written() == (i + 1) * 1000; })) << i;
        }
    }
    manager->shutdown(true);
    const off_t first = fileSize(base + "2.log");
    const off_t second = fileSize(base + ".log");
    EXPECT_GT(first, 5'200'000);
    EXPECT_LE(first, 5'242'880 - 2);
    EXPECT_EQ(first + second, 5600 * 1000);
    EXPECT_EQ(fileSize(base + "3.log"), -1);
}

// While a store deletes on its reserve's room nothing reaches the file:
// queued lines wait in their buffers and follow once the reserve is back; a
// direct line of the deleting thread is lost (and noted), a direct line of
// another thread follows after the delete.
TEST_F(LogFileFixture, NothingIsWrittenWhileAStoreHoldsItsReserve)
{
    auto ch = makeChannel("H", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->start(base);
    ch->log("before");
    ASSERT_TRUE(fileBecomes(base + ".log", "before\n"));
    {
        const core::io::reserve_hold hold;
        ASSERT_TRUE(hold.held());
        ch->log("held");
        // The drain gives the thread its second; the thread waits for the hold.
        manager->shutdown(false);
        EXPECT_EQ(readFile(base + ".log"), "before\n");
    }
    EXPECT_TRUE(fileBecomes(base + ".log", "before\nheld\n"));

    auto own = std::make_shared<logger_manager>();
    channel direct("HD", 0x000FFFFF, own);
    direct.setSinkMask(core::log::kSinkFile);
    direct.setPrefixBits(0);
    own->setLogFileBase(folder + "direct");
    direct.log("before");
    std::thread other;
    std::promise<pid_t> entering;
    std::atomic<bool> logged{false};
    {
        const core::io::reserve_hold hold;
        direct.log("lost");
        // The other thread's line waits for the hold: the thread sleeps
        // before it has written anything (or it ends, having written).
        other = std::thread([&] {
            entering.set_value(testsupport::currentThreadId());
            direct.log("after the delete");
            logged = true;
        });
        const pid_t tid = entering.get_future().get();
        EXPECT_TRUE(writtenSoon([&] { return logged || threadSleeps(tid); }));
        EXPECT_EQ(readFile(folder + "direct.log"), "before\n");
    }
    other.join();
    EXPECT_EQ(readFile(folder + "direct.log"),
              std::string("before\n") + logger_manager::kLostNotice + "after the delete\n");
}

TEST_F(LogFileFixture, DirectFileIsEmptiedPastFiveMebibytes)
{
    auto ch = makeChannel("D", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->setLogFileBase(base);
    const std::string chunk(65535, 'z');
    for (int i = 0; i < 80; ++i)
        ch->log(chunk.c_str()); // 80 * 65536 + 2 = 5,242,882 > 5 MiB on the last line
    EXPECT_EQ(readFile(base + ".log"), logger_manager::kTruncatedNotice);
    ch->log("next");
    EXPECT_EQ(readFile(base + ".log"), std::string(logger_manager::kTruncatedNotice) + "next\n");

    // Stopped in direct mode: the file is closed and later lines are dropped.
    manager->shutdown(true);
    ch->log("dropped");
    EXPECT_EQ(readFile(base + ".log"), std::string(logger_manager::kTruncatedNotice) + "next\n");
}

TEST_F(LogFileFixture, DirectLinesOfConcurrentThreadsAreAllWrittenWhole)
{
    auto ch = makeChannel("MT", 0x000FFFFF, core::log::kSinkFile, 0);
    manager->setLogFileBase(base);
    constexpr int kThreads = 4, kLines = 200;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            for (int i = 0; i < kLines; ++i)
                ch->log(("thread " + std::to_string(t) + " line " + std::to_string(i)).c_str());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::multiset<std::string> expected, written;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLines; ++i)
            expected.insert("thread " + std::to_string(t) + " line " + std::to_string(i));
    std::istringstream file(readFile(base + ".log"));
    for (std::string line; std::getline(file, line);)
        written.insert(line);
    EXPECT_EQ(written, expected); // no line lost, none cut into another
}

// A capture of a channel leaves the process's log file where it found it:
// the cases after it log there again, not into the capture's folder gone.
TEST_F(LogFileFixture, ACaptureLeavesTheLogFileWhereItFoundIt)
{
    const std::shared_ptr<logger_manager> process = logger_manager::instance();
    const std::string before = process->logFileBase();
    process->setLogFileBase(base);
    process->reopenLogFile();
    channel ch("CAPTURED", 0x000FFFFF, process);
    ch.setSinkMask(core::log::kSinkFile);
    ch.setPrefixBits(0);
    {
        testsupport::ChannelLogCapture capture(ch, "captured");
        ch.log("inside");
        EXPECT_EQ(capture.text(), "inside\n");
    }
    EXPECT_EQ(process->logFileBase(), base);
    ch.log("after");
    process->closeLogFile();
    process->setLogFileBase(before);
    EXPECT_NE(readFile(base + ".log").find("after\n"), std::string::npos) << readFile(base + ".log");
}

TEST_F(LogFileFixture, LoggerThreadIsNamed)
{
    manager->start(base);
    bool found = false;
    if (DIR* dir = ::opendir("/proc/self/task")) {
        while (dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.' &&
                readFile(std::string("/proc/self/task/") + entry->d_name + "/comm") == "Logger\n")
                found = true;
        }
        ::closedir(dir);
    }
    EXPECT_TRUE(found);
    manager->stop();
}

// --- UDP sink ---------------------------------------------------------------

struct UdpListener
{
    int fd = -1;
    uint16_t port = 0;
    UdpListener()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~UdpListener() { ::close(fd); }
    std::string receive(int timeoutMs = 10000)
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return "<nothing>";
        char buffer[70000];
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        return n < 0 ? "<error>" : std::string(buffer, static_cast<size_t>(n));
    }
};

TEST_F(LogFixture, UdpSinkSendsEachLineAsOneDatagram)
{
    UdpListener listener;
    auto ch = makeChannel("UDP", 0x000FFFFF, core::log::kSinkUdp, core::log::kPrefixThreadName);
    EXPECT_EQ(manager->udpAddress(), "127.0.0.1");
    EXPECT_EQ(manager->udpPort(), 5000);
    ch->setUdpTarget("127.0.0.1", listener.port);
    ch->log("hello");
    ch->log("world");
    EXPECT_EQ(listener.receive(), "[MAIN-THR> ]|hello\n");
    EXPECT_EQ(listener.receive(), "[MAIN-THR> ]|world\n");

    // Empty parts are skipped: "127..0.1" is 127.0.1.0 - a different address.
    ch->setUdpTarget("127..0.1", listener.port);
    ch->log("elsewhere");
    EXPECT_EQ(listener.receive(300), "<nothing>");

    // Only dots: no address at all, the statement still completes.
    ch->setUdpTarget("...", listener.port);
    ch->addSinks(core::log::kSinkStdout);
    EXPECT_EQ(captureStdout([&] { ch->log("still here"); }), "[MAIN-THR> ]|still here\n");
}
