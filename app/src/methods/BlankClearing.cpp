#include "methods/BlankClearing.h"

#include "core/log.h"
#include "methods/SavedBlanks.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Tervalin.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"

#include <functional>

namespace method {

namespace blankclearing_detail {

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
EditOutcome editMethod(const BlankClearing::Resources& proxy, const std::string& id,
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

} // namespace blankclearing_detail

core::step_hook BlankClearing::steps;

std::vector<std::string> BlankClearing::clearAll(const Resources& proxy)
{
    using blankclearing_detail::EditOutcome;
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
        const EditOutcome outcome = blankclearing_detail::editMethod(
            proxy, id, [&change, &held](method::Method& method) { return change(method, held); });
        if (outcome == EditOutcome::Missing || outcome == EditOutcome::Refused)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) session is not active.",
                     "clearAllBlankValueWhenResetLamp", __LINE__);
        if (outcome == EditOutcome::Refused || (outcome == EditOutcome::NotStored && held))
            skipped.push_back(id);
        steps(id);
    };
    for (int type = 1; type <= 4; ++type)
        for (int slot = 1; slot <= 20; ++slot)
            clear(std::to_string(type * 100 + slot), [](method::Method& method, bool& held) {
                return blankclearing_detail::clearBlankStep(method, true, false, held);
            });
    clear("501", [](method::Method& method, bool& held) {
        const bool kit = blankclearing_detail::clearCodedTestStep(method);
        held = held || kit;
        return blankclearing_detail::clearBlankStep(method, true, true, held) || kit;
    });
    for (const std::string& id : skipped)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ContextHelper::%s(%d) blanks of method %s kept.",
                       "clearAllBlankValueWhenResetLamp", __LINE__, id.c_str());
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ContextHelper::%s(%d) completed.",
             "clearAllBlankValueWhenResetLamp", __LINE__);
    return skipped;
}

bool BlankClearing::clearCodedTest(const Resources& proxy)
{
    using blankclearing_detail::EditOutcome;
    if (!proxy)
        return false;
    bool held = false;
    const EditOutcome outcome =
        blankclearing_detail::editMethod(proxy, "501", [&held](method::Method& method) {
            held = blankclearing_detail::clearCodedTestStep(method);
            return blankclearing_detail::clearBlankStep(method, false, true, held) || held;
        });
    return outcome == EditOutcome::Done || outcome == EditOutcome::Missing ||
           (outcome == EditOutcome::NotStored && !held);
}

} // namespace method
