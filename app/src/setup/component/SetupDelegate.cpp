#include "setup/component/SetupDelegate.h"

#include "core/left_running.h"
#include "methods/MFFactory.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "result/sample/SampleFactory.h"
#include "setup/component/ISetupDelegatePlugin.h"
#include "setup/component/SetupDelegateProxyProvider.h"

namespace setup::component {

SetupDelegate::SetupDelegate(SetupDelegateProxyProvider* provider) : coreex::CPassiveComponent(provider) {}

template <typename Step> void SetupDelegate::walkPlugins(bool& ok, Step step)
{
    for (coreex::CComponentPlugin* plugin : plugins()) {
        if (!ok)
            break;
        if (auto* setupPlugin = dynamic_cast<ISetupDelegatePlugin*>(plugin))
            ok = step(*setupPlugin);
    }
}

void SetupDelegate::systemStartInProgressImpl(bool& ok)
{
    ok = true;
    if (m_startInProgressDone)
        return;
    m_startInProgressDone = true;
    // The registries every later component relies on; each accessor makes
    // its registry when it is missing.
    method::MFFactory::getInstance();
    sample::SampleFactory::getInstance();
    objectstorage::objectstoragemanager::instance();
    resource::ResourceHandlerManager::instance();
    walkPlugins(ok, [](ISetupDelegatePlugin& plugin) { return plugin.systemStarting(); });
}

void SetupDelegate::systemStartedImpl(bool& ok)
{
    ok = true;
    if (m_startedDone)
        return;
    m_startedDone = true;
    walkPlugins(ok, [](ISetupDelegatePlugin& plugin) { return plugin.systemStarted(); });
}

void SetupDelegate::systemShutdownInProgressImpl(bool& ok)
{
    ok = true;
    if (m_shutdownInProgressDone)
        return;
    m_shutdownInProgressDone = true;
    walkPlugins(ok, [](ISetupDelegatePlugin& plugin) { return plugin.systemShuttingDown(); });
}

void SetupDelegate::systemShutdownImpl(bool& ok)
{
    ok = true;
    if (m_shutdownDone)
        return;
    m_shutdownDone = true;
    walkPlugins(ok, [](ISetupDelegatePlugin& plugin) { return plugin.systemShutdown(); });
    if (!core::left_running::mayGo("the stores and the step and sample factories"))
        return;
    // The store registry goes with its references to both stores; the
    // handler registry stays until the process ends.
    objectstorage::objectstoragemanager::destroyInstance();
    method::MFFactory::destroyInstance();
    sample::SampleFactory::destroyInstance();
}

} // namespace setup::component
