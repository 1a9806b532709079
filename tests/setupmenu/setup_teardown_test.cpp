// The end of the user interface while a setup screen's own work runs: the
// optical-unit update's task, which reports to the progress screen above its
// owner, in its last report, and the adjustment screen's worker waiting for
// its compartment popup. Each ends before any screen is deleted (under ASan a
// report to a screen gone is a use after free).

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupAdjustmentContext.h"
#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "context/shared/ContextHelper.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "setup/OpticalUnitUpdate.h"

namespace setupmenutest {

namespace {

using translator::UVTranslator;

class SetupTeardown;

// A screen's work running, brought about from the setup menu; true once it
// runs.
struct RunningWork
{
    const char* name;
    bool (*start)(SetupTeardown&);
    // What the work's end left, once the interface is gone.
    void (*check)(SetupTeardown&);
};

class SetupTeardown : public SetupMenuPages, public ::testing::WithParamInterface<RunningWork>
{
public:
    using SetupMenuPages::cell;
    using SetupMenuPages::navigator;
    using SetupMenuPages::rig;
    using SetupMenuPages::serviceProxy;
    using SetupMenuPages::stickRoot;
    using SetupMenuPages::tapPopupButton;
    using SetupMenuPages::top;
    using SetupMenuPages::waitForPopup;
};

// The optical-unit update from its firmware on the stick, up to its last
// report: the task then holds the progress screen for its pace.
bool inTheUpdatesLastReport(SetupTeardown& t)
{
    const UVTranslator& tr = UVTranslator::current();
    t.cell.cell->adapter()->setFirmwareWaitDivisorForTesting(100);
    std::string image;
    for (int i = 0; i < 3000; ++i)
        image += static_cast<char>(i * 13 + 5);
    if (!testsupport::writeFile(t.stickRoot() + "/KovaUV.bin", image))
        return false;
    auto* update = new context::SetupFWUpdateContext(t.navigator());
    update->setfwSelection(tr.getEFirmwareUpdateType_OpticalUnitStr());
    t.navigator()->pushContext(update);
    update->startButtonEvent();
    if (!t.waitForPopup(tr.getOpticalUnitUpdatePopContentStr()))
        return false;
    t.tapPopupButton(tr.getPopupContinueButtonText());
    auto* progress = static_cast<context::SubboardFw_Update_Context*>(nullptr);
    if (!testsupport::waitUntil([&] {
            progress = qobject_cast<context::SubboardFw_Update_Context*>(t.top());
            return progress != nullptr;
        }))
        return false;
    // Its page is told of each report once the task has made it.
    const QPointer<context::SubboardFw_Update_Context> shown(progress);
    return testsupport::waitUntil([&] { return shown && shown->get_fwPercent() > 0.999f; }, 60000);
}

void theUpdateEndedWhole(SetupTeardown& t)
{
    std::uint32_t marker = 0;
    EXPECT_TRUE(ContextHelper::getUpgradeDateEepromData(t.serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeOpticalUnitFw);
    // Completed here: the next start has nothing of it to complete.
    EXPECT_FALSE(setup::OpticalUnitUpdate::due());
    EXPECT_TRUE(core::shutdown_latch::raised());
    EXPECT_EQ(testsupport::readFile(t.cell.devRoot + "ttyCell.firmware").size(), 3000u);
}

// The adjustment's Start: its worker waits for the compartment popup.
bool adjustmentWaitsForItsPopup(SetupTeardown& t)
{
    auto* screen = new context::SetupAdjustmentContext(t.navigator());
    t.navigator()->pushContext(screen);
    screen->startButtonEvent();
    return t.rig->waitFor("okCancelButton1") != nullptr && screen->workerRunning();
}

// Nothing was started: no job service here, and the popup went unanswered.
void noAdjustmentStarted(SetupTeardown&)
{
    EXPECT_FALSE(core::shutdown_latch::raised());
}

const RunningWork kRunningWork[] = {
    {"optical_unit_update_last_report", inTheUpdatesLastReport, theUpdateEndedWhole},
    {"adjustment_worker", adjustmentWaitsForItsPopup, noAdjustmentStarted},
};

} // namespace

TEST_P(SetupTeardown, TheInterfaceEndsWhileAScreensWorkRuns)
{
    ASSERT_NO_FATAL_FAILURE(startEeprom());
    ASSERT_NO_FATAL_FAILURE(startCell("uv"));
    storeAdjustmentSetting();
    openSetup();
    ASSERT_TRUE(GetParam().start(*this)) << GetParam().name;
    // As the HMI component's shutdown ends it: the screen navigator goes.
    rig.reset();
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(Work, SetupTeardown, ::testing::ValuesIn(kRunningWork),
                         [](const ::testing::TestParamInfo<RunningWork>& info) { return info.param.name; });

} // namespace setupmenutest
