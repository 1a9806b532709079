// Files that come into the data root from outside, on a root with little
// room (tools/fullroot-shim, which this program preloads, tells the root's
// room to statvfs as a small file system would): the optical unit's
// firmware from the stick is refused before its first byte when the root
// has no room for it, and says that the instrument's memory is full (or that
// the file is larger than that memory, when no delete could make room); a file
// the PC uploads is broken off before it takes the room the root keeps.

#include "core/io/path_spec.h"
#include "device/component/cell/InstrumentDeviceInfo.h"
#include "remoteservice/hesk3/HeskFileTable.h"
#include "service/service_rig.h"
#include "support/full_root.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testsupport::FullRoot;

constexpr long long kMiB = 1 << 20;
constexpr long long kKept = static_cast<long long>(core::io::kRootRoomKept);

// The firmware update screen over a data root of 64 MiB room, the stick a
// folder of its own outside the root.
class FullRootFirmware : public testsupport::FullRootRig<servicetest::ServicePages>
{
protected:
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath(std::string());
        FullRootRig::TearDown();
    }
    // A file of that size that takes no room on the stick (a sparse file).
    void sparseOnStick(const std::string& name, long long size)
    {
        const int fd = ::open(stick.file(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    }

    // The optical unit's firmware file of this instrument's edition.
    const std::string firmware =
        g_InstrumentType.type() == 2 ? "KovaUV.bin" : "KovaVIS.bin";
    testsupport::TempDir stick;
};

} // namespace

// 200 MiB of firmware for 64 MiB of room, 200 MiB of the root taken by a
// file of its own: refused before it is copied, and the popup names the
// instrument's full memory, not the stick. 400 MiB, more than the whole
// root: the popup says that the file is larger than the instrument's
// memory, which no delete cures. A file that fits is copied as before.
TEST_F(FullRootFirmware, AnUpdateFileLargerThanTheRootsRoomIsRefusedBeforeItIsCopied)
{
    ASSERT_NO_FATAL_FAILURE(fwUpdateRecords());
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    setup::SystemInfo::instance()->setRootPath(stick.path().substr(0, stick.path().size() - 1));
    openFwUpdate(eFirmwareUpdateTypeid_FirmwareUpdateType_OpticalUnit);
    const std::string filler = roots.dataRoot() + "filler.bin";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, 200 * kMiB), 0);
        ::close(fd);
    }
    FullRoot::leaveRoom(roots.dataRoot(), 64 * kMiB);
    const long long used = FullRoot::usedBytes(roots.dataRoot());

    const struct
    {
        long long size;
        QString text;
        const char* grab;
    } refusals[] = {
        {200 * kMiB, tr.getStoreFullStr(), "Setup_FWUpdate-opticalUnitNoRoom"},
        {400 * kMiB, tr.getFileLargerThanMemoryStr(), "Setup_FWUpdate-opticalUnitLargerThanMemory"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.grab);
        ASSERT_NO_FATAL_FAILURE(sparseOnStick(firmware, refusal.size));
        // Refused as the update is asked for, before it says it is under way.
        fwUpdateStart();
        ASSERT_TRUE(waitForPopup(refusal.text));
        testsupport::settle();
        rig->screenshot(refusal.grab, "fullroot");
        EXPECT_TRUE(fwUpdateEnded());
        EXPECT_FALSE(fs::exists(fwUpdateDataFile(firmware)));
        EXPECT_FALSE(fs::exists(fwUpdateDataFile(firmware + ".part")));
        EXPECT_EQ(FullRoot::usedBytes(roots.dataRoot()), used);
        fwUpdateDismiss();
    }

    ASSERT_NO_FATAL_FAILURE(sparseOnStick(firmware, kMiB));
    fwUpdateStart();
    ASSERT_TRUE(waitForPopup(tr.getOpticalUnitUpdatePopContentStr()));
    tapPopupButton(tr.getPopupContinueButtonText());
    // Copied: the progress screen's task finds no measuring cell here.
    EXPECT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    EXPECT_EQ(fs::file_size(fwUpdateDataFile(firmware)), static_cast<std::uintmax_t>(kMiB));
    EXPECT_TRUE(fwUpdateEnded());
}

// A file the PC writes into a service folder of the data root: it may not
// take the room the root keeps for its stores and log. Broken off, it leaves
// neither its name nor its part.
TEST(FullRootUpload, AnUploadIsBrokenOffBeforeItTakesTheRoomTheRootKeeps)
{
    ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
    testsupport::TempDir root;
    const std::string folder = root.file("service/results/");
    ASSERT_TRUE(fs::create_directories(folder));
    const std::string chunk(64 * 1024, 'u');
    for (const long long room : {kKept + kMiB / 2, 8 * kMiB}) {
        SCOPED_TRACE(room);
        FullRoot::leaveRoom(root.path(), room);
        hesk3::component::HeskFileTable files;
        std::uint32_t handle = 0;
        ASSERT_TRUE(files.open(folder, "upload.bin", true, handle));
        bool written = true;
        for (long long sent = 0; written && sent < kMiB; sent += static_cast<long long>(chunk.size()))
            written = files.write(handle, chunk);
        const bool landed = files.close(handle) && written;
        FullRoot::lift();
        EXPECT_EQ(landed, room > kKept + kMiB);
        EXPECT_EQ(fs::exists(folder + "upload.bin"), landed);
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(folder))
            entries += entry.path().filename() != "upload.bin";
        EXPECT_EQ(entries, 0) << "no part left";
        fs::remove(folder + "upload.bin");
    }
}
