#pragma once
// The project's part of the service handler: it owns the call schedulers of
// the active components and registers them, and the life-cycle proxies, when
// the service handler starts.

#include "core/mfcall_scheduler.h"
#include "coreex/CServiceHandler.h"
#include "coreex/CServiceHandlerImpl.h"

#include <memory>
#include <vector>

class ProjectServiceHandler : public coreex::CServiceHandlerImpl
{
public:
    // Builds the schedulers (named, not started); keeps the service handler.
    explicit ProjectServiceHandler(coreex::CServiceHandler* serviceHandler);
    ~ProjectServiceHandler() override;

    // Registers the 18 schedulers in their fixed order.
    void createSchedulers() override;
    // Registers the life-cycle proxies: start order and the reverse.
    void registerProxies() override;
    void connectComponents() override;
    void disconnectComponents() override;
    void eventLoopFinished() override;

    // Short name and description of each scheduler, in registration order.
    struct SchedulerName
    {
        const char* shortName;
        const char* description;
    };
    static const SchedulerName kSchedulers[18];

private:
    coreex::CServiceHandler* m_serviceHandler;
    std::vector<std::unique_ptr<core::mfcall_scheduler>> m_schedulers;
};
