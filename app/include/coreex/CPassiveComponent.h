#pragma once
// A component called directly in the caller's thread. The framework takes
// no lock for it: a passive component that several threads call guards its
// state with a mutex of its own.

#include "coreex/CComponent.h"

namespace coreex {

class CPassiveComponent : public CComponent
{
public:
    using CComponent::CComponent;
};

// A passive component at the outside of the system (import/export).
class COuterComponent : public CPassiveComponent
{
public:
    using CPassiveComponent::CPassiveComponent;
};

} // namespace coreex
