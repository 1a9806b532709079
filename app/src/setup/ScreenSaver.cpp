#include "setup/ScreenSaver.h"

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "core/thread.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"

namespace setup {

namespace screensaver_detail {
ScreenSaver* g_screenSaver = nullptr;

bool saverIdleMode(std::int32_t mode) { return mode == 1 || mode == 2; }

std::uint32_t lampSleepLimitMs(std::int32_t lampSleep)
{
    switch (lampSleep) {
    case 0:
        return 3600000;
    case 1:
        return 7200000;
    case 2:
        return 10800000;
    case 3:
        return 18000000;
    default:
        return 10800000;
    }
}
} // namespace screensaver_detail

ScreenSaver* ScreenSaver::instance()
{
    static ScreenSaver* kInstance = new ScreenSaver();
    return kInstance;
}

ScreenSaver::ScreenSaver() { screensaver_detail::g_screenSaver = this; }

ScreenSaver::~ScreenSaver() { screensaver_detail::g_screenSaver = nullptr; }

std::uint32_t ScreenSaver::now() const { return m_clock ? m_clock() : core::tick_count_ms(); }

void ScreenSaver::init(std::shared_ptr<resource::component::ResourceServiceProxy> resources)
{
    m_resources = std::move(resources);
    (void)ContextHelper::setBacklightLevel(m_normalLevel);
    m_activityCount = 0;
    m_lastSeenCount = 0;
    m_lastActivityMs = now();
    m_lampOff = false;
    m_jobRunning = false;
    m_armed = false;
    m_dimEnabled = true;
    m_bright = true;
}

void ScreenSaver::start()
{
    m_armed = true;
    m_lastActivityMs = now();
}

void ScreenSaver::stop() { m_armed = false; }

void ScreenSaver::onUserActivity()
{
    ++m_activityCount;
    const std::int32_t mode = g_ApplicationMode;
    if (screensaver_detail::saverIdleMode(mode))
        return;
    if (g_InstrumentType == 1 && m_lampOff) {
        Q_EMIT singalScreenSaver(false);
        opencloseLamp(false);
        m_lampOff = false;
    }
    if (mode == 3)
        return;
    if (m_dimEnabled) {
        m_dimEnabled = false;
        if (!m_bright) {
            (void)ContextHelper::setBacklightLevel(m_normalLevel);
            m_bright = true;
            Q_EMIT singalScreenSaver(false);
        }
        m_dimEnabled = true;
    }
}

void ScreenSaver::onTimerTick()
{
    const std::uint32_t nowMs = now();
    if (m_activityCount != m_lastSeenCount) {
        m_lastSeenCount = m_activityCount.load();
        m_lastActivityMs = nowMs;
        return;
    }
    const std::int32_t mode = g_ApplicationMode;
    if (screensaver_detail::saverIdleMode(mode))
        return;
    SystemInfo* info = SystemInfo::instance();
    if (g_JobActivity != 1 || info->m_startupLock || info->m_spectrumThreadActive || info->m_measurementActive)
        return;
    checkLampSleep(nowMs);
    if (mode == 3 || !m_armed)
        return;
    const std::uint32_t last = m_lastActivityMs;
    if (!m_dimEnabled) {
        if (nowMs > last && nowMs - last >= m_timeoutMs)
            m_dimEnabled = true;
        return;
    }
    if (m_bright && nowMs > last && nowMs - last > m_timeoutMs) {
        (void)ContextHelper::setBacklightLevel(m_dimLevel);
        m_bright = false;
        Q_EMIT singalScreenSaver(true);
    }
}

void ScreenSaver::checkLampSleep(std::uint32_t nowMs)
{
    if (g_InstrumentType != 1 || m_lampOff)
        return;
    resource::GeneralSettingsRecord_ReadSession session("GeneralSettings");
    if (m_resources)
        m_resources->requestSession(session);
    const auto lampSleep = static_cast<std::int32_t>(session.getRecord().m_lampSleep);
    if (lampSleep != static_cast<std::int32_t>(eLampSleepid_LampSleep_Never)) {
        const std::uint32_t limit = screensaver_detail::lampSleepLimitMs(lampSleep);
        const std::uint32_t last = m_lastActivityMs;
        if (nowMs > last && nowMs - last >= limit) {
            if (g_ApplicationMode == 3) {
                opencloseLamp(true);
                Q_EMIT singalScreenSaver(true);
            } else {
                Q_EMIT singalOpencloseLamp(true);
            }
            m_lampOff = true;
        }
    }
    if (m_resources)
        m_resources->releaseSession(session);
}

void ScreenSaver::opencloseLamp(bool close)
{
    if (g_InstrumentType == 2)
        return;
    resource::MeasureCellProxy_ExecuteSession session("RES_MEASURECELL");
    if (m_resources)
        m_resources->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ScreenSaver::%s(%d) session not active.", "opencloseLamp",
                       1002);
    } else {
        bool ok = false;
        if (auto cell = session.getProxy())
            cell->switchLamp(!close, ok); // closing switches the lamp off
        if (!ok)
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ScreenSaver::%s(%d) open/close lamp failed.",
                           "opencloseLamp", 997);
    }
    if (m_resources)
        m_resources->releaseSession(session);
}

} // namespace setup
