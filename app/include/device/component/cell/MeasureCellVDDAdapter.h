#pragma once
// The measuring-cell component's link to the cell hardware: the serial line
// to the cell controller (commands and replies through device::MeasureCellProtocol),
// the lid and cuvette-position GPIO lines with their monitors, and the
// sub-board firmware update.
//
// Threads: the component calls it under its request mutex and from its cell
// thread; the cuvette monitor calls getcuvettepos() from its timer thread.
// The adapter keeps one line gate: every exchange (a command, its waits and
// its reply reads) holds it, so exchanges of different threads never
// interleave; a sub-board firmware update holds the line for all its steps
// (others wait until it finishes, or until it has been idle for
// kUpdateHoldMs and counts as abandoned). A command answered by a stream of
// packages owns the line from its send until its reader reports the end, a
// stop or cancel, another command, or kStreamIdleMs without a read: the
// cuvette monitor leaves the line alone meanwhile and asks again later.
//
// Waits between a command and its reply are pauses of the calling thread.
// Once the shutdown has begun (cutForShutdown(), or the process's shutdown
// latch raised) every such pause and every reply read ends at once, now and
// later: a call under way returns without its reply instead of sitting out
// its reads, and a loop of reads ends. Commands still go out (a stop still
// reaches the cell), but no step of a sub-board firmware update begins; the
// step under way ends its waits and reads too, and with them itself, before
// it writes anything more to the board.

#include "core/fair_recursive_mutex.h"
#include "core/future.h"
#include "device/AbstractGpioDriver.h"
#include "device/AbstractSerialDriver.h"
#include "device/MeasureCellDevice.h"
#include "device/MeasureCellProtocol.h"
#include "device/component/DriverManagerDriverRegistryProxy.h"
#include "device/component/cell/IOpticalUnit.h"
#include "device/component/cell/MeasureCellProxyResults.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace core::io {
class file_input_stream;
}

namespace device::component {

class LidMonitorCallback;
class CuvetteMonitorCallback;

// The byte device over the serial driver that the protocol writes and reads.
class MeasureCellProtolcalDevice : public device::MeasureCellDevice
{
public:
    explicit MeasureCellProtolcalDevice(std::shared_ptr<device::AbstractSerialDriver> driver)
        : m_driver(std::move(driver))
    {
    }
    int write(const uint8_t* bytes, int length) override;
    int read(uint8_t* buffer, int capacity) override;
    // None once the line has hung up: its descriptor would poll readable
    // for ever.
    int descriptor() const override;

private:
    std::shared_ptr<device::AbstractSerialDriver> m_driver;
};

class MeasureCellVDDAdapter
{
public:
    using SwaveValue = IOpticalUnit::SwaveValue;
    using SwaveBlank = IOpticalUnit::SwaveBlank;
    using SwaveEnergy = IOpticalUnit::SwaveEnergy;
    using SlampStatus = IOpticalUnit::SlampStatus;
    using SdeviceInfo = IOpticalUnit::SdeviceInfo;
    using LampCounterAnswer = IOpticalUnit::LampCounterAnswer;
    using LampCounterWrite = IOpticalUnit::LampCounterWrite;

    // Command identifiers (indices into the protocol's command table).
    enum CommandId : uint32_t
    {
        kGTMA = 1,
        kSRST = 3,
        kCONN = 4,
        kDISC = 5,
        kRDVC = 7,
        kRDKC = 9,
        kGTWL = 12,
        kRFLW = 15,
        kGFLW = 16,
        kRSCT = 19,
        kRGAN = 22,
        kGGAN = 23,
        kOITL = 28,
        kRTLS = 29,
        kRXLS = 31,
        kRENG = 32,
        kRSBL = 33,
        kCLOP = 34,
        kPFLW = 36,
        kPGRT = 37,
        kCDKC = 40,
        kCAWL = 41,
        kCSBL = 42,
        kCHKE = 43,
        kMBLK = 44,
        kMSPL = 46,
        kMENG = 47,
        kSBLK = 48,
        kWBLK = 49,
        kSSPL = 50,
        kSSPA = 52,
        kSSBK = 53,
        kSSEN = 55,
        kSSEP = 56,
        kSTPM = 57,
        kRPSN = 62,
        kWPSN = 63,
        kRMSN = 64,
        kWMSN = 65,
        kROEM = 66,
        kWOEM = 67,
        kRWLS = 68,
        kRFLS = 70,
        kGMWL = 73,
        kGMFL = 75,
        kSSSP = 85,
        kOIXL = 86,
        kTCLS = 87,
        kXCLS = 88,
        kWTUA = 89,
        kWXUA = 90,
        kRDWL = 91,
        kSBCT = 92,
        kSSIM = 93,
    };

