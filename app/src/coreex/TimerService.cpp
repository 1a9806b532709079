#include "coreex/TimerService.h"

#include "core/timer.h"
#include "coreex/TimerServiceProxy.h"

namespace timer::component {

TimerService::TimerService(coreex::CProxyProvider* provider)
    : coreex::CPassiveComponent(provider), m_scheduler("TimerService")
{
}

TimerService::~TimerService() { m_scheduler.stop(); }

void TimerService::systemStartInProgressImpl(bool& ok) { ok = m_scheduler.start(); }

void TimerService::systemShutdownImpl(bool& ok)
{
    m_scheduler.stop();
    ok = true;
}

core::timer* TimerService::createTimer(core::timer_callback* callback, core::timer*& out)
{
    out = new core::timer(&m_scheduler, callback);
    return out;
}

TimerServiceProxy::TimerServiceProxy(TimerService* service) : coreex::CPassiveProxy(service), m_service(service) {}

core::timer* TimerServiceProxy::createTimer(core::timer_callback* callback, core::timer*& out)
{
    return m_service->createTimer(callback, out);
}

} // namespace timer::component
