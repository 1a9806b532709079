#pragma once
// Proxy base of an active component: every operation becomes a request on
// the component's call scheduler and answers with a future that the
// scheduler thread sets. A stopped scheduler drops the request; the future
// then never becomes ready.

#include "core/scheduler_ref.h"
#include "coreex/CProxyComp.h"

namespace coreex {

class CActiveProxy : public CProxyComp, public core::proxy_base
{
public:
    CActiveProxy(core::mfcall_scheduler* scheduler, CComponent* component)
        : CProxyComp(component), core::proxy_base(scheduler)
    {
    }

    core::future<bool> systemStartInProgress() override;
    core::future<bool> systemStarted() override;
    core::future<bool> systemShutdownInProgress() override;
    core::future<bool> systemShutdown() override;
    void appNotify(const AppNotificationPtr& notification) override;
    void appTimeout(const AppNotificationPtr& notification) override;

    core::mfcall_scheduler* scheduler() const { return m_schedulerRef.get(); }
};

} // namespace coreex
