// The object store on a folder that fills up (tools/fullroot-shim): for every
// amount of room left, a write the store refuses says that the store is full,
// whichever of its steps ran out of room (the value, its metadata, the
// commit), and the store keeps what it held. A refusal for another reason
// does not say full. On a folder full to the last block the store's reserve
// lets deletes through, and saves into the room they freed, and comes back
// whole however many of the program's writers write into the root; a kill in
// the middle leaves each value whole or gone.

#include "core/io/file_output_stream.h"
#include "core/io/path_spec.h"
#include "core/io/root_room.h"
#include "core/io/whole_file.h"
#include "core/log_channel.h"
#include "core/logger_manager.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/full_root.h"
#include "support/logcapture.h"
#include "support/storage_writer.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <set>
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

coreex::MetaData metaOf(const std::string& pk)
{
    coreex::MetaData metadata;
    metadata.setValue("PK", pk);
    // Long enough to take room of its own in the metadata table.
    metadata.setValue("Title", std::string(600, 'm'));
    return metadata;
}

// What the store holds: each value's name, first byte, size and metadata
// title length, and the version.
std::string contents(objectstorageapp_sqlite& store)
{
    std::vector<objectstorage::objectinfo> entries;
    std::string version;
    if (!store.list(3, entries) || !store.getDbVersion(version))
        return "unreadable";
    std::string text = "version " + version.substr(0, 8) + "/" + std::to_string(version.size());
    for (const objectstorage::objectinfo& entry : entries) {
        coreex::MetaData metadata;
        objectblob blob;
        std::string title;
        if (!store.read(objectkey(3, entry.name), metadata, blob) || !metadata.getValue("Title", title))
            return "unreadable " + entry.name;
        text += " " + entry.name + ":" + std::to_string(blob.buffer.size()) + ":" +
                static_cast<char>(blob.buffer.data()[0]) + ":" + std::to_string(title.size());
    }
    return text;
}

// The first byte of the value stored under the key, 0 for none.
char storedFill(objectstorageapp_sqlite& store, const objectkey& key)
{
    coreex::MetaData metadata;
    objectblob blob;
    if (!store.read(key, metadata, blob) || blob.buffer.size() == 0)
        return 0;
    return static_cast<char>(blob.buffer.data()[0]);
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

class FullRootStore : public testsupport::FullRootRig<::testing::Test>
{
protected:
    void SetUp() override
    {
        FullRootRig::SetUp();
        store.emplace(dir.file("store.sqlite"), 7);
        ASSERT_TRUE(store->isOpen());
        // A store with a few values, some of them spanning several pages.
        for (int i = 0; i < 6; ++i) {
            const std::string name = "V" + std::to_string(i);
            ASSERT_TRUE(store->insert(objectkey(3, name), metaOf(name), blobOf('a', 3000 + 2000 * i)));
        }
    }
    void TearDown() override
    {
        objectstorageapp_sqlite::setReserveHookForTesting({});
        store.reset();
        FullRootRig::TearDown();
    }
    // Deletes each named value: the store is then empty and whole, and its
    // reserve whole again.
    void deleteAllLeavesItWhole(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            EXPECT_TRUE(store->remove(objectkey(3, name))) << name;
        std::vector<objectstorage::objectinfo> left;
        ASSERT_TRUE(store->list(3, left));
        EXPECT_TRUE(left.empty());
        EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
        EXPECT_EQ(sizeOf(store->reservePath()), objectstorageapp_sqlite::kReserveBytes);
    }

    testsupport::TempDir dir;
    std::optional<objectstorageapp_sqlite> store;
};

} // namespace

