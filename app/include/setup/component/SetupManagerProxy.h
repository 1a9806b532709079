#pragma once
// Proxy of the setup manager: the life-cycle steps are queued on
// "SetupManagerScheduler"; the two direct operations call the component in
// the caller's thread.

#include "coreex/CActiveProxy.h"
#include "errorhandling/ErrInfo.h"

namespace setup::component {

class SetupManagerComponent;

class SetupManagerProxy : public coreex::CActiveProxy
{
public:
    SetupManagerProxy(core::mfcall_scheduler* scheduler, SetupManagerComponent* component);

    void getErrorInfo(errorhandling::ErrInfo& error);
    void requestJobList();

private:
    SetupManagerComponent* m_manager; // not owned
};

} // namespace setup::component
