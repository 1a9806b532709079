#include "methods/Method.h"

namespace method {

Method::Method() : MFNode(kTypeId)
{
    setName("Method");
}

Method::Method(const Method& other) : Method()
{
    *this = other;
}

Method::Method(Method&& other) noexcept : Method()
{
    *this = std::move(other);
}

void Method::copyRunSettings(const Method& other)
{
    m_startFlag = other.m_startFlag;
    m_start = other.m_start;
    m_waitForResources = other.m_waitForResources;
}

Method& Method::operator=(const Method& other)
{
    if (&other != this) {
        copyTreeFrom(other, true);
        copyRunSettings(other);
        m_runGuard = other.m_runGuard;
        m_validation = other.m_validation;
        m_init = other.m_init;
    }
    return *this;
}

Method& Method::operator=(Method&& other) noexcept
{
    if (&other != this) {
        setName(other.getName());
        takeChildren(other);
        copyRunSettings(other);
        m_runGuard = std::move(other.m_runGuard);
        m_validation = std::move(other.m_validation);
        m_init = std::move(other.m_init);
        other.m_runGuard = nullptr;
        other.m_validation = nullptr;
        other.m_init = nullptr;
    }
    return *this;
}

Method::~Method() = default;

void Method::setStartFuture(const core::future<bool>& start)
{
    m_start = start;
    m_startFlag = true;
}

void Method::waitForStart() const
{
    if (!m_startFlag)
        return;
    bool ignored = false;
    m_start.get(ignored, kStartWaitMs);
}

bool Method::checkRunGuard(job::JobExecutionContext& ctx, resource::SessionContainer* sessions)
{
    return !m_runGuard || m_runGuard(ctx, *this, sessions);
}

bool Method::validateExternal(job::JobExecutionContext& ctx, resource::SessionContainer& sessions)
{
    return !m_validation || m_validation(ctx, sessions);
}

void Method::callInit(job::JobExecutionContext& ctx)
{
    if (m_init)
        m_init(ctx);
}

} // namespace method
