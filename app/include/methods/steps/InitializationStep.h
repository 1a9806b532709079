#pragma once
// What the four initialisation steps (filter disc, grating, wavelength
// calibration, light source) share: the "RES_MEASURECELL" session, an error
// handler of their own cleared before the method, the adaptor to the home
// screen (warm-up) or the service initialisation test screen (analysis type
// 24), the check-valid flag that lets the after hook send the finished
// signal, and the run of the three positioning steps.
//
// Every run that ends without the cell's finished outcome (session not
// leased, positioning failed, lid or cell error, stop) reports the failed
// state 3 before it ends, so that no stored state stays "on going". A stop
// of the service test's screen ends the positioning step and the test goes
// on; a Terminate from outside (a shutdown) ends the job there.

#include "context/measurement/ContextInterfaceMeasureInitialization.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "errorhandling/ErrorHandler.h"
#include "methods/steps/ServiceStep.h"

#include <cstdint>
#include <memory>

namespace method {

class StepCell;

// Initialisation states sent to the screens.
enum : int
{
    kInitNotInProgress = 0,
    kInitOnGoing = 1,
    kInitFinished = 2,
    kInitFailed = 3,
    kInitLow = 4,
};

// What tells the initialisation steps apart.
struct InitializationKind
{
    using Adaptor = context::ContextInterfaceMeasureInitialization;
    using Cell = device::component::MeasureCellProxy;

    const char* className;
    void (Adaptor::*update)(int);
    void (Adaptor::*finished)(bool);
    // The cell's operation of a positioning step (null for the light source).
    core::future<device::component::EInitialState> (Cell::*request)();
    // Lid detection on with the lid and cuvette watched, 8112 asks again for
    // the cuvette (filter, grating); else lid detection off (calibration).
    bool watchesLid;
    // In the service test the positioning starts on 8122 only, and each 8122
    // starts it again (filter).
    bool startsOnGoOn;
    // The after hook logs its name.
    bool logsAfterHook;
};

// The run-time part of an initialisation step.
class InitializationRun
{
public:
    using Adaptor = context::ContextInterfaceMeasureInitialization;

    // Set-up common to the four: check-valid set, the adaptor made for the
    // job's screen, the session requested. False (state 3 sent, logged) when
    // the session is not active.
    bool setUp(job::JobExecutionContext& ctx, const MFNode& step,
               resource::MeasureCellProxy_ExecuteSession& session, const InitializationKind& kind);
    // The positioning run of the filter, grating and calibration steps.
    bool position(job::JobExecutionContext& ctx, const MFNode& step,
                  resource::MeasureCellProxy_ExecuteSession& session, const InitializationKind& kind);
    // Lid detection off, the session released, true.
    bool exitSequence(job::JobExecutionContext& ctx, StepCell& cell,
                      resource::MeasureCellProxy_ExecuteSession& session);
    // Sends the state to the screen (and notes it).
    void report(const InitializationKind& kind, int state);
    // Sends the failed state unless the finished or low state was sent.
    void reportEnd(const InitializationKind& kind);
    void finished(const InitializationKind& kind);

    errorhandling::ErrorHandler ownErrors;
    std::shared_ptr<Adaptor> adaptor;
    bool checkValid = false;
    int analysisType = 0;
    int lastState = kInitNotInProgress;

    bool serviceTest() const;
};

template <typename Step, typename Record, std::int16_t Type>
class InitializationStep : public ServiceStep<Step, Record, Type, resource::MeasureCellProxy_ExecuteSession>
{
    using Base = ServiceStep<Step, Record, Type, resource::MeasureCellProxy_ExecuteSession>;

public:
    static constexpr const char* kResourceName = "RES_MEASURECELL";

    bool beforeMethodExecuteImpl(job::JobExecutionContext& ctx) override
    {
        Base::beforeMethodExecuteImpl(ctx);
        m_run.ownErrors.reset();
        return true;
    }
    bool executeImpl(job::JobExecutionContext& ctx) override
    {
        return m_run.position(ctx, *this, this->m_session, Step::kKind);
    }
    // The finished signal (false) while the run left the check-valid flag set.
    bool afterMethodFunctionExecuteImpl(job::JobExecutionContext&) override
    {
        if (Step::kKind.logsAfterHook)
            this->logHook("afterMethodFunctionExecuteImpl");
        if (m_run.checkValid)
            m_run.finished(Step::kKind);
        return true;
    }

    const std::shared_ptr<context::ContextInterfaceMeasureInitialization>& adaptor() const
    {
        return m_run.adaptor;
    }

protected:
    InitializationRun m_run;
};

} // namespace method
