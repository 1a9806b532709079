#pragma once
// The PC link's command interpreter: the one object behind the USB device
// port (device::component::UsbgadgetVDD builds it and stores it in
// g_CommandSet).
//
// Two kinds of traffic share the link:
// - text command lines of three vocabularies (util/PcCommand.h,
//   util/FICommand.h): PC-software lines go to PcKovaDirect, final-inspection
//   lines ("@" codes) to PcFinialInspection, remote-protocol words ("None",
//   "HESK") are recognised and not acted on. The reply goes back over the link;
// - remote-protocol telegrams (at least 6 bytes, first and last byte 0x00),
//   only queued here, at most 64, in arrival order: the remote-protocol
//   service reads them piecewise with readHeskData and answers with
//   writeHeskData (through the remote service adapter and the
//   "SerialHesk3Port" driver). A request that finds the queue full is
//   answered at once with the response of its kind, success false (logged
//   once until the queue has room again). The first telegram of a session
//   raises isFirstHeskCommand, on which the home screen enters
//   remote-service mode. The queue is emptied when the link goes down.
//
// Threads: the port announces each input on its receiving thread, where the
// slots DataReceived and HeskDataReceived run (direct connections), one input
// at a time in arrival order; a long command delays the next. Each takes the
// lease on "DeviceUsbGadget"; while another holder has it (the result
// telegram sender) the input stays queued in the port and is served later.
// readHeskData and writeHeskData run on the remote-protocol service's
// threads; m_heskMutex guards the receive buffer. The signals reach the
// screens queued into the GUI thread.

#include "device/component/peripherals/UsbgadgetProxy.h"
#include "remoteservice/PcKovaDirect.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace device::component {
class UsbgadgetVDDProxyProvider;
}
namespace hmi {
class ContextManager;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace remoteservice {

class PcFinialInspection;

enum ECmdSet : std::int32_t
{
    eCmdSet_None = 0,
    eCmdSet_Hesk = 1,
    eCmdSet_KovaDirect = 2,
    eCmdSet_FinialInspection = 3,
};

class CommandSet : public QObject
{
    Q_OBJECT
public:
    using FinalInspectionFactory =
        std::function<std::unique_ptr<PcFinialInspection>(device::component::UsbgadgetVDDProxyProvider*)>;

    explicit CommandSet(device::component::UsbgadgetVDDProxyProvider* provider);
    ~CommandSet() override;

    // Exact, case-sensitive lookup of a whole command field: remote-protocol
    // words first, then final-inspection codes, then PC-software codes.
    ECmdSet getCmdSet(const std::string& cmdStr) const;

    // Fill their map when it is empty (the constructor calls them).
    void initHESKCommandIDMap();
    void initProductCommandIDMap();
    void initFICommandIDMap();

    static constexpr std::size_t kMaxQueuedTelegrams = 64;
    // How long writeHeskData waits for the lease of the port held elsewhere:
    // counted in its own tries, so that a stalled process waits as long; not
    // at all once the shutdown has begun.
    static constexpr std::chrono::milliseconds kLeaseWait{1000};
    static constexpr std::uint32_t kLeaseRetryMs = 2;
    static constexpr std::uint32_t kLeaseTries =
        static_cast<std::uint32_t>(kLeaseWait.count()) / kLeaseRetryMs;

    // Copies exactly *length bytes of the queued telegrams, in order, from the
    // read position on; false, nothing copied, for fewer bytes or a negative
    // count.
    bool readHeskData(std::uint8_t* buffer, const std::int32_t* length);
    // Sends *length bytes to the PC as given; false for a count of 0 or less,
    // a refused lease on the port or a failed send.
    bool writeHeskData(const std::uint8_t* data, const std::int32_t* length);

    // The PC is gone (the link is down): what it sent is not served to the
    // next one, and the loss is counted.
    void linkLost();
    // How often the link was lost so far; the remote-protocol port ends the
    // session of a PC whose link went.
    std::uint64_t linkLosses() const { return m_linkLosses; }

