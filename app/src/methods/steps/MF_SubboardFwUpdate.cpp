#include "methods/steps/MF_SubboardFwUpdate.h"

#include "context/setupmenu/SubboardFwUpdateProgress.h"
#include "core/log.h"
#include "resource/component/ResourceServiceProxy.h"

namespace method {

MF_SubboardFwUpdate::MF_SubboardFwUpdate(Resources resources, std::uint32_t stepTimeoutMs)
    : core::runnable("MF_SubboardFwUpdate"), m_resources(std::move(resources)),
      m_stepTimeoutMs(stepTimeoutMs), m_thread(this)
{
    m_waiter.attach(m_quit);
}

MF_SubboardFwUpdate::~MF_SubboardFwUpdate()
{
    m_stop = true;
    m_quit.set(true);
    m_thread.join();
    m_waiter.detach(m_quit);
    m_waiter.detach(m_step);
}

bool MF_SubboardFwUpdate::requestStep()
{
    const auto resources = m_resources ? m_resources() : nullptr;
    if (!resources)
        return false;
    resource::MeasureCellProxy_ExecuteSession session("RES_MEASURECELL");
    resources->requestSession(session);
    const bool active = session.isActive() && session.getProxy();
    if (active) {
        m_waiter.detach(m_step);
        m_step = session.getProxy()->subboardFWUpdate();
        m_waiter.attach(m_step);
    }
    resources->releaseSession(session);
    return active;
}

void MF_SubboardFwUpdate::fail(const char* why)
{
    CORE_LOG(APP, core::log::kLevelAny, "MF_SubboardFwUpdate: update given up: %s\r\n", why);
    m_stop = true;
    if (m_pContext != nullptr)
        m_pContext->fwUpdateFailed();
}

void MF_SubboardFwUpdate::start(context::SubboardFwUpdateProgress* progress)
{
    m_pContext = progress;
    m_stop = false;
    if (!requestStep()) {
        fail("the measuring cell cannot be leased");
        return;
    }
    m_thread.setPriority(kPriority);
    m_thread.start(this);
}

int32_t MF_SubboardFwUpdate::run()
{
    using Update = device::component::MeasureCellProxy::SsubboardFWUpdate;
    while (!m_stop) {
        if (!m_waiter.wait(m_stepTimeoutMs)) {
            fail("no answer of the cell in time");
            break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop || !m_step.readyAndNotRead())
            continue;
        Update update;
        m_step.get(update, 0);
        if (update._error.isError() || update._steps == 0) {
            fail("a step failed");
            break;
        }
        const float fraction = static_cast<float>(update._step) / static_cast<float>(update._steps);
        if (m_pContext != nullptr)
            m_pContext->set_fwPercent(fraction);
        CORE_LOG(APP, core::log::kLevelAny, "m_pContext->set_fwPercent(curPercent)_sum = %d\r\n",
                 static_cast<int>(update._step));
        if (fraction > 0.999f) {
            m_waiter.detach(m_step);
            m_stop = true;
        } else if (!requestStep()) {
            fail("the measuring cell cannot be leased");
        }
    }
    return 0;
}

} // namespace method
