#pragma once
// Plug-in interface of the HMI component: hands out the provider through
// which the screens reach the services.

#include "coreex/CComponentPlugin.h"

namespace hmi::component {

class ProjectHmiPluginProxyProvider;

class IProjectHmiPlugin : public coreex::CComponentPlugin
{
public:
    virtual ProjectHmiPluginProxyProvider* getProxyProvider() const = 0;
};

} // namespace hmi::component
