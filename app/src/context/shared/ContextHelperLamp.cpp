// A lamp's usage counter changed whole: the cell's counter, the old lamp's
// stored blanks and the instrument-history entry.

#include "context/shared/ContextHelper.h"
#include "core/io/folder_steps.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "hesk3/Hesk3Help.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/InstrumentHistoryRecord.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <unistd.h>

namespace lampchange_detail {

// In the data root from before a lamp counter's command goes to the cell
// until the old lamp's blanks are cleared.
constexpr char kLampChangeDue[] = "lamp_change_due";

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
using Answer = device::component::IOpticalUnit::LampCounterAnswer;

// A counter as the history writes it: at most 2147483647.
std::string usageText(std::uint64_t usage)
{
    return std::to_string(std::min<std::uint64_t>(usage, std::numeric_limits<std::int32_t>::max()));
}

void dropDueNote()
{
    if (::unlink(core::platform::dataPath(kLampChangeDue).c_str()) == 0)
        core::io::sync_folder(core::platform::dataPath(""));
}

} // namespace lampchange_detail

core::step_hook ContextHelper::lampChangeSteps;

ContextHelper::LampChange ContextHelper::changeLampUsage(const ResourceServiceProxyPtr& proxy,
                                                         std::uint8_t lamp, std::int64_t value,
                                                         LampUsage oldUsage)
{
    using namespace lampchange_detail;
    LampChange change;
    const core::shutdown_latch::hold held;
    if (!held.granted() || !proxy) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) lamp %d: not begun, the end has begun",
                 "changeLampUsage", __LINE__, int(lamp));
        return change;
    }
    InstrumentHistoryOperationRecord entry;
    entry.m_operation_type = eInstrumentHistoryOperationType_General;
    entry.m_operation_datetime = core::datetime();
    entry.m_new_lampUsage = std::to_string(std::max<std::int64_t>(value, 0));
    bool unchanged = false;
    {
        CellLease cell(proxy.get(), "RES_MEASURECELL");
        if (!cell.isActive())
            return change;
        lampChangeSteps("leased");
        device::component::IOpticalUnit::SlampStatus status;
        const bool read =
            lamp == 1 ? cell.proxy()->getTLampStatus(status) : cell.proxy()->getXLampStatus(status);
        if (read)
            entry.m_old_lampUsage =
                usageText(oldUsage == LampUsage::Last ? status._lastUsage : status._totalUsage);
        lampChangeSteps("read");
        unchanged = read && entry.m_old_lampUsage == entry.m_new_lampUsage;
        // Noted before the command: a kill after it leaves the rest to the
        // next start. The cell holds the command back once the end has
        // begun (the one place that decides it), and the note goes again.
        const bool noted =
            core::io::write_time_mark(core::platform::dataPath(kLampChangeDue), std::time(nullptr)) &&
            (unchanged || Hesk3Help::keep_serviceHistory_operation(entry));
        if (!noted) {
            dropDueNote();
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "ContextHelper::%s(%d) lamp %d: not begun, the change could not be noted",
                           "changeLampUsage", __LINE__, int(lamp));
            return change;
        }
        lampChangeSteps("noted");
        Answer answer = Answer::NotSent;
        cell.proxy()->writeLampCounter(lamp, value, answer);
        lampChangeSteps("written");
        if (answer == Answer::NotSent || answer == Answer::Refused) {
            if (!unchanged)
                Hesk3Help::forget_kept_serviceHistory_operation(entry);
            dropDueNote();
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) lamp %d: the counter %s",
                           "changeLampUsage", __LINE__, int(lamp),
                           answer == Answer::Refused ? "refused by the cell" : "not sent");
            if (answer == Answer::Refused)
                change.outcome = LampChange::Outcome::Refused;
            return change;
        }
        change.answered = answer == Answer::Done;
        if (!change.answered)
            CORE_LOG_ERROR(
                ALWAYS, core::log::kLevelError,
                "ContextHelper::%s(%d) lamp %d: the cell did not answer; the change is taken as done",
                "changeLampUsage", __LINE__, int(lamp));
    }
    change.outcome = LampChange::Outcome::Done;
    // Either lamp: the stored blanks were measured with the old one.
    change.kept = clearAllBlankValueWhenResetLamp(proxy);
    lampChangeSteps("cleared");
    // The change's kept entry goes into the history with any others that
    // wait (an earlier change's on a full root, say).
    Hesk3Help::enter_kept_serviceHistory_operations(proxy);
    change.entered = !unchanged;
    lampChangeSteps("entered");
    dropDueNote();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "ContextHelper::%s(%d) lamp %d: changed, %zu method(s) kept blanks", "changeLampUsage", __LINE__,
             int(lamp), change.kept.size());
    return change;
}

bool ContextHelper::lampChangeDue()
{
    using lampchange_detail::kLampChangeDue;
    std::time_t since = 0;
    return core::io::read_time_mark(core::platform::dataPath(kLampChangeDue), since);
}

std::vector<std::string> ContextHelper::completeDueLampChange(const ResourceServiceProxyPtr& proxy)
{
    std::vector<std::string> kept;
    if (!lampChangeDue())
        return kept;
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "ContextHelper::%s(%d) a lamp change the end left half: its blanks cleared now",
             "completeDueLampChange", __LINE__);
    kept = clearAllBlankValueWhenResetLamp(proxy);
    lampchange_detail::dropDueNote();
    return kept;
}
