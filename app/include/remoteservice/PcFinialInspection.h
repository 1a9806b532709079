#pragma once
// The final-inspection command set of the PC link ("@" codes,
// util/FICommand.h). The interpreter makes one per command, and keeps the one
// of "@SBLK" (scan blank) for the "@SSPL" (sample scan) that follows.
//
// Answers are short texts in angle brackets ("<1>", "<-1>", "<0>", values
// between "<" and ">" separated by ","), each carried in a binary reply
// frame (buildFrame). The device commands act only in final-inspection mode
// (g_ApplicationMode 1, set by "@GTFA"); so do the writes of the identity
// record and the reboot, which answer "<-1>" outside it. Reads of the
// identity record work in any mode.
//
// Every command runs on the interpreter's thread and blocks it until the
// command ends; each device operation leases its device for its own length
// and gives the lease back before it returns. Waits end when the device
// component sets the awaited future (it fails them on a stop, a watchdog or
// a shutdown) or as the program's end begins (the shutdown latch,
// core/shutdown_latch.h: the interpreter's thread then lets go of the screens
// at once); the barcode-reader test gives up after kBarcodeWaitMs.

#include "device/component/cell/IOpticalUnit.h"
#include "setup/RunMode.h"
#include "util/FICommand.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace device::component {
class MeasureCellProxy;
class UsbgadgetProxy;
class UsbgadgetVDDProxyProvider;
} // namespace device::component
namespace hmi {
class ContextManager;
}
namespace resource::component {
class ResourceServiceProxy;
}

namespace remoteservice {

class PcFinialInspection : public QObject
{
    Q_OBJECT
public:
    using SwaveBlank = device::component::IOpticalUnit::SwaveBlank;
    using SwaveValue = device::component::IOpticalUnit::SwaveValue;
    using SwaveEnergy = device::component::IOpticalUnit::SwaveEnergy;

    // Final-inspection mode, the value of g_ApplicationMode "@GTFA" sets.
    static constexpr std::int32_t kModeFinalInspection = kApplicationModeProduction;
    // The longest list "@MBLK", "@MSPL" and "@MENG" measure.
    static constexpr std::size_t kMaxListEntries = 1000;
    // The reference label of the barcode-reader test, and how long it waits.
    static constexpr const char* kBarcodeReference = "HC907995";
    static constexpr std::uint32_t kBarcodeWaitMs = 30000;
    // The blank spectrum goes to the cell in pieces of at most this many points.
    static constexpr std::size_t kBlankChunk = 50;

    explicit PcFinialInspection(device::component::UsbgadgetVDDProxyProvider* provider);
    ~PcFinialInspection() override;

    void setContextManager(hmi::ContextManager* manager) { m_pContextManager = manager; }

    // Performs the command and fills the reply with its frames (empty:
    // nothing to send).
    virtual void DataReceived(const FICommand& command, std::string& reply);
    // "@SBLK" and "@SSPL": runs the scan and answers the PC through the port
    // itself; other ids do nothing.
    virtual void handleScanCommand(device::component::UsbgadgetProxy& port, const FICommand& command);

    // One reply frame: the five-character code, frame count and number
    // (unsigned 16-bit, little-endian), payload length (32-bit), payload,
    // CRC-16/MODBUS over all that (low byte first) and 0x0A.
    static std::string buildFrame(const char* code, std::uint16_t count, std::uint16_t number,
                                  const std::string& payload);

    bool leaveProductionMode();
    bool checkUsbTestFile() const;

    // Measurements (false: failed; the output lists keep what was delivered).
    bool zeroBlank(const std::vector<std::uint32_t>& wavelengths, std::vector<SwaveBlank>& out);
    bool measureSample(std::uint32_t unit, const std::vector<SwaveBlank>& blanks,
                       std::vector<SwaveValue>& out);
    bool measureEnergy(std::uint8_t gain, const std::vector<std::uint32_t>& wavelengths,
                       std::vector<SwaveEnergy>& out);
    bool scanBarcode(std::string& code);
    bool scanBaselineSingleWL(std::uint32_t wavelength, SwaveBlank& out);
    bool scanSampleSingleWL(const SwaveBlank& blank, SwaveValue& out);
    bool scanEnergySingleWL(std::uint32_t wavelength, SwaveEnergy& out);

    // The scans of "@SBLK" and "@SSPL", sending their frames through port.
    bool runScanBlank(device::component::UsbgadgetProxy& port, const FICommand& command);
    int runScanSample(device::component::UsbgadgetProxy& port, const FICommand& command);
    // Appends copies of at most kBlankChunk records of the blank list from
    // first on; their number.
    std::size_t copyBlankChunk(std::size_t first, std::vector<SwaveBlank>& out) const;

    const std::vector<SwaveBlank>& blankList() const { return m_blankList; }

protected:
    using Payloads = std::vector<std::string>;
    struct Command;

    std::shared_ptr<resource::component::ResourceServiceProxy> resourceService() const;
    // Runs op on the leased cell in final-inspection mode; false outside the
    // mode, without a lease, or as op answers.
    template <typename Op> bool withCell(Op op);
    // The same in any mode (the two scans).
    template <typename Op> bool onCell(Op op);

    // The command handlers (FICommandTable.cpp declares which id each serves).
    Payloads enterProduction(FICommand& command);
    Payloads leaveProduction(FICommand& command);
    Payloads readSerialNumber(FICommand& command);
    Payloads writeSerialNumber(FICommand& command);
    Payloads setInitialClock(FICommand& command);
    Payloads usbTestFile(FICommand& command);
    Payloads readEeprom(FICommand& command);
    Payloads writeEeprom(FICommand& command);
    Payloads resetEeprom(FICommand& command);
    Payloads reboot(FICommand& command);
    Payloads readBarcode(FICommand& command);
    Payloads measureBlankList(FICommand& command);
    Payloads measureSampleList(FICommand& command);
    Payloads measureEnergyList(FICommand& command);
    Payloads singleBlank(FICommand& command);
    Payloads singleSample(FICommand& command);
    Payloads singleEnergy(FICommand& command);
    Payloads cellCommand(FICommand& command);
    // "@RTLS" (lamp 1, VIS edition) and "@RXLS" (lamp 2, UV edition).
    Payloads lampStatus(int lamp);
    // "@TCLS" and "@XCLS": the lamp change of the screens and the remote
    // service (setup::LampChange), judged by the counters read back, which
    // keeps no record of a production command (no history entry, the blanks
    // kept).
    Payloads lampReset(int lamp);

    device::component::UsbgadgetVDDProxyProvider* m_proxyProvider; // not owned
    hmi::ContextManager* m_pContextManager = nullptr;              // not owned
    std::vector<SwaveBlank> m_blankList;
};

} // namespace remoteservice
