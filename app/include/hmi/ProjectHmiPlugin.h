#pragma once
// The application's HMI plug-in: gives the screens their proxy provider.

#include "hmi/IProjectHmiPlugin.h"

namespace hmi::component {

class ProjectHmiPlugin : public IProjectHmiPlugin
{
public:
    explicit ProjectHmiPlugin(ProjectHmiPluginProxyProvider* provider) : m_provider(provider) {}

    ProjectHmiPluginProxyProvider* getProxyProvider() const override { return m_provider; }

private:
    ProjectHmiPluginProxyProvider* m_provider; // not owned
};

} // namespace hmi::component
