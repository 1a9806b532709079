#include "methods/steps/MF_Service_Diagnosis.h"

#include "context/measurement/ContextInterfaceServiceDiag.h"
#include "context/shared/StepScreen.h"
#include "core/shutdown_latch.h"
#include "core/whole_number.h"
#include "errorhandling/ErrorHandler.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/OperationTest.h"
#include "methods/steps/StepCell.h"
#include "setup/SystemInfo.h"
#include "util/TextConversions.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace method {

namespace mf_service_diagnosis_detail {

constexpr std::uint32_t kAutomatic = 8; // filter position or gain chosen by the step
// The step's pauses; the shutdown cuts them short.
constexpr std::uint32_t kPlanPauseMs = 1000;
constexpr std::uint32_t kGainPauseMs = 200;
constexpr std::uint32_t kMovePauseMs = 200;
constexpr std::uint32_t kWavelengthReadMs = 7000;
constexpr std::uint32_t kFilterReadMs = 3000;
constexpr int kInstrumentUV = 2;
const std::vector<std::uint32_t> kSearchGains = {0, 1, 2, 3, 4, 5, 6};

// Sub codes of the failures.
constexpr std::uint16_t kNoGainTable = 146;
constexpr std::uint16_t kWavelengthFailed = 317;
constexpr std::uint16_t kFilterFailed = 338;
constexpr std::uint16_t kGainFailed = 364;
constexpr std::uint16_t kSearchEnergyFailed = 381;
constexpr std::uint16_t kEnergyFailed = 438;

// A whole base-10 number within int, or false.
bool integerOf(const std::string& text, long& value)
{
    const auto number = core::wholeNumber(text, INT_MIN, INT_MAX);
    if (number)
        value = static_cast<long>(*number);
    return number.has_value();
}

// The energy reading split at ","; false when the cell did not answer.
bool readEnergy(device::component::MeasureCellProxy& cell, std::vector<std::string>& fields)
{
    std::string text;
    bool ok = false;
    cell.getCurrentEnergy(text, ok);
    if (ok)
        fields = splitFields(text);
    return ok;
}

// The share done in percent, when it is above 1.
void emitPercent(context::ContextInterfaceServiceDiag& screen, std::size_t done, std::size_t count)
{
    const double share = static_cast<double>(done) / static_cast<double>(count) * 100.0;
    if (share > 1.0)
        Q_EMIT screen.signalUpdateDiagPercent(static_cast<int>(share));
}

// Nanometres times ten, the fraction dropped.
std::uint16_t tenthsDown(const decfloat& nm)
{
    decfloat tenths = nm * decfloat(10);
    const double value = tenths.toDouble();
    return value <= 0.0 ? 0 : value >= 65535.0 ? 65535 : static_cast<std::uint16_t>(value);
}

} // namespace mf_service_diagnosis_detail

namespace diag = mf_service_diagnosis_detail;

void MF_Service_Diagnosis::initFilterRanges()
{
    m_filterRanges.clear();
    if (g_InstrumentType == diag::kInstrumentUV)
        m_filterRanges[1] = {decfloat("190.0"), decfloat("329.5")};
    m_filterRanges[2] = {decfloat("330.0"), decfloat("379.5")};
    m_filterRanges[3] = {decfloat("380.0"), decfloat("584.5")};
    m_filterRanges[4] = {decfloat("585.0"), decfloat("779.5")};
    m_filterRanges[5] = {decfloat("780.0"), decfloat("1000.0")};
}

int MF_Service_Diagnosis::findFilterPos(const decfloat& wavelength) const
{
    for (const auto& [position, band] : m_filterRanges)
        if (band.first <= wavelength && wavelength <= band.second)
            return position;
    return 1;
}

int MF_Service_Diagnosis::findGain(const decfloat& wavelength) const
{
    const auto found = m_gainTable.find(wavelength);
    return found != m_gainTable.end() ? found->second : 1;
}

bool MF_Service_Diagnosis::readGainTable(device::component::MeasureCellProxy& cell)
{
    m_gainTable.clear();
    std::vector<device::component::MeasureCellProxy::SwaveValue> items;
    bool ok = false;
    cell.readRSBLRange(items, diag::tenthsDown(m_record.m_diagScanMinWavelength),
                       diag::tenthsDown(m_record.m_diagScanMaxWavelength), ok);
    if (!ok)
        return false;
    for (const auto& item : items) {
        // A gain the cell did not give is never taken for one it gave.
        long gain = 0;
        if (!diag::integerOf(item._value, gain)) {
            m_gainTable.clear();
            return false;
        }
        decfloat nm = decfloat(static_cast<unsigned long>(item._wavelength)) / decfloat(10);
        nm.rescale(-1);
        m_gainTable.emplace(nm, static_cast<int>(gain));
    }
    return true;
}

