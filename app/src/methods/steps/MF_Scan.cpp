#include "methods/steps/MF_Scan.h"

#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"
#include "context/measurement/ContextInterfaceMeasureScan.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "job/JobSamsara.h"
#include "methods/steps/BlankDataText.h"
#include "methods/JobMessagePayloads.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"

#include <QMap>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace method {

namespace mf_scan_detail {

constexpr int kSiteRunStart = 21;
constexpr int kSiteRunEnd = 22;
// The scan's end that does not come in time: measure time-out with this sub code.
constexpr std::uint16_t kLateEndSub = 34;
// The cell answers the single mode and each blank request within this time.
constexpr std::chrono::milliseconds kRequestMs{10000};
constexpr std::uint16_t kSubSingleMode = 67;
constexpr std::uint16_t kSubBlank = 68;
constexpr std::uint16_t kSubNoAnswer = 33;
constexpr std::uint16_t kContinue = JobMessageBlankDone::kMessageId; // 8113
constexpr std::uint16_t kStart = JobMessageMeasurementStart::kMessageId;

bool isServed(int type)
{
    return type == eAnalysisTypeid_AnalysisType_Scan || type == eAnalysisTypeid_AnalysisType_Color ||
           type == eAnalysisTypeid_AnalysisType_WavelengthAccuracy ||
           type == eAnalysisTypeid_AnalysisType_BaselineFlatness;
}

// The decimal rounded to the places, as text.
std::string placesText(double value, int places)
{
    decfloat number(value);
    number.rescale(-places);
    return number.toString();
}

} // namespace mf_scan_detail

struct MF_Scan::Futures
{
    using Cell = device::component::MeasureCellProxy;
    CellEvents events;
    core::future<bool> singleMode;
    core::future<bool> sendBlank;
    measuring::RunFutures run;
    std::size_t blanksSent = 0;
    // The single mode or a blank request waits for the cell's answer until
    // then; without it the step ends with the request's error.
    std::optional<std::chrono::steady_clock::time_point> requestDue;
    std::uint16_t requestError = 0;

    void request(StepWait& wait, core::future<bool>& future, core::future<bool> next, std::uint16_t error)
    {
        measuring::rearm(wait, future, std::move(next));
        requestDue = std::chrono::steady_clock::now() + mf_scan_detail::kRequestMs;
        requestError = error;
    }
    // How long the step may wait for the next event.
    std::uint32_t waitLimit() const
    {
        if (!requestDue)
            return StepWait::kNoLimit;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            *requestDue - std::chrono::steady_clock::now());
        return static_cast<std::uint32_t>(std::max<std::int64_t>(left.count(), 1));
    }
    // The request's answer did not come in time: the error it ends with.
    std::optional<std::uint16_t> requestOverdue() const
    {
        if (!requestDue || std::chrono::steady_clock::now() < *requestDue || singleMode.readyAndNotRead() ||
            sendBlank.readyAndNotRead())
            return std::nullopt;
        return requestError;
    }
    void abandon(StepWait& wait)
    {
        wait.unwatch(singleMode);
        wait.unwatch(sendBlank);
        singleMode = {};
        sendBlank = {};
        requestDue.reset();
        run.abandon(wait);
    }
};

MF_Scan::MF_Scan() = default;
MF_Scan::~MF_Scan() = default;

bool MF_Scan::resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer& sessions)
{
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    return true;
}

bool MF_Scan::skipsSample() const
{
    return m_analysisType == eAnalysisTypeid_AnalysisType_Color &&
           MethodHelper::getMeasurementTypeOfColorScale(m_colorScale) != eMeasurementType_Scan;
}

std::size_t MF_Scan::pointsPerMeasurement() const
{
    decfloat count = m_maxWavelength;
    count -= m_minWavelength;
    count /= m_step;
    count += decfloat(1);
    return static_cast<std::size_t>(std::max(0, count.toInt()));
}

void MF_Scan::prepareForPoints(int analysisType, int unit)
{
    m_analysisType = analysisType;
    m_record.m_unit = static_cast<EUnit>(unit);
    m_results.clear();
    m_wavelengths.clear();
    m_spectrum.clear();
}

// ---------------------------------------------------------------------------
// Preparation

