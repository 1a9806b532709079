// Construction, life cycle, requests and pass-through operations of the
// measuring-cell component; the cell thread is in MeasureCellVDDThread.cpp.
#include "device/component/cell/MeasureCellVDD.h"

#include "core/log.h"
#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "job/JobSamsara.h"
#include "resource/component/ResourceServiceProxy.h"

#include <functional>

namespace device::component {

namespace cellvdd_detail {

errorhandling::ErrInfo cellError(uint32_t group, uint16_t sub)
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(group, sub, std::string(), std::string(), std::string(), std::string());
    return err;
}

// A future already set with a record whose _error is err.
template <typename R> core::future<R> refusedRecord(const errorhandling::ErrInfo& err)
{
    core::future<R> f;
    R record{};
    record._error = err;
    f.set(record);
    return f;
}

core::future<errorhandling::ErrInfo> refusedError(const errorhandling::ErrInfo& err)
{
    core::future<errorhandling::ErrInfo> f;
    f.set(err);
    return f;
}

// The states of the operations whose one reply is collected through
// errInfoObtained.
bool answeredThroughErrInfo(int32_t state)
{
    switch (state) {
    case eCellStateGTMA:
    case eCellStateCONN:
    case eCellStatePFLW:
    case eCellStatePGRT:
    case eCellStateCAWL:
    case eCellStateSSEP:
    case eCellStateSingleModeParamSet:
    case eCellStateSendScanBlank:
        return true;
    default:
        return false;
    }
}

// Hands the values the cell thread read for the running operation since its
// last delivery to a new arming at once; they would otherwise wait for the
// next package (a cell pausing between packages held them back).
template <typename Record, typename Elem>
void handOver(core::future<Record>& data, std::vector<Elem> Record::*field, std::vector<Elem>& pending,
              bool& lastSet)
{
    if (pending.empty())
        return;
    Record record{};
    (record.*field).swap(pending);
    data.set(record);
    lastSet = true;
}

// Hands what an ended operation owes to a new arming at once, marked as the
// last delivery.
template <typename Record, typename Elem, typename Rest>
void handOverRest(core::future<Record>& data, std::vector<Elem> Record::*field, Rest& leftover)
{
    if (!leftover.owed && leftover.items.empty())
        return;
    Record record{};
    (record.*field).swap(leftover.items);
    record._last = true;
    data.set(record);
    leftover.clear();
}

} // namespace cellvdd_detail

const char* cellStateName(int32_t state)
{
    static const char* const kNames[] = {
        "eCellStateNotInitialized",
        "eCellStateGTMA",
        "eCellStateCONN",
        "eCellStatePFLW",
        "eCellStatePGRT",
        "eCellStateCAWL",
        "eCellStateCHKE",
        "eCellStateCDKC",
        "eCellStateCSBL",
        "eCellStateGMWL",
        "eCellStateGMFL",
        "eCellStateGTWL",
        "eCellStateGFLW",
        "eCellStateMENG",
        "eCellStateSSEN",
        "eCellStateSSEP",
        "",
        "eCellStateReset",
        "eCellStateScanBaselineSingWL",
        "eCellStateSingleModeParamSet",
        "eCellStateSendScanBlank",
        "eCellStatePhoto",
        "eCellStateScan",
        "eCellStateScanSingleWL",
        "eCellStateStopped",
        "eCellStatePhotoBlank",
        "eCellStateScanBlank",
        "eCellStateSuspend",
        "eCellStateResume",
        "eCellStateError",
    };
    return state >= 0 && state <= eCellStateError ? kNames[state] : "";
}

MeasureCellVDD::MeasureCellVDD(MeasureCellVDDProxyProvider* provider)
    : coreex::CActiveComponent(provider), core::runnable("noname"), m_timerScheduler(),
      m_pollTimer(&m_timerScheduler), m_provider(provider),
      m_adapter(
          std::make_unique<MeasureCellVDDAdapter>(provider ? provider->getDriverRegistryProxy() : nullptr))
{
    // A collected reply wakes the cell thread.
    m_adapter->setCollectedListener([this] { m_waiter.notify(); });
}

MeasureCellVDD::~MeasureCellVDD()
{
    m_adapter->cutForShutdown();
    // The delegate's thread supervises the line through the adapter.
    if (m_delegate)
        m_delegate->shutdown();
    if (m_cellThreadStarted) {
        // Shutdown was skipped: end the thread before the members go.
        m_stopFuture.set(true);
        m_cellThread.join(-1);
    }
    m_pollTimer.stop();
    m_timerScheduler.stop();
    m_adapter.reset();
}

void MeasureCellVDD::setCellState(int32_t state, int line, const char* operation)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::Set m_cellState before: %d, line: %d : %s",
             m_cellState.load(), line, operation);
    m_stateEntered.store(std::chrono::steady_clock::now());
    ++m_operationCount;
    // An operation answered through errInfoObtained gets its future as it
    // starts: the cell thread may read the reply before the caller asks. The
    // future stays the caller's when the operation ends first; another
    // operation takes it away.
    if (cellvdd_detail::answeredThroughErrInfo(state)) {
        m_errInfoObtainedFuture = core::future<errorhandling::ErrInfo>();
        m_errInfoUntaken = true;
    } else if (state != eCellStateStopped && state != eCellStateError && state != eCellStateNotInitialized) {
        m_errInfoUntaken = false;
    }
    m_cellState.store(state);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::Set m_cellState after: %d %s\n", state,
             cellStateName(state));
}

