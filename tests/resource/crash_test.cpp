// A writer killed with SIGKILL in the middle of its writes leaves a database
// that passes SQLite's integrity check and holds every write it committed.

#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "support/storage_writer.h"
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

TEST(ObjectStoreCrash, KilledWritersLoseNothingCommittedAndCorruptNothing)
{
    testsupport::TempDir dir;
    const std::string database = dir.file("database.sqlite");
    std::set<unsigned long> committed;
    std::mt19937 random(12345);

    for (unsigned long round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fd = -1;
        const pid_t pid =
            testsupport::startStorageWriter({database, std::to_string(round * 100000 + 1)}, {}, fd);
        ASSERT_GT(pid, 0);
        std::string pending;
        // Let it commit a few writes, then kill it at an arbitrary moment,
        // most likely in the middle of the next transaction.
        testsupport::readReported(fd, 'C', pending, committed, 3 + random() % 20);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        testsupport::readReported(fd, 'C', pending, committed, 0); // lines written before the kill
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
        ASSERT_EQ("ok", testsupport::integrityCheck(database));
    }
}
