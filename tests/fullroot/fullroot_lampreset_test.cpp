// A lamp change on a data root full to its last byte, with no store's
// reserve left, so that no method takes back its emptied blanks: every caller
// of the clearing says which methods kept the old lamp's blanks (the settings
// screen's reset popup, the control panel, the optical unit's update screen
// before its reboot; the remote service's lamp write answers that it went
// through), a method that held no blank is never named, and with room again
// the same change is whole and says no more. A start that settles a lamp
// change or an optical-unit update on a full root leaves its note while a
// blank could not be cleared, and the next start with room makes it whole.

#include "context/lists/ControlContext.h"
#include "context/setupmenu/SetupSettingsContext.h"
#include "context/setupmenu/SubboardFw_Update_Context.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "remoteservice/hesk3/HeskPropertyPaths.h"
#include "remoteservice/hesk3_instrument_rig.h"
#include "setup/OpticalUnitUpdate.h"
#include "setupmenu/lamp_change_rig.h"
#include "setupmenu/setupmenu_rig.h"
#include "support/foreign_lease.h"
#include "support/full_root.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QSignalSpy>

#include <algorithm>
#include <cstdlib>
#include <string>

using testsupport::FullRoot;
using translator::UVTranslator;
namespace property = hesk3::component::property;

namespace {

constexpr const char* kMethods[] = {"101", "102", "103", "201"};
// The methods above as the popups name them.
constexpr char kNamed[] = "101-103, 201";

// A method of the id whose blank step holds no measured blank: measured
// again at its next start, or (stale) not marked so and with a factor text
// left, which a clearing changes and cannot store back on a full root.
method::Method withoutBlank(const std::string& id, bool stale)
{
    method::Method m = testsupport::withMeasuredBlank(id);
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(m, method::MF_Blank::kTypeId, step);
    MFBlankRecord& record = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
    record.m_content.clear();
    record.m_content_2.clear();
    record.m_savedTime.clear();
    record.m_remeasureBlank = !stale;
    if (!stale)
        record.m_blankValidationVec.clear();
    return m;
}

// Whether the stored method still holds a measured blank.
template <typename Service> bool blankStored(Service& service, const std::string& id)
{
    resource::MethodReadSession read(id);
    service.requestSession(read);
    bool stored = false;
    std::shared_ptr<method::MFNode> step;
    if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), method::MF_Blank::kTypeId, step) >= 0)
        stored = !std::static_pointer_cast<method::MF_Blank>(step)->getRecord().m_content.empty();
    service.releaseSession(read);
    return stored;
}

class FullRootLampChange : public testsupport::FullRootRig<setupmenutest::SetupMenuPages>
{
protected:
    // The methods with blanks, and two without, which are never named.
    void storeMethods()
    {
        for (const char* id : kMethods)
            addMethod(testsupport::withMeasuredBlank(id));
        addMethod(withoutBlank("104", false));
        addMethod(withoutBlank("202", true));
    }
    int blanksStored()
    {
        int stored = 0;
        for (const char* id : kMethods)
            stored += blankStored(*serviceProxy, id) ? 1 : 0;
        return stored;
    }
    static QString keptText() { return UVTranslator::current().getLampResetBlanksKeptStr().arg(kNamed); }

    // Resets the lamp on the settings screen; a cell held past its reply
    // time refuses it, and the user tries again.
    bool resetOnTheSettingsScreen(context::SetupSettingsContext& screen)
    {
        QSignalSpy done(&screen, &context::SetupSettingsContext::lampResetDone);
        const UVTranslator& tr = UVTranslator::current();
        for (int attempt = 0; attempt < 3; ++attempt) {
            screen.showPopUpLampReset();
            if (!waitForPopup(tr.getLampResetContentStr()))
                return false;
            tapPopupButton(tr.getBoolYesStr());
            if (!done.wait(30000) && done.count() != attempt + 1)
                return false;
            if (done.at(attempt).at(0).toBool())
                return true;
            // Told as failed; the user reads it and tries again.
            if (!waitForPopup(tr.getEResultType_FailStr()))
                return false;
            tapPopupButton();
        }
        return false;
    }
};

using FullRootRemoteLampChange = testsupport::FullRootRig<hesk3test::UvInstrumentRig>;
using FullRootSettle = testsupport::FullRootRig<setupmenutest::LampChangeRig>;

// The work gone at a step, as a kill leaves it.
struct Killed
{
};

} // namespace

TEST_F(FullRootLampChange, TheSettingsScreensResetNamesTheMethodsThatKeptTheirBlanks)
{
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    storeMethods();
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const QString reset = UVTranslator::current().get1109LampUsageResetContentStr();

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    ASSERT_TRUE(resetOnTheSettingsScreen(*screen));
    EXPECT_TRUE(waitForPopup(reset + '\n' + keptText()));
    screenshot("Setup_Settings_LampResetBlanksKept");
    EXPECT_EQ(blanksStored(), 4);
    tapPopupButton();

    FullRoot::lift();
    ASSERT_TRUE(resetOnTheSettingsScreen(*screen));
    EXPECT_TRUE(waitForPopup(reset));
    EXPECT_EQ(blanksStored(), 0);
}

TEST_F(FullRootLampChange, TheControlPanelsResetNamesTheMethodsThatKeptTheirBlanks)
{
    storeMethods();
    auto* control = qobject_cast<context::ControlContext*>(
        engine()->rootContext()->contextProperty("_control_panel_context").value<QObject*>());
    ASSERT_NE(control, nullptr);
    QSignalSpy done(control, &context::ControlContext::lampResetDone);

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    control->setLampReset(true);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(waitForPopup(keptText()));
    screenshot("ControlPanel_LampResetBlanksKept");
    EXPECT_EQ(blanksStored(), 4);
    tapPopupButton();

    FullRoot::lift();
    control->setLampReset(true);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(popupsGone());
    EXPECT_EQ(blanksStored(), 0);
}