void MeasureCellVDD::restartPollTimer(uint32_t ms)
{
    m_pollTimer.stop();
    m_pollTimer.start(ms);
}

bool MeasureCellVDD::refusedInShutdown(const char* operation) const
{
    if (!m_adapter->shutdownBegun())
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::%s not sent: the shutdown has begun", operation);
    return true;
}

bool MeasureCellVDD::acceptsOperation() const
{
    const int32_t state = m_cellState.load();
    return state == eCellStateStopped || (state == eCellStateError && m_watchdogFired);
}

bool MeasureCellVDD::lineBusy() const
{
    switch (m_cellState.load()) {
    case eCellStateNotInitialized:
    case eCellStateStopped:
    case eCellStateError:
    case eCellStateReset:
    case eCellStateCLOP:
    case eCellStateSuspend:
    case eCellStateResume:
        return false;
    default:
        return true;
    }
}

bool MeasureCellVDD::passThroughAllowed(const char* operation) const
{
    if (!lineBusy())
        return true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::%s refused: operation running, m_cellState=%d",
             operation, m_cellState.load());
    return false;
}

// ---------------------------------------------------------------------------
// Life cycle

void MeasureCellVDD::systemStartInProgressImpl(bool& ok)
{
    ok = true;
    m_adapter->clearCutForStart();
    // The providers are filled after every component has been built.
    if (m_provider != nullptr && !m_adapter->hasRegistry())
        m_adapter->setRegistry(m_provider->getDriverRegistryProxy());
    if (!m_adapter->openDriver()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDD::systemStartInProgressImpl couldn't connect to com.");
        ok = false;
        m_adapter->closeDriver();
        return;
    }
    if (!m_adapter->openLidMonitor()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDD::systemStartInProgressImpl couldn't connect to lidGpoi");
        ok = false;
        m_adapter->closeLidDriver();
        return;
    }
    if (!m_adapter->openCuvetteMonitor()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MeasureCellVDD::systemStartInProgressImpl couldn't connect to CuvetteGpoi");
        ok = false;
        m_adapter->closeCuvetteDriver();
        return;
    }
    m_delegate = std::make_unique<MeasureCellDelegate>(static_cast<IOpticalUnit*>(this), this);

    resource::MeasureCellProxy_AddSession session("RES_MEASURECELL");
    auto proxy = std::make_shared<MeasureCellProxy>();
    m_delegate->initProxy(*proxy, "RES_MEASURECELL",
                          m_provider ? m_provider->findScheduler(MeasureCellVDDProxyProvider::kSchedulerName)
                                     : nullptr);
    session.setProxy(proxy);
    ok = registerResource(session);

    m_waiter.attach(m_stopFuture);
    m_waiter.attachTimer(&m_pollTimer);
    m_timerScheduler.start();
    m_cellThread.setPriority(core::kPriorityCellWorker);
    m_cellThreadStarted = m_cellThread.start(this);
    // The delegate brings the cell up on its own thread.
    m_delegate->start();
}

void MeasureCellVDD::systemShutdownImpl(bool& ok)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::systemShutdownImpl");
    // The delegate's thread may be in the pause after "GTMA", the cell
    // thread and callers in an exchange with a silent cell.
    m_adapter->cutForShutdown();
    if (m_delegate)
        m_delegate->shutdown();
    // The cell thread restarts the poll timer: it ends before the timer stops.
    m_stopFuture.set(true);
    if (m_cellThreadStarted) {
        m_cellThread.join(-1);
        m_cellThreadStarted = false;
    }
    {
        // A request on another thread may still restart it.
        std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
        m_pollTimer.stop();
    }
    m_timerScheduler.stop();
    m_waiter.detach(m_stopFuture);
    m_waiter.detachTimer(&m_pollTimer);
    {
        // No cell thread serves them any more.
        std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
        completePending(cellvdd_detail::cellError(errorhandling::errUserAborted, kSubShutdown), true);
    }
    m_adapter->closeDriver();
    if (m_delegate) {
        resource::MeasureCellProxy_DelSession session("RES_MEASURECELL");
        unregisterResource(session);
    }
    ok = true;
}

bool MeasureCellVDD::shutdownBegun() const
{
    return m_adapter->shutdownBegun();
}

bool MeasureCellVDD::lineLost()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    return m_lineWatch.lost();
}

bool MeasureCellVDD::checkLine()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (m_lineWatch.lost())
        return false;
    if (!m_lineWatch.noticeLoss(m_adapter->lineHungUp(), m_adapter->lineName()))
        return true;
    // Nothing polls the dead descriptor any more, and nobody waits for it.
    m_pollTimer.stop();
    m_adapter->stopDataMonitor();
    m_adapter->closeDriver();
    m_cellStarted.store(false);
    m_watchdogFired = false;
    setCellState(eCellStateNotInitialized, __LINE__, "checkLine");
    completePending(cellvdd_detail::cellError(errorhandling::errConnectionFailure, kSubLineLost), true);
    return false;
}

bool MeasureCellVDD::reopenLine()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    // Only a line whose device is there counts as a try.
    if (!m_lineWatch.lost() || !m_adapter->linePresent() || !m_lineWatch.retryDue() ||
        !m_adapter->openDriver())
        return false;
    m_lineWatch.reopened(m_adapter->lineName());
    return true;
}