    // Result of photometric() when its lists do not match: nothing was sent.
    static constexpr uint32_t kSendRefused = 9;
    // How long a firmware update that made no progress keeps the line.
    static constexpr int kUpdateHoldMs = 60000;
    // How long a stream nobody reads any more keeps the line.
    static constexpr int kStreamIdleMs = 10000;
    // Sub-board firmware: data bytes per package, packages at most 255.
    static constexpr uint32_t kPackageSize = 10240;
    static constexpr uint32_t kMaxFirmwareSize = 255u * kPackageSize;
    // Sub codes of a sub-board update that cannot go on: no usable firmware
    // file (group errFile), a step the board did not answer
    // (errMeasureCellBootloader), a step the shutdown cut short or did not
    // let begin (errUserAborted).
    static constexpr uint16_t kSubFirmwareFile = 251;
    static constexpr uint16_t kSubFirmwareStep = 252;
    static constexpr uint16_t kSubFirmwareCut = 253;
    // The line's time-outs during an update's step.
    static constexpr uint32_t kFirmwareLineMs = 2000;

    // The driver registry through which the adapter finds the drivers of
    // its lines (the owner's proxy provider hands it out).
    explicit MeasureCellVDDAdapter(std::shared_ptr<DriverManagerDriverRegistryProxy> registry);
    ~MeasureCellVDDAdapter();
    // The registry when it was not known at construction (set before the
    // drivers are opened).
    void setRegistry(std::shared_ptr<DriverManagerDriverRegistryProxy> registry)
    {
        m_registry = std::move(registry);
    }
    bool hasRegistry() const { return m_registry != nullptr; }
    MeasureCellVDDAdapter(const MeasureCellVDDAdapter&) = delete;
    MeasureCellVDDAdapter& operator=(const MeasureCellVDDAdapter&) = delete;

    // The instrument type the EEPROM identity holds (0 when it cannot be
    // read): consulted when the cell's device code names no edition.
    void setEepromInstrumentTypeSource(std::function<uint32_t()> source) { m_eepromType = std::move(source); }

    // The shutdown has begun: see above. Any thread; clearCutForStart()
    // takes it back for a component started again.
    void cutForShutdown();
    void clearCutForStart();
    bool shutdownBegun() const;
    // The reads and pauses of the exchange under way are cut: by the
    // component's shutdown, and by the end's latch unless the exchange is
    // one that is read to its answer (a lamp counter's).
    bool exchangeCut() const;
    // Pauses the calling thread between a command and its reply; false, at
    // once, when the shutdown cut it short, which is logged as the cut of
    // the exchange named (without a name, the current command's, and the
    // caller holds the line gate). The wait is the shutdown latch's, under
    // the name given.
    bool pause(int ms, const char* exchange = nullptr, const char* wait = "MeasureCellVDDAdapter::pause");

    // Serial line.
    bool openDriver();
    bool closeDriver();
    // The open line has hung up (the cell or its terminal gone).
    bool lineHungUp();
    // The configured node of the line ("" before the first open).
    std::string lineName();
    // The line's device node is there (worth an open).
    bool linePresent();
    uint32_t sendcommunicate(device::MeasureCellCommandInfo& info);
    uint32_t sendcommunicateForFI(device::MeasureCellCommandInfo& info);
    bool sendSimpleCommand(uint32_t commandId);
    uint8_t receiveReply(char buffer[device::MeasureCellProtocol::kReplyBufferSize]);
    bool readAckReply(bool& noReply);
    bool readStatusReply(uint8_t& status, bool& noReply);
    bool readTextReply(std::string& text);
    bool readTextReplyOrSilence(std::string& text, bool& noReply);
    bool readValueList(std::vector<SwaveValue>& values);
    bool readEnergyList(errorhandling::ErrInfo& err, std::vector<SwaveEnergy>& values);
    bool readBlankList(errorhandling::ErrInfo& err, std::vector<SwaveBlank>& values, bool oneValue);
    bool startDataMonitor();
    bool stopDataMonitor();
    // Called on the data monitor's thread when it has collected a reply
    // frame (kept for every line opened later).
    void setCollectedListener(std::function<void()> listener);

