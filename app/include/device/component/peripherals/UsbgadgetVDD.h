#pragma once
// The USB device port: the PC link over the CDC serial gadget ("UsbGadgetCDC";
// a pseudo-terminal on a host), or, when no CDC line is configured, over the
// HID gadget ("UsbGadgetHID"). Publishes "DeviceUsbGadget" when the system
// has started.
//
// Its receiving thread ("UsbgadgetVDD") reads the link in chunks of up to
// 1024 bytes and splits the input into a queue of at most 64 inputs:
// - a remote-protocol telegram starts at a 0x00 followed by the start byte
//   0xA1, whatever came before, and ends at the next 0x00, which may also
//   open the next telegram (unless the PC software is connected,
//   application mode 3: then all input is text). A telegram shorter than 6
//   bytes is dropped; one that grows beyond 8 KiB, longer than any frame of
//   the remote link, is dropped up to its next 0x00; an unfinished one is
//   dropped after 1 s without input, so the lines after it are answered;
// - other input is text: 0x00 bytes before it are dropped, a line ends at LF
//   (a CR before it is dropped); text cut short by a 0x00 byte is dropped.
// A line of more than 1 MiB is dropped through its LF (or up to a 0x00).
// Every drop is logged. While the queue is full the link is not read, so the
// PC's bytes wait.
//
// The oldest waiting input is announced (DataFrameCompletedReceived for a
// line, HeskDataFrameCompletedReceived for a telegram) on the receiving
// thread, which runs the PC link's command set (remoteservice::CommandSet,
// built here, g_CommandSet) directly. An input that is not taken (the port's
// lease is held elsewhere) is announced again 20 ms later, and so on, so each
// is served once and in order.
//
// The receiving thread sleeps until there is something to do: input on the
// line, a change of the controller's state or (while the link is closed) of
// the line's node, the end of a quiet second after an unfinished telegram,
// or an input waiting to be announced again.
//
// While the USB device controller is not configured the gadget is closed
// and the input dropped (updateUsbGadgetState(false)); when it is configured
// again the gadget opens again, unannounced (the PC software announces
// itself with its connect command, which sets PC-software mode; announcing
// the line would put a remote-protocol PC's telegrams into that mode's
// text). A host without a controller state file counts as configured.
//
// The line drivers are taken when the system has started. A line that does
// not open (no PC-side terminal on a host) is logged once and tried again
// only when its device node changes or the PC is plugged anew; the recovery
// is logged too. A line that hangs up (its host went, as when the cable is
// pulled: reads or writes fail with EIO, poll reports POLLHUP) or whose
// device node is replaced (another host's terminal) is lost: logged once
// ("UsbgadgetVDD: serial line <node> lost"), closed as when the controller
// leaves "configured" (updateUsbGadgetState(false), which ends the remote
// session of the PC that went), and opened again, once a second, for the
// next PC (logged "... open again").
//
// A send that the line does not take within its time-out means that the PC
// has stopped reading: that is logged once, and what is sent after it is
// dropped at once, without waiting, until the line takes data again.
//
// On the instrument the gadget itself (configfs "g1" with one ACM function)
// is set up with libusbgx before the line is opened.

#include "coreex/CActiveComponent.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/EventWorker.h"
#include "device/component/PathWatch.h"
#include "device/component/SerialLineWatch.h"
#include "device/component/peripherals/UsbgadgetHidDriverLinux.h"
#include "device/component/peripherals/UsbgadgetProxy.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>

namespace remoteservice {
class CommandSet;
}

namespace device::component {

class UsbgadgetVDD : public QObject, public coreex::CActiveComponent
{
    Q_OBJECT
public:
    static constexpr const char* kResourceName = "DeviceUsbGadget";
    static constexpr std::uint32_t kPacketSize = 512;
    static constexpr std::size_t kMaxPendingInputs = 64;
    static constexpr std::size_t kMaxInputSize = 1024 * 1024;
    static constexpr std::size_t kMaxTelegramSize = 8192;
    static constexpr std::size_t kMinTelegramSize = 6;
    static constexpr std::uint8_t kTelegramStart = 0xA1;
    static constexpr std::chrono::milliseconds kQuietTime{1000};
    // An input not taken is announced again after this long, and a line
    // whose driver has no descriptor to wait on is read again.
    static constexpr int kLookAgainMs = 20;
    using Clock = std::chrono::steady_clock;

