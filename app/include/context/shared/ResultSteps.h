#pragma once
// What a result screen reads of its method: a copy of the first step of a
// class, taken while the screen is built.

#include "methods/MFStepHandle.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"

#include <memory>

namespace context {

// A copy of the method's first step of that class; null without the lease
// or without such a step.
template <typename Step> std::shared_ptr<Step> resultStepCopy(resource::MethodEditSession& session)
{
    if (!session.isActive())
        return nullptr;
    std::shared_ptr<method::MFNode> found;
    MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, found);
    const method::MFStepHandle<Step> step(found);
    return step.getCopy();
}

} // namespace context
