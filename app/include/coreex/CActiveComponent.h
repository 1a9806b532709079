#pragma once
// A component served by a call scheduler: every call reaches it as a request
// on the scheduler's thread, so its implementation needs no lock against
// its callers.

#include "coreex/CComponent.h"

namespace coreex {

class CActiveComponent : public CComponent
{
public:
    using CComponent::CComponent;
};

} // namespace coreex
