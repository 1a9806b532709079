#pragma once
// The remote service of the instrument: owns the RPC loop (HeskServiceRpc)
// over a transport, with the application's handler behind it. The opener
// creates it, starts it, and stops it before deleting it (the destructor
// stops a service that still runs). Handler and transport are not owned and
// must outlive the service.

#include "qdhesk3/HeskServiceProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qdhesk3 {

class HeskServiceRpc;

namespace transport {
class AbstractTransport;
}

class HeskService
{
public:
    // proofConstant 0: no session can be opened (none configured).
    HeskService(HeskServiceProxy& handler, transport::AbstractTransport& transport,
                std::uint32_t proofConstant);
    virtual ~HeskService();

    HeskService(const HeskService&) = delete;
    HeskService& operator=(const HeskService&) = delete;

    // Starts the RPC thread; false when it could not be started.
    bool start();
    // Ends the loop after the pass in progress ("service shutdown" to a PC in
    // service mode) and joins the thread.
    void stop();
    // The same unless a PC holds a session when the pass in progress ends;
    // false when the loop goes on for it. A request that comes meanwhile is
    // served by the loop that goes on or left unread for the next one.
    bool stopUnlessSession();

    // Any thread. kNull before start and after stop.
    EServiceState getServiceState() const;
    // Any thread: queue a notification for the PC, sent when the link is idle.
    void notifyMethodState(std::uint32_t handle, EMethodState state);
    void notifyInfo(std::int32_t id, const std::string& text);

    HeskServiceRpc& rpcForTesting() { return *m_rpc; }

private:
    std::unique_ptr<HeskServiceRpc> m_rpc;
};

} // namespace qdhesk3
