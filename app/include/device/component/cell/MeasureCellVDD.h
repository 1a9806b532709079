#pragma once
// The measuring-cell component: owns the cell adapter, the cell state word,
// the cell thread that carries out every long operation, the poll timer that
// paces it and one pending future per operation.
//
// A request (on its caller's thread, under m_requestMutex) checks the state,
// sends the operation's opening command, moves the state and stores a fresh
// pending future. The cell thread wakes when the data monitor has collected
// a reply (and at each 200 ms poll tick, the watchdog's clock), takes
// m_requestMutex, reads what the cell sent and delivers it into the pending
// futures; at the end it returns the cell to eCellStateStopped (telling the
// lid and job arbitration) or to eCellStateError.
//
// The serial line has one owner at a time: every exchange with the cell
// (requests, pass-through operations, each pass of the cell thread) holds
// m_requestMutex, and while an operation streams its data the pass-through
// exchanges are refused, so nothing else is sent or flushed mid-stream.
// m_requestMutex is handed over in the order it was asked for: a pass that
// waits out a silent line holds it for most of each tick, and the cell
// thread, locking it again at once, would keep a stop or a lid switch out
// until its polling ended; they get in after the pass under way.
//
// No caller waits for ever: stop, the no-progress watchdog and shutdown
// complete every pending future still open with an abort or time-out error.
//
// Shutdown ends the cell thread before it stops the poll timer the thread
// restarts. Once it has begun (the process's shutdown latch raised, or
// systemShutdownImpl under way) the adapter's pauses and reply reads end at
// once, the pause bootloaderack makes for the cell among them, and neither
// the boot loader's command nor the connection's goes out any more.

#include "core/fair_recursive_mutex.h"
#include "core/future.h"
#include "core/future_waiter.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "core/timer.h"
#include "core/timerscheduler.h"
#include "coreex/CActiveComponent.h"
#include "device/component/SerialLineWatch.h"
#include "device/component/cell/IOpticalUnit.h"
#include "device/component/cell/MeasureCellProxyResults.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace resource {
class Session;
}

namespace device::component {

class MeasureCellDelegate;
class MeasureCellVDDAdapter;
class MeasureCellVDDProxyProvider;

enum eCellState : int32_t
{
    eCellStateNotInitialized = 0,
    eCellStateGTMA = 1,
    eCellStateCONN = 2,
    eCellStatePFLW = 3,
    eCellStatePGRT = 4,
    eCellStateCAWL = 5,
    eCellStateCHKE = 6,
    eCellStateCDKC = 7,
    eCellStateCSBL = 8,
    eCellStateGMWL = 9,
    eCellStateGMFL = 10,
    eCellStateGTWL = 11,
    eCellStateGFLW = 12,
    eCellStateMENG = 13,
    eCellStateSSEN = 14,
    eCellStateSSEP = 15,
    eCellStateCLOP = 16,
    eCellStateReset = 17,
    eCellStateScanBaselineSingWL = 18,
    eCellStateSingleModeParamSet = 19,
    eCellStateSendScanBlank = 20,
    eCellStatePhoto = 21,
    eCellStateScan = 22,
    eCellStateScanSingleWL = 23,
    eCellStateStopped = 24,
    eCellStatePhotoBlank = 25,
    eCellStateScanBlank = 26,
    eCellStateSuspend = 27,
    eCellStateResume = 28,
    eCellStateError = 29,
};

// The state's name as the state-change log prints it ("" for 16 and unknown values).
const char* cellStateName(int32_t state);

class MeasureCellVDD : public coreex::CActiveComponent, public core::runnable, public IOpticalUnit
{
public:
    // Error sub codes of the futures completed because the operation ended
    // without its result: stopped (group 19), shut down (group 19), the
    // no-progress watchdog (group 52).
    static constexpr uint16_t kSubStopped = 240;
    static constexpr uint16_t kSubShutdown = 241;
    static constexpr uint16_t kSubWatchdog = 231;
    // Pass-through exchange refused because an operation owns the line.
    static constexpr uint16_t kSubLineBusy = 242;
    // Requests failed because the serial line to the cell was lost (group
    // errConnectionFailure).
    static constexpr uint16_t kSubLineLost = 246;