// The optical unit's new firmware is in: the screen names the methods that
// kept their blanks and reboots only once the user has read it.
TEST_F(FullRootLampChange, TheOpticalUnitUpdateNamesTheMethodsThatKeptTheirBlanksBeforeItsReboot)
{
    ASSERT_NO_FATAL_FAILURE(startEeprom());
    storeMethods();
    openSetup();
    auto* screen = new context::SubboardFw_Update_Context(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("subboardFwUpdatePage");
    ASSERT_NE(page, nullptr);

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    testsupport::runOnThread("SubboardFwUpdate", [&] { screen->set_fwPercent(5, 5); });
    EXPECT_TRUE(waitForPopup(keptText()));
    screenshot("SubboardFw_Update_BlanksKept");
    EXPECT_EQ(blanksStored(), 4);
    EXPECT_FALSE(core::shutdown_latch::raised());
    EXPECT_FALSE(core::reboot_request::asked());
    tapPopupButton();
    EXPECT_TRUE(testsupport::waitUntil([] { return core::shutdown_latch::raised(); }));
    EXPECT_TRUE(core::reboot_request::asked());
}

// The PC's lamp write on a full root goes through and says so: the counter
// is reset and its entry kept for the next start, the blanks stay where they
// could not be stored back; the same write again changes nothing and adds no
// entry; with room again it clears the blanks, and the history holds the
// change once.
TEST_F(FullRootRemoteLampChange, TheRemoteLampWriteOnAFullRootIsDoneAndEnteredOnce)
{
    for (const char* id : kMethods)
        ASSERT_TRUE(testsupport::storeMethod(*serviceProxy, testsupport::withMeasuredBlank(id))) << id;
    ASSERT_TRUE(enter("anna"));
    const auto lampEntries = [this] {
        const auto history = testsupport::storedHistory(*serviceProxy);
        return std::count_if(history.begin(), history.end(),
                             [](const auto& e) { return !e.m_new_lampUsage.empty(); });
    };
    const auto before = lampEntries();
    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    EXPECT_TRUE(set(property::kLampUsage, std::int32_t{0}));
    EXPECT_TRUE(set(property::kLampUsage, std::int32_t{0}));
    for (const char* id : kMethods)
        EXPECT_TRUE(blankStored(*serviceProxy, id)) << id;
    EXPECT_EQ(testsupport::keptHistoryEntries(roots.dataRoot()).size(), 1u);

    FullRoot::lift();
    EXPECT_TRUE(set(property::kLampUsage, std::int32_t{0}));
    for (const char* id : kMethods)
        EXPECT_FALSE(blankStored(*serviceProxy, id)) << id;
    EXPECT_EQ(lampEntries(), before + 1);
    EXPECT_TRUE(testsupport::keptHistoryEntries(roots.dataRoot()).empty());
}

// A reset killed once the cell took it, the next start on a full root: the
// blank cannot be stored back, so the note stays and nothing is told done;
// the start after it, with room, clears the blank and enters the change once.
TEST_F(FullRootSettle, AStartOnAFullRootLeavesTheLampChangesNoteForTheNextStart)
{
    using Change = setup::LampChange;
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    Change::steps.set([](const std::string& step) {
        if (step == "written")
            throw Killed{};
    });
    EXPECT_THROW(Change::change(serviceProxy, 1, -1, Change::Usage::Last), Killed);
    Change::steps.set(nullptr);
    ASSERT_EQ(lastUsage(), 0);

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
    EXPECT_EQ(Change::settleAtStart(serviceProxy, Change::FirmwareState::Runs),
              std::vector<std::string>{"101"});
    EXPECT_TRUE(Change::due()) << "the start let the note go with a blank of the old lamp";
    EXPECT_TRUE(blankStored(*serviceProxy, "101"));
    FullRoot::lift();

    nextStart();
    EXPECT_FALSE(Change::due());
    EXPECT_FALSE(blankStored(*serviceProxy, "101"));
    nextStart();
    EXPECT_EQ(lampEntries(), 1u);
    EXPECT_EQ(testsupport::storedHistory(*serviceProxy).size(), 1u);
}

// An optical-unit update the screen never completed, the next start on a
// full root: the blank cannot be stored back, so the note stays and nothing
// is entered; the start after it, with room, completes it and enters it once.
TEST_F(FullRootSettle, AStartOnAFullRootLeavesTheOpticalUnitsNoteForTheNextStart)
{
    using Update = setup::OpticalUnitUpdate;
    ASSERT_NO_FATAL_FAILURE(startWithABlank());
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "KovaVIS.bin", std::string(3000, 'f')));
    ASSERT_TRUE(Update::markDue());
    const auto start = [this] {
        Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
        return Update::settleAtStart(serviceProxy, Update::FirmwareState::Runs, "2.1.3");
    };

    FullRoot::leaveRoomWithoutReserve(roots.dataRoot(), 0);
    EXPECT_EQ(start(), std::vector<std::string>{"101"});
    EXPECT_TRUE(Update::due()) << "the start let the note go with a blank of the old optics";
    EXPECT_TRUE(blankStored(*serviceProxy, "101"));
    FullRoot::lift();
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());

    EXPECT_TRUE(start().empty());
    EXPECT_FALSE(Update::due());
    EXPECT_FALSE(blankStored(*serviceProxy, "101"));
    start();
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_opticalUnit_FW, "2.1.3");
}