bool MeasureCellVDD::registerResource(resource::Session session)
{
    auto service = m_provider ? m_provider->getResourceServiceProxy() : nullptr;
    if (!service)
        return false;
    service->requestSession(session);
    if (!session.isActive())
        return false;
    const bool committed = session.commit();
    service->releaseSession(session);
    return committed;
}

bool MeasureCellVDD::unregisterResource(resource::Session session)
{
    return registerResource(std::move(session));
}

// ---------------------------------------------------------------------------
// Futures completed without their result

void MeasureCellVDD::completePending(const errorhandling::ErrInfo& error, bool withErrorChannel)
{
    auto completeError = [&](core::future<errorhandling::ErrInfo>& f) { f.set(error); };
    completeError(m_photometricFuture);
    completeError(m_scanFuture);
    completeError(m_calibblankFuture);
    completeError(m_scanblankFuture);
    completeError(m_errInfoObtainedFuture);
    completeError(m_rotateFilterMotoFuture);
    completeError(m_rotateGratingMotoFuture);
    completeError(m_switchWavelengthFuture);
    completeError(m_switchFilterDiscFuture);
    completeError(m_measureEnergyFuture);
    auto setRecord = [&](auto& f, auto record) {
        record._error = error;
        f.set(record);
    };
    setRecord(m_fresult, Sresult{});
    setRecord(m_blanksObtainedFuture, Sblank{});
    setRecord(m_energyObtainedFuture, Senergy{});
    setRecord(m_scanEnergySingleWLFuture, SscanEnergySingleWL{});
    setRecord(m_scanSampleSingleWLFuture, SscanSampleSingleWL{});
    setRecord(m_scanBaselineSingleWLFuture, SscanBaselineSingleWL{});
    setRecord(m_lightSourceEngeryCheckFuture, SlightSourceEngeryCheck{});
    setRecord(m_darkcurrentcalibrationFuture, Sdarkcurrentcalibration{});
    setRecord(m_sysbaselinecalibrationFuture, Ssysbaselinecalibration{});
    if (withErrorChannel)
        m_errorInfoFuture.set(error);
}

void MeasureCellVDD::abandonRunning()
{
    // The operation that streams is given up: nobody may wait for it.
    if (lineBusy())
        completePending(cellvdd_detail::cellError(errorhandling::errUserAborted, kSubStopped), false);
}

void MeasureCellVDD::finishOperation(int line)
{
    m_pollTimer.stop();
    setCellState(eCellStateStopped, line, "run");
    jobSamsaraAdventure(2);
}

void MeasureCellVDD::failOperation(int line)
{
    m_pollTimer.stop();
    setCellState(eCellStateError, line, "run");
}

// ---------------------------------------------------------------------------
// Measurement requests

core::future<errorhandling::ErrInfo> MeasureCellVDD::photometric(const uint8_t& value,
                                                                 std::vector<uint32_t>* const& wavelengths,
                                                                 std::vector<SwaveBlank>* const& blanks)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::photometric photo sample start m_cellState=%d\n",
             m_cellState.load());
    if (!acceptsOperation())
        return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errCellWrongState, 183));
    static const std::vector<uint32_t> kNoWavelengths;
    static const std::vector<SwaveBlank> kNoBlanks;
    const uint32_t sent = m_adapter->photometric(value, wavelengths ? *wavelengths : kNoWavelengths,
                                                 blanks ? *blanks : kNoBlanks);
    if (sent != 0)
        return cellvdd_detail::refusedError(
            cellvdd_detail::cellError(errorhandling::errCellInvalidCommand, 182));
    // A new measurement starts with an empty accumulator.
    m_photoLastDataSet = false;
    m_photoValues.clear();
    m_watchdogFired = false;
    clearLeftovers();
    setCellState(eCellStatePhoto, __LINE__, "photometric");
    m_photometricFuture = core::future<errorhandling::ErrInfo>();
    return m_photometricFuture;
}

core::future<errorhandling::ErrInfo> MeasureCellVDD::calibblank(std::vector<uint32_t>* const& wavelengths)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::calibblank photo blank start m_cellState=%d\n",
             m_cellState.load());
    if (!acceptsOperation())
        return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errCellWrongState, 185));
    static const std::vector<uint32_t> kNoWavelengths;
    if (m_adapter->calibblank(wavelengths ? *wavelengths : kNoWavelengths) != 0)
        return cellvdd_detail::refusedError(
            cellvdd_detail::cellError(errorhandling::errCellInvalidCommand, 184));
    m_photoBlankLastDataSet = false;
    m_photoBlankValues.clear();
    m_watchdogFired = false;
    clearLeftovers();
    setCellState(eCellStatePhotoBlank, __LINE__, "calibblank");
    m_calibblankFuture = core::future<errorhandling::ErrInfo>();
    return m_calibblankFuture;
}

core::future<errorhandling::ErrInfo> MeasureCellVDD::scanblank(const uint32_t& lower, const uint32_t& upper,
                                                               const uint32_t& step, const uint8_t& value)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errCellWrongState, 187));
    if (m_adapter->scanblank(lower, upper, step, value) != 0)
        return cellvdd_detail::refusedError(
            cellvdd_detail::cellError(errorhandling::errCellInvalidCommand, 186));
    m_watchdogFired = false;
    clearLeftovers();
    setCellState(eCellStateScanBlank, __LINE__, "scanblank");
    m_scanblankFuture = core::future<errorhandling::ErrInfo>();
    return m_scanblankFuture;
}