    explicit MeasureCellVDD(MeasureCellVDDProxyProvider* provider);
    ~MeasureCellVDD() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // IOpticalUnit
    void bootloaderack(bool& sent) override;
    void isCellStarted(bool& started) override;
    void reset(bool& sent) override;
    void connect(bool& sent) override;
    void disconnect(bool& sent) override;
    void filterdiscposition(bool& sent) override;
    void sendRFLS(bool& ok) override;
    void gratingposition(bool& sent) override;
    void sendRWLS(bool& ok) override;
    void switchLamp(const uint8_t& lamp, const uint8_t& on, bool& ok) override;
    bool getLampStatus(const uint8_t& lamp, SlampStatus& status) override;
    void resetLampUsage(const uint8_t& lamp, bool& ok) override;
    void writeLampCounter(const uint8_t& lamp, const int64_t& value, LampCounterWrite& outcome) override;
    void writeTLampUsage(const int32_t& usage, bool& ok) override;
    void writeXLampUsage(const int32_t& usage, bool& ok) override;
    void wavelengthcalibration(bool& sent) override;
    core::future<SlightSourceEngeryCheck> lightSourceEngeryCheck(const uint8_t& instrumentType) override;
    bool getGain(uint8_t& gain) override;
    void setgain(const uint8_t& gain, bool& ok) override;
    void setDynamicIntegral(const uint8_t& value, bool& ok) override;
    void getDarkCurrent(std::string& text, bool& ok) override;
    void readSysBaseline(std::vector<SwaveValue>& values, bool& ok) override;
    void readSysBaselineRange(std::vector<SwaveValue>& values, const uint16_t& from, const uint16_t& to,
                              bool& ok) override;
    core::future<Sdarkcurrentcalibration> darkcurrentcalibration() override;
    core::future<Ssysbaselinecalibration> sysbaselinecalibration() override;
    void getEnergy(std::string& text, bool& ok) override;
    void stop(bool& ok) override;
    void enableLidReport(const bool& enable) override;
    void suspendDataMonitor(bool& ok) override;
    void resumeDataMonitor(bool& ok) override;
    void sendscanblank(const std::vector<SwaveBlank>& blanks) override;
    void getDeviceInfo(bool& ok, SdeviceInfo& info) override;
    void readPSN(bool& ok, std::string& text) override;
    void writePSN(bool& ok, const std::string& text) override;
    void readMSN(bool& ok, std::string& text) override;
    void writeMSN(bool& ok, const std::string& text) override;
    void readOEM(bool& ok, std::string& text) override;
    void writeOEM(const std::string& text, bool& ok) override;
    core::future<errorhandling::ErrInfo> errInfoObtained() override;
    core::future<errorhandling::ErrInfo> scan(const uint8_t& first, const uint32_t& lower,
                                              const uint32_t& upper, const uint32_t& step,
                                              const uint8_t& second) override;
    core::future<errorhandling::ErrInfo> photometric(const uint8_t& value,
                                                     std::vector<uint32_t>* const& wavelengths,
                                                     std::vector<SwaveBlank>* const& blanks) override;
    core::future<errorhandling::ErrInfo> measureEnergy(const int32_t& number,
                                                       const std::vector<uint32_t>& wavelengths) override;
    core::future<SscanEnergySingleWL> scanEnergySingleWL(const uint32_t& wavelength) override;
    core::future<SscanBaselineSingleWL> scanBaselineSingleWL(const uint32_t& wavelength) override;
    core::future<SscanSampleSingleWL> scanSampleSingleWL(const SwaveBlank& blank) override;
    core::future<Sresult> resultObtained() override;
    core::future<Sblank> blanksObtained() override;
    core::future<Senergy> energyObtained() override;
    core::future<errorhandling::ErrInfo> calibblank(std::vector<uint32_t>* const& wavelengths) override;
    core::future<errorhandling::ErrInfo> scanblank(const uint32_t& lower, const uint32_t& upper,
                                                   const uint32_t& step, const uint8_t& value) override;
    core::future<errorhandling::ErrInfo> rotateFilterMoto(const int32_t& steps) override;
    core::future<errorhandling::ErrInfo> rotateGratingMoto(const int32_t& steps) override;
    core::future<errorhandling::ErrInfo> switchWavelength(const uint32_t& wavelength) override;
    core::future<errorhandling::ErrInfo> switchFilterDisc(const uint32_t& position) override;
    void setLidDetection(const uint8_t& on, uint8_t& lidLevel) override;
    void readLidStatus(uint8_t& lidLevel) override;
    void sendSBCT(const uint8_t& value, bool& ok) override;
    void getCuvettePos(bool& ok, uint8_t& position) override;
    bool enableCuvetteMonitor(const uint8_t& on) override;
    void singleModeParamSet(const uint32_t& first, const uint32_t& second) override;
    void singleModeEnergyScanParamSet(const uint32_t& value, const uint8_t& second) override;
    void getCurrentWavelength(int32_t& wavelength, bool& ok) override;
    void getFilterPos(int32_t& position, bool& ok) override;

