#include "job/component/JobServicePlugin.h"

#include "core/log.h"
#include "job/JobState.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"

namespace job::component {

namespace jobserviceplugin_detail {

// A job has ended: the saver counts idle time again in normal use only.
void jobEnded()
{
    g_JobActivity = 1;
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    saver->m_jobRunning = false;
    if (g_ApplicationMode == 0)
        saver->start();
    else
        saver->stop();
    setup::SystemInfo::instance()->m_busy = false;
}

} // namespace jobserviceplugin_detail

void JobServicePlugin::jobStateChanged(std::uint64_t jobId, std::int32_t state)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "JobServicePlugin::onJobStatusChanged e._new_state=%d\n", state);
    setup::SystemInfo::instance()->m_jobState = static_cast<std::uint32_t>(state);
    switch (state) {
    case eJobStateStarted: {
        g_JobActivity = 2;
        setup::ScreenSaver* saver = setup::ScreenSaver::instance();
        saver->m_jobRunning = true;
        saver->stop();
        break;
    }
    case eJobStateAborted:
        jobserviceplugin_detail::jobEnded();
        break;
    case eJobStateTerminated:
        jobserviceplugin_detail::jobEnded();
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "JobServicePlugin::onJobStatusChanged JobId = %d eJobStateTerminated", jobId);
        break;
    default:
        break;
    }
}

} // namespace job::component