TEST_F(FullRootStore, EveryRefusedWriteForWantOfRoomSaysFullAndChangesNothing)
{
    const objectkey v1(3, "V1");
    const objectkey v2(3, "V2");
    struct Write
    {
        const char* name;
        // The write; then whether the store shows it.
        std::function<bool(objectstorageapp_sqlite&)> write;
        std::function<bool(objectstorageapp_sqlite&)> shown;
    };
    const objectkey added(3, "N");
    const objectkey moved(3, "R");
    const Write writes[] = {
        {"insert", [&](auto& s) { return s.insert(added, metaOf("N"), blobOf('n', 9000)); },
         [&](auto& s) { return storedFill(s, added) == 'n'; }},
        {"update", [&](auto& s) { return s.update(v1, metaOf("V1"), blobOf('u', 12000)); },
         [&](auto& s) { return storedFill(s, v1) == 'u'; }},
        {"rename", [&](auto& s) { return s.rename(v2, moved, metaOf("R"), blobOf('r', 9000)); },
         [&](auto& s) { return storedFill(s, moved) == 'r' && storedFill(s, v2) == 0; }},
        // A body that goes on after a refused write: nothing of it stays.
        {"batch",
         [&](auto& s) {
             return s.batch([&] {
                 const bool updated = s.update(objectkey(3, "V3"), metaOf("V3"), blobOf('b', 9000));
                 const bool inserted = s.insert(objectkey(3, "B"), metaOf("B"), blobOf('b', 10));
                 return updated && inserted;
             });
         },
         [&](auto& s) {
             return storedFill(s, objectkey(3, "B")) == 'b' && storedFill(s, objectkey(3, "V3")) == 'b';
         }},
        {"version", [&](auto& s) { return s.setDbVersion(std::string(3000, '9')); },
         [&](auto& s) {
             std::string version;
             return s.getDbVersion(version) && version == std::string(3000, '9');
         }},
        {"remove", [&](auto& s) { return s.remove(objectkey(3, "V5")); },
         [&](auto& s) { return storedFill(s, objectkey(3, "V5")) == 0; }},
    };
    testsupport::ChannelLogCapture log(core::log::log_channel_APP(), "store");
    for (const Write& write : writes) {
        int refused = 0;
        bool kept = false;
        // Room from none up, until the write goes through.
        const std::string before = contents(*store);
        for (long long room = 0; room <= 256 * 1024 && !kept; room += 256) {
            // Each refusal on its own: a kept write clears the flag.
            ASSERT_TRUE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('a', 3000)));
            ASSERT_FALSE(store->isFull());
            FullRoot::leaveRoomWithoutReserve(dir.path(), room);
            kept = write.write(*store);
            FullRoot::lift();
            if (kept)
                break;
            ++refused;
            EXPECT_TRUE(store->isFull()) << write.name << " refused with " << room << " bytes of room";
            ASSERT_EQ(contents(*store), before) << write.name << " refused with " << room << " bytes of room";
            std::string problems;
            ASSERT_TRUE(store->quickCheck(problems)) << problems;
        }
        EXPECT_TRUE(kept) << write.name;
        EXPECT_GT(refused, 0) << write.name;
        EXPECT_TRUE(write.shown(*store)) << write.name;
        EXPECT_FALSE(store->isFull()) << "a kept " << write.name << " clears it";
    }
    core::log::logger_manager::instance()->shutdown(false);
    // The room ran out in each step of a write along the way.
    for (const char* step : {"update a value failed", "insert metadata failed", "insert a value failed"})
        EXPECT_NE(log.text().find(step), std::string::npos) << step;
    EXPECT_EQ(storedFill(*store, v1), 'u');
}

// A refusal that is not for room (a key already taken, a key not stored)
// does not say full, also right after a refusal that did.
TEST_F(FullRootStore, OtherRefusalsDoNotSayFull)
{
    FullRoot::leaveRoomWithoutReserve(dir.path(), 0);
    ASSERT_FALSE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('x', 9000)));
    ASSERT_TRUE(store->isFull());
    FullRoot::lift();
    EXPECT_FALSE(store->update(objectkey(3, "none"), metaOf("none"), blobOf('x', 10)));
    EXPECT_FALSE(store->isFull());
    EXPECT_FALSE(store->rename(objectkey(3, "V0"), objectkey(3, "V1"), metaOf("V1"), blobOf('x', 10)));
    EXPECT_FALSE(store->isFull());
    EXPECT_FALSE(store->remove(objectkey(3, "none")));
    EXPECT_FALSE(store->isFull());
}

// Each thread learns why its own last write was refused: a refusal for
// another cause than room stays one while another thread's save is refused
// for room right after it (which the store's shared flag then tells).
TEST_F(FullRootStore, AWritesOwnRefusalKeepsItsCauseWhileAnotherThreadFillsTheStore)
{
    EXPECT_FALSE(store->remove(objectkey(3, "none")));
    bool otherRefusedForRoom = false;
    std::thread([&] {
        FullRoot::leaveRoomWithoutReserve(dir.path(), 0);
        EXPECT_FALSE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('x', 9000)));
        otherRefusedForRoom = store->refusedForRoom();
        FullRoot::lift();
    }).join();
    EXPECT_TRUE(otherRefusedForRoom);
    EXPECT_TRUE(store->isFull());
    EXPECT_FALSE(store->refusedForRoom());
    // Its own refusal for room, then a write that is kept.
    FullRoot::leaveRoomWithoutReserve(dir.path(), 0);
    EXPECT_FALSE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('x', 9000)));
    EXPECT_TRUE(store->refusedForRoom());
    FullRoot::lift();
    EXPECT_TRUE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('y', 10)));
    EXPECT_FALSE(store->refusedForRoom());
}