bool MF_Scan::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::beforeMethodFunctionExecuteImpl\n");
    errorhandling::ErrorHandler* errors = startSample(*this);
    if (m_analysisType == eAnalysisTypeid_AnalysisType_Color) {
        MFColorRecord colour;
        MethodHelper::getColorRecord(*this, colour);
        m_colorScale = colour.m_colorScale;
        if (skipsSample())
            return true;
    }
    switch (m_analysisType) {
    case eAnalysisTypeid_AnalysisType_Scan:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureScan>(ctx);
        break;
    case eAnalysisTypeid_AnalysisType_Color:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureColor>(ctx);
        m_record.m_unit = static_cast<EUnit>(MethodHelper::getMeasurementTypeOfColorScale(m_colorScale));
        m_dynamicIntegral = false;
        break;
    case eAnalysisTypeid_AnalysisType_WavelengthAccuracy:
    case eAnalysisTypeid_AnalysisType_BaselineFlatness:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasurePerformanceTest>(ctx);
        break;
    default:
        m_contextInterface = context::makeAdaptor<context::ContextInterfaceMeasureScan>(ctx);
        break;
    }
    MFWavePathRecord wavePath;
    MethodHelper::getWavePathRecord(*this, wavePath);
    m_minWavelength = wavePath.m_minWavelength;
    m_maxWavelength = wavePath.m_maxWavelength;
    m_step = wavePath.m_step;
    m_minWavelength.rescale(-1);
    m_maxWavelength.rescale(-1);
    m_step.rescale(-1);
    // A range the cell cannot scan, or a method this step does not serve,
    // never completes: refused before the cell is asked.
    const bool scannable = !m_step.isSpecial() && !m_minWavelength.isSpecial() &&
                           !m_maxWavelength.isSpecial() && decfloat(0) < m_step &&
                           !(m_maxWavelength < m_minWavelength);
    if (!mf_scan_detail::isServed(m_analysisType) || !scannable || m_cell.cell() == nullptr)
        return measuring::refuse(ctx, errors, *m_contextInterface, m_cell, "MF_Scan", m_analysisType);
    if (m_analysisType != eAnalysisTypeid_AnalysisType_Color)
        MethodHelper::getPeakValleyRecord(*this, m_peakValleyRecord);

    MFBlankRecord blank;
    MFOpticalPathRecord path;
    MethodHelper::getBlankRecord(*this, blank);
    MethodHelper::getOpticalPathRecord(*this, path);
    const int slot = savedblanks::stepSlot(path.m_pathLengthType, path.m_cuvettePosition, false);
    m_blanks = slot == savedblanks::kNoSlot ? std::vector<blankdatatext::Blank>()
                                            : blankdatatext::toBlanks(savedblanks::content(blank, slot));

    m_lidOpen = m_cell.detectLid(true);
    CORE_LOG(ALWAYS, core::log::kLevelAny, " MF_Scan::beforeMethodFunctionExecuteImpl lid open: %d\n",
             m_lidOpen);
    MFSampleRecord sample;
    MethodHelper::getSampleRecord(*this, sample);
    bool accepted = false;
    m_cell.cell()->setDynamicIntegral(m_dynamicIntegral, accepted);
    if (!accepted)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 " MF_Scan::beforeMethodFunctionExecuteImpl setDynamicIntegral failed\n");
    if (m_lidOpen && sample.m_sampleIDType == eSampleIDTypeid_SampleIDType_Variable &&
        !measuring::waitForClosedLid(ctx, errors, m_cell, m_contextInterface.get(), "MF_Scan"))
        return false;
    m_results.clear();
    m_wavelengths.clear();
    m_spectrum.clear();
    m_peaks.clear();
    m_valleys.clear();
    MethodHelper::addResultInt(ctx, "Unit", m_record.m_unit, 0);
    return true;
}

// ---------------------------------------------------------------------------
// Measurement

std::size_t MF_Scan::nextBlankChunk(std::size_t first,
                                    std::vector<device::component::IOpticalUnit::SwaveBlank>& out) const
{
    if (first >= m_blanks.size())
        return 0;
    const std::size_t count = std::min(kBlankChunk, m_blanks.size() - first);
    out.insert(out.end(), m_blanks.begin() + std::ptrdiff_t(first),
               m_blanks.begin() + std::ptrdiff_t(first + count));
    return count;
}

