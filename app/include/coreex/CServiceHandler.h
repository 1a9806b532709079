#pragma once
// Ordered start-up and shutdown of the component system.
//
// start(): the project creates its schedulers and registers its proxies
// (and, the first time, connects its plug-ins); every scheduler thread is
// started; then every proxy of the start list, in order, goes through
// systemStartInProgress, and only after all of them through systemStarted.
// Each step is awaited up to 20000 ms. Without continue-on-failure the first
// failure or time-out ends the start-up with false.
//
// shutdown(): every proxy of the shutdown list goes through
// systemShutdownInProgress and then every one through systemShutdown;
// failures and time-outs are logged and the walk goes on. Then every
// scheduler is stopped (each runs the requests still queued) and the project
// disconnects its plug-ins.
//
// The handler runs entirely on the calling thread; its lists are not locked.

#include <cstdint>
#include <string>
#include <vector>

namespace core {
class mfcall_scheduler;
}

namespace coreex {

class CProxyComp;
class CServiceHandlerImpl;

class CServiceHandler
{
public:
    static constexpr uint32_t kStepTimeoutMs = 20000;

    CServiceHandler() = default;
    ~CServiceHandler();

    CServiceHandler(const CServiceHandler&) = delete;
    CServiceHandler& operator=(const CServiceHandler&) = delete;

    void setImpl(CServiceHandlerImpl* impl) { m_impl = impl; }
    CServiceHandlerImpl* impl() const { return m_impl; }

    void addScheduler(core::mfcall_scheduler* scheduler, const std::string& name,
                      const std::string& description);
    // The scheduler of the first entry with exactly this short name, or null.
    core::mfcall_scheduler* getScheduler(const std::string& name) const;

    void registerStartProxy(CProxyComp* proxy, uint32_t position);
    void registerShutdownProxy(CProxyComp* proxy, uint32_t position);

    bool startSchedulers();
    void stopSchedulers();

    bool start(bool continueOnFailure);
    bool shutdown();
    bool eventLoopFinished();

    // Shortens the 20000 ms wait of each step.
    void setStepTimeoutForTesting(uint32_t ms) { m_stepTimeoutMs = ms; }

    struct ProxyEntry
    {
        CProxyComp* proxy;
        uint32_t position;
    };
    // The walk lists as registered (diagnostics and tests).
    const std::vector<ProxyEntry>& startList() const { return m_startList; }
    const std::vector<ProxyEntry>& shutdownList() const { return m_shutdownList; }

private:
    struct SchedulerEntry
    {
        std::string name;
        std::string description;
        core::mfcall_scheduler* scheduler;
    };
    bool m_continueOnFailure = false;
    bool m_connected = false;
    CServiceHandlerImpl* m_impl = nullptr;
    std::vector<SchedulerEntry> m_schedulers;
    std::vector<ProxyEntry> m_startList;
    std::vector<ProxyEntry> m_shutdownList;
    uint32_t m_stepTimeoutMs = kStepTimeoutMs;
};

} // namespace coreex
