#include "methods/steps/MF_Adjustment.h"

#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/shared/StepScreen.h"
#include "core/log.h"
#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MeasuringRun.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"
#include "setup/SystemInfo.h"

#include <cstdio>

namespace method {

struct MF_Adjustment::Futures
{
    core::future<Cell::SdarkcurCalib> darkCurrent;
    core::future<Cell::SsysbaselineCalib> baseline;
    measuring::AskedBatches<Cell::SresultObtained> values;
    core::future<Cell::SgetlidStatus> lid;
};

MF_Adjustment::MF_Adjustment() = default;
MF_Adjustment::~MF_Adjustment() = default;

bool MF_Adjustment::resolveRuntimeResourcesImpl(job::JobExecutionContext&,
                                                resource::SessionContainer& sessions)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::resolveRuntimeResourcesImpl\n");
    m_measureCellSession = resource::MeasureCellProxy_ExecuteSession("RES_MEASURECELL");
    sessions.add(m_measureCellSession, true);
    return true;
}

bool MF_Adjustment::beforeMethodExecuteImpl(job::JobExecutionContext&)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::beforeMethodExecuteImpl\n");
    return true;
}

bool MF_Adjustment::beforeMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::beforeMethodFunctionExecuteImpl\n");
    m_context = context::makeAdaptor<context::ContextInterfaceMeasureAdjust>(ctx);
    m_adjusts.clear();
    m_adjustSucceeded = false;
    return true;
}

void MF_Adjustment::startAdjustment(StepWait& wait, Futures& futures)
{
    if (m_cell.readLidOpen()) {
        m_context->notifyLidDetected(false, false);
        return;
    }
    if (MethodHelper::getAnalysisType(*this) == eAnalysisTypeid_AnalysisType_Darkcurrent) {
        wait.unwatch(futures.darkCurrent);
        futures.darkCurrent = m_cell.cell()->darkcurCalib();
        wait.watch(futures.darkCurrent);
    } else {
        wait.unwatch(futures.baseline);
        futures.baseline = m_cell.cell()->sysbaselineCalib();
        wait.watch(futures.baseline);
    }
    futures.values.ask(wait, m_cell.cell()->resultObtained());
}

void MF_Adjustment::addAdjustValue(std::uint32_t wavelength, const std::string& value)
{
    m_adjusts.push_back({wavelength, value});
    const int type = MethodHelper::getAnalysisType(*this);
    if (type == eAnalysisTypeid_AnalysisType_Systembaseline)
        m_context->notifyValue(2, 0, static_cast<int>(wavelength), QString::fromStdString(value), QString());
    else if (type == eAnalysisTypeid_AnalysisType_Darkcurrent)
        m_context->notifyValue(1, 0, 0, QString::fromStdString(value), QString());
}

