// Lid and cuvette monitors and the sub-board firmware update against the
// simulated cell.
#include "cell_rig.h"

#include "core/future.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "errorhandling/ErrInfo.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using celltest::CellRig;
using celltest::pollUntil;
using device::component::MeasureCellVDDAdapter;
using device::component::ScuvettePosChanged;
using device::component::SgetlidStatus;
using device::component::SsubboardFWUpdate;

namespace {

template <typename T> bool waitFor(const core::future<T>& future, T& value, uint32_t ms = 10000)
{
    return future.get(value, ms);
}

} // namespace

TEST(CellMonitors, LidChangesReachTheArmedFuture)
{
    CellRig rig;
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    ASSERT_TRUE(a.openLidMonitor());
    // The simulated lid starts closed (level 1); a stopped monitor reads the line.
    EXPECT_EQ(a.getLidStatus(), 1);
    EXPECT_TRUE(a.enableLidMonitor(true));

    core::future<SgetlidStatus> opened;
    a.setLidStatusFuture(opened);
    ASSERT_TRUE(rig.control("lid=0"));
    SgetlidStatus status;
    ASSERT_TRUE(waitFor(opened, status));
    EXPECT_EQ(status._isclosed, 0);
    EXPECT_TRUE(status._error.isOK());

    // A change nobody armed a future for is offered again until one is armed.
    ASSERT_TRUE(rig.control("lid=1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(a.getLidStatus(), 0);
    core::future<SgetlidStatus> closed;
    a.setLidStatusFuture(closed);
    ASSERT_TRUE(waitFor(closed, status));
    EXPECT_EQ(status._isclosed, 1);

    // Held: opening is delivered only after the hold is released.
    a.setLidHold(true);
    core::future<SgetlidStatus> held;
    a.setLidStatusFuture(held);
    ASSERT_TRUE(rig.control("lid=0"));
    EXPECT_FALSE(held.get(status, 500));
    a.setLidHold(false);
    ASSERT_TRUE(waitFor(held, status));
    EXPECT_EQ(status._isclosed, 0);

    a.enableLidMonitor(false);
    ASSERT_TRUE(rig.control("lid=1"));
    EXPECT_TRUE(pollUntil([&] { return a.getLidStatus() == 1; }, 5000));
}

TEST(CellMonitors, CuvetteChangeAsksTheCellForThePosition)
{
    CellRig rig;
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    ASSERT_TRUE(a.openCuvetteMonitor());
    ASSERT_TRUE(a.enableCuvetteMonitor(true));

    core::future<ScuvettePosChanged> first;
    a.setCuvettePosFuture(first);
    ASSERT_TRUE(rig.control("position=4\ncuvette=1"));
    ScuvettePosChanged changed;
    ASSERT_TRUE(waitFor(first, changed));
    EXPECT_EQ(changed._pos, 4);
    EXPECT_EQ(rig.lastCommand(), "RSCT");

    // Not taken: read again and delivered once a future is armed.
    ASSERT_TRUE(rig.control("position=2\ncuvette=0"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    core::future<ScuvettePosChanged> second;
    a.setCuvettePosFuture(second);
    ASSERT_TRUE(waitFor(second, changed));
    EXPECT_EQ(changed._pos, 2);
    a.enableCuvetteMonitor(false);
}

TEST(CellMonitors, CuvetteMonitorLeavesARunningStreamAlone)
{
    CellRig rig;
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    ASSERT_TRUE(a.openCuvetteMonitor());
    ASSERT_TRUE(a.enableCuvetteMonitor(true));
    core::future<ScuvettePosChanged> changedFuture;
    a.setCuvettePosFuture(changedFuture);

    // 4051 points in 406 packages 20 ms apart: the stream outlasts the
    // monitor's wait for a pending reply. The holder moves early in it.
    ASSERT_EQ(a.scan(1, 1900, 10000, 2, 3, 1), 0u);
    a.startDataMonitor();
    ASSERT_TRUE(rig.control("position=5\ncuvette=1"));
    std::vector<device::component::IOpticalUnit::SwaveValue> spectrum;
    std::vector<std::string> whileOwned;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        errorhandling::ErrInfo err;
        std::vector<device::component::IOpticalUnit::SwaveValue> part;
        if (!a.getRunningRawValue(err, part))
            break;
        if (err.isOK()) {
            spectrum.insert(spectrum.end(), part.begin(), part.end());
            // Read while the stream still owns the line.
            whileOwned = rig.commands();
        }
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    a.stopDataMonitor();

    ASSERT_EQ(spectrum.size(), 4051u);
    for (std::size_t i = 0; i < spectrum.size(); ++i)
        ASSERT_EQ(spectrum[i]._wavelength, 1900u + 2u * i) << "point " << i;
    ASSERT_FALSE(whileOwned.empty());
    EXPECT_EQ(whileOwned.back().rfind("SSPL<", 0), 0u) << whileOwned.back();

    // The position is asked for once the stream is over.
    ScuvettePosChanged changed;
    ASSERT_TRUE(waitFor(changedFuture, changed));
    EXPECT_EQ(changed._pos, 5);
    EXPECT_EQ(rig.lastCommand(), "RSCT");
    a.enableCuvetteMonitor(false);
}

TEST(CellFirmware, PackagesAndHeaderBytes)
{
    const uint8_t none = 0;
    const std::string empty = MeasureCellVDDAdapter::buildFirmwarePackage(1, &none, 0);
    ASSERT_EQ(empty.size(), 7u);
    EXPECT_EQ(empty.substr(0, 5), std::string("\x01\x00\x00\x00\x01", 5));
    const uint16_t crc = MeasureCellVDDAdapter::calcCrc16(reinterpret_cast<const uint8_t*>(empty.data()), 5);
    EXPECT_EQ(static_cast<uint8_t>(empty[5]), crc & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(empty[6]), crc >> 8);
    EXPECT_EQ(MeasureCellVDDAdapter::calcCrc16(nullptr, 0), 0xFFFF);

    const std::vector<uint8_t> full(10240, 0xAB);
    const std::string package = MeasureCellVDDAdapter::buildFirmwarePackage(7, full.data(), 10240);
    EXPECT_EQ(package.size(), 10247u);
    EXPECT_EQ(package.substr(0, 5), std::string("\x01\x28\x00\x00\x07", 5)); // 10241 little-endian
    EXPECT_EQ(MeasureCellVDDAdapter::buildFirmwareHeader(10241),
              std::string("\x78\x56\x34\x12\x01\x28\x00\x00", 8));
    EXPECT_EQ(MeasureCellVDDAdapter::firmwareFileName(2), "KovaUV.bin");
    EXPECT_EQ(MeasureCellVDDAdapter::firmwareFileName(1), "KovaVIS.bin");
    EXPECT_EQ(MeasureCellVDDAdapter::firmwareFileName(3), "");
}

TEST(CellFirmware, SmallImageReachesTheBoardStepByStep)
{
    CellRig rig;
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    a.setFirmwareWaitDivisorForTesting(100);

    // Refused before anything reaches the board: unknown kind, no file, empty
    // file, more packages than the package number counts.
    core::future<SsubboardFWUpdate> progress;
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 3));
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 2));
    testsupport::writeFile(rig.roots().dataRoot() + "KovaUV.bin", "");
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 2));
    testsupport::writeFile(rig.roots().dataRoot() + "KovaUV.bin",
                           std::string(MeasureCellVDDAdapter::kMaxFirmwareSize + 1, 'x'));
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 2));
    EXPECT_TRUE(rig.commands().empty());
    // A refusal answers with the file error.
    SsubboardFWUpdate refused;
    ASSERT_TRUE(progress.get(refused, 0));
    EXPECT_TRUE(refused._error.equals(errorhandling::errFile, MeasureCellVDDAdapter::kSubFirmwareFile));

    // 10241 bytes: reset, update mode, header, two packages, boot = 6 steps.
    std::string image;
    for (int i = 0; i < 10241; ++i)
        image += static_cast<char>(i * 7 + 3);
    testsupport::writeFile(rig.roots().dataRoot() + "KovaUV.bin", image);
    std::atomic<bool> gainRead{false};
    std::thread other;
    for (uint32_t step = 1; step <= 6; ++step) {
        if (step == 3) {
            // Another user of the line waits until the update has finished.
            other = std::thread([&] {
                uint8_t g = 0;
                gainRead = a.getGain(g);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (step > 3) {
            EXPECT_FALSE(gainRead.load()) << step;
        }
        core::future<SsubboardFWUpdate> stepProgress;
        ASSERT_TRUE(a.updateSubboardFirmware(stepProgress, 2)) << step;
        SsubboardFWUpdate value;
        ASSERT_TRUE(stepProgress.get(value, 0)) << step;
        EXPECT_EQ(value._step, step);
        EXPECT_EQ(value._steps, 6u);
    }
    other.join();
    EXPECT_TRUE(gainRead.load());
    EXPECT_EQ(testsupport::readFile(rig.roots().devRoot() + "ttyCell.firmware"), image);
    const std::vector<std::string> lines = rig.commands();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SRST");
    EXPECT_EQ(lines[1], "UDFM");
    EXPECT_EQ(lines[lines.size() - 3], "GTMA");
    EXPECT_EQ(lines[lines.size() - 2], "CONN");
    EXPECT_EQ(lines.back(), "RGAN"); // the waiting read came after the update
}

TEST(CellFirmware, AStepWithoutAnswerIsRepeatedByTheNextCall)
{
    CellRig rig("silent");
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    a.setFirmwareWaitDivisorForTesting(100);
    testsupport::writeFile(rig.roots().dataRoot() + "KovaVIS.bin", std::string(100, 'f'));
    core::future<SsubboardFWUpdate> failed;
    EXPECT_FALSE(a.updateSubboardFirmware(failed, 1));
    // The failed step answers with its error and the steps done so far.
    SsubboardFWUpdate value;
    ASSERT_TRUE(failed.get(value, 0));
    EXPECT_TRUE(value._error.equals(errorhandling::errMeasureCellBootloader,
                                    MeasureCellVDDAdapter::kSubFirmwareStep));
    EXPECT_EQ(value._step, 0u);
    EXPECT_EQ(value._steps, 5u);
    ASSERT_TRUE(rig.control("mode=normal"));
    core::future<SsubboardFWUpdate> progress;
    EXPECT_TRUE(a.updateSubboardFirmware(progress, 1));
    ASSERT_TRUE(progress.get(value, 0));
    EXPECT_TRUE(value._error.isOK());
    EXPECT_EQ(value._step, 1u);
    EXPECT_EQ(value._steps, 5u);
    const std::vector<std::string> lines = rig.commands();
    // Three unanswered tries, then the repeat of the step.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SRST"), 4);
}

namespace {

// One wait of one step, or the board's answer to the first command, where
// the shutdown's cut comes.
struct StepWait
{
    const char* name;
    const char* mode; // the simulated cell's
    uint32_t step;    // its waits run their whole length, the earlier steps' a hundredth
    int wait;         // the step's pause the cut meets (1 the first); 0: the read of the answer
    uint32_t readMs;  // the bound of a read of the board's answer (0: the update's own)
    // What the board took of the update, in all.
    std::vector<std::string> taken;
    // The wait's own length, which the step's end does not wait out (0: not
    // judged, the length no bound above a loaded machine's or beyond the
    // wait for the end).
    int lengthMs;
};

// An image of two packages: reset, update mode, header, two packages, boot.
constexpr int kImageSize = 10240 + 3000;
const std::string kHeader = "(update header 13240)";
const std::string kFirst = "(update package 1, 10240 bytes)";
const std::string kSecond = "(update package 2, 3000 bytes)";
// The whole image taken and the boot asked for.
const std::vector<std::string> kBooting = {"SRST", "UDFM", kHeader, kFirst, kSecond, "GTMA"};

const StepWait kStepWaits[] = {
    {"update_modes_pause", "normal", 1, 1, 0, {"SRST"}, 0},
    {"a_packages_programming", "normal", 3, 1, 0, {"SRST", "UDFM", kHeader, kFirst}, 10000},
    {"the_boots_pause_after_its_answer", "normal", 5, 2, 0, kBooting, 0},
    // The read's bound beyond the wait for the step's end.
    {"a_silent_boards_answer", "silent", 0, 0, 2 * testsupport::kEventWaitMs, {"SRST"}, 0},
};

void PrintTo(const StepWait& wait, std::ostream* os)
{
    *os << wait.name;
}

class CellFirmwareCut : public ::testing::TestWithParam<StepWait>
{
};

} // namespace

// The shutdown's cut in a wait of an update's step ends the wait at once and
// with it the step, as cut short, before it writes anything more; a step
// asked for after it does not begin.
TEST_P(CellFirmwareCut, EndsTheWaitAndTheStepAndNothingMoreGoesToTheBoard)
{
    using Clock = std::chrono::steady_clock;
    const StepWait& row = GetParam();
    CellRig rig(row.mode);
    MeasureCellVDDAdapter& a = *rig.adapter;
    ASSERT_TRUE(a.openDriver());
    if (row.readMs != 0)
        a.setFirmwareLineTimeoutForTesting(row.readMs);
    std::string image;
    for (int i = 0; i < kImageSize; ++i)
        image += static_cast<char>(i * 11 + 1);
    testsupport::writeFile(rig.roots().dataRoot() + "KovaUV.bin", image);

    std::mutex mutex;
    std::condition_variable changed;
    uint32_t step = 0;
    int waits = 0;
    bool met = false;
    bool ended = false;
    SsubboardFWUpdate last;
    Clock::time_point endedAt;
    // The step's pauses, as the shutdown latch hears them begin.
    core::shutdown_latch::setWaitHookForTesting([&](const char* name) {
        if (std::string(name) != "MeasureCellVDDAdapter::firmwarePause")
            return;
        std::lock_guard<std::mutex> lock(mutex);
        if (step == row.step && ++waits == row.wait) {
            met = true;
            changed.notify_all();
        }
    });
    // One step after the other until one fails, as the cell component asks.
    std::thread update([&] {
        for (uint32_t k = 0;; ++k) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                step = k;
                waits = 0;
            }
            a.setFirmwareWaitDivisorForTesting(k < row.step ? 100 : 1);
            core::future<SsubboardFWUpdate> progress;
            const bool ok = a.updateSubboardFirmware(progress, 2);
            SsubboardFWUpdate value;
            progress.get(value, 0);
            if (ok && value._step < value._steps)
                continue;
            std::lock_guard<std::mutex> lock(mutex);
            last = value;
            ended = true;
            endedAt = Clock::now();
            changed.notify_all();
            return;
        }
    });
    // The moment: the row's wait has begun, or the board took the command
    // whose answer is read.
    bool atTheWait = false;
    if (row.wait == 0) {
        atTheWait = pollUntil([&] { return !rig.commands().empty(); });
    } else {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(testsupport::kEventWaitMs),
                         [&] { return met || ended; });
        atTheWait = met;
    }
    const Clock::time_point cutAt = Clock::now();
    a.cutForShutdown();
    // The end comes at once; the bound only ends a hang.
    bool endedInTime = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        endedInTime = changed.wait_for(lock, std::chrono::milliseconds(testsupport::kEventWaitMs),
                                       [&] { return ended; });
    }
    update.join();
    core::shutdown_latch::setWaitHookForTesting(nullptr);
    ASSERT_TRUE(atTheWait) << "the step's pause is no wait the shutdown cuts";
    ASSERT_TRUE(endedInTime);
    EXPECT_TRUE(last._error.equals(errorhandling::errUserAborted, MeasureCellVDDAdapter::kSubFirmwareCut))
        << last._error.getGroup() << "/" << last._error.getSub();
    EXPECT_EQ(last._step, row.step);
    if (row.lengthMs != 0) {
        EXPECT_LT(endedAt - cutAt, std::chrono::milliseconds(row.lengthMs)) << "the wait ran its length";
    }
    // Asked again: not begun.
    core::future<SsubboardFWUpdate> again;
    EXPECT_FALSE(a.updateSubboardFirmware(again, 2));
    SsubboardFWUpdate refused;
    ASSERT_TRUE(again.get(refused, 0));
    EXPECT_TRUE(refused._error.equals(errorhandling::errUserAborted, MeasureCellVDDAdapter::kSubFirmwareCut));
    // Two of the simulator's rounds: it has read whatever was written before.
    const std::string mode = std::string("mode=") + row.mode;
    ASSERT_TRUE(rig.control(mode) && rig.control(mode));
    EXPECT_EQ(rig.commands(), row.taken);
}

