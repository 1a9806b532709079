#pragma once
// The root of a method's step tree: a node with type id -1 named "Method"
// whose children are the method's steps in run order.
//
// Copies are deep: every step is cloned through the step factory; a step
// whose type id has no create function is left out of the copy.
//
// Beside the tree a method carries what a job consults around the run: a
// start future with its flag (the job waits up to 30 s for it before the
// run), a run guard (asked before each run attempt and once the runtime
// sessions are held), an external validation of the runtime sessions found
// (false: the job waits for a continue signal), an init callback (once before
// the attempts) and the wait-for-resources flag (refused runtime sessions are
// retried every 5 s instead of failing the job). Copies share the start
// future and copy the callbacks and flags.

#include "core/future.h"
#include "methods/MFNode.h"

#include <functional>

namespace method {

class Method : public MFNode
{
public:
    static constexpr std::int16_t kTypeId = -1;
    static constexpr std::uint32_t kStartWaitMs = 30000;

    using RunGuard = std::function<bool(job::JobExecutionContext&, Method&, resource::SessionContainer*)>;
    using ExternalValidation = std::function<bool(job::JobExecutionContext&, resource::SessionContainer&)>;
    using InitCallback = std::function<void(job::JobExecutionContext&)>;

    Method();
    Method(const Method& other);
    Method(Method&& other) noexcept;
    Method& operator=(const Method& other);
    Method& operator=(Method&& other) noexcept;
    ~Method() override;

    void clearSteps() { removeChildren(); }

    // Shares the future's state and sets the start flag.
    void setStartFuture(const core::future<bool>& start);
    bool hasStartFlag() const { return m_startFlag; }
    const core::future<bool>& getStartFuture() const { return m_start; }
    // With the start flag, waits up to 30 s for the start future; the value
    // and a time-out are ignored.
    void waitForStart() const;

    void setRunGuard(RunGuard guard) { m_runGuard = std::move(guard); }
    bool hasRunGuard() const { return static_cast<bool>(m_runGuard); }
    // True without a guard.
    bool checkRunGuard(job::JobExecutionContext& ctx, resource::SessionContainer* sessions);

    void setExternalValidation(ExternalValidation validation) { m_validation = std::move(validation); }
    bool hasExternalValidation() const { return static_cast<bool>(m_validation); }
    // True without a validation.
    bool validateExternal(job::JobExecutionContext& ctx, resource::SessionContainer& sessions);

    void setInitCallback(InitCallback init) { m_init = std::move(init); }
    bool hasInitCallback() const { return static_cast<bool>(m_init); }
    void callInit(job::JobExecutionContext& ctx);

    void setWaitForResources(bool wait) { m_waitForResources = wait; }
    bool isWaitForResources() const { return m_waitForResources; }

private:
    void copyRunSettings(const Method& other);

    bool m_startFlag = false;
    core::future<bool> m_start;
    RunGuard m_runGuard;
    ExternalValidation m_validation;
    InitCallback m_init;
    bool m_waitForResources = false;
};

} // namespace method
