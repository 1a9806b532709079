#pragma once
// What the RPC service reads telegrams from and writes them to: one
// serialised MTelegram (the payload) per call.

#include <string>

namespace qdhesk3::transport {

class AbstractTransport
{
public:
    // Reads bytes until one valid frame has been received and stores its
    // payload. False as soon as a byte read fails or times out, or when the
    // frame's body is shorter than its length field says.
    virtual bool readTelegram(std::string& payload) = 0;
    // Frames the payload and writes the whole frame. False when the frame
    // would exceed the size limit (nothing is written) or the write failed.
    virtual bool writeTelegram(const std::string& payload) = 0;
    // True once after the peer went away (its link was lost) while the
    // transport stays usable for the next one. Transports that cannot tell
    // answer false.
    virtual bool peerLost() { return false; }

protected:
    // The owner deletes the concrete transport.
    ~AbstractTransport() = default;
};

} // namespace qdhesk3::transport
