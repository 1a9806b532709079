#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/InstrumentDeviceInfo.h"

#include "core/decfloat.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/cell/MeasureCellVDD.h"
#include "job/JobSamsara.h"
#include "setup/InstrumentEdition.h"

#include <algorithm>

std::atomic<bool> g_isChamberCheckNeeded{true};

namespace device::component {

namespace celldelegate_detail {

errorhandling::ErrInfo delegateError(uint32_t group, uint16_t sub)
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(group, sub, std::string(), std::string(), std::string(), std::string());
    return err;
}

// Sub code of the futures completed at shutdown.
constexpr uint16_t kSubShutdown = 241;

// Nanometres of a method to the tenths the cell expects.
uint32_t tenths(const decfloat& nm)
{
    const int value = (nm * decfloat(10)).toInt();
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}

EInitialState initialState(const errorhandling::ErrInfo& err)
{
    return err.isOK() ? eInitialStateSuccess : eInitialStateFailed;
}

} // namespace celldelegate_detail

MeasureCellDelegate::MeasureCellDelegate(IOpticalUnit* unit, MeasureCellVDD* component)
    : core::runnable("MeasureCellDelegate"), m_unit(unit), m_component(component)
{
}

MeasureCellDelegate::~MeasureCellDelegate()
{
    shutdown();
}

bool MeasureCellDelegate::initProxy(MeasureCellProxy& proxy, const std::string& name,
                                    core::mfcall_scheduler* scheduler)
{
    proxy.bind(name, this, scheduler);
    return true;
}

errorhandling::ErrInfo MeasureCellDelegate::wrongState()
{
    return celldelegate_detail::delegateError(errorhandling::errMeasureCellWrongState, kSubWrongState);
}

void MeasureCellDelegate::setState(int32_t state)
{
    CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellDelegate state %d -> %d", m_state.load(), state);
    m_state.store(state);
}

bool MeasureCellDelegate::running() const
{
    return m_state.load() == eMeasureCellStateBusy;
}

// Asked after arming: an operation that ends after the arming sets the armed
// future, so "not measuring and not set" means nothing will come.
bool MeasureCellDelegate::cellMeasuring(std::initializer_list<int32_t> states) const
{
    const int32_t state = m_component->cellState();
    return std::find(states.begin(), states.end(), state) != states.end();
}

// ---------------------------------------------------------------------------
// Thread and kept futures

void MeasureCellDelegate::start()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_threadStarted)
        return;
    m_waiter.attach(m_stopFuture);
    // The thread begins with the connect: it is under way from here.
    g_instrumentDeviceInfo.setConnecting(true);
    m_threadStarted = m_thread.start(this);
    if (!m_threadStarted)
        g_instrumentDeviceInfo.setConnecting(false);
}

void MeasureCellDelegate::shutdown()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_threadStarted)
            return;
        m_threadStarted = false;
        m_stopFuture.set(true);
    }
    m_thread.join(-1);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_waiter.detach(m_stopFuture);
    const auto err =
        celldelegate_detail::delegateError(errorhandling::errUserAborted, celldelegate_detail::kSubShutdown);
    for (auto& entry : m_kept) {
        entry.second.detach();
        entry.second.abandon(err);
    }
    m_kept.clear();
}

bool MeasureCellDelegate::waitConnected(uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_connectMutex);
    m_connectDoneCondition.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [this] { return m_connectSucceeded.load(); });
    return m_connectSucceeded.load();
}

int32_t MeasureCellDelegate::run()
{
    connectCell();
    for (;;) {
        // A lost line is looked for more often, so that a device that is
        // back is used at once; the reopening itself is paced.
        m_waiter.wait(m_component != nullptr && m_component->lineLost() ? 100 : 1000);
        {
            std::lock_guard<std::recursive_mutex> lock(m_mutex);
            if (m_stopFuture.isReady())
                return 0;
            for (auto it = m_kept.begin(); it != m_kept.end();) {
                if (it->second.deliver()) {
                    it->second.detach();
                    it = m_kept.erase(it);
                } else {
                    ++it;
                }
            }
        }
        superviseCell();
    }
}

bool MeasureCellDelegate::stopping() const
{
    return m_stopFuture.isReady() || (m_component != nullptr && m_component->shutdownBegun());
}

