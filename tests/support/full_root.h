#pragma once
// A data root that fills up, through tools/fullroot-shim: writes that would
// make the files below the root hold more than its capacity fail with
// ENOSPC, as on a full file system (no mount needed).
//
// A program run gets it through its environment (environment()); a test
// program that preloads the shim (tests/fullroot) sets it on itself
// (leaveRoom, lift).

#include "core/log.h"
#include "core/logger_manager.h"
#include "support/testsupport.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class FullRoot
{
public:
    // The bytes the regular files below the folder hold, as the shim counts them.
    static long long usedBytes(const std::string& root)
    {
        namespace fs = std::filesystem;
        long long total = 0;
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file(error) && !it->is_symlink(error))
                total += static_cast<long long>(it->file_size(error));
        return total;
    }

    // What a program run needs for a root of that capacity.
    static std::vector<std::pair<QString, QString>> environment(const std::string& root, long long capacity)
    {
        return {{"LD_PRELOAD", QString::fromStdString(programPath("libfullroot-shim.so"))},
                {"BRELANTIS_FULLROOT_DIR", QString::fromStdString(root)},
                {"BRELANTIS_FULLROOT_BYTES", QString::number(capacity)},
                // Preloaded ahead of the sanitizer runtime.
                {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"}};
    }

    // In a test program that preloads the shim: whether it is there.
    static bool preloaded() { return configure() != nullptr; }
    // Leaves the root that much room beyond what its files hold now: the
    // shim measures them with no write or rename under way (a writer running
    // meanwhile would otherwise leave the root more than full).
    static void leaveRoom(const std::string& root, long long room)
    {
        if (auto* leave = function<void (*)(const char*, long long)>("brelantis_fullroot_leave_room"))
            leave(root.c_str(), room);
    }
    // Leaves the root that much room with no store's reserve below it, as a
    // root that filled before its stores made their reserves: a write the
    // store cannot do in place is refused.
    static void leaveRoomWithoutReserve(const std::string& root, long long room)
    {
        namespace fs = std::filesystem;
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".reserve")
                fs::remove(it->path(), error);
        leaveRoom(root, room);
    }
    // Every write goes through again.
    static void lift()
    {
        if (auto* set = configure())
            set(nullptr, 0);
    }
    // How many bytes writes could not write for want of room so far (the
    // whole write when refused, the rest when cut short).
    static long long refusedBytes()
    {
        auto* count = function<long long (*)()>("brelantis_fullroot_refused_bytes");
        return count != nullptr ? count() : 0;
    }

    // A failing medium: the calls of those kinds ("rename", "open" for
    // writing, "unlink" for removals, or several: "rename,open") whose path
    // matches the pattern
    // (fnmatch; "*" also across "/") fail with the error, the first `skip`
    // of them let through, then `times` of them (kEvery: every one).
    static constexpr long kEvery = -1;
    static void failCalls(const char* kinds, const std::string& pattern, int error, long skip, long times)
    {
        if (auto* fail = function<void (*)(const char*, const char*, int, long, long)>(
                "brelantis_fullroot_fail_calls"))
            fail(kinds, pattern.c_str(), error, skip, times);
    }
    // Every call goes through again.
    static void failNone()
    {
        if (auto* none = function<void (*)()>("brelantis_fullroot_fail_none"))
            none();
    }
    // The calls failed so far.
    static long long failedCalls()
    {
        auto* count = function<long long (*)()>("brelantis_fullroot_failed_calls");
        return count != nullptr ? count() : 0;
    }

private:
    template <typename Function> static Function function(const char* name)
    {
        return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
    }
    using Configure = void (*)(const char* root, long long capacity);
    static Configure configure() { return function<Configure>("brelantis_fullroot_configure"); }
};

// The program's log written into the root, as on the instrument: the
// process's logger writes its file "logs/KovaUV_VIS.log" below the root (the
// store's own lines among them), and offers the older files beside it
// ("KovaUV_VIS2.log", "KovaUV_VIS3.log") as room a delete may take. With
// chatter() other threads write a line after the other until it goes.
class LogIntoRoot
{
public:
    explicit LogIntoRoot(const std::string& root)
        : m_folder(root + (root.empty() || root.back() == '/' ? "" : "/") + "logs/"),
          m_chatter("ROOTCHATTER", core::log::kLevelAny, core::log::kSinkFile, 0)
    {
        m_chatter.setSinkMask(core::log::kSinkFile);
        std::filesystem::create_directories(m_folder);
        core::log::logger_manager::instance()->setLogFileBase(base());
        core::log::logger_manager::instance()->reopenLogFile();
    }
    ~LogIntoRoot()
    {
        quiet();
        core::log::logger_manager::instance()->closeLogFile();
        core::log::logger_manager::instance()->setLogFileBase("");
    }
    LogIntoRoot(const LogIntoRoot&) = delete;
    LogIntoRoot& operator=(const LogIntoRoot&) = delete;

    std::string base() const { return m_folder + "KovaUV_VIS"; }
    std::string file(int number = 1) const
    {
        return base() + (number == 1 ? std::string() : std::to_string(number)) + ".log";
    }
    void chatter(int threads = 1)
    {
        for (int t = 0; t < threads; ++t)
            m_threads.emplace_back([this] {
                for (long n = 0; !m_stop; ++n) {
                    m_chatter.vlog("chatter line %ld of a thread that logs into the root", n);
                    std::this_thread::yield();
                }
            });
    }
    void quiet()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

private:
    std::string m_folder;
    core::log::channel m_chatter;
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

// A test rig in a program that preloads the shim: it must be there, and
// every write goes through again before the rig ends.
template <typename Rig> class FullRootRig : public Rig
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
        Rig::SetUp();
    }
    void TearDown() override
    {
        FullRoot::failNone();
        FullRoot::lift();
        Rig::TearDown();
    }
};

} // namespace testsupport
