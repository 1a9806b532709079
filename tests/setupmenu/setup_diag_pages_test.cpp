// The diagnostics screen and the peripheral check: the printer test on the
// simulated line printer behind the waiting popup (printed and told on a
// USB-L17 only, the lease given back either way), the information popup
// without a printer, and the live states of the peripherals.

#include "setupmenu/setupmenu_rig.h"

#include "context/performance/PerformanceListContext.h"
#include "context/setupmenu/PeripheralCheckContext.h"
#include "context/setupmenu/SetupDiagnosticsContext.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterProxy.h"
#include "support/parameter_tables.h"
#include "support/scheduler_hold.h"

#include <QSignalSpy>

#include <future>

namespace setupmenutest {

namespace {

context::SetupDiagnosticsContext* openDiagnostics(hmi::ContextManager* navigator)
{
    auto* screen = new context::SetupDiagnosticsContext(navigator);
    navigator->pushContext(screen);
    return screen;
}

bool printerTestEnds(context::SetupDiagnosticsContext* screen, QSignalSpy& done)
{
    return testsupport::waitUntil([&] { return done.count() > 0; }, 60000) && !screen->printerTestRunning();
}

} // namespace

TEST_F(SetupMenuPages, DiagnosticsWithoutAPrinterSayThereIsNoneAndPrintNothing)
{
    usb->setLinePrinterFlag(false);
    openSetup();
    tapOnPage("setupDiagnosticsButton");
    auto* screen = shownScreen<context::SetupDiagnosticsContext>("setupDiagnosticsPage");
    ASSERT_NE(screen, nullptr);
    screenshot("Setup_Diagnostics");
    QSignalSpy done(screen, &context::SetupDiagnosticsContext::printerTestDone);
    tapOnPage("printerCheckButton");
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getNoPrinterConnectedStr()));
    screenshot("Setup_Diagnostics-noprinter");
    EXPECT_FALSE(screen->printerTestRunning());
    answerPopup("okCancelButton3");
    testsupport::settle();
    EXPECT_EQ(done.count(), 0);
}

TEST_F(SetupMenuPages, PrinterTestPrintsThreeLinesOnTheUsbL17AndGivesThePrinterBack)
{
    g_InstrumentSerialNumber = "UV1234";
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    usb->setLinePrinterFlag(true);
    context::SetupDiagnosticsContext* screen = openDiagnostics(navigator());
    page = rig->waitFor("setupDiagnosticsPage");
    const std::size_t before = settledRecord().size();
    QSignalSpy done(screen, &context::SetupDiagnosticsContext::printerTestDone);
    {
        // The printer's queue held: the waiting popup shows while the test
        // waits for it.
        std::promise<void> release;
        ASSERT_TRUE(scheduler("ORVPrinterDeviceScheduler")
                        ->post(new testsupport::HoldingRequest(release.get_future().share())));
        tapOnPage("printerCheckButton");
        EXPECT_TRUE(waitShown("waitingPopup"));
        release.set_value();
    }
    ASSERT_TRUE(printerTestEnds(screen, done));
    EXPECT_TRUE(done.first().first().toBool());
    // Told once the page went out.
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getPopInfo1102Printercheck108Str()));
    EXPECT_FALSE(shown("waitingPopup"));
    answerPopup("okCancelButton3");
    const std::string printed = settledRecord().substr(before);
    const std::size_t text = printed.find("     This is printer test.\n    ");
    ASSERT_NE(text, std::string::npos) << printed;
    const std::string test = printed.substr(text);
    // Three lines of text, the last followed by two empty ones.
    const std::size_t serial = test.find("\n    UV1234\n\n\n");
    EXPECT_NE(serial, std::string::npos) << test;
    EXPECT_EQ(std::count(test.begin(), test.begin() + serial + 1, '\n'), 2);
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> again(serviceProxy.get(),
                                                                                    "Line_Printer");
    EXPECT_TRUE(again.isActive());
    g_InstrumentSerialNumber = "";
}

