#pragma once
// What the project builds for the service handler: its call schedulers, the
// life-cycle proxies in start-up and shutdown order and the plug-in
// connections.

namespace coreex {

class CServiceHandlerImpl
{
public:
    virtual ~CServiceHandlerImpl() = default;

    // Creates the call schedulers and registers each with addScheduler.
    virtual void createSchedulers() = 0;
    // Registers the life-cycle proxies with registerStartProxy and registerShutdownProxy.
    virtual void registerProxies() = 0;
    // Adds plug-ins to their components (once per service handler).
    virtual void connectComponents() {}
    // Removes them again at the end of the shutdown.
    virtual void disconnectComponents() {}
    virtual void eventLoopFinished() {}
};

} // namespace coreex
