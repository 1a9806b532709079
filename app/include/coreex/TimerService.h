#pragma once
// The timer service: a passive component with a timer thread of its own
// ("TimerService") that hands out millisecond timers driven by it.

#include "core/timerscheduler.h"
#include "coreex/CPassiveComponent.h"

namespace core {
class timer;
class timer_callback;
} // namespace core

namespace timer::component {

class TimerService : public coreex::CPassiveComponent
{
public:
    explicit TimerService(coreex::CProxyProvider* provider = nullptr);
    ~TimerService() override;

    // Starts the timer thread (priority 21).
    void systemStartInProgressImpl(bool& ok) override;
    // Stops and joins the timer thread.
    void systemShutdownImpl(bool& ok) override;

    // A new, stopped timer on the service's thread; the caller owns it and
    // deletes it (before the service goes).
    core::timer* createTimer(core::timer_callback* callback, core::timer*& out);

    core::timerscheduler& scheduler() { return m_scheduler; }

private:
    core::timerscheduler m_scheduler;
};

} // namespace timer::component