TEST_F(SetupMenuPages, PrinterTestOnAnotherPrinterPrintsNothingAndGivesThePrinterBack)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-41"));
    usb->setLinePrinterFlag(true);
    context::SetupDiagnosticsContext* screen = openDiagnostics(navigator());
    QSignalSpy done(screen, &context::SetupDiagnosticsContext::printerTestDone);
    screen->printerCheckButtonClick();
    ASSERT_TRUE(printerTestEnds(screen, done));
    EXPECT_FALSE(done.first().first().toBool());
    // Nothing went out, and nothing says it did.
    EXPECT_TRUE(popupsGone());
    EXPECT_EQ(settledRecord().find("This is printer test."), std::string::npos);
    device::component::DeviceLease<resource::LinePrinterProxy_ExecuteSession> again(serviceProxy.get(),
                                                                                    "Line_Printer");
    EXPECT_TRUE(again.isActive());
}

TEST_F(SetupMenuPages, PeripheralCheckFollowsThePeripheralsLive)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "peripheral-check");
    usb->setInnerBarcodeRdFlag(false);
    usb->setLinePrinterFlag(true);
    usb->setUsbMemoryStickStatus(false);
    openDiagnostics(navigator());
    page = rig->waitFor("setupDiagnosticsPage");
    tapOnPage("peripheralCheckButton");
    auto* screen = shownScreen<context::PeripheralCheckContext>("peripheralCheckPage");
    ASSERT_NE(screen, nullptr);
    const QString on = tr.getPeriphal_ConnectedStr();
    const QString off = tr.getPeriphal_DisconnectedStr();
    EXPECT_EQ(gridRows("peripheralTable"), (QList<QStringList>{{tr.getPeripheral_PrinterStr(), on},
                                                               {tr.getPeripheral_USBStickStr(), off},
                                                               {tr.getPeripheral_KovaDirectStr(), off},
                                                               {tr.getPeripheral_USBBarcodeStr(), off},
                                                               {tr.getPeripheral_InnerBarcodeStr(), off}}));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return always.text().find("Get inner barcode reader state failed!!") != std::string::npos; }));
    // A stick plugged in while the page shows, from the observer's thread.
    std::thread([this] { usb->setUsbMemoryStickStatus(true); }).join();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return gridValue("peripheralTable", tr.getPeripheral_USBStickStr()) == on; }));
    screen->setKovaDirectState(true);
    testsupport::settle();
    EXPECT_EQ(gridValue("peripheralTable", tr.getPeripheral_KovaDirectStr()), on);
    // "Internal barcode reader" as large as "USB flash drive" beside it.
    EXPECT_EQ(testsupport::cellNamesNotWholeAtTheirSize(page, "peripheralTable").join(" | ").toStdString(),
              "");
    screenshot("Peripheral_Check");
}

TEST_F(SetupMenuPages, DiagnosticsOpenAFreshPerformanceListAfterAParameterTable)
{
    context::SetupDiagnosticsContext* screen = openDiagnostics(navigator());
    page = rig->waitFor("setupDiagnosticsPage");
    tapOnPage("performanceTestButton");
    auto* list = qobject_cast<context::PerformanceListContext*>(top());
    ASSERT_NE(list, nullptr);
    const std::size_t depth = navigator()->getContextStack().size();
    Q_EMIT list->parameterTableGoBack();
    ASSERT_EQ(navigator()->getContextStack().size(), depth + 1);
    EXPECT_NE(top(), list);
    EXPECT_NE(qobject_cast<context::PerformanceListContext*>(top()), nullptr);
    int homes = 0;
    QObject::connect(screen, &context::SetupDiagnosticsContext::goHome, [&homes] { ++homes; });
    list->homeBtnClicked();
    EXPECT_EQ(homes, 1);
}

} // namespace setupmenutest
