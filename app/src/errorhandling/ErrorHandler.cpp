#include "errorhandling/ErrorHandler.h"

#include <atomic>

namespace errorhandling {
namespace error_handler_detail {

std::atomic<ErrorReactions*> g_reactions{nullptr};

constexpr int kErrorBeepPattern = 3;

bool beeps(EErrorType type)
{
    return type == eErrorType_HARDWARE || type == eErrorType_INTERNAL_SW_ERROR || type == eErrorType_WARNING;
}

} // namespace error_handler_detail

void setErrorReactions(ErrorReactions* reactions)
{
    error_handler_detail::g_reactions.store(reactions);
}

ErrorReactions* errorReactions()
{
    return error_handler_detail::g_reactions.load();
}

void ErrorHandler::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_status = 0;
    m_earlierError = 0;
    m_pending.clear();
}

std::list<ErrInfo> ErrorHandler::getPendingErrors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

void ErrorHandler::record(const ErrInfo& err, EErrorType type)
{
    m_pending.push_back(err);
    const uint32_t errorBefore = m_status.load() & kStatusError;
    if (type == eErrorType_USER_ABORT)
        m_status |= kStatusUserAbort;
    else if (type == eErrorType_HARDWARE || type == eErrorType_INTERNAL_SW_ERROR)
        m_status |= kStatusError;
    m_earlierError |= errorBefore;
}

EErrorType ErrorHandler::handleError(job::JobExecutionContext& ctx, const ErrInfo& err, bool show)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const EErrorType type = err.getErrorType();
    if (type == eErrorType_OK)
        return type;
    ErrorReactions* reactions = errorReactions();
    // The popup of the same error still shows (the cell's watchdog opened
    // it before the step heard of it): it stays, with no second one.
    if (show && reactions != nullptr && !reactions->errorPopupShown(err)) {
        reactions->cancelJobInteractions(ctx);
        if (error_handler_detail::beeps(type))
            reactions->beep(ctx, error_handler_detail::kErrorBeepPattern);
        reactions->showJobErrorPopup(ctx, err);
    }
    record(err, type);
    return type;
}

EErrorType ErrorHandler::handleError(const std::shared_ptr<hmi::component::HmiProxy>& hmi, const ErrInfo& err,
                                     bool show)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const EErrorType type = err.getErrorType();
    if (type == eErrorType_OK)
        return type;
    ErrorReactions* reactions = errorReactions();
    if (show && reactions != nullptr && !reactions->errorPopupShown(err)) {
        reactions->cancelScreenInteractions(hmi);
        reactions->showScreenErrorPopup(hmi, err);
    }
    record(err, type);
    return type;
}

bool ErrorHandler::checkAbort(job::JobExecutionContext& ctx, bool& aborted, job::JobMessage* msg)
{
    aborted = false;
    uint16_t id = 0;
    ErrorReactions* reactions = errorReactions();
    const bool taken = reactions != nullptr && reactions->pollJobMessage(ctx, msg, id);
    if (taken) {
        ErrInfo err;
        switch (id) {
        case kMessageUserStop:
            err.SetErrInfo(errUserAborted, 257);
            handleError(ctx, err, true);
            break;
        case kMessage8087:
            err.SetErrInfo(errJob, 96);
            handleError(ctx, err, false);
            break;
        case kMessage8082:
            m_message8082 = true;
            break;
        default:
            break;
        }
    }
    if ((m_status.load() & kStatusUserAbort) != 0)
        aborted = true;
    return taken;
}

bool ErrorHandler::handleErrorAndCheckAbort(job::JobExecutionContext& ctx, bool& aborted,
                                            job::JobMessage& msg)
{
    return checkAbort(ctx, aborted, &msg);
}

bool ErrorHandler::handleStepError(job::JobExecutionContext& ctx)
{
    bool aborted = false;
    checkAbort(ctx, aborted, nullptr);
    return aborted;
}

} // namespace errorhandling