// Full to the last block, the reserve in place: a save that needs a larger
// file is refused as full, but deleting one value and then all the others
// goes through; the store stays whole, the reserve comes back whole, the
// root is never more than full, and the room freed takes the next save.
TEST_F(FullRootStore, DeletesOnARootFullToTheLastBlockGoThroughAndTheirRoomTakesTheNextSave)
{
    const std::string reserve = store->reservePath();
    ASSERT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
    FullRoot::leaveRoom(dir.path(), 0);
    const long long capacity = FullRoot::usedBytes(dir.path());
    EXPECT_FALSE(store->insert(objectkey(3, "N"), metaOf("N"), blobOf('n', 30000)));
    EXPECT_TRUE(store->isFull());

    EXPECT_TRUE(store->remove(objectkey(3, "V5"))) << "one value";
    EXPECT_FALSE(store->isFull());
    EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
    EXPECT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
    EXPECT_EQ(storedFill(*store, objectkey(3, "V5")), 0);
    // V5 held 13000 bytes.
    EXPECT_TRUE(store->insert(objectkey(3, "N"), metaOf("N"), blobOf('n', 9000)));
    EXPECT_EQ(storedFill(*store, objectkey(3, "N")), 'n');

    deleteAllLeavesItWhole({"V0", "V1", "V2", "V3", "V4", "N"});
    EXPECT_LE(FullRoot::usedBytes(dir.path()), capacity);
    EXPECT_TRUE(store->insert(objectkey(3, "M"), metaOf("M"), blobOf('m', 20000)));
}

// Refused saves on a root full to the last block while the program's log
// writes into the same root: no save frees the reserve and no log line takes
// its room. Every value is then deleted on it, the store stays whole and the
// reserve whole, and once the root has room a save larger than the pages the
// deletes freed goes through (the page limit was set back).
TEST_F(FullRootStore, RefusedSavesWhileTheLogWritesLeaveTheReserveWholeForTheDeletes)
{
    testsupport::LogIntoRoot log(dir.path());
    log.chatter();
    const std::string reserve = store->reservePath();
    FullRoot::leaveRoom(dir.path(), 0);
    for (int i = 0; i < 50; ++i) {
        const std::string name = "N" + std::to_string(i);
        ASSERT_FALSE(store->insert(objectkey(3, name), metaOf(name), blobOf('n', 9000))) << i;
        ASSERT_TRUE(store->isFull()) << i;
    }
    EXPECT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
    deleteAllLeavesItWhole({"V0", "V1", "V2", "V3", "V4", "V5"});

    log.quiet();
    FullRoot::lift();
    EXPECT_TRUE(store->insert(objectkey(3, "L"), metaOf("L"), blobOf('l', 200000)));
    EXPECT_EQ(storedFill(*store, objectkey(3, "L")), 'l');
}

// A root that was full before the store could make its reserve (none, or
// one of 0 bytes, as an earlier version left it): a delete takes the room of
// the program's older log files, the oldest first and no more than it needs,
// never the current log or a file of the user's. Every value goes, the store
// stays whole and its reserve is made. With nothing left to give up the
// delete is refused as full.
TEST_F(FullRootStore, ARootFullBeforeTheReserveWasMadeIsEmptiedWithTheRoomOfTheOlderLogs)
{
    testsupport::LogIntoRoot log(dir.path());
    ASSERT_TRUE(testsupport::writeFile(log.file(3), std::string(300 * 1024, '3')));
    ASSERT_TRUE(testsupport::writeFile(log.file(2), std::string(100 * 1024, '2')));
    ASSERT_TRUE(testsupport::writeFile(log.file(), "current\n"));
    ASSERT_TRUE(testsupport::writeFile(dir.file("mine.csv"), std::string(200 * 1024, 'u')));
    FullRoot::leaveRoomWithoutReserve(dir.path(), 0);
    ASSERT_TRUE(testsupport::writeFile(store->reservePath(), ""));
    deleteAllLeavesItWhole({"V0", "V1", "V2", "V3", "V4", "V5"});
    EXPECT_FALSE(std::filesystem::exists(log.file(3)));
    EXPECT_EQ(sizeOf(log.file(2)), 100 * 1024);
    EXPECT_TRUE(std::filesystem::exists(log.file()));
    EXPECT_EQ(sizeOf(dir.file("mine.csv")), 200 * 1024);

    FullRoot::lift();
    ASSERT_TRUE(store->insert(objectkey(3, "K"), metaOf("K"), blobOf('k', 5000)));
    ASSERT_TRUE(std::filesystem::remove(log.file(2)));
    FullRoot::leaveRoomWithoutReserve(dir.path(), 0);
    EXPECT_FALSE(store->remove(objectkey(3, "K")));
    EXPECT_TRUE(store->isFull());
    EXPECT_EQ(storedFill(*store, objectkey(3, "K")), 'k');
}

