// The cell thread of the measuring-cell component: woken by the data
// monitor when a reply arrived, by a request and by the poll tick (the
// watchdog's clock); one step of the current cell state per look, the
// no-progress watchdog.
#include "device/component/cell/MeasureCellVDD.h"

#include "core/log.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "device/component/cell/MeasureCellVDDProxyProvider.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobSamsara.h"

namespace device::component {

struct MeasureCellVDD::ThreadData
{
    errorhandling::ErrInfo stepError;
    int32_t nCount = 0;
    int32_t nWaitCount = 0;
    // The state and operation of the last step: a new operation's wait
    // starts from zero, not from what an earlier one left.
    int32_t lastState = eCellStateNotInitialized;
    uint64_t lastOperation = 0;
};

namespace cellthread_detail {

errorhandling::ErrInfo threadError(uint32_t group, uint16_t sub)
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(group, sub, std::string(), std::string(), std::string(), std::string());
    return err;
}

// Error sub codes of the connection steps, which report their failure and
// time-out into the completion future (the caller would wait for ever).
constexpr uint16_t kSubConnectFailed = 243;
constexpr uint16_t kSubConnectTimeout = 244;
// A single-wavelength scan whose data ended without a value.
constexpr uint16_t kSubNoValue = 245;
// How long the boot loader's and the connection's answer may take. Measured
// in time, not in poll ticks: a tick of a silent cell lasts its 200 ms plus
// the reads that find nothing, so counted ticks would outlast the wait of
// the connect sequence and report one failure twice.
constexpr auto kConnectReplyTimeout = std::chrono::seconds(10);
// Looks at the line per wake-up while each finds a new package.
constexpr int kLooksPerWake = 64;
// The frame of the dark-current answer that holds the dark currents (gains
// 4 to 7; the first holds gains 0 to 3).
constexpr uint32_t kDarkCurrentPackage = 2;

// The states whose answer comes in packages, its end after the last.
bool streams(int32_t state)
{
    switch (state) {
    case eCellStatePhoto:
    case eCellStateScan:
    case eCellStatePhotoBlank:
    case eCellStateScanBlank:
    case eCellStateMENG:
    case eCellStateSSEN:
    case eCellStateScanBaselineSingWL:
    case eCellStateScanSingleWL:
    case eCellStateCDKC:
    case eCellStateCSBL:
        return true;
    default:
        return false;
    }
}

// The measurements: a sample's or a blank's values, streamed in packages.
bool measures(int32_t state)
{
    return state == eCellStatePhoto || state == eCellStateScan || state == eCellStatePhotoBlank ||
           state == eCellStateScanBlank;
}

// One package of a streaming state: undelivered values go first; what the
// data future does not take stays in the list for the next delivery.
template <typename Record, typename Elem>
void deliverPackage(std::vector<Elem>& package, bool& lastSet, std::vector<Elem>& list,
                    core::future<Record>& data, std::vector<Elem> Record::*field)
{
    if (!lastSet) {
        list.insert(list.end(), package.begin(), package.end());
        package.swap(list);
        list.clear();
    }
    Record record{};
    record.*field = package;
    // A future that only this component still holds reaches nobody.
    lastSet = data.isInUse() && data.set(record);
    if (!lastSet)
        list.insert(list.end(), package.begin(), package.end());
}

// The end of a streaming state: the undelivered rest goes to the data
// future, or, when nobody has armed it, is kept for the next arming; either
// is marked as the last delivery. With everything delivered, a caller that
// armed again learns the end, and one that arms later is owed it.
template <typename Record, typename Elem, typename Rest>
void deliverRest(bool& lastSet, std::vector<Elem>& list, core::future<Record>& data,
                 std::vector<Elem> Record::*field, Rest& leftover, const char* logText)
{
    Record record{};
    record._last = true;
    if (!lastSet)
        record.*field = list;
    const bool set = data.isInUse() && data.set(record);
    if (!lastSet)
        CORE_LOG(ALWAYS, core::log::kLevelAny, logText, set ? 1 : 0);
    if (!set) {
        leftover.items = lastSet ? std::vector<Elem>() : list;
        leftover.owed = true;
    }
    list.clear();
    lastSet = false;
}

} // namespace cellthread_detail

