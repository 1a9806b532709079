#pragma once
// The USB device port: the PC link over the CDC serial gadget ("UsbGadgetCDC";
// a pseudo-terminal on a host), or, when no CDC line is configured, over the
// HID gadget ("UsbGadgetHID"). Publishes "DeviceUsbGadget" when the system
// has started.
//
// Its receiving thread ("UsbgadgetVDD") reads the link in chunks of up to
// 1024 bytes and splits the input into a queue of at most 64 inputs:
// - input of at least 6 bytes whose first byte is 0x00 is a remote-protocol
//   telegram, complete at the next 0x00 byte (unless the PC software is
//   connected, application mode 3: then all input is text); a shorter frame
//   is dropped, unless it is empty or holds a LF (zero-padded text);
// - other input is text: leading 0x00 bytes are dropped, a line ends at LF
//   (a CR before it is dropped); text cut short by a 0x00 byte is dropped.
// A line or telegram of more than 1 MiB is dropped through its own end (its
// LF, its closing 0x00) and logged once. While the queue is full the link is
// not read, so the PC's bytes wait.
//
// The oldest waiting input is announced (DataFrameCompletedReceived for a
// line, HeskDataFrameCompletedReceived for a telegram) on the receiving
// thread, which runs the PC link's command set (remoteservice::CommandSet,
// built here, g_CommandSet) directly. An input that is not taken (the port's
// lease is held elsewhere) is announced again on the next receive period, so
// each is served once and in order.
//
// While the USB device controller is not configured the gadget is closed
// and the input dropped (updateUsbGadgetState(false)); when it is configured
// again the gadget opens (updateUsbGadgetState(true)). A host without a
// controller state file counts as configured.
//
// The line drivers are taken when the system has started. A line that does
// not open (no PC-side terminal on a host) is logged once and tried again
// only when its device node changes or the PC is plugged anew; the recovery
// is logged too.
//
// On the instrument the gadget itself (configfs "g1" with one ACM function)
// is set up with libusbgx before the line is opened.

#include "coreex/CActiveComponent.h"
#include "device/AbstractSerialDriver.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/PeriodicWorker.h"
#include "device/component/UsbgadgetHidDriverLinux.h"
#include "device/component/UsbgadgetProxy.h"

#include <QObject>

#include <atomic>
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

    explicit UsbgadgetVDD(UsbgadgetVDDProxyProvider* provider);
    ~UsbgadgetVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Sends the text in packets under the send mutex; false when the driver
    // did not take all of it.
    bool sendString(const std::string& text);
    // Takes the oldest waiting input; None when nothing waits.
    PcInputKind takeInput(std::string& bytes);
    std::size_t pendingInputs() const;
    remoteservice::CommandSet* commandSet() const { return m_commandSet.get(); }
    std::shared_ptr<AbstractSerialDriver> serialDriver() const { return m_serial; }
    std::shared_ptr<UsbgadgetHidDriverLinux> hidDriver() const { return m_hid; }

    // Splits received bytes into the queue, then announces what waits (the
    // receiving thread's work; public for tests).
    void receive(const std::string& bytes);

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
    const std::string& lineName() const;
    static LineNode lineNode(const std::string& name);
    void closeLink();
    void receiveStep();
    static bool controllerConfigured();
    // Under m_mutex: moves complete inputs from m_input into the queue.
    enum class Split
    {
        Queued,   // a unit went into the queue (or a short telegram was dropped)
        Wait,     // the unit at the front is not complete yet
        NotThere, // no unit of this kind at the front
    };
    void splitInput();
    void consumeInput(std::size_t count);
    std::size_t findEnd(PcInputKind kind);
    Split splitTelegram();
    Split splitLine();
    void announcePending();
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
    PeriodicWorker m_receiver;
    mutable std::mutex m_mutex;
    std::mutex m_sendMutex;
    std::string m_input;
    // m_input holds no end of its first unit (of this kind) before m_scanned.
    std::size_t m_scanned = 0;
    PcInputKind m_scanKind = PcInputKind::None;
    std::deque<Input> m_pending;
    std::uint64_t m_taken = 0;
    Discard m_discard = Discard::None;
    std::atomic<bool> m_linkOpen{false};
    // Receiving thread only: the line failed to open, and its node then.
    bool m_lineFailed = false;
    std::optional<LineNode> m_failedNode;
    // Last member: built when the rest is, gone before it.
    std::unique_ptr<remoteservice::CommandSet> m_commandSet;
};

} // namespace device::component
