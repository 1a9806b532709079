#include "methods/steps/MF_SubboardFwUpdate.h"

#include "context/setupmenu/SubboardFwUpdateProgress.h"
#include "core/log.h"
#include "core/shutdown_latch.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/OpticalUnitUpdate.h"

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

bool MF_SubboardFwUpdate::boardRunsFirmware()
{
    const auto resources = m_resources ? m_resources() : nullptr;
    if (!resources)
        return false;
    resource::MeasureCellProxy_ExecuteSession session("RES_MEASURECELL");
    resources->requestSession(session);
    std::string serial;
    if (session.isActive() && session.getProxy())
        session.getProxy()->readPSN(serial);
    resources->releaseSession(session);
    return !serial.empty();
}

void MF_SubboardFwUpdate::fail(const char* why)
{
    CORE_LOG(APP, core::log::kLevelAny, "MF_SubboardFwUpdate: update given up: %s\r\n", why);
    m_stop = true;
    if (m_pContext != nullptr)
        m_pContext->fwUpdateFailed();
}

void MF_SubboardFwUpdate::cutShort()
{
    if (m_steps != 0 && m_done == m_steps)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_SubboardFwUpdate: the update complete as the shutdown began: no restart, the next start "
                 "completes it\r\n");
    else
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "MF_SubboardFwUpdate: the update cut short by the shutdown after %u of %u steps%s\r\n",
                 m_done, m_steps,
                 imageWhole() ? ", the image whole on the board: the next start completes it" : "");
    m_stop = true;
}

void MF_SubboardFwUpdate::start(context::SubboardFwUpdateProgress* progress)
{
    m_pContext = progress;
    m_stop = false;
    m_done = 0;
    m_steps = 0;
    // Also once the end has begun: the cell then begins no step.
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
    // The end ends the wait (the cell cuts the step under way short): the
    // task reports nothing more and ends, also when its owner ends it
    // meanwhile. Whether a step begins is the cell's to decide.
    const core::shutdown_latch::watch end([this] { m_waiter.notify(); });
    for (;;) {
        const bool signalled = m_waiter.wait(m_stepTimeoutMs);
        if (core::shutdown_latch::raised()) {
            cutShort();
            break;
        }
        if (m_stop)
            break; // its owner ends it
        if (!signalled) {
            fail("no answer of the cell in time");
            break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_step.readyAndNotRead())
            continue;
        Update update;
        m_step.get(update, 0);
        if (update._error.isOK() && update._steps != 0) {
            m_done = update._step;
            m_steps = update._steps;
        }
        // A step the cell cut short or did not begin, or one that ended as
        // the end began: the screen hears of neither.
        if (core::shutdown_latch::raised() || update._error.getGroup() == errorhandling::errUserAborted) {
            cutShort();
            break;
        }
        if (update._error.isError() || update._steps == 0) {
            fail("a step failed");
            break;
        }
        // The image whole, its boot next: from here on the update is
        // completed, by the screen or by a later start.
        if (imageWhole() && m_done < m_steps)
            setup::OpticalUnitUpdate::markDue();
        // The last step, by the step counts: the update is whole only with
        // the board running its new firmware, which answers the cell's own
        // commands; the boot loader answers none (the update's own answers
        // are not looked into).
        const bool last = m_done >= m_steps;
        if (last && !boardRunsFirmware()) {
            m_waiter.detach(m_step);
            fail("the board runs no firmware after its whole image");
            break;
        }
        if (m_pContext != nullptr)
            m_pContext->set_fwPercent(m_done, m_steps);
        CORE_LOG(APP, core::log::kLevelAny, "m_pContext->set_fwPercent(curPercent)_sum = %d\r\n",
                 static_cast<int>(update._step));
        if (last) {
            m_waiter.detach(m_step);
            m_stop = true;
            break;
        }
        // Its owner may have ended it meanwhile: no step for nobody.
        if (!m_stop && !requestStep()) {
            fail("the measuring cell cannot be leased");
            break;
        }
    }
    return 0;
}

} // namespace method
