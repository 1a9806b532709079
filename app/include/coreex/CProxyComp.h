#pragma once
// The proxy interface with the four life-cycle operations and the two
// application operations. The service handler walks components through
// start-up and shutdown with it.

#include "core/future.h"
#include "coreex/CComponent.h"

namespace coreex {

class CProxyComp
{
public:
    explicit CProxyComp(CComponent* component) : m_component(component) {}
    virtual ~CProxyComp() = default;

    CProxyComp(const CProxyComp&) = delete;
    CProxyComp& operator=(const CProxyComp&) = delete;

    virtual core::future<bool> systemStartInProgress() = 0;
    virtual core::future<bool> systemStarted() = 0;
    virtual core::future<bool> systemShutdownInProgress() = 0;
    virtual core::future<bool> systemShutdown() = 0;
    virtual void appNotify(const AppNotificationPtr& notification) = 0;
    virtual void appTimeout(const AppNotificationPtr& notification) = 0;

    CComponent* component() const { return m_component; }

protected:
    CComponent* m_component; // not owned
};

} // namespace coreex

// A generated life-cycle proxy on coreex::CActiveProxy or coreex::CPassiveProxy:
//   COREEX_LIFECYCLE_PROXY(MeasureCellVDDLifeCycleProxy, coreex::CActiveProxy);
#define COREEX_LIFECYCLE_PROXY(NAME, BASE)                                                                             \
    class NAME : public BASE                                                                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using lifecycle_base = BASE;                                                                                   \
        using lifecycle_base::lifecycle_base;                                                                          \
    }