core::future<errorhandling::ErrInfo> MeasureCellVDD::scan(const uint8_t& first, const uint32_t& lower,
                                                          const uint32_t& upper, const uint32_t& step,
                                                          const uint8_t& second)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedError(
            cellvdd_detail::cellError(errorhandling::errCellInvalidCommand, 181));
    if (m_adapter->scan(first, lower, upper, step, second, 1) != 0)
        return cellvdd_detail::refusedError(
            cellvdd_detail::cellError(errorhandling::errCellInvalidCommand, 180));
    m_watchdogFired = false;
    clearLeftovers();
    setCellState(eCellStateScan, __LINE__, "scan");
    m_scanFuture = core::future<errorhandling::ErrInfo>();
    return m_scanFuture;
}

core::future<errorhandling::ErrInfo> MeasureCellVDD::measureEnergy(const int32_t& number,
                                                                   const std::vector<uint32_t>& wavelengths)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errCellWrongState, 198));
    if (!m_adapter->measureEnergy(number, wavelengths))
        return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errEnergyCheck, 197));
    m_energyLastDataSet = false;
    m_energyValues.clear();
    m_watchdogFired = false;
    clearLeftovers();
    setCellState(eCellStateMENG, __LINE__, "measureEnergy");
    m_measureEnergyFuture = core::future<errorhandling::ErrInfo>();
    return m_measureEnergyFuture;
}

core::future<IOpticalUnit::SscanEnergySingleWL> MeasureCellVDD::scanEnergySingleWL(const uint32_t& wavelength)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedRecord<SscanEnergySingleWL>(
            cellvdd_detail::cellError(errorhandling::errCellWrongState, 200));
    if (!m_adapter->scanEnergySingleWL(wavelength))
        return cellvdd_detail::refusedRecord<SscanEnergySingleWL>(
            cellvdd_detail::cellError(errorhandling::errEnergyCheck, 199));
    restartPollTimer(m_pollTickMs.load());
    m_watchdogFired = false;
    m_singleWavelength = wavelength;
    setCellState(eCellStateSSEN, __LINE__, "scanEnergySingleWL");
    m_scanEnergySingleWLFuture = core::future<SscanEnergySingleWL>();
    return m_scanEnergySingleWLFuture;
}

core::future<IOpticalUnit::SscanSampleSingleWL> MeasureCellVDD::scanSampleSingleWL(const SwaveBlank& blank)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedRecord<SscanSampleSingleWL>(
            cellvdd_detail::cellError(errorhandling::errCellWrongState, 202));
    if (!m_adapter->scanSampleSingleWL(blank))
        return cellvdd_detail::refusedRecord<SscanSampleSingleWL>(
            cellvdd_detail::cellError(errorhandling::errSendScanSingleWL, 201));
    restartPollTimer(m_pollTickMs.load());
    m_watchdogFired = false;
    m_singleWavelength = blank._wavelength;
    setCellState(eCellStateScanSingleWL, __LINE__, "scanSampleSingleWL");
    m_scanSampleSingleWLFuture = core::future<SscanSampleSingleWL>();
    return m_scanSampleSingleWLFuture;
}

core::future<IOpticalUnit::SscanBaselineSingleWL>
MeasureCellVDD::scanBaselineSingleWL(const uint32_t& wavelength)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (!acceptsOperation())
        return cellvdd_detail::refusedRecord<SscanBaselineSingleWL>(
            cellvdd_detail::cellError(errorhandling::errCellWrongState, 204));
    if (!m_adapter->scanBaselineSingleWL(wavelength))
        return cellvdd_detail::refusedRecord<SscanBaselineSingleWL>(
            cellvdd_detail::cellError(errorhandling::errSysBaseline, 203));
    restartPollTimer(50);
    m_watchdogFired = false;
    m_singleWavelength = wavelength;
    setCellState(eCellStateScanBaselineSingWL, __LINE__, "scanBaselineSingleWL");
    m_scanBaselineSingleWLFuture = core::future<SscanBaselineSingleWL>();
    return m_scanBaselineSingleWLFuture;
}

void MeasureCellVDD::singleModeParamSet(const uint32_t& first, const uint32_t& second)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    // Not while another operation streams: its answer owns the line (the
    // caller learns it from errInfoObtained).
    if (!passThroughAllowed("singleModeParamSet"))
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::singleModeParamSet scan start m_cellState=%d\n",
             m_cellState.load());
    m_scanBlankLastDataSet = false;
    m_scanLastDataSet = false;
    m_scanBlankValues.clear();
    m_scanValues.clear();
    m_watchdogFired = false;
    setCellState(eCellStateSingleModeParamSet, __LINE__, "singleModeParamSet");
    m_adapter->singleModeParamSet(first, second);
}

void MeasureCellVDD::singleModeEnergyScanParamSet(const uint32_t& value, const uint8_t& second)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    // Not while another operation streams: its answer owns the line (the
    // caller learns it from errInfoObtained).
    if (!passThroughAllowed("singleModeEnergyScanParamSet"))
        return;
    m_watchdogFired = false;
    setCellState(eCellStateSSEP, __LINE__, "singleModeEnergyScanParamSet");
    m_adapter->singleModeEnergyScanParamSet(value, second);
}

void MeasureCellVDD::sendscanblank(const std::vector<SwaveBlank>& blanks)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    // Not while another operation streams: its answer owns the line (the
    // caller learns it from errInfoObtained).
    if (!passThroughAllowed("sendscanblank"))
        return;
    m_adapter->sendscanblank(blanks);
    m_watchdogFired = false;
    setCellState(eCellStateSendScanBlank, __LINE__, "sendscanblank");
}