INSTANTIATE_TEST_SUITE_P(Waits, CellFirmwareCut, ::testing::ValuesIn(kStepWaits),
                         [](const ::testing::TestParamInfo<StepWait>& info) { return info.param.name; });

namespace {

// A serial line that records its time-outs and answers every write with a
// short boot-loader reply, or stays silent.
class RecordingSerial : public device::AbstractSerialDriver
{
public:
    using AbstractSerialDriver::AbstractSerialDriver;
    bool open() override { return true; }
    bool close() override { return true; }
    bool isOpen() override { return true; }
    bool setCommParameters(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override { return true; }
    bool setCommTimeouts(uint32_t rc, uint32_t, uint32_t wc, uint32_t) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        timeouts.push_back({rc, wc});
        return true;
    }
    bool write(const void*, uint32_t count, uint32_t& written) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        written = count;
        pending = !silent;
        return true;
    }
    bool read(void* buffer, uint32_t count, uint32_t& got) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        got = 0;
        if (pending && count >= 2) {
            std::memcpy(buffer, "OK", 2);
            got = 2;
            pending = false;
        }
        return got > 0;
    }
    bool drainWriteBuffer() override { return true; }
    bool flushInputBuffer() override { return true; }
    bool flushOutputBuffer() override { return true; }
    bool flushIOBuffers() override { return true; }
    bool setLocalLoopback(bool) override { return true; }

    std::mutex mutex;
    std::vector<std::pair<uint32_t, uint32_t>> timeouts;
    bool silent = false;
    bool pending = false;
};

} // namespace