void MeasureCellDelegate::superviseCell()
{
    if (m_component == nullptr || stopping())
        return;
    const bool open = m_component->checkLine();
    // The look at the line may have waited for the cell thread's pass: a
    // shutdown may have begun meanwhile.
    if (stopping())
        return;
    if (!open) {
        // The component has failed what waited for the cell.
        if (m_state.load() != eMeasureCellStateNotConnected)
            setState(eMeasureCellStateNotConnected);
        if (m_component->reopenLine())
            connectCell();
        return;
    }
    const int32_t state = m_state.load();
    const bool retry = state == eMeasureCellStateError || state == eMeasureCellStateNotConnected;
    if (retry &&
        std::chrono::steady_clock::now() - m_connectEnded >= std::chrono::milliseconds(kConnectRetryMs))
        connectCell();
}

template <typename P, typename C, typename Convert>
void MeasureCellDelegate::keep(Kind kind, core::future<P> proxyFuture, core::future<C> cellFuture,
                               Convert convert)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (cellFuture.isReady()) {
        // Refused, or answered at once: the kept future of the kind stays.
        C value{};
        cellFuture.get(value, 0);
        proxyFuture.set(convert(value));
        return;
    }
    auto previous = m_kept.find(kind);
    if (previous != m_kept.end()) {
        previous->second.detach();
        m_kept.erase(previous);
    }
    Kept kept;
    kept.deliver = [proxyFuture, cellFuture, convert]() {
        if (!cellFuture.isReady())
            return false;
        C value{};
        cellFuture.get(value, 0);
        proxyFuture.set(convert(value));
        return true;
    };
    kept.abandon = [proxyFuture, convert](const errorhandling::ErrInfo& err) {
        C value{};
        value = C{};
        if constexpr (std::is_same_v<C, errorhandling::ErrInfo>)
            value = err;
        else
            value._error = err;
        proxyFuture.set(convert(value));
    };
    kept.detach = [this, cellFuture]() { m_waiter.detach(cellFuture); };
    m_kept[kind] = std::move(kept);
    m_waiter.attach(cellFuture);
}

template <typename P, typename C, typename Convert>
void MeasureCellDelegate::keepOperation(Kind kind, core::future<P> proxyFuture, core::future<C> cellFuture,
                                        Convert convert)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (cellFuture.isReady()) {
        keep(kind, proxyFuture, cellFuture, convert);
        return;
    }
    setState(eMeasureCellStateBusy);
    keep(kind, proxyFuture, cellFuture, [this, convert](const C& value) {
        // Called under the delegate's mutex: the operation has ended.
        if (m_state.load() == eMeasureCellStateBusy)
            setState(eMeasureCellStateIdle);
        return convert(value);
    });
}

void MeasureCellDelegate::ensureDataMonitor()
{
    // Streamed answers need the protocol's data monitor, which a stop or an
    // opened lid switches off.
    bool ok = false;
    m_unit->resumeDataMonitor(ok);
}

bool MeasureCellDelegate::waitConnectStep(core::future<errorhandling::ErrInfo> outcome,
                                          errorhandling::ErrInfo* error)
{
    // In slices, so that a shutdown does not wait for a silent cell.
    constexpr uint32_t kSliceMs = 100;
    errorhandling::ErrInfo err;
    for (uint32_t waited = 0; waited < kConnectStepMs; waited += kSliceMs) {
        if (outcome.get(err, kSliceMs)) {
            if (error != nullptr)
                *error = err;
            return err.isOK();
        }
        if (stopping())
            return false;
    }
    return false;
}

bool MeasureCellDelegate::readDeviceInfo()
{
    // One read waits only a moment for the reply; a cell that answers later
    // (a busy line) is asked again, for as long as the other steps wait.
    constexpr uint32_t kPauseMs = 100;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectStepMs);
    for (;;) {
        bool ok = false;
        IOpticalUnit::SdeviceInfo info;
        m_unit->getDeviceInfo(ok, info);
        if (ok)
            return true;
        if (stopping() || std::chrono::steady_clock::now() >= deadline ||
            (m_component != nullptr && !m_component->checkLine()))
            return false;
        core::thread::sleep(kPauseMs);
    }
}

