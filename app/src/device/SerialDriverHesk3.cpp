#include "device/SerialDriverHesk3.h"

#include "core/log.h"
#include "core/shutdown_latch.h"
#include "core/thread.h"
#include "remoteservice/component/RemoteServiceProxy.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"

#include <algorithm>
#include <chrono>

namespace device {

namespace hesk3port_detail {

using Clock = std::chrono::steady_clock;

// Whole milliseconds since start have reached the limit.
bool timeUp(Clock::time_point start, std::uint64_t limitMs)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    return static_cast<std::uint64_t>(elapsed) >= limitMs;
}

std::uint64_t linkLossesOf(setup::component::SetupDelegatePluginProxyProvider* provider)
{
    std::uint64_t losses = 0;
    if (const auto remote = provider != nullptr ? provider->getRemoteServiceProxy() : nullptr)
        remote->getLinkLosses(losses);
    return losses;
}

} // namespace hesk3port_detail

SerialDriverHesk3::SerialDriverHesk3(std::string nodeName,
                                     setup::component::SetupDelegatePluginProxyProvider* provider)
    : AbstractSerialDriver(std::move(nodeName)), m_provider(provider)
{
}

bool SerialDriverHesk3::open()
{
    m_cutLogged = false;
    m_seenLinkLosses = hesk3port_detail::linkLossesOf(m_provider);
    return true;
}

bool SerialDriverHesk3::takePeerLoss()
{
    const std::uint64_t losses = hesk3port_detail::linkLossesOf(m_provider);
    if (losses == m_seenLinkLosses)
        return false;
    m_seenLinkLosses = losses;
    return true;
}

bool SerialDriverHesk3::setCommTimeouts(std::uint32_t readConstant, std::uint32_t readPerByte,
                                        std::uint32_t writeConstant, std::uint32_t writePerByte)
{
    m_readTimeoutConstant = readConstant;
    m_readTimeoutPerByte = readPerByte;
    m_writeTimeoutConstant = writeConstant;
    m_writeTimeoutPerByte = writePerByte;
    return true;
}

bool SerialDriverHesk3::read(void* buffer, std::uint32_t count, std::uint32_t& got)
{
    using namespace hesk3port_detail;
    const auto remote = m_provider != nullptr ? m_provider->getRemoteServiceProxy() : nullptr;
    const std::uint64_t limit = m_readTimeoutConstant + std::uint64_t{count} * m_readTimeoutPerByte;
    const auto start = Clock::now();
    got = 0;
    if (count == 0)
        return true;
    if (buffer == nullptr)
        return false;
    std::uint8_t* const bytes = static_cast<std::uint8_t*>(buffer);
    for (;;) {
        bool delivered = false;
        if (remote)
            remote->readData(bytes, count, delivered);
        if (delivered) {
            got = count;
            return true;
        }
        if (timeUp(start, limit))
            return false;
        if (!core::shutdown_latch::sleep(kPollMs, "SerialDriverHesk3::readPoll")) {
            if (!m_cutLogged.exchange(true))
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "SerialDriverHesk3::read the read of the PC line cut short by the shutdown");
            return false;
        }
    }
}

bool SerialDriverHesk3::write(const void* data, std::uint32_t count, std::uint32_t& written)
{
    using namespace hesk3port_detail;
    const auto remote = m_provider != nullptr ? m_provider->getRemoteServiceProxy() : nullptr;
    const std::uint64_t limit = m_writeTimeoutConstant + std::uint64_t{count} * m_writeTimeoutPerByte;
    const auto start = Clock::now();
    written = 0;
    if (count == 0)
        return true;
    const std::uint8_t* const bytes = static_cast<const std::uint8_t*>(data);
    for (;;) {
        const std::uint32_t piece = std::min(kPieceSize, count - written);
        bool sent = false;
        if (remote && bytes != nullptr)
            remote->writeData(bytes + written, piece, sent);
        if (!sent) {
            CORE_LOG(DEVICE, core::log::kLevelAny, "SerialDriverHesk3::write() failed!");
            return false;
        }
        written += piece;
        if (written == count)
            return true;
        if (timeUp(start, limit))
            return false;
        core::thread::sleep(kPollMs);
    }
}

} // namespace device
