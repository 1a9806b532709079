#pragma once
// The USB device port: the PC link over the CDC serial gadget ("UsbGadgetCDC";
// a pseudo-terminal on a host), or, when no CDC line is configured, over the
// HID gadget ("UsbGadgetHID"). Publishes "DeviceUsbGadget" when the system
// has started.
//
// Its receiving thread ("UsbgadgetVDD") reads the link in chunks of up to
// 1024 bytes and splits the input:
// - input of at least 6 bytes whose first byte is 0x00 is a remote-protocol
//   telegram, complete at the next 0x00 byte: kept as the last telegram and
//   announced with HeskDataFrameCompletedReceived (unless telegrams are
//   taken as text, see setTelegramsAsText);
// - other input is text: leading 0x00 bytes are dropped, a line ends at LF
//   (a CR before it is dropped) and each complete line becomes the last
//   command line, announced with DataFrameCompletedReceived.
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
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>

namespace device::component {

class UsbgadgetVDD : public QObject, public coreex::CActiveComponent
{
    Q_OBJECT
public:
    static constexpr const char* kResourceName = "DeviceUsbGadget";
    static constexpr std::uint32_t kPacketSize = 512;

    explicit UsbgadgetVDD(UsbgadgetVDDProxyProvider* provider);
    ~UsbgadgetVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Sends the text in packets under the send mutex; false when the driver
    // did not take all of it.
    bool sendString(const std::string& text);
    std::string lastCommandLine() const;
    std::string lastTelegram() const;
    std::shared_ptr<AbstractSerialDriver> serialDriver() const { return m_serial; }
    std::shared_ptr<UsbgadgetHidDriverLinux> hidDriver() const { return m_hid; }

    // Set while the application takes every input as text (direct PC mode).
    static void setTelegramsAsText(bool text) { s_telegramsAsText = text; }

    // Splits received bytes (the receiving thread's work; public for tests).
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

    UsbgadgetVDDProxyProvider* m_provider;
    UsbgadgetDelegate m_delegate;
    std::shared_ptr<AbstractSerialDriver> m_serial;
    std::shared_ptr<UsbgadgetHidDriverLinux> m_hid;
    PeriodicWorker m_receiver;
    mutable std::mutex m_mutex;
    std::mutex m_sendMutex;
    std::string m_input;
    std::string m_lastLine;
    std::string m_lastTelegram;
    std::atomic<bool> m_linkOpen{false};
    // Receiving thread only: the line failed to open, and its node then.
    bool m_lineFailed = false;
    std::optional<LineNode> m_failedNode;
    static std::atomic<bool> s_telegramsAsText;
};

} // namespace device::component