    void setFirstHeskCommandFlag(int value) { m_isFirstHeskCommand = value; }
    int getFirstHeskCommandFlag() const { return m_isFirstHeskCommand; }
    // Service mode ended: the flag is set again, and a PC that did not wait
    // for the end is announced at once, as if its next telegram came now:
    // one whose new session the remote-protocol service kept (sessionKept),
    // or one whose telegram came as that service closed and waits unread.
    void rearmFirstHeskCommand(bool sessionKept);

    // The screen navigator, stored by the HMI plug-in when the screens are
    // up and taken back before they go; null until then (commands that need
    // the screens answer then as their errors say). Waits for a running
    // command, which may be using the navigator, and hands it to the command
    // sets that keep it (the PC-software set, and the final-inspection set
    // held from "@SBLK" to "@SSPL").
    void setContextManager(hmi::ContextManager* manager);

    // Makes the final-inspection command set (one per command, one kept from
    // "@SBLK" to "@SSPL"); the default makes a PcFinialInspection.
    void setFinalInspectionFactory(FinalInspectionFactory factory);
    PcKovaDirect& pcKovaDirect() { return m_pcKovaDirect; }

    const std::map<std::string, std::int32_t>& productCommandIDMap() const { return m_productCommandIDMap; }
    const std::map<std::string, std::int32_t>& heskCommandIDMap() const { return m_heskCommandIDMap; }
    const std::map<std::string, std::int32_t>& fiCommandIDMap() const { return m_fiCommandIDMap; }

Q_SIGNALS:
    void updateKovaDirectState(int state);
    void updateProductionState();
    void isFirstHeskCommand();

public Q_SLOTS:
    // Both serve the oldest input the port holds, whichever its kind.
    void DataReceived();
    void HeskDataReceived();
    // 0: the link is down (application mode 3 becomes 0), relayed; 1
    // relayed; other values dropped.
    void updateUsbGadgetState(int state);
    void updateUsbProductionGadgetState();

private:
    void serveInput();
    void commandLine(device::component::UsbgadgetProxy& port);
    void kovaDirectLine(device::component::UsbgadgetProxy& port, bool checkReboot);
    void finalInspectionLine(device::component::UsbgadgetProxy& port);
    void telegram(const std::string& telegram);
    // Clears a set first-command flag and raises isFirstHeskCommand.
    void announceFirstHeskCommand();
    void refuseTelegram(const std::string& telegram);
    void releasePort();
    static void insertOnce(std::map<std::string, std::int32_t>& map, const std::string& key, std::int32_t id);

    std::map<std::string, std::int32_t> m_productCommandIDMap;
    std::map<std::string, std::int32_t> m_heskCommandIDMap;
    std::map<std::string, std::int32_t> m_fiCommandIDMap;
    std::atomic<hmi::ContextManager*> m_contextManager{nullptr};
    // Held while an input is served.
    std::mutex m_commandMutex;
    std::unique_ptr<PcFinialInspection> m_finialInspection;
    // Made on the serving thread when first needed, so that its lease carries
    // that thread's owner tag.
    std::optional<resource::UsbgadgetProxy_ExecuteSession> m_usbGadgetSession;
    device::component::UsbgadgetVDDProxyProvider* m_proxyProvider; // not owned
    PcKovaDirect m_pcKovaDirect;
    std::mutex m_heskMutex;
    // The telegrams not read to their end, oldest first; the read position is
    // in the first, the size counts the bytes not read of all.
    std::deque<std::string> m_heskRxBuffer;
    std::size_t m_heskRxSize = 0;
    std::size_t m_heskRxPos = 0;
    // A request was refused for a full queue; logged once until one fits.
    bool m_refusing = false;
    std::atomic<int> m_isFirstHeskCommand{1};
    std::atomic<std::uint64_t> m_linkLosses{0};
    FinalInspectionFactory m_finalInspectionFactory;
    // The port was found leased; logged once until an input is served.
    bool m_waitingForPort = false;
    std::shared_ptr<resource::component::ResourceServiceProxy> m_leaseService;
};

} // namespace remoteservice

// The one interpreter, set by the USB device port when it builds it.
extern std::atomic<remoteservice::CommandSet*> g_CommandSet;
