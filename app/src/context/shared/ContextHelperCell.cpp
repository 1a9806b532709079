// Measuring-cell checks of the screens and the clearing of stored blanks.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "core/thread.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/StepCell.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/ScreenSaver.h"

namespace contexthelper_detail {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;
constexpr const char* kCell = "RES_MEASURECELL";

// Reads the position on a granted lease, asking again while the cell does
// not answer.
bool readCuvette(CellLease& lease, std::uint8_t& position, const char* retryLine)
{
    device::component::MeasureCellProxy& cell = *lease.proxy();
    const bool status = MethodHelper::getCuvette(cell, position);
    return status || MethodHelper::rereadCuvette(cell, position, retryLine);
}

// Clears the saved blanks of the method's blank step; the factor text and
// the zero-blank time too when asked. True when that changed the step; held
// tells whether it held a measured blank.
bool clearBlankStep(method::Method& method, bool factorText, bool zeroBlanksTime, bool& held)
{
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(method, method::MF_Blank::kTypeId, step) < 0)
        return false;
    MFBlankRecord& blank = std::static_pointer_cast<method::MF_Blank>(step)->getRecord();
    bool changed = !blank.m_remeasureBlank;
    blank.m_remeasureBlank = true;
    const auto empty = [&changed](std::string& text) {
        changed = changed || !text.empty();
        text.clear();
    };
    for (int slot = 0; slot <= 8; ++slot) {
        held = held || !method::savedblanks::content(blank, slot).empty();
        empty(method::savedblanks::content(blank, slot));
        empty(method::savedblanks::savedTime(blank, slot));
    }
    if (factorText)
        empty(blank.m_blankValidationVec);
    if (zeroBlanksTime)
        empty(blank.m_zeroBlanksSaveTime);
    return changed;
}

// The coded test's blanks; true when it held any (and so changed).
bool clearCodedTestStep(method::Method& method)
{
    std::shared_ptr<method::MFNode> step;
    if (MethodHelper::findMFByType(method, method::MF_Tervalin::kTypeId, step) < 0)
        return false;
    MFTervalinRecord& kit = std::static_pointer_cast<method::MF_Tervalin>(step)->getRecord();
    bool held = false;
    for (std::string* text : {&kit.m_reagentAllBlanks, &kit.m_reagentBlanks, &kit.m_reagentBlanksSaveTime,
                              &kit.m_sampleBlanks, &kit.m_sampleAllBlanks}) {
        held = held || !text->empty();
        text->clear();
    }
    return held;
}

enum class EditOutcome
{
    Done,      // changed and stored, or nothing to change
    Missing,   // no method under the identifier
    Refused,   // leased elsewhere
    NotStored, // the commit failed
};

// Changes the stored method under an edit session; change answers whether
// it changed anything (only then is the method stored back).
EditOutcome editMethod(const ContextHelper::ResourceServiceProxyPtr& proxy, const std::string& id,
                       const std::function<bool(method::Method&)>& change)
{
    resource::MethodEditSession session(id);
    proxy->requestSession(session);
    EditOutcome outcome = EditOutcome::Done;
    if (!session.isActive())
        outcome =
            session.getResult() == resource::eSessionMissing ? EditOutcome::Missing : EditOutcome::Refused;
    else if (change(session.getMethod()) && !session.commit()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) method %s not stored.",
                       "editMethod", __LINE__, id.c_str());
        outcome = EditOutcome::NotStored;
    }
    proxy->releaseSession(session);
    return outcome;
}

} // namespace contexthelper_detail

bool ContextHelper::getLidCloseStatus(const ResourceServiceProxyPtr& proxy)
{
    contexthelper_detail::CellLease lease(proxy.get(), contexthelper_detail::kCell);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d)[%p] getLidCloseStatus start",
             "getLidCloseStatus", __LINE__, static_cast<void*>(&lease));
    bool open = true;
    if (lease.isActive())
        open = method::lid::readOpen(*lease.proxy());
    else
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) getLidCloseStatus error",
                       "getLidCloseStatus", __LINE__);
    return !open;
}