// A reserve short of whole on a full root (bytes that went elsewhere, a
// delete that grew the file by a page): the deletes run on what it holds and
// give up none of the program's files for bytes they do not need. One that
// holds too little for a delete's journal takes the oldest log's room, once.
// The next kept write after room has come back makes the reserve whole.
TEST_F(FullRootStore, AReserveShortOfWholeCostsAnOlderLogOnlyWhereADeleteNeedsIt)
{
    testsupport::LogIntoRoot log(dir.path());
    const std::string reserve = store->reservePath();
    struct Case
    {
        const char* what;
        long long reserve;
        std::initializer_list<const char*> deleted;
        bool oldestGivenUp;
    };
    const Case cases[] = {
        {"a log line short", objectstorageapp_sqlite::kReserveBytes - 94, {"V0", "V1", "V2"}, false},
        {"too little for a journal", 2048, {"V3", "V4", "V5"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeFile(log.file(3), std::string(300 * 1024, '3')));
        ASSERT_TRUE(testsupport::writeFile(log.file(2), std::string(100 * 1024, '2')));
        std::filesystem::resize_file(reserve, static_cast<std::uintmax_t>(c.reserve));
        FullRoot::leaveRoom(dir.path(), 0);
        for (const char* name : c.deleted)
            EXPECT_TRUE(store->remove(objectkey(3, name))) << name;
        EXPECT_EQ(std::filesystem::exists(log.file(3)), !c.oldestGivenUp);
        EXPECT_EQ(sizeOf(log.file(2)), 100 * 1024);
        EXPECT_EQ(sizeOf(reserve), c.oldestGivenUp ? objectstorageapp_sqlite::kReserveBytes : c.reserve);
        EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
        FullRoot::lift();
        ASSERT_TRUE(store->insert(objectkey(3, c.what), metaOf(c.what), blobOf('k', 100)));
        EXPECT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
    }
}

// The reserve replaced by a link (to a file outside the root) or by a
// folder, while the store is open: the next kept write makes a regular
// reserve in its place, the link's target is never written, a folder's
// content is kept aside, and a delete on the full root goes through.
TEST_F(FullRootStore, AReserveReplacedByALinkOrAFolderIsMadeAgainAndNeverWrittenThrough)
{
    namespace fs = std::filesystem;
    testsupport::TempDir outside;
    const std::string target = outside.file("target");
    ASSERT_TRUE(testsupport::writeFile(target, "not the store's"));
    const std::string reserve = store->reservePath();
    struct Case
    {
        const char* what;
        std::function<void()> replace;
        const char* deleted;
    };
    const Case cases[] = {
        {"link", [&] { fs::create_symlink(target, reserve); }, "V5"},
        {"folder", [&] { fs::create_directory(reserve); }, "V4"},
        {"folder with a file",
         [&] {
             fs::create_directory(reserve);
             testsupport::writeFile(reserve + "/kept", "of someone");
         },
         "V3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fs::remove(reserve));
        c.replace();
        ASSERT_TRUE(store->update(objectkey(3, "V0"), metaOf("V0"), blobOf('a', 3000)));
        EXPECT_TRUE(testsupport::readFile(target) == "not the store's") << "the link's target was written";
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(reserve)));
        EXPECT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
        FullRoot::leaveRoom(dir.path(), 0);
        EXPECT_TRUE(store->remove(objectkey(3, c.deleted)));
        FullRoot::lift();
    }
    EXPECT_EQ(testsupport::readFile(reserve + ".aside1/kept"), "of someone");
    EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
}