    // The serial line to the cell, supervised by the delegate's thread.
    // checkLine() notices a line that has hung up: it is logged once, every
    // pending request fails with the cell's error, the poll timer and the data
    // monitor stop and the line is closed. It answers whether the line is
    // open. reopenLine() opens a lost line again, at most once a second, and
    // answers true when it opened now (the cell then needs its connect
    // sequence).
    bool checkLine();
    bool reopenLine();
    bool lineLost();
    // The shutdown has begun (see above).
    bool shutdownBegun() const;

    bool registerResource(resource::Session session);
    bool unregisterResource(resource::Session session);

    // Direct operations of the delegate.
    bool subboardFWUpdate(core::future<SsubboardFWUpdate>& progress, uint32_t kind);
    bool setLidStatusFuture(const core::future<SgetlidStatus>& future);
    bool setCuvettePosFuture(const core::future<ScuvettePosChanged>& future);
    bool setErrorInfoFuture(const core::future<errorhandling::ErrInfo>& future);

    // Appends received to accumulator, then received := the whole accumulator.
    static void accumulateWaveBlanks(std::vector<SwaveBlank>& received, std::vector<SwaveBlank>& accumulator);
    static void accumulateWaveValues(std::vector<SwaveValue>& received, std::vector<SwaveValue>& accumulator);

    // The cell thread.
    int32_t run() override;

    int32_t cellState() const { return m_cellState.load(); }
    MeasureCellDelegate* delegate() const { return m_delegate.get(); }
    MeasureCellVDDAdapter* adapter() const { return m_adapter.get(); }
    // The cell thread's tick while an operation runs (200 ms): the clock of
    // the watchdog and of the operations' own time-outs; replies wake the
    // thread at once.
    void setPollTickForTesting(uint32_t ms) { m_pollTickMs = ms; }
    // Poll ticks without progress before the watchdog fires (100, about 20 s).
    void setWatchdogLimitForTesting(int32_t limit) { m_watchdogLimit = limit; }
    // The timer thread that drives the poll timer, and whether the cell
    // thread's run has returned.
    core::timerscheduler& timerSchedulerForTesting() { return m_timerScheduler; }
    bool cellThreadEndedForTesting() const { return m_cellThread.runResult() != -1; }
    // Called by the cell thread as each of its passes begins, under the
    // request mutex; and the threads waiting for that mutex now.
    void setPassHookForTesting(std::function<void()> hook);
    std::size_t requestsWaitingForTesting() { return m_requestMutex.waitingForTesting(); }

private:
    template <typename T> class Accumulator;
    struct ThreadData;

    void setCellState(int32_t state, int line, const char* operation);
    void restartPollTimer(uint32_t ms);
    // Logs and answers true once the shutdown has begun: the operation
    // sends nothing.
    bool refusedInShutdown(const char* operation) const;
    // The cell is free for a new operation: stopped, or given up by the watchdog.
    bool acceptsOperation() const;
    // An operation owns the serial line (the pass-through exchanges wait their turn).
    bool lineBusy() const;
    // Refuses a pass-through exchange while an operation owns the line.
    bool passThroughAllowed(const char* operation) const;
    // Completes every pending future still open with the error; the
    // asynchronous error channel too when withErrorChannel.
    void completePending(const errorhandling::ErrInfo& error, bool withErrorChannel);
    // A connection request replaces a running operation.
    void abandonRunning();
    // Finish: timer stopped, state eCellStateStopped, arbitration told.
    void finishOperation(int line);
    void failOperation(int line);
    void reportTimeout(uint16_t sub);
    void runWatchdog(ThreadData& data);
    void stepWhileProgress(ThreadData& data, bool tick);
    void step(ThreadData& data);
    void stepReply(ThreadData& data, int32_t state);
    void stepData(ThreadData& data, int32_t state);
    void clearLeftovers();