bool MeasureCellDelegate::connectCell()
{
    g_instrumentDeviceInfo.setConnecting(true);
    setState(eMeasureCellStateConnecting);
    bool ok = false;
    bool sent = false;
    m_unit->bootloaderack(sent);
    errorhandling::ErrInfo query;
    const bool runs = sent && waitConnectStep(m_unit->errInfoObtained(), &query);
    // A board in its boot loader refuses the query; one that says nothing
    // tells nothing.
    m_firmwareState = runs ? IOpticalUnit::FirmwareState::Runs
                      : query.getGroup() == errorhandling::errMeasureCellBootloader
                          ? IOpticalUnit::FirmwareState::BootLoader
                          : IOpticalUnit::FirmwareState::Unknown;
    if (runs) {
        m_gtmaAnswered = true;
        m_unit->connect(sent);
        if (sent && waitConnectStep(m_unit->errInfoObtained()))
            ok = readDeviceInfo();
    }
    if (ok) {
        // Streamed answers are collected in the background from now on.
        bool resumed = false;
        m_unit->resumeDataMonitor(resumed);
    }
    // A cell that keeps failing is reported once, not at every try.
    if (ok || !m_connectFailureLogged)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellDelegate::connectCell %s",
                 ok ? "connected" : "failed");
    m_connectFailureLogged = !ok;
    if (!ok)
        g_isChamberCheckNeeded = false;
    m_connectEnded = std::chrono::steady_clock::now();
    setState(ok ? eMeasureCellStateIdle : eMeasureCellStateError);
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        m_connectSucceeded.store(ok);
    }
    g_instrumentDeviceInfo.setConnecting(false);
    m_connectDoneCondition.notify_all();
    return ok;
}

// ---------------------------------------------------------------------------
// Value form

void MeasureCellDelegate::initImpl(bool& ok)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    bool sent = false;
    m_unit->connect(sent);
    ok = false;
    if (!sent)
        return;
    errorhandling::ErrInfo err;
    ok = m_unit->errInfoObtained().get(err, kConnectStepMs) && err.isOK();
    setState(ok ? eMeasureCellStateIdle : eMeasureCellStateError);
}

void MeasureCellDelegate::resetImpl(bool& ok)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->reset(ok);
    setState(eMeasureCellStateResetting);
}

void MeasureCellDelegate::suspendImpl(bool&) {}
void MeasureCellDelegate::resumeImpl(bool&) {}

// ---------------------------------------------------------------------------
// Future form

namespace celldelegate_detail {
const auto kSameError = [](const errorhandling::ErrInfo& err) { return err; };
const auto kErrorOk = [](const errorhandling::ErrInfo& err) { return err.isOK(); };
} // namespace celldelegate_detail

void MeasureCellDelegate::singleModeParamSetImpl(core::future<bool> result, const uint32_t& first,
                                                 const uint32_t& second)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->singleModeParamSet(first, second);
    keepOperation(kKindCompletion, result, m_unit->errInfoObtained(), celldelegate_detail::kErrorOk);
}

void MeasureCellDelegate::singleModeEnergyScanParamSetImpl(core::future<bool> result, const uint32_t& value,
                                                           const bool& second)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->singleModeEnergyScanParamSet(value, second ? 1 : 0);
    keepOperation(kKindCompletion, result, m_unit->errInfoObtained(), celldelegate_detail::kErrorOk);
}

void MeasureCellDelegate::sendscanblankImpl(core::future<bool> result, const std::vector<SwaveBlank>& blanks)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->sendscanblank(blanks);
    keepOperation(kKindCompletion, result, m_unit->errInfoObtained(), celldelegate_detail::kErrorOk);
}

void MeasureCellDelegate::rotateFilterMotoImpl(core::future<bool> result, const int32_t& steps)
{
    keepOperation(kKindMotor, result, m_unit->rotateFilterMoto(steps), celldelegate_detail::kErrorOk);
}

void MeasureCellDelegate::rotateGratingMotoImpl(core::future<bool> result, const int32_t& steps)
{
    keepOperation(kKindMotor, result, m_unit->rotateGratingMoto(steps), celldelegate_detail::kErrorOk);
}

void MeasureCellDelegate::switchWavelengthImpl(core::future<errorhandling::ErrInfo> result,
                                               const uint32_t& wavelength)
{
    keepOperation(kKindMotor, result, m_unit->switchWavelength(wavelength), celldelegate_detail::kSameError);
}