bool ContextHelper::isRsctResponseCorrectly(const ResourceServiceProxyPtr& proxy)
{
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    for (int round = 1; saver->m_jobRunning; ++round) {
        if (round > 11)
            return false;
        core::thread::sleep(1000);
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) job is runing",
                 "isRsctResponseCorrectly", __LINE__);
    }
    std::uint8_t position = 0;
    bool status = false;
    bool granted = false;
    {
        contexthelper_detail::CellLease first(proxy.get(), contexthelper_detail::kCell);
        if ((granted = first.isActive()))
            status = contexthelper_detail::readCuvette(
                first, position, "ContextHelper::isRsctResponseCorrectly re-get status= %d, position= %d\n");
    }
    if (!granted) {
        contexthelper_detail::CellLease second(proxy.get(), contexthelper_detail::kCell);
        if (second.isActive())
            status = contexthelper_detail::readCuvette(
                second, position,
                "ContextHelper::isRsctResponseCorrectly second re-get status= %d, position= %d\n");
        else
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "ContextHelper::%s(%d) agin request resource failed", "isRsctResponseCorrectly",
                           __LINE__);
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) cuvette pos:%d is %s\n",
             "isRsctResponseCorrectly", __LINE__, int(position), status ? "valid" : "invalid");
    MethodHelper::setCuvettePosUsedForBlankCheck(status ? position : 0);
    return status;
}

void ContextHelper::isRsctResponseCorrectlyAsync(const ResourceServiceProxyPtr& proxy, QObject* receiver,
                                                 std::function<void(bool)> answer)
{
    answerLater(
        receiver, [proxy] { return isRsctResponseCorrectly(proxy); }, std::move(answer));
}

bool ContextHelper::checkFixedPathlength(const ResourceServiceProxyPtr& proxy, int expectedPosition)
{
    contexthelper_detail::CellLease lease(proxy.get(), contexthelper_detail::kCell);
    if (!lease.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) request resource failed",
                       "checkFixedPathlength", __LINE__);
        return false;
    }
    bool ok = false;
    std::uint8_t position = 0;
    lease.proxy()->getCuvettePos(ok, position);
    return ok && position == expectedPosition;
}

core::step_hook ContextHelper::clearingSteps;

std::vector<std::string> ContextHelper::clearAllBlankValueWhenResetLamp(const ResourceServiceProxyPtr& proxy)
{
    using contexthelper_detail::EditOutcome;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d)", "clearAllBlankValueWhenResetLamp",
             __LINE__);
    std::vector<std::string> skipped;
    if (!proxy)
        return skipped;
    // A method is named when it may still hold a measured blank: one leased
    // elsewhere (not looked at), or one whose blank could not be stored
    // back emptied. Nothing else is stored back for a method that held none.
    const auto clear = [&](const std::string& id, const std::function<bool(method::Method&, bool&)>& change) {
        bool held = false;
        const EditOutcome outcome = contexthelper_detail::editMethod(
            proxy, id, [&change, &held](method::Method& method) { return change(method, held); });
        if (outcome == EditOutcome::Missing || outcome == EditOutcome::Refused)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) session is not active.",
                     "clearAllBlankValueWhenResetLamp", __LINE__);
        if (outcome == EditOutcome::Refused || (outcome == EditOutcome::NotStored && held))
            skipped.push_back(id);
        clearingSteps(id);
    };
    for (int type = 1; type <= 4; ++type)
        for (int slot = 1; slot <= 20; ++slot)
            clear(std::to_string(type * 100 + slot), [](method::Method& method, bool& held) {
                return contexthelper_detail::clearBlankStep(method, true, false, held);
            });
    clear("501", [](method::Method& method, bool& held) {
        const bool kit = contexthelper_detail::clearCodedTestStep(method);
        held = held || kit;
        return contexthelper_detail::clearBlankStep(method, true, true, held) || kit;
    });
    for (const std::string& id : skipped)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) blanks of method %s kept.",
                       "clearAllBlankValueWhenResetLamp", __LINE__, id.c_str());
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) completed.",
             "clearAllBlankValueWhenResetLamp", __LINE__);
    return skipped;
}

bool ContextHelper::clearCodedTestBlankValues(const ResourceServiceProxyPtr& proxy)
{
    using contexthelper_detail::EditOutcome;
    if (!proxy)
        return false;
    bool held = false;
    const EditOutcome outcome =
        contexthelper_detail::editMethod(proxy, "501", [&held](method::Method& method) {
            held = contexthelper_detail::clearCodedTestStep(method);
            return contexthelper_detail::clearBlankStep(method, false, true, held) || held;
        });
    return outcome == EditOutcome::Done || outcome == EditOutcome::Missing ||
           (outcome == EditOutcome::NotStored && !held);
}