int32_t MeasureCellVDD::run()
{
    ThreadData data;
    for (;;) {
        while (!m_waiter.wait(core::future<int>::kNoLimit)) {
        }
        std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
        if (m_passHook)
            m_passHook();
        data.stepError.clear();
        if (m_stopFuture.readyAndNotRead()) {
            bool value = false;
            m_stopFuture.get(value, 0);
            if (value)
                return 0;
        }
        const bool tick = m_pollTimer.takeExpired();
        if (tick && data.nCount > m_watchdogLimit) {
            // A measurement's answer in parts whose rest never came did not
            // come whole: refused, it ends its operation as one failed
            // measurement. A cell that sent nothing of it fell silent.
            if (!cellthread_detail::measures(m_cellState.load()) || !m_adapter->refuseCutAnswer()) {
                runWatchdog(data);
                continue;
            }
            data.nCount = 0;
            restartPollTimer(m_pollTickMs.load());
            stepWhileProgress(data, false);
            // The cell may still be at it: once the operation has ended with
            // the refusal, it is asked to end it, as the watchdog asks (what
            // it still sends is a stopped answer's tail).
            m_adapter->stopMeasure();
            continue;
        }
        if (tick)
            restartPollTimer(m_pollTickMs.load());
        // A tick, or the data monitor collected a reply: look at once.
        stepWhileProgress(data, tick);
    }
}

void MeasureCellVDD::setPassHookForTesting(std::function<void()> hook)
{
    std::lock_guard<core::fair_recursive_mutex> lock(m_requestMutex);
    m_passHook = std::move(hook);
}

void MeasureCellVDD::stepWhileProgress(ThreadData& data, bool tick)
{
    // Only ticks count towards the watchdog and the operations' own
    // time-outs: a look on an event that finds nothing new is no tick.
    // After a look that took a package the answer may already hold its
    // end: look again at once rather than on the next event or tick.
    for (int look = 0; look < cellthread_detail::kLooksPerWake; ++look) {
        const int32_t state = m_cellState.load();
        const uint64_t operation = m_operationCount.load();
        const int32_t counted = data.nCount;
        const int32_t waited = data.nWaitCount;
        step(data);
        const bool nothing = data.nCount > counted || data.nWaitCount > waited;
        if (nothing && !(tick && look == 0)) {
            data.nCount = counted;
            data.nWaitCount = waited;
        }
        if (nothing || m_cellState.load() != state || m_operationCount.load() != operation ||
            !cellthread_detail::streams(state))
            return;
    }
}

void MeasureCellVDD::clearLeftovers()
{
    m_leftoverValues.clear();
    m_leftoverBlanks.clear();
    m_leftoverEnergies.clear();
}

void MeasureCellVDD::reportTimeout(uint16_t sub)
{
    m_lastError = cellthread_detail::threadError(errorhandling::errConnectionTimeOut, sub);
    m_errorInfoFuture.set(m_lastError);
    m_lastError.clear();
}

void MeasureCellVDD::runWatchdog(ThreadData& data)
{
    m_lastError = cellthread_detail::threadError(errorhandling::errConnectionTimeOut, kSubWatchdog);
    m_errorInfoFuture.set(m_lastError);
    if (m_provider) {
        if (auto hmi = m_provider->getHmiProxy()) {
            errorhandling::ErrorHandler handler;
            handler.handleError(hmi, m_lastError, true);
        }
    }
    const errorhandling::ErrInfo timeout = m_lastError;
    m_lastError.clear();
    m_pollTimer.stop();
    data.nCount = 0;
    // The operation is given up: nobody waits for it any more, the cell is
    // asked to end it, and the next request may start from the error state.
    const int32_t state = m_cellState.load();
    const bool busy = lineBusy();
    setCellState(eCellStateError, __LINE__, "run");
    m_watchdogFired = true;
    completePending(timeout, false);
    if (busy) {
        if (state == eCellStateCAWL || state == eCellStateCDKC || state == eCellStateCSBL)
            m_adapter->cancle();
        else if (state != eCellStateGTMA && state != eCellStateCONN)
            m_adapter->stopMeasure();
    }
}