void MeasureCellDelegate::switchFilterDiscImpl(core::future<errorhandling::ErrInfo> result,
                                               const uint32_t& position)
{
    keepOperation(kKindMotor, result, m_unit->switchFilterDisc(position), celldelegate_detail::kSameError);
}

void MeasureCellDelegate::photometricImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& value,
                                          const std::vector<uint32_t>& wavelengths,
                                          const std::vector<SwaveBlank>& blanks)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    std::vector<uint32_t> wl = wavelengths;
    std::vector<SwaveBlank> bl = blanks;
    std::vector<uint32_t>* wlp = &wl;
    std::vector<SwaveBlank>* blp = &bl;
    keepOperation(kKindCompletion, result, m_unit->photometric(static_cast<uint8_t>(value), wlp, blp),
                  celldelegate_detail::kSameError);
}

void MeasureCellDelegate::calibrateBlankImpl(core::future<errorhandling::ErrInfo> result,
                                             const std::vector<uint32_t>& wavelengths)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    std::vector<uint32_t> wl = wavelengths;
    std::vector<uint32_t>* wlp = &wl;
    keepOperation(kKindCompletion, result, m_unit->calibblank(wlp), celldelegate_detail::kSameError);
}

void MeasureCellDelegate::scanImpl(core::future<errorhandling::ErrInfo> result, const uint32_t& first,
                                   const decfloat& lower, const decfloat& upper, const decfloat& step,
                                   const uint32_t& second)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindCompletion, result,
                  m_unit->scan(static_cast<uint8_t>(first), celldelegate_detail::tenths(lower),
                               celldelegate_detail::tenths(upper), celldelegate_detail::tenths(step),
                               static_cast<uint8_t>(second)),
                  celldelegate_detail::kSameError);
}

void MeasureCellDelegate::scanBlankImpl(core::future<errorhandling::ErrInfo> result, const decfloat& lower,
                                        const decfloat& upper, const decfloat& step, const uint32_t& value)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindCompletion, result,
                  m_unit->scanblank(celldelegate_detail::tenths(lower), celldelegate_detail::tenths(upper),
                                    celldelegate_detail::tenths(step), static_cast<uint8_t>(value)),
                  celldelegate_detail::kSameError);
}

void MeasureCellDelegate::getErrorInfoImpl(core::future<errorhandling::ErrInfo> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    core::future<errorhandling::ErrInfo> channel;
    m_component->setErrorInfoFuture(channel);
    keep(kKindErrorInfo, result, channel, celldelegate_detail::kSameError);
}

void MeasureCellDelegate::measureEnergyImpl(core::future<errorhandling::ErrInfo> result,
                                            const uint32_t& number, const std::vector<uint32_t>& wavelengths)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindCompletion, result, m_unit->measureEnergy(static_cast<int32_t>(number), wavelengths),
                  celldelegate_detail::kSameError);
}

namespace celldelegate_detail {
// The positioning requests report only that their command went out; their
// outcome arrives through errInfoObtained.
template <typename Start>
void position(IOpticalUnit* unit, core::future<EInitialState> result, Start start,
              const std::function<void(core::future<errorhandling::ErrInfo>)>& keep)
{
    bool sent = false;
    (unit->*start)(sent);
    if (!sent) {
        result.set(eInitialStateFailed);
        return;
    }
    keep(unit->errInfoObtained());
}
} // namespace celldelegate_detail

void MeasureCellDelegate::filterDiscPositionImpl(core::future<EInitialState> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    celldelegate_detail::position(m_unit, result, &IOpticalUnit::filterdiscposition, [&](auto f) {
        keepOperation(kKindCompletion, result, f, celldelegate_detail::initialState);
    });
}

void MeasureCellDelegate::gratingPositionImpl(core::future<EInitialState> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    celldelegate_detail::position(m_unit, result, &IOpticalUnit::gratingposition, [&](auto f) {
        keepOperation(kKindCompletion, result, f, celldelegate_detail::initialState);
    });
}

void MeasureCellDelegate::wavelengthCalibImpl(core::future<EInitialState> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    celldelegate_detail::position(m_unit, result, &IOpticalUnit::wavelengthcalibration, [&](auto f) {
        keepOperation(kKindCompletion, result, f, celldelegate_detail::initialState);
    });
}

