#include "methods/steps/ServiceStep.h"

#include "errorhandling/ErrorHandler.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/StepCell.h"

namespace method {

void logStepHook(const char* className, const char* hook)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::%s\n", className, hook);
}

ResourcesTrace::ResourcesTrace(const char* className, ResourceLog log)
    : m_name(std::string(className) + "::resolveRuntimeResourcesImpl()"),
      m_scope(log == ResourceLog::Scope, core::log::log_channel_ALWAYS(), core::log::kLevelAny,
              m_name.c_str())
{
    if (log == ResourceLog::Line)
        logStepHook(className, "resolveRuntimeResourcesImpl");
}

ServiceWatch::ServiceWatch(job::JobExecutionContext& ctx, const MFNode& step, const char* className)
    : m_ctx(ctx), m_errors(MethodHelper::getErrorHandler(step)), m_className(className), m_wait(ctx)
{
}

void ServiceWatch::next()
{
    m_wait.wait();
}

bool ServiceWatch::takeMessage(job::JobMessage& message)
{
    return takeStepMessage(m_ctx, m_errors, m_wait, m_abort, message);
}

bool ServiceWatch::isStop(const job::JobMessage& message)
{
    return message.getMessageId() == JobMessageMeasurementStop::kMessageId;
}

bool ServiceWatch::interrupted() const
{
    return m_abort || (m_errors != nullptr && m_errors->hasError());
}

void ServiceWatch::stopSequence(StepCell* cell)
{
    if (cell == nullptr)
        return;
    errorhandling::ErrInfo err;
    cell->stopSequence(m_ctx, m_errors, err);
}

void ServiceWatch::stopOnMessage(StepCell* cell)
{
    stopSequence(cell);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n", m_className);
}

void ServiceWatch::stopOnInterrupt(StepCell* cell)
{
    stopSequence(cell);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s::executeImpl: processInterrupts -> User Stop!\n", m_className);
}

void ServiceWatch::report(const errorhandling::ErrInfo& err)
{
    if (err.isError() && m_errors != nullptr)
        m_errors->handleError(m_ctx, err, true);
}

void ServiceWatch::terminateJob()
{
    requestTerminate(m_ctx);
}

} // namespace method