    // Members in construction order.
    core::timerscheduler m_timerScheduler;
    core::timer m_pollTimer;
    core::future_waiter m_waiter;
    MeasureCellVDDProxyProvider* m_provider; // not owned
    std::string m_cellText;
    // The wavelength the running single-wavelength scan asked for.
    uint32_t m_singleWavelength = 0;
    std::atomic<int32_t> m_cellState{eCellStateNotInitialized};
    // When the state was last set, and how many times it was set.
    std::atomic<std::chrono::steady_clock::time_point> m_stateEntered{
        std::chrono::steady_clock::time_point()};
    std::atomic<uint64_t> m_operationCount{0};
    std::unique_ptr<MeasureCellVDDAdapter> m_adapter;
    std::unique_ptr<MeasureCellDelegate> m_delegate;
    core::future<bool> m_stopFuture;
    core::fair_recursive_mutex m_requestMutex;
    std::function<void()> m_passHook; // under m_requestMutex
    core::thread m_cellThread;
    bool m_cellThreadStarted = false;

    core::future<errorhandling::ErrInfo> m_photometricFuture;
    core::future<errorhandling::ErrInfo> m_scanFuture;
    core::future<Sresult> m_fresult;
    core::future<Sblank> m_blanksObtainedFuture;
    core::future<errorhandling::ErrInfo> m_calibblankFuture;
    core::future<errorhandling::ErrInfo> m_scanblankFuture;
    core::future<errorhandling::ErrInfo> m_errInfoObtainedFuture;
    bool m_errInfoUntaken = false; // the last such operation's future, not asked for yet
    core::future<errorhandling::ErrInfo> m_rotateFilterMotoFuture;
    core::future<errorhandling::ErrInfo> m_rotateGratingMotoFuture;
    core::future<errorhandling::ErrInfo> m_switchWavelengthFuture;
    core::future<errorhandling::ErrInfo> m_switchFilterDiscFuture;
    core::future<errorhandling::ErrInfo> m_measureEnergyFuture;
    core::future<SscanEnergySingleWL> m_scanEnergySingleWLFuture;
    core::future<SscanSampleSingleWL> m_scanSampleSingleWLFuture;
    core::future<SscanBaselineSingleWL> m_scanBaselineSingleWLFuture;
    core::future<Senergy> m_energyObtainedFuture;
    core::future<SlightSourceEngeryCheck> m_lightSourceEngeryCheckFuture;
    core::future<Sdarkcurrentcalibration> m_darkcurrentcalibrationFuture;
    core::future<Ssysbaselinecalibration> m_sysbaselinecalibrationFuture;
    std::atomic<bool> m_cellStarted{false};

    // Undelivered values of the streaming states: a flag (last delivery
    // succeeded) and the values not yet delivered.
    bool m_photoBlankLastDataSet = false;
    std::vector<SwaveBlank> m_photoBlankValues;
    bool m_photoLastDataSet = false;
    std::vector<SwaveValue> m_photoValues;
    bool m_scanBlankLastDataSet = false;
    std::vector<SwaveBlank> m_scanBlankValues;
    bool m_scanLastDataSet = false;
    std::vector<SwaveValue> m_scanValues;
    bool m_energyLastDataSet = false;
    std::vector<SwaveEnergy> m_energyValues;
    bool m_baselineLastDataSet = false;
    std::vector<SwaveValue> m_baselineValues;
    std::vector<SwaveValue> m_baselineAll; // every baseline point of the calibration
    // What an ended operation still owes the next arming of the same kind:
    // the values it did not deliver, or only the mark that they are over
    // (the end came while no caller was armed).
    template <typename Elem> struct Leftover
    {
        std::vector<Elem> items;
        bool owed = false;
        void clear()
        {
            items.clear();
            owed = false;
        }
    };
    Leftover<SwaveValue> m_leftoverValues;
    Leftover<SwaveBlank> m_leftoverBlanks;
    Leftover<SwaveEnergy> m_leftoverEnergies;

    core::future<errorhandling::ErrInfo> m_errorInfoFuture;
    errorhandling::ErrInfo m_lastError;
    // Set by the watchdog: the timed-out operation was given up and the next
    // request may start from eCellStateError.
    bool m_watchdogFired = false;
    int32_t m_watchdogLimit = 100;
    std::atomic<uint32_t> m_pollTickMs{200};
    static constexpr uint32_t kBootloaderPauseMs = 3000;
    SerialLineWatch m_lineWatch{"MeasureCellVDD"}; // under m_requestMutex
};

} // namespace device::component