void MeasureCellDelegate::scanEnergySingleWLImpl(core::future<SscanEnergySingleWL> result,
                                                 const uint32_t& wavelength)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindSingle, result, m_unit->scanEnergySingleWL(wavelength),
                  [](const IOpticalUnit::SscanEnergySingleWL& v) {
                      return SscanEnergySingleWL{v._energy, v._error};
                  });
}

void MeasureCellDelegate::scanBaselineSingleWLImpl(core::future<SscanBaselineSingleWL> result,
                                                   const uint32_t& wavelength)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindSingle, result, m_unit->scanBaselineSingleWL(wavelength),
                  [](const IOpticalUnit::SscanBaselineSingleWL& v) {
                      return SscanBaselineSingleWL{v._baseline, v._error};
                  });
}

void MeasureCellDelegate::scanSampleSingleWLImpl(core::future<SscanSampleSingleWL> result,
                                                 const SwaveBlank& blank)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindSingle, result, m_unit->scanSampleSingleWL(blank),
                  [](const IOpticalUnit::SscanSampleSingleWL& v) {
                      return SscanSampleSingleWL{v._wavelength, v._newValue, v._error};
                  });
}

// The measured-data operations: armed while the cell measures; otherwise
// answered at once (with values an ended measurement left, or the
// wrong-state error).
void MeasureCellDelegate::resultObtainedImpl(core::future<SresultObtained> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto cell = m_unit->resultObtained();
    if (!cellMeasuring({eCellStatePhoto, eCellStateScan, eCellStateCSBL}) && !cell.isReady()) {
        result.set(SresultObtained{{}, wrongState()});
        return;
    }
    keep(kKindResult, result, cell, [](const IOpticalUnit::Sresult& v) {
        return SresultObtained{v._values, v._error, v._last};
    });
}

void MeasureCellDelegate::blanksObtainedImpl(core::future<SblanksObtained> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto cell = m_unit->blanksObtained();
    if (!cellMeasuring({eCellStatePhotoBlank, eCellStateScanBlank}) && !cell.isReady()) {
        result.set(SblanksObtained{{}, wrongState()});
        return;
    }
    keep(kKindBlanks, result, cell, [](const IOpticalUnit::Sblank& v) {
        return SblanksObtained{v._blank, v._error, v._last};
    });
}

void MeasureCellDelegate::energyObtainedImpl(core::future<SenergyObtained> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto cell = m_unit->energyObtained();
    if (!cellMeasuring({eCellStateMENG}) && !cell.isReady()) {
        result.set(SenergyObtained{{}, wrongState()});
        return;
    }
    keep(kKindEnergy, result, cell, [](const IOpticalUnit::Senergy& v) {
        return SenergyObtained{v._energies, v._error, v._last};
    });
}

void MeasureCellDelegate::cuvettePosChangedImpl(core::future<ScuvettePosChanged> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_component->setCuvettePosFuture(result);
}

// The lid monitor's next change is passed on only when the lid and job
// arbitration permits it; a refused change stays pending and is offered
// again on the delegate's next wake-up.
void MeasureCellDelegate::getlidStatusImpl(core::future<SgetlidStatus> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_lidDetection) {
        SgetlidStatus off;
        off._error = wrongState();
        result.set(off);
        return;
    }
    auto previous = m_kept.find(kKindLid);
    if (previous != m_kept.end()) {
        previous->second.detach();
        m_kept.erase(previous);
    }
    core::future<SgetlidStatus> cell;
    m_component->setLidStatusFuture(cell);
    Kept kept;
    kept.deliver = [this, result, cell]() {
        if (!cell.isReady())
            return false;
        SgetlidStatus status;
        cell.get(status, 0);
        const bool open = status._isclosed == 0;
        if (!JobSamsara::instance().LidHWJumpingPermitted(open)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "lidHWDelayAndNotify send fail(delay:lastest:hasFuture) %d:%d:%d", 1, open ? 2 : 1, 1);
            return false;
        }
        m_cachedLid = open ? 2 : 1;
        result.set(status);
        return true;
    };
    kept.abandon = [result](const errorhandling::ErrInfo& err) {
        SgetlidStatus status;
        status._error = err;
        result.set(status);
    };
    kept.detach = [this, cell]() { m_waiter.detach(cell); };
    m_kept[kKindLid] = std::move(kept);
    m_waiter.attach(cell);
}

