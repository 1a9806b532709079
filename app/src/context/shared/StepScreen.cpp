#include "context/shared/StepScreen.h"

#include "job/AbstractJob.h"
#include "job/JobExecutionContext.h"
#include "job/OmsJobUserContext.h"

namespace context {

ContextBase* receivingScreen(const job::JobExecutionContext& ctx)
{
    const job::AbstractJob* owner = ctx.getJob();
    if (owner == nullptr)
        return nullptr;
    const auto* user = dynamic_cast<const job::OmsJobUserContext*>(owner->getUserContext());
    return user != nullptr ? user->getContext() : nullptr;
}

const StepScreen& stepScreenOf(const ContextBase* screen)
{
    static const StepScreen neutral;
    const auto* flags = dynamic_cast<const StepScreen*>(screen);
    return flags != nullptr ? *flags : neutral;
}

ContextBase* followUpOf(ContextBase* screen)
{
    const auto* seam = dynamic_cast<const StepScreen*>(screen);
    ContextBase* followUp = seam != nullptr ? seam->followUpScreen() : nullptr;
    return followUp != nullptr ? followUp : screen;
}

std::uint64_t jobIdOf(const job::JobExecutionContext& ctx)
{
    return ctx.getJob() != nullptr ? ctx.getJob()->getJobId() : 0;
}

} // namespace context