void MeasureCellVDD::step(ThreadData& data)
{
    const int32_t state = m_cellState.load();
    const uint64_t operation = m_operationCount.load();
    if (state != data.lastState || operation != data.lastOperation) {
        data.nWaitCount = 0;
        data.lastState = state;
        data.lastOperation = operation;
    }
    switch (state) {
    case eCellStateStopped:
        m_pollTimer.stop();
        data.nCount = 0;
        return;
    case eCellStateGTMA:
    case eCellStateCONN:
    case eCellStatePFLW:
    case eCellStatePGRT:
    case eCellStateCAWL:
    case eCellStateCHKE:
    case eCellStateGMWL:
    case eCellStateGMFL:
    case eCellStateGTWL:
    case eCellStateGFLW:
    case eCellStateSSEP:
    case eCellStateSingleModeParamSet:
    case eCellStateSendScanBlank:
        stepReply(data, state);
        return;
    default:
        if (cellthread_detail::streams(state))
            stepData(data, state);
        return;
    }
}

// ---------------------------------------------------------------------------
// States waiting for one command reply

void MeasureCellVDD::stepReply(ThreadData& data, int32_t state)
{
    using cellthread_detail::threadError;
    const char* code = MeasureCellProtocol::commandCode(m_adapter->currentCommand());
    auto errFuture = [&]() -> core::future<errorhandling::ErrInfo>& {
        switch (state) {
        case eCellStateGMWL:
            return m_rotateGratingMotoFuture;
        case eCellStateGMFL:
            return m_rotateFilterMotoFuture;
        case eCellStateGTWL:
            return m_switchWavelengthFuture;
        case eCellStateGFLW:
            return m_switchFilterDiscFuture;
        default:
            return m_errInfoObtainedFuture;
        }
    };
    const char* name = state == eCellStateGTMA   ? "GTMA"
                       : state == eCellStateCONN ? "CONN"
                       : state == eCellStatePFLW ? "PFLW"
                       : state == eCellStatePGRT ? "PGRT"
                       : state == eCellStateCAWL ? "CAWL"
                                                 : (code ? code : "");
    if (state == eCellStateGFLW)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!eCellStateGFLW");

    bool noReply = false;
    uint8_t status = 0;
    const bool ok = state == eCellStateCHKE ? m_adapter->readStatusReply(status, noReply)
                                            : m_adapter->readAckReply(noReply);
    if (state == eCellStateGFLW && ok)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!eCellStateGFLW 1");
    const bool ownTimeout = state <= eCellStateCHKE;

    if (ok && noReply) {
        if (!ownTimeout) {
            ++data.nCount;
            return;
        }
        ++data.nWaitCount;
        if (state == eCellStateCAWL && data.nWaitCount % 30 == 0)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------CAWL Time Out count %d", data.nWaitCount);
        if (state == eCellStateGTMA || state == eCellStateCONN) {
            if (std::chrono::steady_clock::now() - m_stateEntered.load() <=
                cellthread_detail::kConnectReplyTimeout)
                return;
        } else if (data.nWaitCount <= 600) {
            return;
        }
        data.nWaitCount = 0;
        switch (state) {
        case eCellStateGTMA:
        case eCellStateCONN:
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------%s Time Out", name);
            failOperation(__LINE__);
            m_errInfoObtainedFuture.set(
                threadError(errorhandling::errConnectionTimeOut, cellthread_detail::kSubConnectTimeout));
            return;
        case eCellStatePFLW:
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------PFLW Time Out");
            reportTimeout(217);
            return;
        case eCellStatePGRT:
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------PGRT Time Out");
            reportTimeout(219);
            return;
        case eCellStateCAWL:
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------CAWL Time Out");
            reportTimeout(221);
            setCellState(eCellStateStopped, __LINE__, "run");
            jobSamsaraAdventure(2);
            return;
        default: // CHKE
            reportTimeout(223);
            return;
        }
    }

    if (ok) {
        if (state <= eCellStateCAWL)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------%s success", name);
        else if (state == eCellStateCHKE)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "------------CHKE success checkStatus %d ", status);
        else if (state == eCellStateGFLW)
            CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!eCellStateGFLW 2");
        if (state == eCellStateGTMA)
            m_cellStarted.store(true);
        m_pollTimer.stop();
        if (state == eCellStateCHKE) {
            SlightSourceEngeryCheck record;
            record._error = data.stepError;
            record._result = status;
            m_lightSourceEngeryCheckFuture.set(record);
        } else {
            errFuture().set(data.stepError);
        }
        finishOperation(__LINE__);
        data.nCount = 0;
        data.nWaitCount = 0;
        return;
    }

    // Failed.
    switch (state) {
    case eCellStateGTMA:
    case eCellStateCONN:
        CORE_LOG(ALWAYS, core::log::kLevelAny, "----------%s read return -1", name);
        failOperation(__LINE__);
        m_errInfoObtainedFuture.set(threadError(state == eCellStateGTMA
                                                    ? errorhandling::errMeasureCellBootloader
                                                    : errorhandling::errConnectionFailure,
                                                cellthread_detail::kSubConnectFailed));
        data.nWaitCount = 0;
        return;
    case eCellStatePFLW:
        CORE_LOG(ALWAYS, core::log::kLevelAny, "----------PFLW read return -1");
        m_pollTimer.stop();
        m_errInfoObtainedFuture.set(threadError(errorhandling::errFilterDiscPostion, 218));
        finishOperation(__LINE__);
        data.nWaitCount = 0;
        return;
    case eCellStatePGRT:
    case eCellStateCAWL:
        CORE_LOG(ALWAYS, core::log::kLevelAny, "----------%s read return -1", name);
        failOperation(__LINE__);
        m_errInfoObtainedFuture.set(state == eCellStatePGRT
                                        ? threadError(errorhandling::errGratingPosition, 220)
                                        : threadError(errorhandling::errWavelengthCheck, 222));
        data.nWaitCount = 0;
        return;
    case eCellStateCHKE: {
        failOperation(__LINE__);
        SlightSourceEngeryCheck record;
        record._error = threadError(errorhandling::errEnergyCheck, 224);
        record._result = status;
        m_lightSourceEngeryCheckFuture.set(record);
        data.nWaitCount = 0;
        return;
    }
    case eCellStateGFLW:
        CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!eCellStateGFLW 3");
        finishOperation(__LINE__);
        m_switchFilterDiscFuture.set(threadError(errorhandling::errSwitchDisc, 230));
        data.nCount = 0;
        return;
    case eCellStateSendScanBlank:
        data.nCount = 0; // read again at the next tick
        return;
    default: {
        uint32_t group = errorhandling::errSingleModeEnergyScanParamsSetting;
        uint16_t sub = 225;
        if (state == eCellStateGMWL) {
            group = errorhandling::errGratingPosition;
            sub = 228;
        } else if (state == eCellStateGMFL) {
            group = errorhandling::errFilterDiscPostion;
            sub = 227;
        } else if (state == eCellStateGTWL) {
            group = errorhandling::errGratingPosition;
            sub = 229;
        } else if (state == eCellStateSSEP) {
            sub = 226;
        }
        failOperation(__LINE__);
        errFuture().set(threadError(group, sub));
        data.nCount = 0;
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// States receiving running data

void MeasureCellVDD::stepData(ThreadData& data, int32_t state)
{
    using cellthread_detail::deliverPackage;
    using cellthread_detail::deliverRest;
    errorhandling::ErrInfo& err = data.stepError;
    auto nothingYet = [&] { return err.getGroup() == errorhandling::errIgnoreCommand; };

    // Values and blanks of the measurements, energies of MENG: accumulated.
    if (state == eCellStatePhoto || state == eCellStateScan) {
        const bool photo = state == eCellStatePhoto;
        bool& lastSet = photo ? m_photoLastDataSet : m_scanLastDataSet;
        std::vector<SwaveValue>& list = photo ? m_photoValues : m_scanValues;
        std::vector<SwaveValue> package;
        if (!m_adapter->getRunningRawValue(err, package)) {
            m_pollTimer.stop();
            deliverRest(lastSet, list, m_fresult, &Sresult::_values, m_leftoverValues,
                        photo ? "--eCellStatePhoto last data set = %d\n"
                              : "--eCellStateScan last data set = %d\n");
            (photo ? m_photometricFuture : m_scanFuture).set(err);
            finishOperation(__LINE__);
            data.nCount = 0;
        } else if (err.isOK()) {
            deliverPackage(package, lastSet, list, m_fresult, &Sresult::_values);
            data.nCount = 0;
        } else if (!nothingYet()) {
            Sresult record;
            record._error = err;
            const bool set = m_fresult.set(record);
            if (photo)
                CORE_LOG(DEVICE, core::log::kLevelAny, "MeasureCellVDD::run() 111 m_fresult.set: %s",
                         set ? "true" : "false");
            data.nCount = 0;
        } else {
            err.clear();
            ++data.nCount;
        }
        return;
    }
    if (state == eCellStatePhotoBlank || state == eCellStateScanBlank) {
        const bool photo = state == eCellStatePhotoBlank;
        if (photo)
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "--------m_cellState is : eCellStatePhotoBlank nCount = %d\n", data.nCount);
        bool& lastSet = photo ? m_photoBlankLastDataSet : m_scanBlankLastDataSet;
        std::vector<SwaveBlank>& list = photo ? m_photoBlankValues : m_scanBlankValues;
        std::vector<SwaveBlank> package;
        if (!m_adapter->readBlankList(err, package, !photo)) {
            m_pollTimer.stop();
            deliverRest(lastSet, list, m_blanksObtainedFuture, &Sblank::_blank, m_leftoverBlanks,
                        photo ? "--eCellStatePhotoBlank last data set = %d\n"
                              : "--eCellStateScanBlank last data set = %d\n");
            (photo ? m_calibblankFuture : m_scanblankFuture).set(err);
            finishOperation(__LINE__);
            data.nCount = 0;
        } else if (err.isOK()) {
            deliverPackage(package, lastSet, list, m_blanksObtainedFuture, &Sblank::_blank);
            data.nCount = 0;
        } else if (!nothingYet()) {
            Sblank record;
            record._error = err;
            m_blanksObtainedFuture.set(record);
            data.nCount = 0;
        } else {
            err.clear();
            ++data.nCount;
        }
        return;
    }
    if (state == eCellStateMENG) {
        std::vector<SwaveEnergy> package;
        if (!m_adapter->readEnergyList(err, package)) {
            m_pollTimer.stop();
            deliverRest(m_energyLastDataSet, m_energyValues, m_energyObtainedFuture, &Senergy::_energies,
                        m_leftoverEnergies, "--eCellStateMENG last data set = %d\n");
            m_measureEnergyFuture.set(err);
            finishOperation(__LINE__);
            data.nCount = 0;
        } else if (err.isOK()) {
            deliverPackage(package, m_energyLastDataSet, m_energyValues, m_energyObtainedFuture,
                           &Senergy::_energies);
            data.nCount = 0;
        } else if (!nothingYet()) {
            Senergy record;
            record._error = err;
            m_energyObtainedFuture.set(record);
            data.nCount = 0;
        } else {
            err.clear();
            ++data.nCount;
        }
        return;
    }

    // The single-wavelength scans: one value into the request's own future.
    if (state == eCellStateSSEN || state == eCellStateScanBaselineSingWL || state == eCellStateScanSingleWL) {
        bool more = false;
        SscanEnergySingleWL energy;
        SscanBaselineSingleWL baseline;
        SscanSampleSingleWL sample;
        bool hasValue = false;
        uint32_t wavelength = 0;
        if (state == eCellStateSSEN) {
            std::vector<SwaveEnergy> package;
            more = m_adapter->readEnergyList(err, package);
            if (!package.empty()) {
                energy._energy = package.front();
                wavelength = energy._energy._wavelength;
                hasValue = true;
            }
        } else if (state == eCellStateScanBaselineSingWL) {
            std::vector<SwaveBlank> package;
            more = m_adapter->readBlankList(err, package, false);
            if (!package.empty()) {
                baseline._baseline = package.front();
                wavelength = baseline._baseline._wavelength;
                hasValue = true;
            }
        } else {
            std::vector<SwaveValue> package;
            more = m_adapter->getRunningRawValue(err, package);
            if (!package.empty()) {
                sample._wavelength = package.front()._wavelength;
                sample._newValue = package.front()._value;
                wavelength = sample._wavelength;
                hasValue = true;
            }
        }
        // Only a value of the wavelength asked for answers the scan; one of
        // another (a reply that came again late) is passed over.
        if (hasValue && wavelength != m_singleWavelength) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MeasureCellVDD: a single-wavelength value of %u passed over at %u",
                     wavelength, m_singleWavelength);
            energy = SscanEnergySingleWL();
            baseline = SscanBaselineSingleWL();
            sample = SscanSampleSingleWL();
            hasValue = false;
        }
        auto deliver = [&](const errorhandling::ErrInfo& e) {
            energy._error = baseline._error = sample._error = e;
            if (state == eCellStateSSEN)
                m_scanEnergySingleWLFuture.set(energy);
            else if (state == eCellStateScanBaselineSingWL)
                m_scanBaselineSingleWLFuture.set(baseline);
            else
                m_scanSampleSingleWLFuture.set(sample);
        };
        if (!more) {
            m_pollTimer.stop();
            // Ended without a value: the caller learns it instead of waiting.
            deliver(err.isOK()
                        ? cellthread_detail::threadError(errorhandling::errCellCommunicationNoNewValues,
                                                         cellthread_detail::kSubNoValue)
                        : err);
            finishOperation(__LINE__);
            data.nCount = 0;
        } else if (err.isOK() && hasValue) {
            deliver(err);
            data.nCount = 0;
        } else if (!err.isOK() && !nothingYet()) {
            if (state == eCellStateSSEN)
                m_pollTimer.stop();
            sample._wavelength = 0;
            sample._newValue.clear();
            deliver(err);
            data.nCount = 0;
        } else {
            err.clear();
            ++data.nCount;
        }
        return;
    }

    // The calibrations that return values.
    std::vector<SwaveValue> package;
    bool status = false;
    const bool more = m_adapter->getRunningSysbase(err, package, status);
    if (state == eCellStateCDKC) {
        if (!more) {
            m_pollTimer.stop();
            finishOperation(__LINE__);
            // Confirmed only with the dark currents' package among what came.
            Sdarkcurrentcalibration record;
            record._darkcurrents = m_cellText;
            record._result = status && !m_cellText.empty() ? 1 : 0;
            m_darkcurrentcalibrationFuture.set(record);
            data.nCount = 0;
        } else if (err.isOK()) {
            for (const SwaveValue& value : package)
                if (value._wavelength == cellthread_detail::kDarkCurrentPackage)
                    m_cellText = value._value;
            data.nCount = 0;
        } else if (!nothingYet()) {
            m_pollTimer.stop();
            Sdarkcurrentcalibration record;
            record._error = err;
            m_darkcurrentcalibrationFuture.set(record);
            data.nCount = 0;
        } else {
            err.clear();
            ++data.nCount;
        }
        return;
    }
    // eCellStateCSBL
    if (!more) {
        m_pollTimer.stop();
        deliverRest(m_baselineLastDataSet, m_baselineValues, m_fresult, &Sresult::_values, m_leftoverValues,
                    "--eCellStateCSBL last data set = %d\n");
        if (!err.isOK()) {
            Sresult record;
            record._error = err;
            m_fresult.set(record);
        }
        Ssysbaselinecalibration record;
        record._baseline = m_baselineAll;
        record._result = status ? 1 : 0;
        m_sysbaselinecalibrationFuture.set(record);
        m_baselineAll.clear();
        finishOperation(__LINE__);
        data.nCount = 0;
    } else if (err.isOK()) {
        if (!package.empty()) {
            m_baselineAll.insert(m_baselineAll.end(), package.begin(), package.end());
            deliverPackage(package, m_baselineLastDataSet, m_baselineValues, m_fresult, &Sresult::_values);
        }
        data.nCount = 0;
    } else if (!nothingYet()) {
        Sresult record;
        record._error = err;
        m_fresult.set(record);
        data.nCount = 0;
    } else {
        err.clear();
        ++data.nCount;
    }
}

} // namespace device::component