    // Field parsers; each returns true while the rest still holds a comma.
    // `whole`, when given, is cleared for a record that is not whole: a
    // field missing, or a wavelength that is not a whole number of 32 bits
    // (which then reads 0).
    static void stripAngleBrackets(std::string& text);
    static bool parseValuePair(std::string& rest, SwaveValue& value, bool* whole = nullptr);
    static bool parseRawValue(std::string& rest, SwaveValue& value, bool* whole = nullptr);
    static bool parseEnergyRecord(std::string& rest, SwaveEnergy& energy, bool* whole = nullptr);
    static bool parseBlankRecord(std::string& rest, SwaveBlank& blank, bool oneValue, bool* whole = nullptr);
    // The records of a whole answer's text, parsed as the readers parse them:
    // false, and `records` left empty, when one is not whole or a value of
    // one is no number (the whole answer is refused). The dark current's
    // packages each hold a list.
    static bool parseValueList(std::string text, std::vector<SwaveValue>& records);
    static bool parseRawValueList(std::string text, std::vector<SwaveValue>& records);
    static bool parseEnergyList(std::string text, std::vector<SwaveEnergy>& records);
    static bool parseBlankList(std::string text, std::vector<SwaveBlank>& records, bool oneValue);

    // Commands with parameters.
    uint32_t photometric(const uint8_t& value, const std::vector<uint32_t>& wavelengths,
                         const std::vector<SwaveBlank>& blanks);
    uint32_t calibblank(const std::vector<uint32_t>& wavelengths);
    uint32_t scanblank(uint32_t p1, uint32_t p2, uint32_t p3, uint8_t p4);
    uint32_t scan(uint8_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint8_t a5, uint8_t a6);
    bool measureEnergy(const int& number, const std::vector<uint32_t>& wavelengths);
    bool scanEnergySingleWL(const uint32_t& wavelength);
    bool scanSampleSingleWL(const SwaveBlank& blank);
    bool scanBaselineSingleWL(const uint32_t& wavelength);
    bool sendscanblank(const std::vector<SwaveBlank>& blanks);
    bool singleModeParamSet(const uint32_t& a, const uint32_t& b);
    bool singleModeEnergyScanParamSet(const uint32_t& a, const uint8_t& b);
    bool rotateFilterMoto(const int& steps);
    bool rotateGratingMoto(const int& steps);
    bool switchWavelength(const uint32_t& wavelength);
    bool switchFilterDisc(const uint32_t& position);
    bool lightSourceEngeryCheck(uint8_t instrumentType);
    bool switchLamp(const uint8_t& lamp, const uint8_t& flag);
    bool writeTLampUsage(int32_t value);
    bool writeXLampUsage(int32_t value);
    bool sendSSIM(const uint8_t& value);
    bool sendSBCT(const uint8_t& value);
    bool writePSN(const std::string& text);
    bool writeMSN(const std::string& text);
    bool writeOEM(const std::string& text);
    bool setgain(const uint8_t& gain);

    // Commands without parameters.
    bool bootloaderack();
    bool reset();
    bool connect();
    bool disconnect();
    bool filterdiscposition();
    bool gratingposition();
    bool wavelengthcalibration();
    bool darkcurrentcalibration();
    bool sysbaselinecalibration();
    bool sendRFLS();
    bool sendRWLS();
    bool resetLampUsage(const uint8_t& lamp);
    // A lamp counter's reset (value < 0) or write (TCLS, XCLS, WTUA, WXUA).
    // None goes out once the end has begun; one written is read to its
    // answer also when the end begins meanwhile (the end waits for the lamp
    // change that wrote it), cut only by the component's own shutdown. The
    // command is followed, in the same exchange, by a read of the lamp's
    // status (RTLS, RXLS), which against the status read before it alone
    // tells whether the cell took it (LampCounterWrite::taken).
    LampCounterWrite writeLampCounter(uint8_t lamp, int64_t value);
    bool getLampStatus(const uint8_t& lamp, SlampStatus& status);
    // The three value reads report false when no value came back.
    bool getGain(uint8_t& gain);
    bool getCurrentWavelength(int& wavelength);
    bool getFilterPos(int& position);
    bool readPSN(std::string& text);
    bool readMSN(std::string& text);
    bool readOEM(std::string& text);
    bool getDarkCurrent(std::string& text);
    bool getEnergy(std::string& text);
    bool stopMeasure();
    bool cancle();
    // The running command's streamed answer, part of which came while its
    // rest never did, is refused: its next read fails with the read's error
    // of a broken answer. False when nothing of it came.
    bool refuseCutAnswer();
    // The cuvette holder's position; false, `position` untouched, without a
    // reply or for one whose position is no number within a byte.
    bool getcuvettepos(uint8_t& position);
    // The same; false with `lineBusy` set, and nothing sent, while a stream
    // or a firmware update owns the line.
    bool getcuvettepos(uint8_t& position, bool& lineBusy);
    // The position of an "RSCT" reply: the text between its last "<" and
    // ">", a whole number within a byte; false, `position` untouched, for
    // any other reply.
    static bool parseHolderPosition(const std::string& reply, uint8_t& position);
    bool readSysBaseline(std::vector<SwaveValue>& values);
    bool readSysBaselineRange(std::vector<SwaveValue>& values, const uint16_t& from, const uint16_t& to);

