#include "methods/steps/StepCell.h"

#include "context/shared/CContext.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/SerialBarcodeRdProxy.h"
#include "errorhandling/ErrorHandler.h"
#include "job/AbstractJob.h"
#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/Method.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepWait.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "result/ResultRack.h"

namespace method {

namespace lid {

bool isOpen(const device::component::SgetlidStatus& status)
{
    return status._isclosed == 0;
}

bool readOpen(device::component::MeasureCellProxy& cell)
{
    bool closed = false;
    cell.readLidStatus(closed);
    return !closed;
}

bool detect(device::component::MeasureCellProxy& cell, bool enable)
{
    bool closed = false;
    cell.isDetectlid(enable, closed);
    return !closed;
}

} // namespace lid

bool isIgnorable(const errorhandling::ErrInfo& err)
{
    return err.isOK() || err.getGroup() == errorhandling::errUserAborted;
}

errorhandling::ErrInfo stepError(std::uint32_t group, std::uint16_t subCode)
{
    errorhandling::ErrInfo err;
    err.SetErrInfo(group, subCode);
    return err;
}

void requestTerminate(job::JobExecutionContext& ctx)
{
    if (job::AbstractJob* owner = ctx.getJob())
        owner->signalJobService(job::eJobSignalTerminate, true);
}

bool takeStepMessage(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors, StepWait& wait,
                     bool& abort, job::JobMessage& message)
{
    abort = false;
    message = job::JobMessage();
    if (errors != nullptr && errors->handleErrorAndCheckAbort(ctx, abort, message))
        return true;
    if (!wait.takeMessage(message))
        return false;
    if (errors != nullptr && message.getMessageId() == errorhandling::ErrorHandler::kMessageUserStop) {
        errors->handleError(ctx, stepError(errorhandling::errUserAborted, 257), true);
        abort = true;
    }
    return true;
}

bool withStoredMethod(job::JobExecutionContext& ctx, const MFNode& step,
                      const std::function<bool(const Method&)>& take)
{
    std::string id;
    MethodHelper::getMethodId(step, id);
    const auto resources =
        ctx.getServiceProxies() != nullptr ? ctx.getServiceProxies()->getResourceServiceProxy() : nullptr;
    if (!resources)
        return false;
    resource::MethodReadSession session(id);
    resources->requestSession(session);
    const bool active = session.isActive();
    if (active) {
        const Method stored = session.getMethod();
        result::ResultRack* rack = ctx.getResultRack(std::string());
        if (take(stored) && rack != nullptr)
            rack->setMethod(stored);
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "stored method %s cannot be read\n", id.c_str());
    }
    resources->releaseSession(session);
    return active;
}

StepCell::StepCell(device::component::MeasureCellProxy* cell, device::component::SerialBarcodeRdProxy* reader)
    : m_cell(cell), m_reader(reader)
{
}

bool StepCell::detectLid(bool on)
{
    if (m_cell == nullptr)
        return false;
    m_lidDetection = on;
    return lid::detect(*m_cell, on);
}

bool StepCell::readLidOpen() const
{
    return m_cell != nullptr && lid::readOpen(*m_cell);
}

void StepCell::cuvetteMonitor(bool on)
{
    if (m_cell == nullptr)
        return;
    m_cuvetteMonitor = on;
    m_cell->enableCuvetteMonitor(on);
}

void StepCell::watchLidAndCuvette(StepWait& wait, CellEvents& events)
{
    watchLid(wait, events);
    watchCuvette(wait, events);
}

void StepCell::watchCuvette(StepWait& wait, CellEvents& events)
{
    if (m_cell == nullptr)
        return;
    wait.unwatch(events.cuvette);
    events.cuvette = m_cell->cuvettePosChanged();
    wait.watch(events.cuvette);
    cuvetteMonitor(true);
}

void StepCell::watchLid(StepWait& wait, CellEvents& events)
{
    if (m_cell == nullptr)
        return;
    wait.unwatch(events.lid);
    events.lid = m_cell->getlidStatus();
    wait.watch(events.lid);
}

bool StepCell::endWithTrue()
{
    cuvetteMonitor(false);
    detectLid(false);
    return true;
}

void StepCell::startAutoScan(errorhandling::ErrInfo& err)
{
    err.clear();
    if (m_reader == nullptr)
        return;
    m_reader->startAutoScan(err);
    m_autoScan = err.isOK();
}

void StepCell::stopAutoScan(errorhandling::ErrInfo& err)
{
    err.clear();
    if (m_reader == nullptr)
        return;
    m_reader->stopAutoScan(err);
    m_autoScan = false;
}

void StepCell::stop(errorhandling::ErrInfo& err)
{
    err.clear();
    if (m_cell == nullptr)
        return;
    m_cell->stop(err);
    core::shutdown_latch::sleep(kStopSettleMs, "StepCell::stopSettle");
}

void StepCell::stopSequence(job::JobExecutionContext& ctx, errorhandling::ErrorHandler* errors,
                            errorhandling::ErrInfo& err)
{
    cuvetteMonitor(false);
    detectLid(false);
    stop(err);
    if (err.isError() && errors != nullptr)
        errors->handleError(ctx, err, true);
}

void StepCell::switchOff()
{
    if (m_cuvetteMonitor)
        cuvetteMonitor(false);
    if (m_lidDetection)
        detectLid(false);
    if (m_autoScan) {
        errorhandling::ErrInfo err;
        stopAutoScan(err);
        if (err.isError())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "StepCell: stop barcode error %u\n", err.getGroup());
    }
}

bool StepCell::watchScans(StepWait& wait, ScanCode& scan)
{
    errorhandling::ErrInfo err;
    startAutoScan(err);
    wait.unwatch(scan);
    if (m_reader == nullptr || err.isError())
        return false;
    scan = m_reader->getScanCode();
    wait.watch(scan);
    return true;
}

void StepCell::forwardScan(StepWait& wait, ScanCode& scan, context::CContext& screen)
{
    device::component::SerialBarcodeRdProxy::SgetScanCode code;
    scan.get(code, StepWait::kNoLimit);
    if (!code.scanCode.empty())
        screen.notifyBarcodeInfo(QByteArray(reinterpret_cast<const char*>(code.scanCode.data()),
                                            static_cast<int>(code.scanCode.size())));
    wait.unwatch(scan);
    if (m_reader == nullptr)
        return;
    scan = m_reader->getScanCode();
    wait.watch(scan);
}

bool StepCell::falseExit(job::JobExecutionContext& ctx)
{
    switchOff();
    requestTerminate(ctx);
    return false;
}

} // namespace method
