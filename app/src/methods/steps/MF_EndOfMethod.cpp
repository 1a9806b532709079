#include "methods/steps/MF_EndOfMethod.h"

#include "core/log.h"

namespace method {

bool MF_EndOfMethod::executeImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_EndOfMethod::execute - leaving MF EndOfMethod\n");
    return true;
}

} // namespace method
