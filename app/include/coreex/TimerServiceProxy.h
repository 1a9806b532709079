#pragma once
// Proxy of the timer service; calls it directly in the caller's thread.

#include "coreex/CPassiveProxy.h"

namespace core {
class timer;
class timer_callback;
} // namespace core

namespace timer::component {

class TimerService;

class TimerServiceProxy : public coreex::CPassiveProxy
{
public:
    explicit TimerServiceProxy(TimerService* service);

    core::timer* createTimer(core::timer_callback* callback, core::timer*& out);

private:
    TimerService* m_service; // not owned
};

} // namespace timer::component