// The main store and the service store on one root full to the last block:
// while one deletes on its reserve, the other's writes wait, so none takes
// the room the delete needs. Every delete goes through, the other store
// keeps nothing it could not have kept before, both stay whole.
TEST_F(FullRootStore, ADeleteInOneStoreGoesThroughWhileTheOtherStoreOnTheRootWrites)
{
    objectstorageapp_sqlite service(dir.file("service.sqlite"), 2);
    ASSERT_TRUE(service.isOpen());
    for (int i = 0; i < 4; ++i) {
        const std::string name = "S" + std::to_string(i);
        ASSERT_TRUE(service.insert(objectkey(3, name), metaOf(name), blobOf('s', 6000)));
    }
    FullRoot::leaveRoom(dir.path(), 0);
    std::atomic<bool> done{false};
    std::atomic<int> kept{0};
    std::thread writer([&] {
        for (int i = 0; !done; ++i) {
            const std::string name = "W" + std::to_string(i);
            if (service.insert(objectkey(3, name), metaOf(name), blobOf('w', 9000)))
                ++kept;
        }
    });
    for (const char* name : {"V0", "V1", "V2", "V3", "V4", "V5"})
        EXPECT_TRUE(store->remove(objectkey(3, name))) << name;
    done = true;
    writer.join();
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(sizeOf(store->reservePath()), objectstorageapp_sqlite::kReserveBytes);
    EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
    EXPECT_EQ(testsupport::integrityCheck(service.path()), "ok");
}

namespace {

// Values "R<n>" of the crash writer's store (class 1), n's fill, some pages each.
objectblob killBlob(int n)
{
    return blobOf(static_cast<char>('A' + n % 26), 8000 + 1500 * static_cast<std::size_t>(n));
}

} // namespace

// The writer deletes on a root full to the last block and is killed at an
// arbitrary moment, round after round: the store passes the integrity
// check, each value is whole or gone (gone when its delete was reported,
// at most one more), and once open again the reserve is whole.
TEST_F(FullRootStore, AKillDuringADeleteOnAFullRootLeavesEachValueWholeOrGone)
{
    constexpr int kValues = 40;
    for (int n = 1; n <= kValues; ++n) {
        const std::string name = "R" + std::to_string(n);
        ASSERT_TRUE(store->insert(objectkey(1, name), metaOf(name), killBlob(n)));
    }
    const std::string database = store->path();
    const std::string reserve = store->reservePath();
    store.reset();
    std::set<int> present;
    for (int n = 1; n <= kValues; ++n)
        present.insert(n);
    std::size_t deleted = 0;
    std::mt19937 random(4711);
    for (int round = 0; round < 8 && present.size() > 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const long long capacity = FullRoot::usedBytes(dir.path());
        int fd = -1;
        int go = -1;
        const pid_t pid = testsupport::startStorageWriter(
            {"--delete", database, "--paced"},
            {{"BRELANTIS_FULLROOT_DIR", dir.path()}, {"BRELANTIS_FULLROOT_BYTES", std::to_string(capacity)}},
            fd, &go);
        ASSERT_GT(pid, 0);
        std::string pending;
        std::set<int> reported;
        const std::size_t before = 1 + random() % 3;
        EXPECT_TRUE(testsupport::letSteps(go, before));
        testsupport::readReported(fd, 'D', pending, reported, before);
        // Into the middle of the next delete, most likely; a stalled test
        // finds the writer waiting after it.
        EXPECT_TRUE(testsupport::letSteps(go, 1));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        testsupport::readReported(fd, 'D', pending, reported, 0);
        ::close(fd);
        ::close(go);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        // Opened on the same full root: the interrupted delete is rolled back
        // or was done, and its room is free again.
        FullRoot::leaveRoom(dir.path(), capacity - FullRoot::usedBytes(dir.path()));
        store.emplace(database, 7);
        ASSERT_TRUE(store->isOpen());
        ASSERT_EQ(testsupport::integrityCheck(database), "ok");
        std::set<int> gone;
        for (const int n : present) {
            coreex::MetaData metadata;
            objectblob blob;
            if (!store->read(objectkey(1, "R" + std::to_string(n)), metadata, blob)) {
                gone.insert(n);
                continue;
            }
            EXPECT_EQ(reported.count(n), 0u) << n << " was deleted";
            const objectblob expected = killBlob(n);
            EXPECT_TRUE(blob.buffer.size() == expected.buffer.size() &&
                        std::equal(blob.buffer.data(), blob.buffer.data() + blob.buffer.size(),
                                   expected.buffer.data()))
                << n;
        }
        // Gone: the deletes reported, and the one killed after its commit.
        EXPECT_GE(gone.size(), reported.size());
        EXPECT_LE(gone.size(), reported.size() + 1);
        for (const int n : gone)
            present.erase(n);
        deleted += gone.size();
        EXPECT_EQ(sizeOf(reserve), objectstorageapp_sqlite::kReserveBytes);
        EXPECT_EQ(sizeOf(database + "-journal"), 0);
        store.reset();
        FullRoot::lift();
    }
    EXPECT_GE(deleted, 8u);
}