void MeasureCellDelegate::subboardFWUpdateImpl(core::future<SsubboardFWUpdate> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_component->subboardFWUpdate(result, g_InstrumentType.type());
}

void MeasureCellDelegate::lightSoureEnergyImpl(core::future<SlightSoureEnergy> result, const bool&)
{
    keepOperation(
        kKindCalibration, result,
        m_unit->lightSourceEngeryCheck(static_cast<uint8_t>(g_InstrumentType.type())),
        [](const IOpticalUnit::SlightSourceEngeryCheck& v) {
            if (v._error.isError())
                return SlightSoureEnergy{3u, 1u};
            return SlightSoureEnergy{2u, v._result};
        });
}

void MeasureCellDelegate::darkcurCalibImpl(core::future<SdarkcurCalib> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindCalibration, result, m_unit->darkcurrentcalibration(),
                  [](const IOpticalUnit::Sdarkcurrentcalibration& v) {
                      return SdarkcurCalib{v._error.isOK() && v._result != 0, v._darkcurrents, v._error};
                  });
}

void MeasureCellDelegate::sysbaselineCalibImpl(core::future<SsysbaselineCalib> result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ensureDataMonitor();
    keepOperation(kKindCalibration, result, m_unit->sysbaselinecalibration(),
                  [](const IOpticalUnit::Ssysbaselinecalibration& v) {
                      return SsysbaselineCalib{v._error.isOK() && v._result != 0, v._baseline, v._error};
                  });
}

// ---------------------------------------------------------------------------
// Direct operations

void MeasureCellDelegate::isDetectlidImpl(const bool& enable, bool& closed)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    uint8_t level = 0;
    m_unit->setLidDetection(enable ? 1 : 0, level);
    closed = level != 0;
    m_lidDetection = enable;
    JobSamsara& arbitration = JobSamsara::instance();
    if (enable && arbitration.isIdle()) {
        m_cachedLid = -1;
        arbitration.LidJobStart(!closed);
    } else if (!enable && !arbitration.isIdle()) {
        arbitration.LidJobIgnore();
    }
}

void MeasureCellDelegate::getLidDetectStateImpl(bool& closed)
{
    uint8_t level = 0;
    m_unit->readLidStatus(level);
    closed = level != 0;
}

void MeasureCellDelegate::readLidStatusImpl(bool& closed)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!JobSamsara::instance().isIdle() && m_cachedLid >= 0) {
        closed = m_cachedLid != 2;
        return;
    }
    getLidDetectStateImpl(closed);
}

void MeasureCellDelegate::stopImpl(errorhandling::ErrInfo& err)
{
    err.clear();
    core::shutdown_latch::sleep(200, "MeasureCellDelegate::stopSettle");
    m_unit->enableLidReport(false);
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const int32_t state = m_state.load();
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellDelegate::stopImpl m_measurecellState %d\n",
                 state);
        if (state <= eMeasureCellStateIdle) {
            jobSamsaraAdventure(3);
        } else {
            if (state == eMeasureCellStateBusy) {
                bool stopped = true;
                m_unit->stop(stopped);
                if (!stopped) {
                    err = celldelegate_detail::delegateError(errorhandling::errCannotStopMeasure, 127);
                    setState(eMeasureCellStateError);
                } else {
                    setState(eMeasureCellStateIdle);
                }
            }
            jobSamsaraAdventure(1);
        }
    }
    while (JobSamsara::instance().isJumping()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellDelegate::stopImpl IsBusy sleep\n");
        core::thread::sleep(20);
    }
    m_unit->enableLidReport(true);
}

void MeasureCellDelegate::stopDataMonitorImpl(bool& ok)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->suspendDataMonitor(ok);
}

void MeasureCellDelegate::startDataMonitorImpl(bool& ok)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->resumeDataMonitor(ok);
}

void MeasureCellDelegate::enableCuvetteMonitorImpl(const bool& on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->enableCuvetteMonitor(on ? 1 : 0);
}

void MeasureCellDelegate::getCuvettePosImpl(bool& ok, uint8_t& position)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_unit->getCuvettePos(ok, position);
}

} // namespace device::component