TEST(CellFirmware, LineTimeoutsAreAlwaysRestored)
{
    testsupport::HostRoots roots;
    device::component::DriverManager manager;
    manager.loadConfiguration(testsupport::sourcePath("resources/config/devices_simulator_linux.xml"));
    auto registry = std::make_shared<device::component::DriverManagerDriverRegistryProxy>(nullptr, &manager);
    auto* serial = new RecordingSerial("ttyCell");
    bool accepted = false;
    registry->registerDriver(accepted, serial);
    MeasureCellVDDAdapter a(registry);
    ASSERT_TRUE(a.openDriver());
    a.setFirmwareWaitDivisorForTesting(1000);
    auto last = [&] {
        std::lock_guard<std::mutex> lock(serial->mutex);
        return serial->timeouts.back();
    };
    const std::pair<uint32_t, uint32_t> normal{5, 5};
    const std::pair<uint32_t, uint32_t> slow{2000, 2000};
    EXPECT_EQ(last(), normal);

    core::future<SsubboardFWUpdate> progress;
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 1)); // no file
    EXPECT_EQ(serial->timeouts.size(), 1u);

    testsupport::writeFile(roots.dataRoot() + "KovaVIS.bin", std::string(3000, 'v'));
    serial->silent = true;
    EXPECT_FALSE(a.updateSubboardFirmware(progress, 1));
    EXPECT_EQ(serial->timeouts[serial->timeouts.size() - 2], slow);
    EXPECT_EQ(last(), normal);
    // The repeated step runs with the slow time-outs again, and every step
    // ends with the normal ones.
    serial->silent = false;
    for (int step = 1; step <= 5; ++step) {
        const std::size_t before = serial->timeouts.size();
        core::future<SsubboardFWUpdate> stepProgress;
        ASSERT_TRUE(a.updateSubboardFirmware(stepProgress, 1)) << step;
        EXPECT_EQ(serial->timeouts[before], slow) << step;
        EXPECT_EQ(last(), normal) << step;
    }
}
