#pragma once
// The setup manager: an active component on "SetupManagerScheduler" that
// takes part in the life cycle (every step reports success) and has no work
// of its own.

#include "coreex/CActiveComponent.h"
#include "errorhandling/ErrInfo.h"

namespace setup::component {

class SetupManagerProxyProvider;

class SetupManagerComponent : public coreex::CActiveComponent
{
public:
    explicit SetupManagerComponent(SetupManagerProxyProvider* provider);

    // Leaves the caller's record as it is.
    void getErrorInfoImpl(errorhandling::ErrInfo& error);
    // Asks the job service for its job list (selector 3) and drops the answer.
    void requestJobListImpl();

private:
    SetupManagerProxyProvider* m_provider; // not owned
};

} // namespace setup::component
