// Codes from the simulated serial barcode reader reach the caller through the
// proxy's future.

#include "support/periph_rig.h"

#include "device/component/peripherals/SerialBarcodeRdVDD.h"

using namespace device::component;
using periphtest::PeriphRig;
using periphtest::Simulator;

TEST_F(PeriphRig, SerialReaderCodesArriveThroughTheLatestFuture)
{
    Simulator reader(roots, "sim-barcode", "ttyBarcode");
    ASSERT_TRUE(reader.linked());
    registerDrivers();
    auto readerProvider = provider<SerialBarcodeRdVDDProxyProvider>();
    SerialBarcodeRdVDD component(readerProvider.get());
    SerialBarcodeRdVDDLifeCycleProxy life(scheduler("DriverManagerScheduler"), &component);
    {
        DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession> early(serviceProxy.get(),
                                                                         "RES_SERIALBARCODERD");
        EXPECT_FALSE(early.isActive());
    }
    ASSERT_TRUE(passed(life.systemStartInProgress()));
    DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                     "RES_SERIALBARCODERD");
    ASSERT_TRUE(lease.isActive());
    auto proxy = lease.proxy();

    errorhandling::ErrInfo err;
    proxy->startAutoScan(err);
    proxy->startAutoScan(err);
    EXPECT_EQ(2, component.scanMode());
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
    EXPECT_EQ(1, component.scanMode());
    EXPECT_TRUE(err.isOK());
    ASSERT_TRUE(passed(life.systemShutdown()));
    DeviceLease<resource::SerialBarcodeRdProxy_ExecuteSession> late(serviceProxy.get(),
                                                                    "RES_SERIALBARCODERD");
    EXPECT_FALSE(late.isActive());
}
