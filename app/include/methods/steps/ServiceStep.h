#pragma once
// The common shape of the service and test steps: initialisation (filter,
// grating, wavelength calibration, light source), operation tests, the
// performance test, the service and diagnosis steps, the report step and
// the instrument history.
//
//   class MF_OperationLid
//       : public ServiceStep<MF_OperationLid, MFOperationLidRecord, 26,
//       resource::MeasureCellProxy_ExecuteSession>
//   {
//   public:
//       static constexpr const char* kClassName = "MF_OperationLid";
//       static constexpr const char* kResourceName = "RES_MEASURECELL";
//       static constexpr ResourceLog kResourceLog = ResourceLog::Scope;
//       bool executeImpl(job::JobExecutionContext& ctx) override;
//   };
//
// ServiceStep gives the logging hooks ("<class>::<hook>\n" on "ALWAYS" for
// beforeMethodExecuteImpl, beforeMethodFunctionExecuteImpl, executeImpl and
// afterMethodFunctionExecuteImpl; a class overrides a hook to do more or to
// stay silent) and resolveRuntimeResourcesImpl: a class with a session type
// names its resource (kResourceName) in a new session that the job leases;
// ServiceSession<void> names none.
//
// ServiceWatch is the wait of their execute hooks: the step's futures and
// the job's messages, each message taken through the method's error
// handler, with the stop sequence and the log lines of a stop and of an
// interrupt:
//
//   ServiceWatch watch(ctx, *this, kClassName);
//   StepCell cell(m_session.getProxy().get());
//   watch.watch(result);
//   for (;;) {
//       job::JobMessage message;
//       if (watch.nextMessage(message)) {
//           if (watch.isStop(message)) { watch.stopOnMessage(&cell); return false; }
//           if (watch.interrupted())   { watch.stopOnInterrupt(&cell); return false; }
//           ... the class's own ids (8122, 8123) ...
//       }
//       if (result.readyAndNotRead()) { ... }
//   }

#include "core/log.h"
#include "core/scope_trace.h"
#include "errorhandling/ErrInfo.h"
#include "job/JobMessage.h"
#include "methods/MFStep.h"
#include "methods/steps/StepWait.h"
#include "resource/SessionContainer.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace errorhandling {
class ErrorHandler;
}

namespace method {

class StepCell;

// How resolveRuntimeResourcesImpl of a service step logs: not at all, one
// line "<class>::resolveRuntimeResourcesImpl\n", or a scope trace
// "<class>::resolveRuntimeResourcesImpl()" for the call.
enum class ResourceLog
{
    None,
    Line,
    Scope,
};

// Writes "<className>::<hook>\n" on the "ALWAYS" channel.
void logStepHook(const char* className, const char* hook);

// The log of a step's resolveRuntimeResourcesImpl for the time it lives.
class ResourcesTrace
{
public:
    ResourcesTrace(const char* className, ResourceLog log);

private:
    std::string m_name;
    core::log::scope_trace m_scope;
};

// A step class without a session of its own.
struct NoSession
{
};

template <typename Step, typename Record, std::int16_t Type, typename Session = NoSession>
class ServiceStep : public MFStep<Step, Record, Type>
{
public:
    bool beforeMethodExecuteImpl(job::JobExecutionContext&) override
    {
        logStepHook(Step::kClassName, "beforeMethodExecuteImpl");
        return true;
    }
    bool beforeMethodFunctionExecuteImpl(job::JobExecutionContext&) override
    {
        logStepHook(Step::kClassName, "beforeMethodFunctionExecuteImpl");
        return true;
    }
    // A step without work of its own logs and goes on.
    bool executeImpl(job::JobExecutionContext&) override
    {
        logStepHook(Step::kClassName, "executeImpl");
        return true;
    }
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) override
    {
        logStepHook(Step::kClassName, "afterMethodFunctionExecuteImpl");
        return true;
    }
    bool resolveRuntimeResourcesImpl(job::JobExecutionContext&, resource::SessionContainer& sessions) override
    {
        const ResourcesTrace trace(Step::kClassName, Step::kResourceLog);
        if constexpr (!std::is_same_v<Session, NoSession>) {
            m_session = Session(Step::kResourceName);
            sessions.add(m_session, true);
        }
        return true;
    }

    // The session named by the last resolveRuntimeResourcesImpl.
    Session& session() { return m_session; }

protected:
    void logHook(const char* hook) const { logStepHook(Step::kClassName, hook); }

    Session m_session;
};

// The wait of a service step's execute hook (see above). Made on the job
// thread for one run of the hook.
class ServiceWatch
{
public:
    ServiceWatch(job::JobExecutionContext& ctx, const MFNode& step, const char* className);

    template <typename T> void watch(const core::future<T>& future) { m_wait.watch(future); }
    template <typename T> void unwatch(const core::future<T>& future) { m_wait.unwatch(future); }

    // Sleeps, without limit, until a watched future is set or a job message
    // or signal comes in.
    void next();
    // next(), then takeMessage: false when woken by a future.
    bool nextMessage(job::JobMessage& message)
    {
        next();
        return takeMessage(message);
    }
    // The next job message, taken through the method's error handler (a user
    // stop becomes a user abort there). False when none waits.
    bool takeMessage(job::JobMessage& message);
    // 8115 (JOB_MESSAGE_MEASUREMENT_STOP).
    static bool isStop(const job::JobMessage& message);
    // The method's error handler holds an error, or the last message taken
    // set its abort bit.
    bool interrupted() const;

    // The stop sequence on the cell (cuvette monitor off, lid detection off,
    // stop; an error of the stop to the handler with its popup), when there
    // is one, then "<class>::executeImpl: JOB_MESSAGE_MEASUREMENT_STOP\n".
    void stopOnMessage(StepCell* cell);
    // The same, then "<class>::executeImpl: processInterrupts -> User Stop!\n".
    void stopOnInterrupt(StepCell* cell);
    // An error to the method's handler, with its popup.
    void report(const errorhandling::ErrInfo& err);
    // Asks the job service to terminate the job and waits until it took it.
    void terminateJob();

    errorhandling::ErrorHandler* errors() const { return m_errors; }
    StepWait& wait() { return m_wait; }

private:
    void stopSequence(StepCell* cell);

    job::JobExecutionContext& m_ctx;
    errorhandling::ErrorHandler* m_errors;
    const char* m_className;
    StepWait m_wait;
    bool m_abort = false;
};

} // namespace method
