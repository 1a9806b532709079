#pragma once
// Serial driver of the remote-protocol port ("SerialHesk3Port"). It owns no
// device: the protocol's bytes travel over the USB device port, through the
// remote service proxy of the setup plug-in's provider, which takes received
// bytes from the PC link's receive buffer and sends written ones to the PC.
// Closing, line parameters and flushing succeed without doing anything; the
// time-outs are kept for read and write. Opening starts counting the PC
// link's losses: the port tells its owner once of each (takePeerLoss), as
// the PC that held the remote session is gone.

#include "device/AbstractSerialDriver.h"

#include <atomic>

namespace setup::component {
class SetupDelegatePluginProxyProvider;
}

namespace device {

class SerialDriverHesk3 : public AbstractSerialDriver
{
public:
    // Largest piece handed to the remote service in one call.
    static constexpr std::uint32_t kPieceSize = 8192;
    static constexpr std::uint32_t kPollMs = 10;

    SerialDriverHesk3(std::string nodeName, setup::component::SetupDelegatePluginProxyProvider* provider);

    // Counts the PC link's losses from now on.
    bool open() override;
    bool close() override { return true; }
    bool isOpen() override { return true; }
    bool setCommParameters(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return true;
    }
    bool setCommTimeouts(std::uint32_t readConstant, std::uint32_t readPerByte, std::uint32_t writeConstant,
                         std::uint32_t writePerByte) override;
    // All count bytes or none: asks for exactly count bytes every 10 ms until
    // they are there or readConstant + readPerByte * count ms have passed.
    // Once the shutdown has begun, a read that finds them missing ends at
    // once (logged once per open).
    bool read(void* buffer, std::uint32_t count, std::uint32_t& got) override;
    // Hands the bytes on in pieces of at most 8192 bytes, 10 ms apart; the
    // time limit (writeConstant + writePerByte * count ms) is looked at only
    // between pieces. written tells how much went out.
    bool write(const void* data, std::uint32_t count, std::uint32_t& written) override;
    bool drainWriteBuffer() override { return true; }
    bool flushInputBuffer() override { return true; }
    bool flushOutputBuffer() override { return true; }
    bool flushIOBuffers() override { return true; }
    bool setLocalLoopback(bool) override { return true; }
    // The PC link under the port was lost since open() or the last call.
    bool takePeerLoss() override;

private:
    setup::component::SetupDelegatePluginProxyProvider* m_provider; // not owned
    std::uint32_t m_readTimeoutConstant = 100;
    std::uint32_t m_readTimeoutPerByte = 10;
    std::uint32_t m_writeTimeoutConstant = 100;
    std::uint32_t m_writeTimeoutPerByte = 10;
    std::uint64_t m_seenLinkLosses = 0;
    std::atomic<bool> m_cutLogged{false};
};

} // namespace device
