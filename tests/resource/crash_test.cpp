// A writer killed with SIGKILL in the middle of its writes leaves a database
// that passes SQLite's integrity check and holds every write it committed.

#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace {

// Starts the writer with its stdout on a pipe.
pid_t startWriter(const std::string& database, unsigned long first, int& readEnd)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const std::string program = testsupport::programPath("storage-writer");
    const std::string firstText = std::to_string(first);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(program.c_str(), program.c_str(), database.c_str(), firstText.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// Reads "C <n>" lines; with a wanted count, stops once that many arrived or
// the time-out passed; without, reads to the end of the pipe.
void readCommitted(int fd, std::string& pending, std::set<unsigned long>& committed, std::size_t wanted)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::size_t seen = 0;
    char chunk[4096];
    while (wanted == 0 || seen < wanted) {
        if (wanted != 0 && std::chrono::steady_clock::now() > deadline)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) <= 0)
            continue;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.size() > 2 && line[0] == 'C') {
                committed.insert(std::stoul(line.substr(2)));
                ++seen;
            }
        }
    }
}

std::string integrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

} // namespace

TEST(ObjectStoreCrash, KilledWritersLoseNothingCommittedAndCorruptNothing)
{
    testsupport::TempDir dir;
    const std::string database = dir.file("database.sqlite");
    std::set<unsigned long> committed;
    std::mt19937 random(12345);

    for (unsigned long round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fd = -1;
        const pid_t pid = startWriter(database, round * 100000 + 1, fd);
        ASSERT_GT(pid, 0);
        std::string pending;
        // Let it commit a few writes, then kill it at an arbitrary moment,
        // most likely in the middle of the next transaction.
        readCommitted(fd, pending, committed, 3 + random() % 20);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        readCommitted(fd, pending, committed, 0); // lines written before the kill
        ::close(fd);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        // The next opening rolls back the interrupted transaction.
        objectstorage::objectstorageapp_sqlite store(database, 1);
        ASSERT_TRUE(store.isOpen());
        for (unsigned long n : committed) {
            coreex::MetaData meta;
            objectstorage::objectblob blob;
            ASSERT_TRUE(store.read(objectstorage::objectkey(1, "R" + std::to_string(n)), meta, blob)) << n;
            ASSERT_EQ(n, blob.version);
            ASSERT_EQ(64 + n % 1024, blob.buffer.size());
            for (std::uint32_t i = 0; i < blob.buffer.size(); ++i)
                ASSERT_EQ(static_cast<unsigned char>((n * 31 + i) & 0xFF), blob.buffer.data()[i]) << n;
        }
        coreex::MetaData counterMeta;
        objectstorage::objectblob counter;
        ASSERT_TRUE(store.read(objectstorage::objectkey(1, "counter"), counterMeta, counter));
        // The counter holds the last committed write or the one after it
        // (committed but killed before it was reported).
        std::string last;
        counterMeta.getValue("n", last);
        EXPECT_GE(std::stoul(last), *committed.rbegin());
        EXPECT_LE(std::stoul(last), *committed.rbegin() + 1);
        store.close();
        ASSERT_EQ("ok", integrityCheck(database));
    }
}