    // Running values and device information.
    bool getRunningSysbase(errorhandling::ErrInfo& err, std::vector<SwaveValue>& values, bool& succeeded);
    bool getRunningRawValue(errorhandling::ErrInfo& err, std::vector<SwaveValue>& values);
    // True only when a device-information reply came back and parsed.
    bool getDeviceInfo(SdeviceInfo& info);
    bool readDeviceInfoReply(SdeviceInfo& info, bool& noReply);
    // The reply's twelve fields into `info` and the instrument description;
    // false when more follow. A field 5 or 6 that is no 32-bit unsigned
    // number, or a field 7 that is no byte, refuses the reply: false, and
    // neither `info` nor the description changes.
    bool parseDeviceInfo(std::string text, SdeviceInfo& info);

    // Lid and cuvette monitors.
    bool openLidMonitor();
    bool openCuvetteMonitor();
    bool closeLidDriver();
    bool closeCuvetteDriver();
    bool enableLidMonitor(bool on);
    uint8_t getLidStatus();
    bool enableCuvetteMonitor(bool on);
    bool setLidStatusFuture(const core::future<SgetlidStatus>& future);
    bool setCuvettePosFuture(const core::future<ScuvettePosChanged>& future);
    // While set, a change of the lid line to 0 is held back.
    void setLidHold(bool hold);

    // Sub-board firmware update, one step per call (see the source).
    bool updateSubboardFirmware(core::future<SsubboardFWUpdate>& progress, uint8_t kind);
    static uint16_t calcCrc16(const uint8_t* bytes, int length);
    // File name of the sub-board firmware of a kind; empty for an unknown kind.
    static std::string firmwareFileName(uint8_t kind);
    // The data package of the update protocol: length n + 1, package number,
    // n data bytes, CRC-16/MODBUS low byte first.
    static std::string buildFirmwarePackage(uint8_t number, const uint8_t* data, uint32_t n);
    static std::string buildFirmwareHeader(uint32_t fileSize);

    // Divides the firmware update's waits (tests against a simulated board).
    void setFirmwareWaitDivisorForTesting(int divisor) { m_fwWaitDivisor = divisor > 0 ? divisor : 1; }
    // The line's time-outs during a step (kFirmwareLineMs), the bound of a
    // read of the board's answer among them.
    void setFirmwareLineTimeoutForTesting(uint32_t ms) { m_fwLineMs = ms; }

    // For the monitors and tests.
    device::MeasureCellProtocol* protocol() { return m_protocol.get(); }
    uint32_t currentCommand() const { return m_currentCommand; }

private:
    // Holds the line gate for one exchange; waits while a firmware update
    // owns the line, unless that update has been idle for kUpdateHoldMs.
    class LineGuard
    {
    public:
        explicit LineGuard(MeasureCellVDDAdapter& adapter, bool isUpdate = false);

    private:
        std::unique_lock<core::fair_recursive_mutex> m_lock;
    };
    friend class LineGuard;

