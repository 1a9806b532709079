// Whole files in a folder held open (a USB stick): the stale parts of a
// folder are found however often it is listed, and a write onto the stick
// does not wait for a store's delete on the data root's reserve.

#include "core/io/pinned_dir.h"
#include "core/io/root_room.h"
#include "core/io/whole_file.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace {

using core::io::pinned_dir;
using core::io::whole_file;

bool exists(const std::string& path)
{
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

} // namespace

// Each listing of the same open folder, or of a copy of it, sees every
// entry: a listing does not leave the next one at the folder's end.
TEST(WholeFileInAFolder, StalePartsAreFoundAtEveryListing)
{
    testsupport::TempDir stick;
    pinned_dir root;
    ASSERT_EQ(root.open(stick.path()), pinned_dir::result::ok);
    pinned_dir copy;
    ASSERT_EQ(root.duplicate(copy), pinned_dir::result::ok);
    for (const pinned_dir* folder : {&root, &root, &copy}) {
        ASSERT_TRUE(testsupport::writeFile(stick.file("Result_1.csv.part"), "cut"));
        ASSERT_TRUE(testsupport::writeFile(stick.file("Result_2.csv.part"), "cut"));
        EXPECT_EQ(whole_file::remove_stale_parts(*folder, "Result_#.csv"), 2);
        EXPECT_FALSE(exists(stick.file("Result_1.csv.part")));
        EXPECT_FALSE(exists(stick.file("Result_2.csv.part")));
    }
}

// A store holds its reserve away (a delete on a full data root) while an
// export writes onto the stick: the stick's file is written and committed
// meanwhile, as it takes none of the data root's room.
TEST(WholeFileInAFolder, AWriteOntoTheStickGoesOnWhileAReserveIsHeld)
{
    testsupport::TempDir stick;
    pinned_dir root;
    ASSERT_EQ(root.open(stick.path()), pinned_dir::result::ok);
    std::promise<void> held;
    std::promise<void> release;
    std::thread store([&] {
        const core::io::reserve_hold hold;
        held.set_value();
        // Generous: without its mend the write below waits for this hold.
        release.get_future().wait_for(std::chrono::seconds(60));
    });
    held.get_future().wait();
    auto written = std::async(std::launch::async, [&] {
        whole_file file(root, "Export.csv");
        return file.write(std::string("a;b\n")) && file.commit();
    });
    const bool whileHeld = written.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    release.set_value();
    store.join();
    EXPECT_TRUE(whileHeld) << "the stick's write waited for the reserve";
    EXPECT_TRUE(written.get());
    EXPECT_EQ(testsupport::readFile(stick.file("Export.csv")), "a;b\n");
}
