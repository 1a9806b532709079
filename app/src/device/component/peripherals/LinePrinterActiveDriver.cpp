#include "device/component/peripherals/LinePrinterActiveDriver.h"

#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/peripherals/LinePrinterLineFramer.h"

#include <chrono>

namespace device::component {

namespace printer_driver_detail {

// A silent port returns from a read after the 50 ms read time-out; a read
// that fails sooner is a failing port (an adapter pulled out while open).
// The reader then pauses, doubling the pause up to a second, so that it
// neither spins nor fills the log until the owner closes the port.
constexpr std::uint32_t kFastFailureMs = 10;
constexpr std::uint32_t kFirstPauseMs = 50;
constexpr std::uint32_t kLongestPauseMs = 1000;

std::uint64_t nowMs()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

} // namespace printer_driver_detail

LinePrinterActiveDriver::LinePrinterActiveDriver()
    : core::runnable("LinePrinterDriver"), m_replies(core::make_reset_future<std::string>(replyQueueLimit))
{
}

LinePrinterActiveDriver::~LinePrinterActiveDriver()
{
    if (m_serial && m_serial->isOpen())
        close();
    m_stop = true;
    m_thread.join();
    m_serial.reset();
}

bool LinePrinterActiveDriver::open(DriverManagerDriverRegistryProxy& registry, const std::string& nodeName)
{
    // A reader left running by an earlier open ends first; a second reader on
    // the same port would split the answers between them.
    m_stop = true;
    m_thread.join();
    m_stop = false;
    std::shared_ptr<AbstractDriver> driver;
    registry.getDriver(nodeName, driver);
    m_serial = std::dynamic_pointer_cast<AbstractSerialDriver>(driver);
    if (!m_serial)
        return false;
    if (!m_serial->open())
        return false;
    m_line.reopened(nodeName);
    // 19200 baud, 8 data bits, no parity, 1 stop bit, no flow control; reads
    // return after 50 ms of silence so that the reader sees the stop flag.
    m_serial->setCommParameters(4, 1, 0, 0, 0);
    m_serial->setCommTimeouts(50, 0, 50, 0);
    m_started = false;
    if (!m_thread.start(this)) {
        m_serial->close();
        return false;
    }
    while (!m_started)
        core::thread::sleep(10);
    return true;
}

void LinePrinterActiveDriver::close()
{
    m_stop = true;
    m_thread.join();
    if (m_serial) {
        m_serial->close();
        m_serial.reset();
    }
}

bool LinePrinterActiveDriver::isOpen()
{
    return m_serial && m_serial->isOpen() && !m_serial->hungUp();
}

bool LinePrinterActiveDriver::write(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::uint32_t written = 0;
        if (!m_serial->write(bytes.data() + done, static_cast<std::uint32_t>(bytes.size() - done), written))
            return false;
        done += written;
    }
    return true;
}

bool LinePrinterActiveDriver::readReply(std::string& line)
{
    return m_replies.get(line, kReplyTimeoutMs);
}

core::future<std::string> LinePrinterActiveDriver::sendCommand(const std::string& command)
{
    core::future<std::string> reply(m_replies); // marks a reply as awaited
    // Lines still queued answered earlier commands whose waiters gave up.
    std::string stale;
    while (m_replies.get(stale, 0)) {
    }
    if (write(command))
        return reply;
    // Never set: the caller's wait ends with its time-out, as without an answer.
    return core::future<std::string>();
}

ELinePrinterType LinePrinterActiveDriver::identifyPrinter()
{
    std::string answer;
    if (!sendCommand("I2\r\n").get(answer, kReplyTimeoutMs))
        return eLinePrinterTypeNone;
    static const std::pair<const char*, ELinePrinterType> kModels[] = {
        {"I2 A \"USB-L17\"", eLinePrinterTypeUSBL17},
        {"I2 A \"L-41\"", eLinePrinterTypeL41},
        {"I2 A \"L-43\"", eLinePrinterTypeL43},
        {"I2 A \"L-47\"", eLinePrinterTypeL47},
    };
    for (const auto& [text, type] : kModels)
        if (answer == text)
            return type;
    return eLinePrinterTypeOther;
}

std::int32_t LinePrinterActiveDriver::run()
{
    using namespace printer_driver_detail;
    m_started = true;
    LinePrinterLineFramer framer;
    std::uint32_t pauseMs = 0;
    char buffer[255];
    while (!m_stop) {
        std::uint32_t got = 0;
        const std::uint64_t start = nowMs();
        const bool ok = m_serial->read(buffer, sizeof buffer, got);
        if (!ok && m_line.noticeLoss(m_serial->hungUp(), m_serial->getNodeName())) {
            // Nothing polls the dead line; a waiting command ends with its time-out.
            return 0;
        }
        if (!ok && got == 0 && nowMs() - start < kFastFailureMs) {
            pauseMs = pauseMs == 0 ? kFirstPauseMs : std::min(pauseMs * 2, kLongestPauseMs);
            for (std::uint32_t slept = 0; slept < pauseMs && !m_stop; slept += 10)
                core::thread::sleep(10);
            continue;
        }
        pauseMs = 0;
        framer.feed(buffer, got, [this](const std::string& line) { m_replies.set(line); });
    }
    return 0;
}

} // namespace device::component