    // How a send went: all out, failed (the link is down, or the PC stopped
    // reading just now), or dropped because the PC is known not to read.
    enum class Sent
    {
        All,
        Failed,
        Dropped,
    };

    explicit UsbgadgetVDD(UsbgadgetVDDProxyProvider* provider);
    ~UsbgadgetVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Sends the text in packets under the send mutex.
    Sent sendString(const std::string& text);
    // Takes the oldest waiting input; None when nothing waits.
    PcInputKind takeInput(std::string& bytes);
    std::size_t pendingInputs() const;
    remoteservice::CommandSet* commandSet() const { return m_commandSet.get(); }
    std::shared_ptr<AbstractSerialDriver> serialDriver() const { return m_serial; }
    // True once the line is open and set up for sending; the driver reports
    // open a moment earlier, before its line parameters are set.
    bool linkOpen() const { return m_linkOpen; }
    std::shared_ptr<UsbgadgetHidDriverLinux> hidDriver() const { return m_hid; }

    // Splits bytes read at `now` into the queue, then announces what waits
    // (the receiving thread's work; public for tests). No bytes: a read
    // found nothing, which ends a telegram left open for a quiet second.
    void receive(const std::string& bytes, Clock::time_point now = Clock::now());

Q_SIGNALS:
    void DataFrameCompletedReceived();
    void HeskDataFrameCompletedReceived();
    void updateUsbGadgetState(bool connected);

private:
    // What identifies the line's device node (below the device root).
    struct LineNode
    {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        dev_t rdev = 0;
        mode_t mode = 0;
        uid_t uid = 0;
        gid_t gid = 0;

        bool operator==(const LineNode& o) const
        {
            return exists == o.exists && device == o.device && inode == o.inode && rdev == o.rdev &&
                   mode == o.mode && uid == o.uid && gid == o.gid;
        }
    };

    bool openLink();
    // The line's node is no longer the one that was opened.
    bool nodeReplaced() const;
    const std::string& lineName() const;
    static LineNode lineNode(const std::string& name);
    void closeLink();
    // One pass of the receiving thread; what it waits for until the next.
    WaitFor receiveStep();
    static std::string controllerStatePath();
    static bool controllerConfigured();
    // Under m_mutex: moves complete inputs from m_input into the queue. The
    // split steps answer false when the unit at the front waits for more.
    void splitInput();
    void consumeInput(std::size_t count);
    std::size_t findEnd(PcInputKind kind);
    bool splitTelegram();
    bool splitLine();
    bool discardUnit();
    void announcePending();
    bool lineWritable() const;
    static constexpr char kTextEnds[] = {'\n', '\0'};

    struct Input
    {
        PcInputKind kind;
        std::string bytes;
    };
    enum class Discard
    {
        None,
        Line,
        Telegram,
    };

    UsbgadgetVDDProxyProvider* m_provider;
    UsbgadgetDelegate m_delegate;
    std::shared_ptr<AbstractSerialDriver> m_serial;
    std::shared_ptr<UsbgadgetHidDriverLinux> m_hid;
    EventWorker m_receiver;
    // The controller's state and, while the link is closed, the line's node.
    PathWatch m_watch; // receiving thread only
    mutable std::mutex m_mutex;
    std::mutex m_sendMutex;
    std::string m_input;
    // m_input holds no end of its first unit (of this kind) before m_scanned.
    std::size_t m_scanned = 0;
    PcInputKind m_scanKind = PcInputKind::None;
    std::deque<Input> m_pending;
    std::uint64_t m_taken = 0;
    Discard m_discard = Discard::None;
    // The unit at the front is an unfinished telegram, and when input came last.
    bool m_telegramOpen = false;
    Clock::time_point m_lastInputAt;
    // Under m_sendMutex: a send failed and the line has not taken data since.
    bool m_pcNotReading = false;
    std::atomic<bool> m_linkOpen{false};
    // Receiving thread only: the line failed to open, and its node then.
    bool m_lineFailed = false;
    std::optional<LineNode> m_failedNode;
    // Receiving thread only: the node of the open line, and the line's loss.
    std::optional<LineNode> m_openNode;
    SerialLineWatch m_line{"UsbgadgetVDD"};
    // Last member: built when the rest is, gone before it.
    std::unique_ptr<remoteservice::CommandSet> m_commandSet;
};

} // namespace device::component
