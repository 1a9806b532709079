#pragma once
// Proxy base of a passive component: every operation calls the component
// directly in the caller's thread; the life-cycle futures are ready on
// return. No lock is taken.

#include "coreex/CProxyComp.h"

namespace coreex {

class CPassiveProxy : public CProxyComp
{
public:
    explicit CPassiveProxy(CComponent* component) : CProxyComp(component) {}

    core::future<bool> systemStartInProgress() override;
    core::future<bool> systemStarted() override;
    core::future<bool> systemShutdownInProgress() override;
    core::future<bool> systemShutdown() override;
    void appNotify(const AppNotificationPtr& notification) override;
    void appTimeout(const AppNotificationPtr& notification) override;
};

} // namespace coreex