// ---------------------------------------------------------------------------
// Connection, positioning, motors and calibrations

void MeasureCellVDD::bootloaderack(bool& sent)
{
    sent = false;
    if (refusedInShutdown("bootloaderack"))
        return;
    {
        std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
        sent = m_adapter->bootloaderack();
    }
    // One that waited for the line as the shutdown began was not sent.
    if (!sent && refusedInShutdown("bootloaderack"))
        return;
    // The cell's boot loader hands over to its firmware meanwhile.
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::bootloaderack waits %u ms for the boot loader",
             kBootloaderPauseMs);
    if (!m_adapter->pause(static_cast<int>(kBootloaderPauseMs), "GTMA"))
        return;
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    abandonRunning();
    m_watchdogFired = false;
    setCellState(eCellStateGTMA, __LINE__, "bootloaderack");
}

void MeasureCellVDD::connect(bool& sent)
{
    sent = false;
    if (refusedInShutdown("connect"))
        return;
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    sent = m_adapter->connect();
    if (!sent && refusedInShutdown("connect"))
        return;
    abandonRunning();
    m_watchdogFired = false;
    setCellState(eCellStateCONN, __LINE__, "connect");
}

void MeasureCellVDD::reset(bool& sent)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    sent = m_adapter->reset();
    abandonRunning();
    m_watchdogFired = false;
    setCellState(eCellStateReset, __LINE__, "reset");
}

void MeasureCellVDD::disconnect(bool& sent)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    sent = m_adapter->disconnect();
    abandonRunning();
    m_watchdogFired = false;
    setCellState(eCellStateNotInitialized, __LINE__, "disconnect");
}

namespace cellvdd_detail {
template <typename Send>
void startPositioning(bool& sent, const std::function<bool()>& allowed, Send send,
                      core::fair_recursive_mutex& mutex, const std::function<void()>& enter)
{
    std::lock_guard<core::fair_recursive_mutex> lock(mutex);
    sent = false;
    if (!allowed() || !send())
        return;
    sent = true;
    enter();
}
} // namespace cellvdd_detail

void MeasureCellVDD::filterdiscposition(bool& sent)
{
    cellvdd_detail::startPositioning(
        sent, [this] { return passThroughAllowed("filterdiscposition"); },
        [this] { return m_adapter->filterdiscposition(); }, m_requestMutex,
        [this] {
            m_watchdogFired = false;
            setCellState(eCellStatePFLW, __LINE__, "filterdiscposition");
        });
}

void MeasureCellVDD::gratingposition(bool& sent)
{
    cellvdd_detail::startPositioning(
        sent, [this] { return passThroughAllowed("gratingposition"); },
        [this] { return m_adapter->gratingposition(); }, m_requestMutex,
        [this] {
            m_watchdogFired = false;
            setCellState(eCellStatePGRT, __LINE__, "gratingposition");
        });
}

void MeasureCellVDD::wavelengthcalibration(bool& sent)
{
    cellvdd_detail::startPositioning(
        sent, [this] { return passThroughAllowed("wavelengthcalibration"); },
        [this] { return m_adapter->wavelengthcalibration(); }, m_requestMutex,
        [this] {
            m_watchdogFired = false;
            setCellState(eCellStateCAWL, __LINE__, "wavelengthcalibration");
        });
}

namespace cellvdd_detail {
// The request pattern of the motor moves and calibrations: refused unless
// the cell is free, failed when the command did not go out, else the poll
// timer restarted, the state entered and a fresh pending future stored.
template <typename R, typename Refuse, typename Send, typename Enter>
core::future<R> startOperation(bool accepts, core::future<R>& pending, Refuse refuse, Send send, Enter enter)
{
    if (!accepts)
        return refuse(true);
    if (!send())
        return refuse(false);
    enter();
    pending = core::future<R>();
    return pending;
}
} // namespace cellvdd_detail

#define CELLVDD_MOTOR(NAME, OP, SEND, STATE, REFUSED_SUB, FAILED_GROUP, FAILED_SUB, PENDING)                 \
    core::future<errorhandling::ErrInfo> MeasureCellVDD::OP                                                  \
    {                                                                                                        \
        std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);                                    \
        return cellvdd_detail::startOperation(                                                               \
            acceptsOperation(), PENDING,                                                                     \
            [](bool busy) {                                                                                  \
                return cellvdd_detail::refusedError(                                                         \
                    busy ? cellvdd_detail::cellError(errorhandling::errCellWrongState, REFUSED_SUB)          \
                         : cellvdd_detail::cellError(FAILED_GROUP, FAILED_SUB));                             \
            },                                                                                               \
            [&] { return m_adapter->SEND; },                                                                 \
            [&] {                                                                                            \
                restartPollTimer(m_pollTickMs.load());                                                       \
                m_watchdogFired = false;                                                                     \
                setCellState(STATE, __LINE__, NAME);                                                         \
            });                                                                                              \
    }

CELLVDD_MOTOR("rotateFilterMoto", rotateFilterMoto(const int32_t& steps), rotateFilterMoto(steps),
              eCellStateGMFL, 190, 4, 189, m_rotateFilterMotoFuture)
CELLVDD_MOTOR("rotateGratingMoto", rotateGratingMoto(const int32_t& steps), rotateGratingMoto(steps),
              eCellStateGMWL, 192, 5, 191, m_rotateGratingMotoFuture)
