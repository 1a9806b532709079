#pragma once
// The lamp change's rig: the simulated VIS cell with the T lamp's counters,
// one stored method with a measured blank, the instrument history, and the
// start's settle of the change's notes.

#include "setupmenu/setupmenu_rig.h"

#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/BlankClearing.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/LampChange.h"
#include "support/stored_history.h"
#include "support/titled_method.h"

#include <algorithm>
#include <string>

namespace setupmenutest {

using Change = setup::LampChange;
using Outcome = setup::LampChange::Outcome;

// The rig's cell, its blank and history, and the start's settle.
class LampChangeRig : public SetupMenuPages
{
protected:
    void TearDown() override
    {
        Change::steps.set(nullptr);
        method::BlankClearing::steps.set(nullptr);
        core::shutdown_latch::lowerForTesting();
        SetupMenuPages::TearDown();
    }
    void startWithABlank()
    {
        ASSERT_NO_FATAL_FAILURE(startCell("vis"));
        ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
        addMethod(testsupport::withMeasuredBlank("101"));
        ASSERT_EQ(lastUsage(), 12);
    }
    // The T lamp's usage since its last reset; -1 when it does not read.
    long long lastUsage() { return usage(false); }
    long long totalUsage() { return usage(true); }
    long long usage(bool total)
    {
        device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                                        "RES_MEASURECELL");
        device::component::IOpticalUnit::SlampStatus status;
        if (!lease.isActive() || !lease.proxy()->getTLampStatus(status))
            return -1;
        return static_cast<long long>(total ? status._totalUsage : status._lastUsage);
    }
    std::size_t entries(const char* from, const char* to)
    {
        const auto history = testsupport::storedHistory(*serviceProxy);
        return static_cast<std::size_t>(std::count_if(history.begin(), history.end(), [&](const auto& e) {
            return e.m_old_lampUsage == from && e.m_new_lampUsage == to;
        }));
    }
    std::size_t lampEntries() { return entries("12", "0"); }
    // The cell took the counter's reset (its trace of accepted commands).
    bool resetTaken() const
    {
        return testsupport::readFile(cell.devRoot + "ttyCell.log").find("TCLS") != std::string::npos;
    }
    // The next start, as SystemInfo and then the home screen's start-up
    // make it, the optical unit running.
    void nextStart()
    {
        Hesk3Help::enter_kept_serviceHistory_operations(serviceProxy);
        Change::settleAtStart(serviceProxy, Change::FirmwareState::Runs);
    }
};

} // namespace setupmenutest
