#pragma once
// The application's job-service plug-in: on every job state change it
// records the state for the screens, keeps the screen saver quiet while a job
// runs and re-arms it afterwards.

#include "job/component/IJobServicePlugin.h"

namespace job::component {

class JobServicePluginProxyProvider;

class JobServicePlugin : public IJobServicePlugin
{
public:
    explicit JobServicePlugin(JobServicePluginProxyProvider* provider) : m_provider(provider) {}

    void jobStateChanged(std::uint64_t jobId, std::int32_t state) override;
    JobServicePluginProxyProvider* proxyProvider() const { return m_provider; }

private:
    JobServicePluginProxyProvider* m_provider; // not owned
};

} // namespace job::component