// On a full root a save too large for the pages that deletes freed is
// refused at once, while another thread writes into the root: judging it
// holds no writer up and waits for none.
TEST_F(FullRootStore, ASaveTooLargeForTheFreedRoomIsRefusedWithoutWaitingForOtherWriters)
{
    FullRoot::leaveRoom(dir.path(), 0);
    std::promise<void> writing;
    std::promise<void> done;
    std::thread logger([&] {
        const core::io::room_writer writer;
        writing.set_value();
        // Generous: without its mend the save below waits for this writer.
        done.get_future().wait_for(std::chrono::seconds(60));
    });
    writing.get_future().wait();
    auto saved = std::async(std::launch::async,
                            [&] { return store->insert(objectkey(3, "B"), metaOf("B"), blobOf('b', 200000)); });
    const bool atOnce = saved.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    done.set_value();
    logger.join();
    EXPECT_TRUE(atOnce) << "the refused save waited for another writer";
    EXPECT_FALSE(saved.get());
    EXPECT_TRUE(store->isFull());
    EXPECT_EQ(sizeOf(store->reservePath()), objectstorageapp_sqlite::kReserveBytes);
}

// The window of a store's reserve: every kind of writer the program has
// into the data root writes at once, all on two cores (the log by many
// threads, directly and through the logger thread, the other store and its
// backup copy, whole files, streams), while the store deletes value after
// value on its reserve, the root full to the last block before each delete,
// and the deleting thread stopped for a while between the steps of each
// delete. After every delete the reserve is whole again: nothing wrote into
// the room the delete had freed.
TEST_F(FullRootStore, EveryDeleteGivesTheReserveBackWholeWhileEveryWriterOfTheRootWrites)
{
    constexpr int kValues = 40;
    constexpr int kRounds = 5;
    const TwoCores cores;
    const std::string root = dir.path();
    // The fixture's values go, the rounds' own come and go.
    for (const char* name : {"V0", "V1", "V2", "V3", "V4", "V5"})
        ASSERT_TRUE(store->remove(objectkey(3, name)));
    objectstorageapp_sqlite service(dir.file("service.sqlite"), 2);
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
        writers.add(
            [&](long n) { queuedLines.vlog("queued line %ld of a thread that logs into the root", n); });
    // The other store: values saved anew, some larger than before.
    writers.add([&](long n) {
        const std::string name = "S" + std::to_string(n % 8);
        service.update(objectkey(3, name), metaOf(name),
                       blobOf('u', 2000 + 1500 * static_cast<std::size_t>(n % 5)));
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

    const std::string reserve = store->reservePath();
    int shortDeletes = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kValues; ++i) {
            const std::string name = "V" + std::to_string(i);
            ASSERT_TRUE(store->insert(objectkey(3, name), metaOf(name),
                                      blobOf('a', 1000 + 700 * static_cast<std::size_t>(i % 9))));
        }
        for (int i = 0; i < kValues; ++i) {
            // Full to the last block anew: the writers take the room that
            // replaced and removed files gave back.
            FullRoot::leaveRoom(root, 0);
            const std::string name = "V" + std::to_string(i);
            EXPECT_TRUE(store->remove(objectkey(3, name))) << "round " << round << ", " << name;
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
    objectstorageapp_sqlite::setReserveHookForTesting({});
    EXPECT_EQ(shortDeletes, 0);
    EXPECT_GE(stops.load(), kRounds * kValues * 4) << "every delete ran on the reserve";
    EXPECT_EQ(testsupport::integrityCheck(store->path()), "ok");
}