bool MF_Service_Diagnosis::plan(device::component::MeasureCellProxy* cell)
{
    m_autoFilterPos = static_cast<std::uint32_t>(m_record.m_diagFilterPos) == diag::kAutomatic;
    m_autoGain = static_cast<std::uint32_t>(m_record.m_diagGainDetect) == diag::kAutomatic;
    m_wavelengths.clear();
    m_wavelengthTenths.clear();
    m_filterPositions.clear();
    m_gains.clear();
    m_filterRanges.clear();
    m_gainTable.clear();
    m_results.clear();
    if (m_autoFilterPos)
        initFilterRanges();
    if (m_autoGain && scanning() && (cell == nullptr || !readGainTable(*cell)))
        return false;

    const auto add = [&](const decfloat& nm) {
        m_wavelengths.push_back(nm);
        m_filterPositions.push_back(m_autoFilterPos ? static_cast<std::uint32_t>(findFilterPos(nm))
                                                    : static_cast<std::uint32_t>(m_record.m_diagFilterPos));
    };
    if (!scanning()) {
        add(m_record.m_diagWavelength);
        // With the gain chosen by the step the run searches it.
        if (!m_autoGain)
            m_gains.push_back(static_cast<std::uint32_t>(m_record.m_diagGainDetect));
    } else {
        for (decfloat nm = m_record.m_diagScanMinWavelength; nm <= m_record.m_diagScanMaxWavelength;
             nm += decfloat(1)) {
            nm.rescale(-1);
            add(nm);
            m_gains.push_back(m_autoGain ? static_cast<std::uint32_t>(findGain(nm))
                                         : static_cast<std::uint32_t>(m_record.m_diagGainDetect));
        }
    }
    MethodHelper::getSortedWavelengths(m_wavelengths, m_wavelengthTenths);
    return true;
}

bool MF_Service_Diagnosis::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    logHook("beforeMethodFunctionExecuteImpl");
    const auto screen = context::makeAdaptor<context::ContextInterfaceServiceDiag>(ctx);
    Q_EMIT screen->signalUpdateDiagPercent(1);
    const bool gainTable = m_record.m_diagGainDetect == eDiagGainDetect_auto && scanning();
    if (gainTable)
        core::shutdown_latch::sleep(diag::kPlanPauseMs, "MF_Service_Diagnosis::planPause");
    if (!plan(m_session.getProxy().get())) {
        if (errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this))
            errors->handleError(ctx, stepError(kErrorGroup, diag::kNoGainTable), true);
        return false;
    }
    if (m_wavelengths.size() != m_gainTable.size())
        Q_EMIT screen->signalErrorOccurs();
    core::shutdown_latch::sleep(diag::kPlanPauseMs, "MF_Service_Diagnosis::planPause");
    return true;
}

void MF_Service_Diagnosis::addLine(std::size_t index, std::uint32_t gain, const std::string& second,
                                   const std::string& first)
{
    m_results.push_back(QString("%1,%2,%3,%4,%5")
                            .arg(QString::fromStdString(m_wavelengths[index].toString() + " nm"))
                            .arg(m_filterPositions[index])
                            .arg(gain)
                            .arg(QString::fromStdString(second), QString::fromStdString(first))
                            .toStdString());
}

MF_Service_Diagnosis::Measured MF_Service_Diagnosis::measure(job::JobExecutionContext& ctx,
                                                             device::component::MeasureCellProxy& cell,
                                                             context::ContextInterfaceServiceDiag& screen,
                                                             std::size_t index)
{
    std::vector<std::string> energy;
    bool set = false;
    if (!scanning() && m_autoGain) {
        m_gains = diag::kSearchGains;
        for (std::size_t k = 0; k < m_gains.size(); ++k) {
            cell.setGain(static_cast<std::uint8_t>(m_gains[k]), set);
            core::shutdown_latch::sleep(diag::kGainPauseMs, "MF_Service_Diagnosis::gainPause");
            if (!set) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Service_Diagnosis::executeImpl switchFilterDiscFuture setGain error\n");
                fail(ctx, screen, diag::kGainFailed);
                return Measured::Failed;
            }
            if (!diag::readEnergy(cell, energy)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Service_Diagnosis::executeImpl fix switchFilterDiscFuture getEnergy error\n");
                fail(ctx, screen, diag::kSearchEnergyFailed);
                return Measured::Failed;
            }
            long first = 0;
            if (energy.size() == 2 && diag::integerOf(energy[0], first) && first > kEnergyThreshold) {
                addLine(index, m_gains[k], energy[1], energy[0]);
                return Measured::Done;
            }
            diag::emitPercent(screen, k, m_gains.size());
        }
        addLine(index, m_gains.back(), std::string(), std::string());
        return Measured::Next;
    }
    cell.setGain(static_cast<std::uint8_t>(m_gains[index]), set);
    core::shutdown_latch::sleep(diag::kGainPauseMs, "MF_Service_Diagnosis::gainPause");
    // A reading at another gain than the line names would be wrong.
    if (!set) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Service_Diagnosis::executeImpl scan setGain error\n");
        fail(ctx, screen, diag::kGainFailed);
        return Measured::Failed;
    }
    if (!diag::readEnergy(cell, energy)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_Service_Diagnosis::executeImpl scan switchFilterDiscFuture getEnergy error\n");
        fail(ctx, screen, diag::kEnergyFailed);
        return Measured::Failed;
    }
    if (energy.size() == 2)
        addLine(index, m_gains[index], energy[1], energy[0]);
    return Measured::Next;
}

