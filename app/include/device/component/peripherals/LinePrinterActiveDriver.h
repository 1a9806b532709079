#pragma once
// The line printer's link over a serial driver (19200 baud, 8N1, no flow
// control) with a reader thread "LinePrinterDriver" that frames the answers
// into a queue of at most 10 lines.
//
// Answers carry no command tag and are matched to waits by order. So that a
// late answer (one that came after its waiter gave up) never answers the next
// command, sendCommand drops every line still queued before it writes.
//
// Threads: the reader thread fills the queue; one caller thread (the printer
// component's scheduler) opens, writes, waits and closes. close() joins the
// reader before it closes the port.

#include "core/future.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/peripherals/LinePrinterProtocol.h"
#include "device/component/peripherals/LinePrinterTypes.h"
#include "device/component/SerialLineWatch.h"

#include <atomic>
#include <memory>

namespace device::component {

class DriverManagerDriverRegistryProxy;

class LinePrinterActiveDriver : public LinePrinterProtocol, public core::runnable
{
public:
    static constexpr std::uint32_t replyQueueLimit = 10;
    static constexpr std::uint32_t kReplyTimeoutMs = 5000;

    LinePrinterActiveDriver();
    ~LinePrinterActiveDriver() override;

    // Finds the serial driver registered under the node name, opens it, sets
    // the line and starts the reader thread.
    bool open(DriverManagerDriverRegistryProxy& registry, const std::string& nodeName);
    // Stops and joins the reader thread, closes the port, drops the driver.
    void close();
    // Sends "I2\r\n" and classifies the answer.
    ELinePrinterType identifyPrinter();

    // False also once the line has hung up (the printer gone): the reader
    // has then ended, and the next open() opens the line anew.
    bool isOpen() override;
    bool write(const std::string& bytes) override;
    bool readReply(std::string& line) override;
    core::future<std::string> sendCommand(const std::string& command) override;

    // The reader thread.
    std::int32_t run() override;

private:
    core::future<std::string> m_replies;
    core::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_started{false};
    std::shared_ptr<AbstractSerialDriver> m_serial;
    SerialLineWatch m_line{"LinePrinterActiveDriver"}; // the reader thread
};

} // namespace device::component