CELLVDD_MOTOR("switchWavelength", switchWavelength(const uint32_t& wavelength), switchWavelength(wavelength),
              eCellStateGTWL, 194, 5, 193, m_switchWavelengthFuture)
CELLVDD_MOTOR("switchFilterDisc", switchFilterDisc(const uint32_t& position), switchFilterDisc(position),
              eCellStateGFLW, 196, 5, 195, m_switchFilterDiscFuture)
#undef CELLVDD_MOTOR

core::future<IOpticalUnit::SlightSourceEngeryCheck>
MeasureCellVDD::lightSourceEngeryCheck(const uint8_t& instrumentType)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    return cellvdd_detail::startOperation(
        acceptsOperation(), m_lightSourceEngeryCheckFuture,
        [](bool busy) {
            return cellvdd_detail::refusedRecord<SlightSourceEngeryCheck>(
                busy ? cellvdd_detail::cellError(errorhandling::errCellWrongState, 208)
                     : cellvdd_detail::cellError(errorhandling::errEnergyCheck, 207));
        },
        [&] { return m_adapter->lightSourceEngeryCheck(instrumentType); },
        [&] {
            restartPollTimer(m_pollTickMs.load());
            m_watchdogFired = false;
            setCellState(eCellStateCHKE, __LINE__, "lightSourceEngeryCheck");
        });
}

core::future<IOpticalUnit::Sdarkcurrentcalibration> MeasureCellVDD::darkcurrentcalibration()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    return cellvdd_detail::startOperation(
        acceptsOperation(), m_darkcurrentcalibrationFuture,
        [](bool busy) {
            return cellvdd_detail::refusedRecord<Sdarkcurrentcalibration>(
                busy ? cellvdd_detail::cellError(errorhandling::errCellWrongState, 210)
                     : cellvdd_detail::cellError(errorhandling::errDarkCurrentCheck, 209));
        },
        [&] { return m_adapter->darkcurrentcalibration(); },
        [&] {
            restartPollTimer(m_pollTickMs.load());
            m_cellText.clear();
            m_watchdogFired = false;
            setCellState(eCellStateCDKC, __LINE__, "darkcurrentcalibration");
        });
}

core::future<IOpticalUnit::Ssysbaselinecalibration> MeasureCellVDD::sysbaselinecalibration()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    return cellvdd_detail::startOperation(
        acceptsOperation(), m_sysbaselinecalibrationFuture,
        [](bool busy) {
            return cellvdd_detail::refusedRecord<Ssysbaselinecalibration>(
                busy ? cellvdd_detail::cellError(errorhandling::errCellWrongState, 212)
                     : cellvdd_detail::cellError(errorhandling::errSysBaseline, 211));
        },
        [&] { return m_adapter->sysbaselinecalibration(); },
        [&] {
            restartPollTimer(m_pollTickMs.load());
            m_baselineLastDataSet = false;
            m_baselineValues.clear();
            m_baselineAll.clear();
            clearLeftovers();
            m_watchdogFired = false;
            setCellState(eCellStateCSBL, __LINE__, "sysbaselinecalibration");
        });
}

// ---------------------------------------------------------------------------
// Stop and arming

void MeasureCellVDD::stop(bool& ok)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    const int32_t state = m_cellState.load();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD::stop m_cellState %d\n", state);
    ok = false;
    bool sendStop = false;
    bool sendCancel = false;
    switch (state) {
    case eCellStateCHKE:
    case eCellStateMENG:
    case eCellStateSSEN:
    case eCellStateScanBaselineSingWL:
    case eCellStateSingleModeParamSet:
    case eCellStateSendScanBlank:
    case eCellStatePhoto:
    case eCellStateScan:
    case eCellStateScanSingleWL:
    case eCellStatePhotoBlank:
    case eCellStateScanBlank:
        sendStop = true;
        break;
    case eCellStateCAWL:
    case eCellStateCDKC:
    case eCellStateCSBL:
        sendCancel = true;
        break;
    case eCellStateStopped:
        ok = true;
        break;
    case eCellStateError:
        // An operation given up by the watchdog may still run in the cell.
        sendStop = m_watchdogFired;
        break;
    default:
        break;
    }
    if (sendStop || sendCancel) {
        if (sendCancel) {
            m_cellText.clear();
            ok = m_adapter->cancle();
        } else {
            ok = m_adapter->stopMeasure();
        }
        if (ok) {
            m_watchdogFired = false;
            setCellState(eCellStateStopped, __LINE__, "stop");
            jobSamsaraAdventure(2);
        } else {
            m_pollTimer.stop();
            setCellState(eCellStateError, __LINE__, "stop");
            cellvdd_detail::cellError(errorhandling::errCannotStopMeasure, sendCancel ? 206 : 205);
        }
    }
    // The stopped operation delivers nothing more: nobody waits for it.
    completePending(cellvdd_detail::cellError(errorhandling::errUserAborted, kSubStopped), false);
}

core::future<errorhandling::ErrInfo> MeasureCellVDD::errInfoObtained()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    if (cellvdd_detail::answeredThroughErrInfo(m_cellState.load())) {
        restartPollTimer(m_pollTickMs.load());
        m_errInfoUntaken = false;
        return m_errInfoObtainedFuture;
    }
    if (m_errInfoUntaken) {
        // The operation ended before its caller asked: its outcome is set.
        m_errInfoUntaken = false;
        return m_errInfoObtainedFuture;
    }
    return cellvdd_detail::refusedError(cellvdd_detail::cellError(errorhandling::errCellWrongState, 188));
}

