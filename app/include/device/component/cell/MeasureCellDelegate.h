#pragma once
// The delegate behind the measuring-cell proxy. It reaches the cell only
// through the component's IOpticalUnit interface (and the component's direct
// operations), keeps the cell's user-level state, and connects the cell when
// the component starts (GTMA, CONN, then the device information).
//
// Queued operations run on the proxy's scheduler thread under the delegate's
// mutex: each sets its future at once (refusal or immediate outcome) or
// keeps it, one per operation kind (a later call replaces the kept one),
// and the delegate's own thread sets it when the component's future for the
// operation is set.
//
// The delegate's thread also supervises the cell's serial line, once a
// second (a lost line ten times a second): a lost line is reopened when its
// device is there, at most once a second, and the connect sequence runs
// again; a connect that failed is tried again on the same pace. A failure is
// logged once, not once per try.

#include "core/future.h"
#include "core/future_waiter.h"
#include "core/runnable.h"
#include "core/thread.h"
#include "device/component/cell/IOpticalUnit.h"
#include "device/component/cell/MeasureCellProxyResults.h"
#include "errorhandling/ErrInfo.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class decfloat;

namespace core {
class mfcall_scheduler;
}

namespace device::component {

class MeasureCellProxy;
class MeasureCellVDD;

// Outcome of an initialisation move (positioning, wavelength calibration).
enum EInitialState : int32_t
{
    eInitialStateUnknown = 0,
    eInitialStateSuccess = 2,
    eInitialStateFailed = 3,
};

enum eMeasureCellState : int32_t
{
    eMeasureCellStateNotConnected = 0,
    eMeasureCellStateConnecting = 1,
    eMeasureCellStateIdle = 2,
    eMeasureCellStateBusy = 3, // an operation of the cell runs
    eMeasureCellStateResetting = 4,
    eMeasureCellStateError = 5,
};

class MeasureCellDelegate : public core::runnable
{
public:
    using SwaveValue = IOpticalUnit::SwaveValue;
    using SwaveBlank = IOpticalUnit::SwaveBlank;
    using SwaveEnergy = IOpticalUnit::SwaveEnergy;

    // Result structures of the proxy operations.
    struct SresultObtained
    {
        std::vector<SwaveValue> _values;
        errorhandling::ErrInfo _err;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct SblanksObtained
    {
        std::vector<SwaveBlank> _blank;
        errorhandling::ErrInfo _err;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct SenergyObtained
    {
        std::vector<SwaveEnergy> _energy;
        errorhandling::ErrInfo _err;
        // The operation has ended with this delivery: nothing follows it.
        bool _last = false;
    };
    struct SscanEnergySingleWL
    {
        SwaveEnergy _energy;
        errorhandling::ErrInfo _err;
    };
    struct SscanBaselineSingleWL
    {
        SwaveBlank _blank;
        errorhandling::ErrInfo _err;
    };
    struct SscanSampleSingleWL
    {
        uint32_t _wavelength = 0;
        std::string _newValue;
        errorhandling::ErrInfo _err;
    };
    struct SsysbaselineCalib
    {
        bool _ok = false;
        std::vector<SwaveValue> _values;
        errorhandling::ErrInfo _err;
    };
    struct SdarkcurCalib
    {
        bool _ok = false;
        std::string _value;
        errorhandling::ErrInfo _err;
    };
    // The energy check's outcome: status 2 finished (the light level is
    // valid), 3 failed or refused (light level 1); the light level 1 faulty,
    // 2 low, 3 sufficient.
    struct SlightSoureEnergy
    {
        uint32_t _status = 0;
        uint8_t _lightLevel = 0;
    };

    // Group of the delegate's wrong-state error (sub code kSubWrongState).
    static constexpr uint16_t kSubWrongState = 1;
    // How long the connect sequence waits for each step's outcome.
    static constexpr uint32_t kConnectStepMs = 15000;
    // Pause between the end of a failed connect and the next try.
    static constexpr uint32_t kConnectRetryMs = 1000;

    MeasureCellDelegate(IOpticalUnit* unit, MeasureCellVDD* component);
    ~MeasureCellDelegate() override;

    // Binds the proxy to this delegate, its scheduler and resource name.
    bool initProxy(MeasureCellProxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler);
    // Starts the delegate's thread, which first connects the cell.
    void start();
    // Ends the thread; every kept future is completed with an abort error.
    void shutdown();

    IOpticalUnit* unit() const { return m_unit; }
    int32_t state() const { return m_state.load(); }
    // Waits until a connect sequence has connected the cell (a failed one is
    // tried again by the delegate); true when it has.
    bool waitConnected(uint32_t timeoutMs);
    // The cell has answered its start query (GTMA) in a connect sequence.
    bool gtmaAnswered() const { return m_gtmaAnswered; }
    // What the last connect's start query found of the board's firmware.
    IOpticalUnit::FirmwareState firmwareState() const { return m_firmwareState.load(); }

    // Value form.
    void initImpl(bool& ok);
    void resetImpl(bool& ok);
    void suspendImpl(bool& ok);
    void resumeImpl(bool& ok);

    // Future form.
    void singleModeParamSetImpl(core::future<bool> result, const uint32_t& first, const uint32_t& second);
    void singleModeEnergyScanParamSetImpl(core::future<bool> result, const uint32_t& value,
                                          const bool& second);
    void rotateFilterMotoImpl(core::future<bool> result, const int32_t& steps);
    void rotateGratingMotoImpl(core::future<bool> result, const int32_t& steps);
    void sendscanblankImpl(core::future<bool> result, const std::vector<SwaveBlank>& blanks);
    void photometricImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& value,
                         const std::vector<uint32_t>& wavelengths, const std::vector<SwaveBlank>& blanks);
    void scanImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& first, const decfloat& lower,
                  const decfloat& upper, const decfloat& step, const uint32_t& second);
    void calibrateBlankImpl(core::future<errorhandling::ErrInfo> result,
                            const std::vector<uint32_t>& wavelengths);
    void scanBlankImpl(core::future<errorhandling::ErrInfo> result, const decfloat& lower,
                       const decfloat& upper, const decfloat& step, const uint32_t& value);
    void switchWavelengthImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& wavelength);
    void switchFilterDiscImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& position);
    void getErrorInfoImpl(core::future<errorhandling::ErrInfo> result);
    void measureEnergyImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& number,
                           const std::vector<uint32_t>& wavelengths);
    void filterDiscPositionImpl(core::future<EInitialState> result);
    void gratingPositionImpl(core::future<EInitialState> result);
    void wavelengthCalibImpl(core::future<EInitialState> result);
    void scanEnergySingleWLImpl(core::future<SscanEnergySingleWL> result, const uint32_t& wavelength);
    void scanBaselineSingleWLImpl(core::future<SscanBaselineSingleWL> result, const uint32_t& wavelength);
    void scanSampleSingleWLImpl(core::future<SscanSampleSingleWL> result, const SwaveBlank& blank);
    void blanksObtainedImpl(core::future<SblanksObtained> result);
    void resultObtainedImpl(core::future<SresultObtained> result);
    void energyObtainedImpl(core::future<SenergyObtained> result);
    void cuvettePosChangedImpl(core::future<ScuvettePosChanged> result);
    void getlidStatusImpl(core::future<SgetlidStatus> result);
    void subboardFWUpdateImpl(core::future<SsubboardFWUpdate> result);
    void lightSoureEnergyImpl(core::future<SlightSoureEnergy> result, const bool& check);
    void darkcurCalibImpl(core::future<SdarkcurCalib> result);
    void sysbaselineCalibImpl(core::future<SsysbaselineCalib> result);

    // Direct operations that take the delegate's mutex.
    void isDetectlidImpl(const bool& enable, bool& closed);
    void getLidDetectStateImpl(bool& closed);
    void readLidStatusImpl(bool& closed);
    // Stops a running operation and waits while the cell is busy; a cell that
    // refuses to stop is reported in err (errCannotStopMeasure, 127).
    void stopImpl(errorhandling::ErrInfo& err);
    void stopDataMonitorImpl(bool& ok);
    void startDataMonitorImpl(bool& ok);
    void enableCuvetteMonitorImpl(const bool& on);
    void getCuvettePosImpl(bool& ok, uint8_t& position);

    int32_t run() override;