void MF_Scan::addScanPoint(std::uint32_t wavelength, const std::string& value)
{
    m_wavelengths.push_back(wavelength);
    const bool convert = m_record.m_unit == eUnitid_Unit_absorbance || m_record.m_unit == eUnitid_Unit_transmittance;
    if (convert) {
        m_pointRules.unit = m_record.m_unit;
        m_pointRules.decimalsA = m_analysisType == eAnalysisTypeid_AnalysisType_WavelengthAccuracy ? 6 : 3;
        m_pointRules.decimalsT = 2;
    }
    decfloat converted;
    // Made in place, not assigned: a short text is copied on every move.
    std::string text = convert ? measuring::convertResult(m_pointRules, value, converted) : std::string();
    const double number = convert ? converted.toDouble() : std::numeric_limits<double>::quiet_NaN();
    m_spectrum.emplace_back(wavelength / 10.0, number);
    if (!mf_scan_detail::isServed(m_analysisType))
        return;
    if (m_contextInterface)
        m_contextInterface->notifyValue(2, 0, static_cast<int>(wavelength), QString::fromStdString(text),
                                        QString());
    m_results.push_back(std::move(text));
}

void MF_Scan::startSingleModeParamSet(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                      StepWait& wait, Futures& futures, bool check)
{
    if (!jobSamsaraAdventure(mf_scan_detail::kSiteRunStart))
        return;
    if (check && !measuring::holderAnswers(ctx, errors, m_cell, 996))
        return;
    futures.request(wait, futures.singleMode,
                    m_cell.cell()->singleModeParamSet(static_cast<std::uint32_t>(m_record.m_scanSpeed),
                                                      static_cast<std::uint32_t>(m_record.m_unit)),
                    mf_scan_detail::kSubSingleMode);
}

void MF_Scan::restartMeasurement(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                                 StepWait& wait, Futures& futures, bool check)
{
    m_contextInterface->notifyInitWavelength(std::vector<int>(m_wavelengths.begin(), m_wavelengths.end()), 2,
                                             false);
    const std::size_t kept = std::size_t(m_measurementCount) * pointsPerMeasurement();
    if (m_results.size() > kept)
        m_results.resize(kept);
    if (m_wavelengths.size() > kept)
        m_wavelengths.resize(kept);
    if (m_spectrum.size() > kept)
        m_spectrum.resize(kept);
    startSingleModeParamSet(ctx, errors, wait, futures, check);
}

void MF_Scan::searchPeaksAndValleys()
{
    MFPeakValleyRecord search;
    MethodHelper::getPeakValleyRecord(*this, search);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl eAnalysisTypeid_AnalysisType_Scan");
    if (search.m_peakvalleyType == ePeakValleyType_No)
        return;
    const double low = search.m_minDetect.toDouble();
    const double high = search.m_maxDetect.toDouble();
    std::vector<QPointF> points;
    for (const QPointF& point : m_spectrum)
        if (point.x() > low && point.x() < high)
            points.push_back(point);
    if (points.size() < 3)
        return;
    const double prominence = search.m_prominence.toDouble();
    const double threshold = search.m_threshold;
    MethodHelper::findPeaks(points, m_peaks, true, prominence, threshold);
    MethodHelper::findValleys(points, m_valleys, true, prominence, threshold);
    const std::shared_ptr<context::CContext> keep = m_contextInterface;
    if (auto* scan = dynamic_cast<context::ContextInterfaceMeasureScan*>(keep.get())) {
        QMap<double, double> peaks;
        QMap<double, double> valleys;
        for (const QPointF& p : m_peaks)
            peaks.insert(p.x(), p.y());
        for (const QPointF& v : m_valleys)
            valleys.insert(v.x(), v.y());
        Q_EMIT scan->setPeaksValleys(peaks, valleys);
    }
}

bool MF_Scan::finish(bool search)
{
    if (search && m_analysisType == eAnalysisTypeid_AnalysisType_Scan)
        searchPeaksAndValleys();
    return m_cell.endWithTrue();
}