core::future<IOpticalUnit::Sresult> MeasureCellVDD::resultObtained()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    restartPollTimer(m_pollTickMs.load());
    m_fresult = core::future<Sresult>();
    using cellvdd_detail::handOver;
    const int32_t state = m_cellState.load();
    if (state == eCellStatePhoto)
        handOver(m_fresult, &Sresult::_values, m_photoValues, m_photoLastDataSet);
    else if (state == eCellStateScan)
        handOver(m_fresult, &Sresult::_values, m_scanValues, m_scanLastDataSet);
    else if (state == eCellStateCSBL)
        handOver(m_fresult, &Sresult::_values, m_baselineValues, m_baselineLastDataSet);
    else
        cellvdd_detail::handOverRest(m_fresult, &Sresult::_values, m_leftoverValues);
    return m_fresult;
}

core::future<IOpticalUnit::Sblank> MeasureCellVDD::blanksObtained()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    restartPollTimer(m_pollTickMs.load());
    m_blanksObtainedFuture = core::future<Sblank>();
    using cellvdd_detail::handOver;
    const int32_t state = m_cellState.load();
    if (state == eCellStatePhotoBlank)
        handOver(m_blanksObtainedFuture, &Sblank::_blank, m_photoBlankValues, m_photoBlankLastDataSet);
    else if (state == eCellStateScanBlank)
        handOver(m_blanksObtainedFuture, &Sblank::_blank, m_scanBlankValues, m_scanBlankLastDataSet);
    else
        cellvdd_detail::handOverRest(m_blanksObtainedFuture, &Sblank::_blank, m_leftoverBlanks);
    return m_blanksObtainedFuture;
}

core::future<IOpticalUnit::Senergy> MeasureCellVDD::energyObtained()
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    restartPollTimer(m_pollTickMs.load());
    m_energyObtainedFuture = core::future<Senergy>();
    using cellvdd_detail::handOver;
    if (m_cellState.load() == eCellStateMENG)
        handOver(m_energyObtainedFuture, &Senergy::_energies, m_energyValues, m_energyLastDataSet);
    else
        cellvdd_detail::handOverRest(m_energyObtainedFuture, &Senergy::_energies, m_leftoverEnergies);
    return m_energyObtainedFuture;
}

// ---------------------------------------------------------------------------
// Pass-through operations: one exchange each, under the request mutex and
// only while no operation owns the line.

#define CELLVDD_PASS(NAME, FAIL, ...)                                                                        \
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);                                        \
    if (!passThroughAllowed(NAME)) {                                                                         \
        FAIL;                                                                                                \
    }                                                                                                        \
    __VA_ARGS__

