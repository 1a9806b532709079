#include "job/JobState.h"

#define JOB_NAME_TEXT(NAME) #NAME,
COREEX_DEFINE_ENUM_NAMES(job::EJobState, JOB_STATE_LIST(JOB_NAME_TEXT))
COREEX_DEFINE_ENUM_NAMES(job::EJobSignal, JOB_SIGNAL_LIST(JOB_NAME_TEXT))
#undef JOB_NAME_TEXT

namespace job {

const char* jobStateName(std::uint32_t state)
{
    const char* name = coreex::EnumTraits<EJobState>::names().nameOf(static_cast<std::int32_t>(state));
    return name != nullptr ? name : "?";
}

const char* jobSignalName(std::uint32_t signal)
{
    const char* name = coreex::EnumTraits<EJobSignal>::names().nameOf(static_cast<std::int32_t>(signal));
    return name != nullptr ? name : "?";
}

bool isSignalForJob(EJobSignal signal)
{
    switch (signal) {
    case eJobSignalSuspend:
    case eJobSignalInterrupt:
    case eJobSignalInterruptImmediately:
    case eJobSignalResume:
    case eJobSignalTerminate:
    case eJobSignalContinueBlocked:
    case eJobSignalResumeInterrupted:
        return true;
    default:
        return false;
    }
}

} // namespace job
