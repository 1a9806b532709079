#pragma once
// Provider of the driver manager (component number 8). It receives no proxy;
// it names the scheduler that serves the manager.

#include "coreex/CProxyProvider.h"

namespace device::component {

class DriverManagerProxyProvider : public coreex::CProxyProvider
{
public:
    static constexpr const char* kSchedulerName = "DriverManagerScheduler";

    DriverManagerProxyProvider(coreex::CServiceHandler* handler, std::int32_t number)
        : CProxyProvider(handler, number, kSchedulerName)
    {
    }
};

} // namespace device::component