bool MF_Service_Diagnosis::finish(context::ContextInterfaceServiceDiag& screen)
{
    QStringList lines;
    for (const std::string& line : m_results)
        lines.append(QString::fromStdString(line));
    Q_EMIT screen.signalDiagResults(lines);
    Q_EMIT screen.signalUpdateDiagPercent(100);
    core::shutdown_latch::sleep(diag::kPlanPauseMs, "MF_Service_Diagnosis::finishPause");
    Q_EMIT screen.signalDiagComplete(false);
    return true;
}

bool MF_Service_Diagnosis::fail(job::JobExecutionContext& ctx, context::ContextInterfaceServiceDiag& screen,
                                std::uint16_t subCode, bool stopCell)
{
    if (errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this))
        errors->handleError(ctx, stepError(kErrorGroup, subCode), true);
    Q_EMIT screen.signalDiagComplete(true);
    if (device::component::MeasureCellProxy* cell = stopCell ? m_session.getProxy().get() : nullptr) {
        errorhandling::ErrInfo err;
        cell->stop(err);
    }
    requestTerminate(ctx);
    return false;
}

bool MF_Service_Diagnosis::executeImpl(job::JobExecutionContext& ctx)
{
    logHook("executeImpl");
    const auto screen = context::makeAdaptor<context::ContextInterfaceServiceDiag>(ctx);
    device::component::MeasureCellProxy* proxy = m_session.getProxy().get();
    // Nothing to turn to (a scan whose minimum lies above its maximum).
    if (m_wavelengthTenths.empty() || proxy == nullptr)
        return fail(ctx, *screen, diag::kWavelengthFailed, false);
    ServiceWatch watch(ctx, *this, kClassName);
    StepCell cell(proxy);

    std::size_t index = 0;
    core::future<errorhandling::ErrInfo> wavelength = proxy->switchWavelength(m_wavelengthTenths[index]);
    core::future<errorhandling::ErrInfo> filter;
    watch.watch(wavelength);
    for (;;) {
        const OperationMessage taken = nextOperationMessage(watch, &cell);
        if (taken == OperationMessage::Finish) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Service_Diagnosis::executeImpl Diagnosis complete\n");
            return true;
        }
        if (taken != OperationMessage::None)
            return cell.falseExit(ctx);
        errorhandling::ErrInfo err;
        if (wavelength.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Service_Diagnosis::executeImpl switchWaveFuture.readyAndNotRead()\n");
            if (!wavelength.get(err, diag::kWavelengthReadMs) || err.isError())
                return fail(ctx, *screen, diag::kWavelengthFailed);
            watch.unwatch(filter);
            filter = proxy->switchFilterDisc(m_filterPositions[index]);
            watch.watch(filter);
        }
        if (!filter.readyAndNotRead())
            continue;
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_Service_Diagnosis::executeImpl switchFilterDiscFuture.readyAndNotRead()\n");
        if (!filter.get(err, diag::kFilterReadMs) || err.isError())
            return fail(ctx, *screen, diag::kFilterFailed);
        switch (measure(ctx, *proxy, *screen, index)) {
        case Measured::Failed:
            return false;
        case Measured::Done:
            return finish(*screen);
        case Measured::Next:
            break;
        }
        if (++index == m_wavelengthTenths.size())
            return finish(*screen);
        diag::emitPercent(*screen, index, m_wavelengthTenths.size());
        watch.unwatch(wavelength);
        wavelength = proxy->switchWavelength(m_wavelengthTenths[index]);
        watch.watch(wavelength);
        core::shutdown_latch::sleep(diag::kMovePauseMs, "MF_Service_Diagnosis::movePause");
    }
}

} // namespace method
