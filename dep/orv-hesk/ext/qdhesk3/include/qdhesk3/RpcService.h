#pragma once
// A telegram endpoint over a transport: reads MTelegram records, hands them
// to the virtual handlers by branch, and sends requests, responses and
// notifications. Every telegram sent is followed by a pause of the sending
// thread (200 ms), which paces the link for the PC; the pause delays the next
// read, not the telegram itself. Once the shutdown has begun (the shutdown
// latch) the pause ends at once, logged the first time.

#include "qdhesk3/hesk3.pb.h"

#include <cstdint>

namespace qdhesk3 {

namespace transport {
class AbstractTransport;
}

class RpcService
{
public:
    static constexpr std::uint32_t kSendPauseMs = 200;

    explicit RpcService(transport::AbstractTransport& transport) : m_transport(transport) {}
    virtual ~RpcService() = default;

    RpcService(const RpcService&) = delete;
    RpcService& operator=(const RpcService&) = delete;

    virtual bool isAvailable() { return true; }
    // A request arrived; this base sends it on to the peer.
    virtual bool onRequest(const MRequest& request);
    // A response arrived; this base does nothing.
    virtual bool onResponse(const MResponse& response);
    // A notification arrived; nothing is done with it.
    virtual bool onNotification(const MNotification& notification);

    // One telegram from the transport; false when none came within the read
    // time-out or its payload is no MTelegram ("parse protobuf failed").
    bool receiveTelegram(MTelegram& telegram);
    // Hands the telegram to the handler of its branch; always true.
    bool dispatchTelegram(const MTelegram& telegram);
    // Serialises and writes one telegram, then pauses. Nobody acts on the
    // result: a telegram that cannot go out is lost.
    bool sendTelegram(const MTelegram& telegram);
    bool sendRequest(const MRequest& request);
    bool sendResponse(const MResponse& response);
    bool sendNotification(const MNotification& notification);

    // The pause after each telegram; tests and the fuzz target set 0.
    void setSendPauseMsForTesting(std::uint32_t ms) { m_sendPauseMs = ms; }

protected:
    transport::AbstractTransport& transport() { return m_transport; }

private:
    transport::AbstractTransport& m_transport; // not owned
    std::uint32_t m_sendPauseMs = kSendPauseMs;
    bool m_pauseCutLogged = false; // the sending thread's
};

} // namespace qdhesk3
