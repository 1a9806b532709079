#pragma once
// What handling an error asks of the layers above error handling: closing the
// open popups, a beep, the error popup and the job's incoming messages.
//
// Error handling sits below the job, method and HMI areas, so it reaches them
// through this interface. The HMI layer installs the one implementation at
// start-up (setErrorReactions); until then an ErrorHandler only keeps its
// status bits and pending list, shows nothing and sees no job messages.

#include <cstdint>
#include <memory>

namespace job {
class JobExecutionContext;
class JobMessage;
} // namespace job

namespace hmi::component {
class HmiProxy;
}

namespace errorhandling {

class ErrInfo;

class ErrorReactions
{
public:
    virtual ~ErrorReactions() = default;

    // Step form: the job's interaction service closes every open popup (the
    // call is posted, not waited for).
    virtual void cancelJobInteractions(job::JobExecutionContext& ctx) = 0;
    // Plays a numbered beep pattern (0 to 4) on the buzzer.
    virtual void beep(job::JobExecutionContext& ctx, int pattern) = 0;
    // Asks for the error popup of the record (the popup decides whether it shows).
    virtual void showJobErrorPopup(job::JobExecutionContext& ctx, const ErrInfo& err) = 0;
    // Takes the job's next incoming message without waiting: false when none
    // is ready. The message goes to msg when given; id gets its id.
    virtual bool pollJobMessage(job::JobExecutionContext& ctx, job::JobMessage* msg, uint16_t& id) = 0;

    // Screen form: the interaction controller closes every open popup.
    virtual void cancelScreenInteractions(const std::shared_ptr<hmi::component::HmiProxy>& hmi) = 0;
    virtual void showScreenErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>& hmi,
                                      const ErrInfo& err) = 0;

    // Whether the error popup of the same error (group and sub code) is
    // shown now; such an error is handled without closing it or showing
    // another. False by default.
    virtual bool errorPopupShown(const ErrInfo& err) { return false; }

    // The job's results could not be stored (full: for want of room): the
    // user is told, whichever screen shows. Nothing by default.
    virtual void resultNotStored(job::JobExecutionContext& ctx, bool full) {}
};

// Installs the process-wide reactions (null removes them). The object must
// outlive every error handler that may use it.
void setErrorReactions(ErrorReactions* reactions);
ErrorReactions* errorReactions();

} // namespace errorhandling
