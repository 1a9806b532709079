// Codes from the simulated serial barcode reader reach the caller through the
// proxy's future; its shutdown waits for a scan switch already handed off.

#include "support/periph_rig.h"

#include "device/component/peripherals/ReaderSwitches.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <thread>

using namespace device::component;
using periphtest::PeriphRig;
using periphtest::Simulator;

namespace {

using ReaderLease = DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession>;

// The simulated serial reader and its component, not yet started.
struct SerialReaderRig : PeriphRig
{
    std::optional<Simulator> reader;
    std::unique_ptr<SerialBarcodeRdVDDProxyProvider> readerProvider;
    std::optional<SerialBarcodeRdVDD> component;
    std::optional<SerialBarcodeRdVDDLifeCycleProxy> life;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PeriphRig::SetUp());
        reader.emplace(roots, "sim-barcode", "ttyBarcode");
        ASSERT_TRUE(reader->linked());
        registerDrivers();
        readerProvider = provider<SerialBarcodeRdVDDProxyProvider>();
        component.emplace(readerProvider.get());
        life.emplace(scheduler("DriverManagerScheduler"), &*component);
    }
    void TearDown() override
    {
        life.reset();
        component.reset();
        PeriphRig::TearDown();
    }
    ReaderLease lease() { return ReaderLease(serviceProxy.get(), "RES_SERIALBARCODERD"); }
};

} // namespace

TEST_F(SerialReaderRig, CodesArriveThroughTheLatestFuture)
{
    EXPECT_FALSE(lease().isActive()) << "before the start";
    ASSERT_TRUE(passed(life->systemStartInProgress()));
    ReaderLease lease = this->lease();
    ASSERT_TRUE(lease.isActive());
    auto proxy = lease.proxy();

    errorhandling::ErrInfo err;
    proxy->startAutoScan(err);
    proxy->startAutoScan(err);
    EXPECT_EQ(2, component->scanMode());
    EXPECT_TRUE(err.isOK());

    auto replaced = proxy->getScanCode();
    auto current = proxy->getScanCode();
    bool flag = true;
    ASSERT_TRUE(proxy->reset().get(flag, 10000)); // both requests have run
    EXPECT_FALSE(flag);

    ASSERT_TRUE(testsupport::controlSimulator(roots.devRoot() + "ttyBarcode.scan", "4011200296908"));
    SerialBarcodeRdProxy::SgetScanCode code;
    ASSERT_TRUE(current.get(code, 20000));
    EXPECT_EQ("4011200296908" + std::string(20, ' ') + "\r\n",
              std::string(code.scanCode.begin(), code.scanCode.end()));
    EXPECT_TRUE(code.errInfo.isOK());
    EXPECT_FALSE(replaced.isReady());

    proxy->stopAutoScan(err);
    EXPECT_EQ(1, component->scanMode());
    EXPECT_TRUE(err.isOK());
    ASSERT_TRUE(passed(life->systemShutdown()));
    EXPECT_FALSE(this->lease().isActive()) << "after the shutdown";
}

// A screen's scan-mode switch runs on the switch thread with the reader
// leased; the reader's shutdown withdraws it and returns only once that
// switch is done, so the component can go.
TEST_F(SerialReaderRig, ShutdownWaitsForAHandedScanSwitch)
{
    ASSERT_TRUE(passed(life->systemStartInProgress()));

    std::promise<void> leased;
    std::promise<void> release;
    readerswitches::post([&, until = release.get_future().share()] {
        ReaderLease held = lease();
        leased.set_value();
        until.wait();
        errorhandling::ErrInfo err;
        if (held.isActive())
            held.proxy()->startAutoScan(err);
    });
    leased.get_future().wait();

    std::atomic<bool> released{false};
    std::atomic<bool> releasedBeforeShutdownEnded{false};
    std::thread shutdown([&] {
        passed(life->systemShutdown());
        releasedBeforeShutdownEnded = released.load();
    });
    ASSERT_TRUE(periphtest::eventually([&] { return !lease().isActive(); }));
    released = true;
    release.set_value();
    shutdown.join();
    EXPECT_TRUE(releasedBeforeShutdownEnded);
    EXPECT_EQ(2, component->scanMode()) << "the switch ran to its end";
}