void MeasureCellVDD::sendRFLS(bool& ok)
{
    CELLVDD_PASS("sendRFLS", ok = false; return, ok = m_adapter->sendRFLS();)
}
void MeasureCellVDD::sendRWLS(bool& ok)
{
    CELLVDD_PASS("sendRWLS", ok = false; return, ok = m_adapter->sendRWLS();)
}
void MeasureCellVDD::switchLamp(const uint8_t& lamp, const uint8_t& on, bool& ok)
{
    CELLVDD_PASS("switchLamp", ok = false; return, ok = m_adapter->switchLamp(lamp, on);)
}
bool MeasureCellVDD::getLampStatus(const uint8_t& lamp, SlampStatus& status)
{
    CELLVDD_PASS("getLampStatus", return false, return m_adapter->getLampStatus(lamp, status);)
}
void MeasureCellVDD::resetLampUsage(const uint8_t& lamp, bool& ok)
{
    CELLVDD_PASS("resetLampUsage", ok = false; return, ok = m_adapter->resetLampUsage(lamp);)
}
void MeasureCellVDD::writeLampCounter(const uint8_t& lamp, const int64_t& value, LampCounterWrite& outcome)
{
    CELLVDD_PASS("writeLampCounter", outcome = LampCounterWrite();
                 return, outcome = m_adapter->writeLampCounter(lamp, value);)
}
void MeasureCellVDD::writeTLampUsage(const int32_t& usage, bool& ok)
{
    CELLVDD_PASS("writeTLampUsage", ok = false; return, ok = m_adapter->writeTLampUsage(usage);)
}
void MeasureCellVDD::writeXLampUsage(const int32_t& usage, bool& ok)
{
    CELLVDD_PASS("writeXLampUsage", ok = false; return, ok = m_adapter->writeXLampUsage(usage);)
}
bool MeasureCellVDD::getGain(uint8_t& gain)
{
    CELLVDD_PASS("getGain", return false, return m_adapter->getGain(gain);)
}
void MeasureCellVDD::setgain(const uint8_t& gain, bool& ok)
{
    CELLVDD_PASS("setgain", ok = false; return, ok = m_adapter->setgain(gain);)
}
void MeasureCellVDD::setDynamicIntegral(const uint8_t& value, bool& ok)
{
    CELLVDD_PASS("setDynamicIntegral", ok = false; return, ok = m_adapter->sendSSIM(value);)
}
void MeasureCellVDD::getDarkCurrent(std::string& text, bool& ok)
{
    CELLVDD_PASS("getDarkCurrent", ok = false; return, ok = m_adapter->getDarkCurrent(text);)
}
void MeasureCellVDD::readSysBaseline(std::vector<SwaveValue>& values, bool& ok)
{
    CELLVDD_PASS("readSysBaseline", ok = false; return, ok = m_adapter->readSysBaseline(values);)
}
void MeasureCellVDD::readSysBaselineRange(std::vector<SwaveValue>& values, const uint16_t& from,
                                          const uint16_t& to, bool& ok)
{
    CELLVDD_PASS("readSysBaselineRange", ok = false;
                 return, ok = m_adapter->readSysBaselineRange(values, from, to);)
}
void MeasureCellVDD::getEnergy(std::string& text, bool& ok)
{
    CELLVDD_PASS("getEnergy", ok = false; return, ok = m_adapter->getEnergy(text);)
}
void MeasureCellVDD::readPSN(bool& ok, std::string& text)
{
    CELLVDD_PASS("readPSN", ok = false; return, ok = m_adapter->readPSN(text);)
}
void MeasureCellVDD::writePSN(bool& ok, const std::string& text)
{
    CELLVDD_PASS("writePSN", ok = false; return, ok = m_adapter->writePSN(text);)
}
void MeasureCellVDD::readMSN(bool& ok, std::string& text)
{
    CELLVDD_PASS("readMSN", ok = false; return, ok = m_adapter->readMSN(text);)
}
void MeasureCellVDD::writeMSN(bool& ok, const std::string& text)
{
    CELLVDD_PASS("writeMSN", ok = false; return, ok = m_adapter->writeMSN(text);)
}
void MeasureCellVDD::readOEM(bool& ok, std::string& text)
{
    CELLVDD_PASS("readOEM", ok = false; return, ok = m_adapter->readOEM(text);)
}
void MeasureCellVDD::writeOEM(const std::string& text, bool& ok)
{
    CELLVDD_PASS("writeOEM", ok = false; return, ok = m_adapter->writeOEM(text);)
}
void MeasureCellVDD::sendSBCT(const uint8_t& value, bool& ok)
{
    CELLVDD_PASS("sendSBCT", ok = false; return, ok = m_adapter->sendSBCT(value);)
}
void MeasureCellVDD::getCurrentWavelength(int32_t& wavelength, bool& ok)
{
    CELLVDD_PASS("getCurrentWavelength", ok = false; return, int value = wavelength;
                 ok = m_adapter->getCurrentWavelength(value); wavelength = value;)
}
void MeasureCellVDD::getFilterPos(int32_t& position, bool& ok)
{
    CELLVDD_PASS("getFilterPos", ok = false; return, int value = position;
                 ok = m_adapter->getFilterPos(value); position = value;)
}
void MeasureCellVDD::getDeviceInfo(bool& ok, SdeviceInfo& info)
{
    CELLVDD_PASS("getDeviceInfo", ok = false; return, ok = m_adapter->getDeviceInfo(info);)
}
void MeasureCellVDD::getCuvettePos(bool& ok, uint8_t& position)
{
    CELLVDD_PASS("getCuvettePos", ok = false; return, ok = m_adapter->getcuvettepos(position);)
}
#undef CELLVDD_PASS

// GPIO lines and the component's own state: no exchange on the serial line.

bool MeasureCellVDD::enableCuvetteMonitor(const uint8_t& on)
{
    m_adapter->enableCuvetteMonitor(on != 0);
    return true;
}

void MeasureCellVDD::setLidDetection(const uint8_t& on, uint8_t& lidLevel)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    m_adapter->enableLidMonitor(on != 0);
    lidLevel = m_adapter->getLidStatus();
}

void MeasureCellVDD::readLidStatus(uint8_t& lidLevel)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    lidLevel = m_adapter->getLidStatus();
}

void MeasureCellVDD::isCellStarted(bool& started)
{
    started = m_cellStarted.load();
}

void MeasureCellVDD::enableLidReport(const bool& enable)
{
    m_adapter->setLidHold(!enable);
}

void MeasureCellVDD::suspendDataMonitor(bool& ok)
{
    if (m_pollTimer.isRunning())
        m_pollTimer.stop();
    m_adapter->stopDataMonitor();
    ok = true;
}

void MeasureCellVDD::resumeDataMonitor(bool& ok)
{
    if (!m_pollTimer.isRunning())
        m_pollTimer.start(50);
    m_adapter->startDataMonitor();
    ok = true;
}

bool MeasureCellVDD::subboardFWUpdate(core::future<SsubboardFWUpdate>& progress, uint32_t kind)
{
    return m_adapter->updateSubboardFirmware(progress, static_cast<uint8_t>(kind));
}

bool MeasureCellVDD::setLidStatusFuture(const core::future<SgetlidStatus>& future)
{
    m_adapter->setLidStatusFuture(future);
    return true;
}

bool MeasureCellVDD::setCuvettePosFuture(const core::future<ScuvettePosChanged>& future)
{
    m_adapter->setCuvettePosFuture(future);
    return true;
}

bool MeasureCellVDD::setErrorInfoFuture(const core::future<errorhandling::ErrInfo>& future)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    m_errorInfoFuture = future;
    return true;
}

void MeasureCellVDD::accumulateWaveBlanks(std::vector<SwaveBlank>& received,
                                          std::vector<SwaveBlank>& accumulator)
{
    accumulator.insert(accumulator.end(), received.begin(), received.end());
    received = accumulator;
}

void MeasureCellVDD::accumulateWaveValues(std::vector<SwaveValue>& received,
                                          std::vector<SwaveValue>& accumulator)
{
    accumulator.insert(accumulator.end(), received.begin(), received.end());
    received = accumulator;
}

} // namespace device::component
