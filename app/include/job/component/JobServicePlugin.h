#pragma once
// The application's job-service plug-in. With no jobs running yet it has
// nothing to react to; it keeps its provider for the job proxy set.

#include "job/component/IJobServicePlugin.h"

namespace job::component {

class JobServicePluginProxyProvider;

class JobServicePlugin : public IJobServicePlugin
{
public:
    explicit JobServicePlugin(JobServicePluginProxyProvider* provider) : m_provider(provider) {}

    void jobStateChanged(std::uint64_t /*jobId*/, std::int32_t /*state*/) override {}
    JobServicePluginProxyProvider* proxyProvider() const { return m_provider; }

private:
    JobServicePluginProxyProvider* m_provider; // not owned
};

} // namespace job::component
