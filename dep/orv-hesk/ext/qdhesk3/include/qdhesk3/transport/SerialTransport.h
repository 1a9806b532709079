#pragma once
// The transport of the remote link over a serial driver. The driver must be
// open and configured; opening remote service sets 115200 baud and a read
// time-out of 100 ms, which bounds how long one read waits on a silent line. No state is kept between calls:
// each readTelegram uses a fresh decoder, so a frame must carry its own opening 00.

#include "qdhesk3/transport/AbstractTransport.h"
#include "qdhesk3/transport/ComReader.h"
#include "qdhesk3/transport/ComWriter.h"

#include <chrono>
#include <cstddef>

namespace device {
class AbstractSerialDriver;
}

namespace qdhesk3::transport {

class SerialTransport : public AbstractTransport
{
public:
    // A readTelegram that meets this many bytes, or spends this long,
    // without finding a frame gives up and reports no telegram, so that a
    // line full of noise cannot keep the RPC loop from its idle work and from
    // stopping. Two frames of the largest size fit; at 115200 baud one takes
    // about half a second.
    static constexpr std::size_t kMaxBytesPerRead = 2 * (6144 + 2);
    static constexpr std::chrono::milliseconds kMaxReadTime{3000};

    // The driver is not owned and must outlive the transport.
    explicit SerialTransport(device::AbstractSerialDriver& driver)
        : m_driver(driver), m_writer(driver), m_reader(driver)
    {
    }
    virtual ~SerialTransport() = default;

    bool readTelegram(std::string& payload) override;
    bool writeTelegram(const std::string& payload) override;
    // The driver's report of a lost peer (AbstractSerialDriver::takePeerLoss).
    bool peerLost() override;

    // The same two operations on any byte source and sink.
    static bool readTelegramFrom(Reader& reader, std::string& payload);
    static bool writeTelegramTo(Writer& writer, const std::string& payload);

private:
    device::AbstractSerialDriver& m_driver;
    ComWriter m_writer;
    ComReader m_reader;
};

} // namespace qdhesk3::transport