    // What the program wrote leaves the line (drained), then the input that
    // came is discarded; true when both worked. Needs the serial driver.
    bool dropStaleInput();
    // sendcommunicate() and its twin for the single-wavelength scans.
    uint32_t send(device::MeasureCellCommandInfo& info, bool forFI);
    bool sendWithParams(uint32_t id, std::vector<std::string> params, bool forFI = false);
    uint32_t sendWithParamsResult(uint32_t id, std::vector<std::string> params);
    bool ackAfterWait(int waitMs);
    // A lamp counter's command, its answer and the read after it
    // (writeLampCounter).
    LampCounterWrite lampCounterExchange(uint8_t lamp, uint32_t id, std::vector<std::string> params);
    // The lamp's status read, then the counter's command: whether the cell
    // took it, judged as a change to value (resetLampUsage, writeTLampUsage,
    // writeXLampUsage).
    bool changeLampCounter(uint8_t lamp, uint32_t id, std::vector<std::string> params, int64_t value);
    // A reply of one whole number within min..max (the type it is handed on
    // in); false for any other.
    bool readIntegerReply(int64_t& value, int64_t min, int64_t max);
    // One wavelength's reply; false when none of its own came.
    bool readSysBaselineAt(SwaveValue& value, uint32_t wavelength);
    // Every wavelength from `from` to `to` answered, appended to `values`;
    // false, with `values` unchanged, when one was not.
    bool readSysBaselineSeries(std::vector<SwaveValue>& values, uint32_t from, uint32_t to);
    bool stopOrCancel(uint32_t id, int replyWaitMs, const char* name);
    bool openGpioDriver(const char* key, const char* emptyText, const char* nullText,
                        std::shared_ptr<device::AbstractGpioDriver>& driver);
    bool setLineTimeouts(uint32_t readMs, uint32_t writeMs);
    bool runFirmwareStep();
    // Up to `tries` writes of the bytes, each followed by the pause and a
    // read of the answer; true at the first answer. A pause or read the
    // shutdown cut short (m_fwCut set) ends it before the next write.
    bool exchangeRaw(const std::string& bytes, int tries, uint32_t readMax, int waitBeforeReadMs,
                     const char* writeLog, const char* readLog, int logIndex, const char* exchange);
    // The update's pause before a write or a read, its length divided for
    // tests; false (m_fwCut set) when the shutdown cut it short.
    bool firmwarePause(int ms, const char* exchange);
    // Writes the bytes; the bytes written.
    int firmwareWrite(const std::string& bytes);
    // Reads the board's answer, up to `max` bytes within the line's time-out,
    // in slices that the shutdown cuts short (m_fwCut set: -1).
    int firmwareRead(uint8_t* answer, int max, const char* exchange);
    void finishFirmwareUpdate();
    // Line gate held by the caller.
    bool lineOwnedByOther() const;
    bool endOfStream();
    // A streamed answer with a field that is no number of its type: refused whole with
    // the read's error (group 10, `sub`), like a broken answer.
    bool refuseAnswer(errorhandling::ErrInfo& err, uint16_t sub);
    static bool isStreamCommand(uint32_t commandId);
    void logCut(const char* exchange) const;

    std::shared_ptr<DriverManagerDriverRegistryProxy> m_registry;
    std::shared_ptr<device::AbstractSerialDriver> m_serialDriver;
    std::string m_lineName;
    std::shared_ptr<device::AbstractGpioDriver> m_lidGpioDriver;
    std::shared_ptr<device::AbstractGpioDriver> m_cuvetteGpioDriver;
    std::unique_ptr<MeasureCellProtolcalDevice> m_device;
    std::unique_ptr<device::MeasureCellProtocol> m_protocol;
    std::unique_ptr<LidMonitorCallback> m_lidMonitor;
    std::unique_ptr<CuvetteMonitorCallback> m_cuvetteMonitor;
    uint32_t m_currentCommand = 0;
    std::function<uint32_t()> m_eepromType;
    std::function<void()> m_collectedListener;

    // Firmware update state.
    std::shared_ptr<core::io::file_input_stream> m_fwStream;
    uint32_t m_fwOffset = 0;
    uint32_t m_fwRemaining = 0;
    uint32_t m_fwStep = 0;
    uint32_t m_fwSteps = 0;
    std::string m_fwPath;
    int m_fwWaitDivisor = 1;
    uint32_t m_fwLineMs = kFirmwareLineMs;
    bool m_fwCut = false; // the step under way was cut short by the shutdown

    // Line gate, handed over in order: the cuvette monitor gets in between
    // the cell thread's reads of a silent line.
    core::fair_recursive_mutex m_lineMutex;
    std::condition_variable_any m_lineFree;
    std::chrono::steady_clock::time_point m_fwLastActivity;
    bool m_streamOpen = false;
    std::chrono::steady_clock::time_point m_streamActivity;
    // The wait codes (nothing yet, nothing new) getRunningSysbase has logged
    // for the current command, one bit each: a wait is logged once, not at
    // every look.
    uint32_t m_sysbaseWaitsLogged = 0;

    // The shutdown's cut of the pauses; m_cut is set under m_cutMutex.
    std::mutex m_cutMutex;
    std::condition_variable m_cutCondition;
    std::atomic<bool> m_cut{false};
    // A lamp counter's exchange under way: read to its answer at the end.
    std::atomic<bool> m_wholeExchange{false};
};

} // namespace device::component