private:
    // Kinds of kept futures.
    enum Kind
    {
        kKindCompletion,
        kKindResult,
        kKindBlanks,
        kKindEnergy,
        kKindSingle,
        kKindLid,
        kKindCuvette,
        kKindErrorInfo,
        kKindMotor,
        kKindCalibration,
    };
    struct Kept
    {
        std::function<bool()> deliver;                              // true when delivered
        std::function<void(const errorhandling::ErrInfo&)> abandon; // completes it with an error
        std::function<void()> detach;
    };

    // Keeps proxyFuture until cellFuture is set, then sets it with convert(value).
    template <typename P, typename C, typename Convert>
    void keep(Kind kind, core::future<P> proxyFuture, core::future<C> cellFuture, Convert convert);
    // Keeps the completion of an operation that the cell started: the
    // delegate is busy until it is set.
    template <typename P, typename C, typename Convert>
    void keepOperation(Kind kind, core::future<P> proxyFuture, core::future<C> cellFuture, Convert convert);
    void setState(int32_t state);
    // The connect sequence; false when it failed or a stop came.
    bool connectCell();
    // Waits for the outcome of a connect step, ending early on a stop.
    // Whether the step's outcome came without error; its error record in
    // error (a time-out's while nothing came).
    bool waitConnectStep(core::future<errorhandling::ErrInfo> outcome,
                         errorhandling::ErrInfo* error = nullptr);
    // Reads the cell's identity, asking again while no reply came in time.
    bool readDeviceInfo();
    // One look at the line and the connection (the delegate's thread).
    void superviseCell();
    // The delegate's thread is to end, or the shutdown has begun: no
    // connect begins or goes on.
    bool stopping() const;
    void ensureDataMonitor();
    bool running() const;
    bool cellMeasuring(std::initializer_list<int32_t> states) const;
    static errorhandling::ErrInfo wrongState();

    IOpticalUnit* m_unit;         // not owned
    MeasureCellVDD* m_component;  // not owned
    std::recursive_mutex m_mutex; // the delegate's mutex
    std::atomic<int32_t> m_state{eMeasureCellStateNotConnected};
    std::map<int, Kept> m_kept;
    core::future_waiter m_waiter;
    core::future<bool> m_stopFuture;
    core::thread m_thread;
    bool m_threadStarted = false;
    std::atomic<bool> m_connectSucceeded{false}; // the last connect sequence
    std::atomic<bool> m_gtmaAnswered{false};
    std::atomic<IOpticalUnit::FirmwareState> m_firmwareState{IOpticalUnit::FirmwareState::Unknown};
    std::mutex m_connectMutex;
    std::condition_variable m_connectDoneCondition;
    bool m_connectFailureLogged = false; // the delegate's thread only
    std::chrono::steady_clock::time_point m_connectEnded{};
    // Lid state passed on last (1 closed, 2 open), answered while a job runs
    // under lid rules; -1 none.
    int32_t m_cachedLid = -1;
    bool m_lidDetection = false;
};

} // namespace device::component