bool MF_Adjustment::executeImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::executeImpl\n");
    m_cell = StepCell(m_measureCellSession.getProxy().get());
    errorhandling::ErrorHandler* errors = MethodHelper::getErrorHandler(*this);
    const auto report = [&](const errorhandling::ErrInfo& err) {
        if (errors != nullptr)
            errors->handleError(ctx, err, true);
    };
    if (m_cell.cell() == nullptr) {
        report(stepError(errorhandling::errJob, 33));
        return true;
    }
    StepWait wait(ctx);
    Futures futures;
    m_cell.detectLid(true);
    futures.lid = m_cell.cell()->getlidStatus();
    wait.watch(futures.lid);
    startAdjustment(wait, futures);

    for (;;) {
        wait.wait();
        job::JobMessage message;
        bool abort = false;
        if (takeStepMessage(ctx, errors, wait, abort, message)) {
            // A stop, also the user's: the calibration ends without results.
            if (message.getMessageId() == JobMessageMeasurementStop::kMessageId || abort) {
                m_cell.detectLid(false);
                errorhandling::ErrInfo err;
                m_cell.stop(err);
                if (err.isError())
                    CORE_LOG(ALWAYS, core::log::kLevelAny,
                             "MF_Adjustment::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP error\n");
                return false;
            }
        }
        if (futures.lid.readyAndNotRead()) {
            Cell::SgetlidStatus status;
            futures.lid.get(status, StepWait::kNoLimit);
            if (!isIgnorable(status._error)) {
                wait.unwatch(futures.lid);
                CORE_LOG(ALWAYS, core::log::kLevelAny, "error.getErrorCode() error ");
                report(status._error);
                return true;
            }
            if (lid::isOpen(status)) {
                m_context->notifyLidDetected(false, false);
                errorhandling::ErrInfo err;
                m_cell.cell()->stop(err);
            } else {
                m_context->notifyLidDetected(true, false);
                if (!MethodHelper::isRsctResponseCorrectly(*m_cell.cell())) {
                    m_adjusts.clear();
                    m_adjustSucceeded = false;
                    return true;
                }
                std::uint8_t position = 0;
                if (!MethodHelper::getCuvette(*m_cell.cell(), position)) {
                    report(stepError(errorhandling::errSystem, 255));
                } else {
                    m_context->notifyCuvettePos(position, false);
                    if (position != 0) {
                        m_adjusts.clear();
                        startAdjustment(wait, futures);
                    }
                }
            }
            wait.unwatch(futures.lid);
            futures.lid = m_cell.cell()->getlidStatus();
            wait.watch(futures.lid);
        }
        // The values end with the calibration's last delivery, or with an
        // error once the cell has left it; the calibration's own answer
        // tells how it ended.
        const auto takeValues = [&](const Cell::SresultObtained& values) {
            for (const auto& value : values._values)
                addAdjustValue(value._wavelength, value._value);
            if (isIgnorable(values._err) && !values._last)
                futures.values.ask(wait, m_cell.cell()->resultObtained());
        };
        // At the calibration's end: the batch asked for before it.
        const auto takeRest = [&] { futures.values.takeRest(wait, takeValues); };
        if (futures.values.future.readyAndNotRead())
            futures.values.take(wait, StepWait::kNoLimit, takeValues);
        bool done = false;
        if (futures.darkCurrent.readyAndNotRead()) {
            Cell::SdarkcurCalib answer;
            futures.darkCurrent.get(answer, StepWait::kNoLimit);
            if (!isIgnorable(answer._err)) {
                report(answer._err);
                return true;
            }
            takeRest();
            m_adjustSucceeded = answer._ok;
            m_adjusts.push_back({0, answer._value});
            done = true;
        }
        if (futures.baseline.readyAndNotRead()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::::calibSysbaselineFuture set!\n");
            Cell::SsysbaselineCalib answer;
            futures.baseline.get(answer, StepWait::kNoLimit);
            if (!isIgnorable(answer._err)) {
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "MF_Adjustment::executeImpl  ssysbaseline error code: %d\n", answer._err.getGroup());
                report(answer._err);
                m_adjustSucceeded = false;
                return true;
            }
            takeRest();
            CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::executeImpl adjustment result size:%d\n",
                     static_cast<int>(m_adjusts.size()));
            const std::size_t expected = g_InstrumentType == 2 ? kBaselineCountUV : kBaselineCountVIS;
            m_adjustSucceeded = m_adjusts.size() == expected && answer._ok;
            return true;
        }
        if (done)
            return true;
    }
}

bool MF_Adjustment::afterMethodFunctionExecuteImpl(job::JobExecutionContext& ctx)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "MF_Adjustment::afterMethodFunctionExecuteImpl\n");
    MethodHelper::BeepOn(ctx, 0);
    m_cell.detectLid(false);
    QVector<QString> screen;
    if (MethodHelper::getAnalysisType(*this) == eAnalysisTypeid_AnalysisType_Systembaseline) {
        std::vector<std::string> wavelengths;
        std::vector<std::string> values;
        for (const auto& adjust : m_adjusts) {
            if (adjust._wavelength == 0)
                continue;
            char nm[16];
            std::snprintf(nm, sizeof nm, "%u", adjust._wavelength / 10);
            screen.push_back(QString::fromStdString(std::string(nm) + "," + adjust._value));
            wavelengths.emplace_back(nm);
            values.push_back(adjust._value);
        }
        if (m_adjustSucceeded) {
            if (!wavelengths.empty())
                MethodHelper::addResultStringList(ctx, "AdjustmentWVs", wavelengths, eUnitid_Unit_nm, 0);
            if (!values.empty())
                MethodHelper::addResultStringList(ctx, "Systembaseline", values, 0, 0);
        }
    } else if (!m_adjusts.empty()) {
        screen.push_back(QString::fromStdString(m_adjusts.front()._value));
        if (m_adjustSucceeded)
            MethodHelper::addResultValue(ctx, "Darkcurrent", m_adjusts.front()._value, 0, 0);
    }
    m_context->notifyBooleanResult(m_adjustSucceeded);
    m_context->notifyResults(screen);
    MethodHelper::addResultInt(ctx, "AdjustMainResult", m_adjustSucceeded ? 1 : 0, 0);
    return true;
}

} // namespace method