bool MF_Scan::executeImpl(job::JobExecutionContext& ctx)
{
    using Cell = device::component::MeasureCellProxy;
    using namespace mf_scan_detail;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl\n");
    if (skipsSample())
        return true;
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    Cell& cell = *m_cell.cell();
    StepWait wait(ctx);
    Futures futures;
    if (!measuring::watchFromTheBlanksHolder(*this, m_cell, wait, futures.events))
        return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface, "MF_Scan::executeImpl");
    measuring::IncompleteRuns incomplete;
    const std::size_t points = pointsPerMeasurement();

    if (measuring::startsAtEntry(*this, m_lidOpen)) {
        m_contextInterface->notifyInitWavelength(std::vector<int>(m_wavelengths.begin(), m_wavelengths.end()),
                                                 2, false);
        startSingleModeParamSet(ctx, errors, wait, futures, false);
    }
    const auto fail = [&](const errorhandling::ErrInfo& err) {
        m_cellFailed = true;
        return measuring::endOnCellError(ctx, errors, m_cell, *m_contextInterface, err);
    };
    const auto take = [&](const Cell::SwaveValue& value) { addScanPoint(value._wavelength, value._value); };

    for (;;) {
        wait.wait(futures.waitLimit());
        const auto onMessage = [&](std::uint16_t id) {
            if ((id == kContinue &&
                 measuring::lidClosedOnContinue(ctx, errors, m_cell, *m_contextInterface, "MF_Scan")) ||
                id == kStart)
                startSingleModeParamSet(ctx, errors, wait, futures, false);
        };
        if (const std::optional<bool> end = measuring::serveMessages(
                ctx, errors, wait, m_cell, *m_contextInterface, "MF_Scan", onMessage))
            return *end;
        if (futures.events.cuvette.readyAndNotRead())
            return measuring::endOnCuvetteChange(ctx, m_cell, *m_contextInterface, "MF_Scan::executeImpl");
        if (futures.events.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            futures.events.lid.get(status, StepWait::kNoLimit);
            const bool open = lid::isOpen(status);
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "MF_Scan::executeImpl getLidFuture lidOpen:%d, m_measurementCount:%d, m_blanks.size:%d\n",
                open, m_measurementCount, static_cast<int>(m_blanks.size()));
            if (!isIgnorable(status._error)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl getLid error");
                return fail(status._error);
            }
            if (open) {
                futures.abandon(wait);
                m_contextInterface->notifyLidDetected(false, false);
                errorhandling::ErrInfo ignored;
                m_cell.stop(ignored);
            } else {
                futures.run.drain();
                m_contextInterface->notifyLidDetected(true, false);
                incomplete.reset();
                restartMeasurement(ctx, errors, wait, futures, true);
            }
            m_cell.watchLid(wait, futures.events);
            continue;
        }
        if (const std::optional<std::uint16_t> overdue = futures.requestOverdue()) {
            // A cell that does not answer has timed out, not refused.
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl the cell did not answer %s\n",
                     *overdue == kSubSingleMode ? "SSPA" : "WBLK");
            return fail(stepError(errorhandling::errMeasureTimeout, kSubNoAnswer));
        }
        if (futures.singleMode.readyAndNotRead()) {
            bool accepted = false;
            futures.singleMode.get(accepted, StepWait::kNoLimit);
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl singleModeFuture ret=%d\n",
                     accepted);
            wait.unwatch(futures.singleMode);
            futures.requestDue.reset();
            if (!accepted)
                return fail(stepError(errorhandling::errSendScanBlank, kSubSingleMode));
            std::vector<device::component::IOpticalUnit::SwaveBlank> chunk;
            futures.blanksSent = nextBlankChunk(0, chunk);
            futures.request(wait, futures.sendBlank, cell.sendscanblank(chunk), kSubBlank);
        }
        if (futures.sendBlank.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "MF_Scan::executeImpl sendblankFuture nBlankCount=%d, m_blanks.size=%d\n",
                     static_cast<int>(futures.blanksSent), static_cast<int>(m_blanks.size()));
            bool taken = false;
            futures.sendBlank.get(taken, StepWait::kNoLimit);
            wait.unwatch(futures.sendBlank);
            futures.requestDue.reset();
            if (!taken)
                return fail(stepError(errorhandling::errSendScanBlank, kSubBlank));
            if (m_blanks.size() <= futures.blanksSent) {
                // The scan first, then its values: the cell answers values only while it measures.
                auto end =
                    cell.scan(static_cast<std::uint32_t>(m_record.m_unit), m_minWavelength, m_maxWavelength,
                              m_step, static_cast<std::uint32_t>(m_record.m_scanSpeed));
                futures.run.start(wait, std::move(end), cell.resultObtained());
            } else {
                std::vector<device::component::IOpticalUnit::SwaveBlank> chunk;
                const std::size_t n = nextBlankChunk(futures.blanksSent, chunk);
                futures.request(wait, futures.sendBlank, cell.sendscanblank(chunk), kSubBlank);
                futures.blanksSent += n;
            }
        }
        if (futures.run.values.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::executeImpl resultObtainFuture\n");
            if (!futures.run.takeBatch(wait, cell, take) && !futures.run.valuesOver())
                return fail(futures.run.valuesError);
        }
        if (futures.run.run.readyAndNotRead()) {
            const errorhandling::ErrInfo err = futures.run.takeEnd(wait, cell, take, kLateEndSub);
            const std::size_t expected = (std::size_t(m_measurementCount) + 1) * points;
            CORE_LOG(
                ALWAYS, core::log::kLevelAny,
                "MF_Scan::executeImpl scanFuture m_measurementCount=%d, m_results.size=%d, measCount=%d\n",
                m_measurementCount, static_cast<int>(m_results.size()), static_cast<int>(expected));
            if (err.isError())
                return fail(err);
            jobSamsaraAdventure(kSiteRunEnd);
            if (m_results.size() != expected) {
                if (incomplete.another())
                    return fail(measuring::IncompleteRuns::error());
                restartMeasurement(ctx, errors, wait, futures, false);
                continue;
            }
            incomplete.reset();
            MethodHelper::BeepOn(ctx, 0);
            ++m_measurementCount;
            if (m_measurementCount != MethodHelper::getMeasurementCount(m_analysisType, m_colorScale)) {
                m_contextInterface->notifyStopButtonEnable(true);
                m_contextInterface->notifyMeasurementFinished(m_measurementCount);
                continue;
            }
            m_contextInterface->notifyStopButtonEnable(false);
            return finish(true);
        }
    }
}

