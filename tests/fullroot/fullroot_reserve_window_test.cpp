// The window of a store's reserve: on a data root full to the last block
// every kind of writer the program has into that root writes at once (the
// log by many threads, directly and through the logger thread, the other
// store, whole files, streams, the backup copy), all on two cores, while a
// store deletes value after value on its reserve and is stopped between
// the steps of each delete. After every delete the reserve is whole again:
// nothing wrote into the room the delete had freed.

#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "core/io/whole_file.h"
#include "core/log_channel.h"
#include "core/logger_manager.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/full_root.h"
#include "support/storage_writer.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using objectstorage::objectblob;
using objectstorage::objectkey;
using objectstorage::objectstorageapp_sqlite;
using testsupport::FullRoot;

namespace {

objectblob blobOf(char fill, std::size_t size)
{
    const std::string bytes(size, fill);
    objectblob blob;
    blob.buffer.write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    blob.version = 1;
    return blob;
}

coreex::MetaData metaOf(const std::string& name)
{
    coreex::MetaData metadata;
    metadata.setValue("PK", name);
    metadata.setValue("Title", std::string(300, 't'));
    return metadata;
}

long long sizeOf(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<long long>(size);
}

// The calling thread, and the threads it starts, on the first two cores it
// may use; the former cores again when it goes.
class TwoCores
{
public:
    TwoCores()
    {
        if (::sched_getaffinity(0, sizeof m_before, &m_before) != 0)
            return;
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        m_pinned = ::sched_setaffinity(0, sizeof two, &two) == 0;
    }
    ~TwoCores()
    {
        if (m_pinned)
            ::sched_setaffinity(0, sizeof m_before, &m_before);
    }
    TwoCores(const TwoCores&) = delete;
    TwoCores& operator=(const TwoCores&) = delete;

private:
    cpu_set_t m_before{};
    bool m_pinned = false;
};

// Threads that each repeat one write into the root until they are told to end.
class Writers
{
public:
    ~Writers() { end(); }
    void add(std::function<void(long)> write)
    {
        m_threads.emplace_back([this, write] {
            for (long n = 0; !m_end; ++n)
                write(n);
        });
    }
    void end()
    {
        m_end = true;
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

private:
    std::atomic<bool> m_end{false};
    std::vector<std::thread> m_threads;
};

class ReserveWindow : public testsupport::FullRootRig<::testing::Test>
{
protected:
    void TearDown() override
    {
        objectstorageapp_sqlite::setReserveHookForTesting({});
        FullRootRig::TearDown();
    }
};

} // namespace

TEST_F(ReserveWindow, EveryDeleteOnAFullRootGivesTheReserveBackWholeWhileEveryWriterWrites)
{
    constexpr int kValues = 40;
    constexpr int kRounds = 5;
    const TwoCores cores;
    testsupport::TempDir dir;
    const std::string root = dir.path();
    objectstorageapp_sqlite store(dir.file("store.sqlite"), 7);
    objectstorageapp_sqlite service(dir.file("service.sqlite"), 2);
    ASSERT_TRUE(store.isOpen());
    ASSERT_TRUE(service.isOpen());
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(service.insert(objectkey(3, "S" + std::to_string(i)), metaOf("S"), blobOf('s', 3000)));

    // The log: lines written directly by the logging threads into one file,
    // through the logger thread into another.
    testsupport::LogIntoRoot log(root);
    log.chatter(4);
    auto queued = std::make_shared<core::log::logger_manager>();
    core::log::channel queuedLines("ROOTQUEUED", core::log::kLevelAny, queued);
    queuedLines.setSinkMask(core::log::kSinkFile);
    queued->start(log.base() + "_queued");

    Writers writers;
    for (int t = 0; t < 3; ++t)
        writers.add([&](long n) { queuedLines.vlog("queued line %ld of a thread that logs into the root", n); });
    // The other store: values saved anew, some larger than before.
    writers.add([&](long n) {
        const std::string name = "S" + std::to_string(n % 8);
        service.update(objectkey(3, name), metaOf(name), blobOf('u', 2000 + 1500 * static_cast<std::size_t>(n % 5)));
    });
    writers.add([&](long n) {
        if (n % 50 == 0)
            service.backupTo(dir.file("backup/service.sqlite"));
    });
    // Whole files and streams, as lists and the PC's exchange files are written.
    std::filesystem::create_directories(dir.file("backup"));
    writers.add([&](long n) {
        core::io::whole_file file(dir.file("list.xml"));
        file.write(std::string(1000 + static_cast<std::size_t>(n % 7) * 300, 'l')) && file.commit();
    });
    for (int t = 0; t < 2; ++t)
        writers.add([&, t](long n) {
            const std::string exchange = dir.file("exchange" + std::to_string(t) + ".txt");
            if (n % 200 == 0)
                std::filesystem::remove(exchange);
            core::io::path_spec(exchange)
                .create_output_stream(core::io::AppendAlways)
                ->write("exchange line " + std::to_string(n) + "\n");
        });

    // The deleting thread stopped for a while at every step of its deletes.
    std::atomic<int> stops{0};
    objectstorageapp_sqlite::setReserveHookForTesting([&](objectstorageapp_sqlite::ReserveStep) {
        thread_local std::mt19937 random(std::random_device{}());
        ++stops;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 1500));
    });

    const std::string reserve = store.reservePath();
    int shortDeletes = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kValues; ++i) {
            const std::string name = "V" + std::to_string(i);
            ASSERT_TRUE(store.insert(objectkey(3, name), metaOf(name), blobOf('a', 1000 + 700 * static_cast<std::size_t>(i % 9))));
        }
        for (int i = 0; i < kValues; ++i) {
            // Full to the last block anew: the writers take the room that
            // replaced and removed files gave back.
            FullRoot::leaveRoom(root, 0);
            const std::string name = "V" + std::to_string(i);
            EXPECT_TRUE(store.remove(objectkey(3, name))) << "round " << round << ", " << name;
            const long long left = sizeOf(reserve);
            if (left != objectstorageapp_sqlite::kReserveBytes) {
                ++shortDeletes;
                ADD_FAILURE() << "round " << round << ", " << name << ": reserve " << left << " of "
                              << objectstorageapp_sqlite::kReserveBytes;
            }
        }
        FullRoot::lift();
    }
    writers.end();
    log.quiet();
    queued->stop();
    EXPECT_EQ(shortDeletes, 0);
    EXPECT_GE(stops.load(), kRounds * kValues * 4) << "every delete ran on the reserve";
    EXPECT_EQ(testsupport::integrityCheck(store.path()), "ok");
}