// ---------------------------------------------------------------------------
// Results

bool MF_Scan::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    using mf_scan_detail::placesText;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Scan::afterMethodFunctionExecuteImpl\n");
    if (skipsSample())
        return true;
    MethodHelper::addResultText(ctx, "MaxWavelength", m_maxWavelength, eUnitid_Unit_nm, 0);
    MethodHelper::addResultText(ctx, "MinWavelength", m_minWavelength, eUnitid_Unit_nm, 0);
    MethodHelper::addResultInt(ctx, "ScanSpeed", m_record.m_scanSpeed, 0);
    MethodHelper::addResultText(ctx, "ScanStep", m_step, 0, 0);
    if (m_cellFailed)
        return true;
    const int unit = m_record.m_unit;
    if (!m_wavelengths.empty()) {
        std::vector<decfloat> nm;
        nm.reserve(m_wavelengths.size());
        for (const std::uint32_t tenths : m_wavelengths)
            nm.push_back(decfloat(blankdatatext::nanometres(tenths)));
        MethodHelper::addResultDecimalList(ctx, "Wavelengths", nm, eUnitid_Unit_nm, 0);
    }
    if (!m_results.empty() && unit == eUnitid_Unit_absorbance)
        MethodHelper::addResultStringList(ctx, "AbsorbanceResults", m_results, 1, 0);
    if (!m_results.empty() && unit == eUnitid_Unit_transmittance)
        MethodHelper::addResultStringList(ctx, "TransmittanceResults", m_results, 2, 0);
    if (m_analysisType == eAnalysisTypeid_AnalysisType_Color)
        return true;
    const auto extremes = [&](const char* stat, const char* wavelengthsKey, const char* resultsKey,
                              const std::vector<QPointF>& found, bool wanted) {
        const bool write = wanted && !found.empty();
        MethodHelper::addResultInt(ctx, stat, write ? 1 : 0, 0);
        if (!write)
            return;
        std::vector<std::string> wavelengths;
        std::vector<std::string> values;
        for (const QPointF& point : found) {
            wavelengths.push_back(placesText(point.x(), 1));
            values.push_back(unit == eUnitid_Unit_absorbance      ? placesText(point.y(), 3)
                             : unit == eUnitid_Unit_transmittance ? placesText(point.y(), 2)
                                                                  : decfloat(point.y()).toString());
        }
        MethodHelper::addResultStringList(ctx, wavelengthsKey, wavelengths, eUnitid_Unit_nm, 0);
        if (unit == eUnitid_Unit_absorbance || unit == eUnitid_Unit_transmittance)
            MethodHelper::addResultStringList(ctx, resultsKey, values, static_cast<std::uint16_t>(unit), 0);
    };
    const int type = m_peakValleyRecord.m_peakvalleyType;
    extremes("PeaksStat", "PeakWavelengths", "PeakResults", m_peaks,
             type == ePeakValleyType_Peak || type == ePeakValleyType_Both);
    extremes("ValleysStat", "ValleyWavelengths", "ValleyResults", m_valleys,
             type == ePeakValleyType_Valley || type == ePeakValleyType_Both);
    return true;
}

} // namespace method
