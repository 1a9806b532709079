#include "context/shared/UVContextResultBase.h"

#include "context/shared/ContextHelper.h"
#include "context/home/HomeContext.h"
#include "core/log.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "setup/SystemInfo.h"

namespace context {

UVContextResultBase::UVContextResultBase(const QString& qmlPage, hmi::ContextManager* manager,
                                         resource::MethodEditSession methodSession)
    : UVContextBase(qmlPage, manager, std::move(methodSession))
{
}

UVContextResultBase::~UVContextResultBase()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UVContextResultBase::~UVContextResultBase m_bThreadLoop=%d\n",
             m_watch.armed() ? 1 : 0);
    // The watch's thread may still be giving the cell back after it ended:
    // it is joined before its restart connection goes, and both before any
    // member does.
    stopCuvetteWatch();
}

void UVContextResultBase::onContextPush()
{
    if (!setup::SystemInfo::instance()->m_isLastAnalysisUserStopped)
        return;
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    ContextHelper::cancelAllInteractions(provider != nullptr ? provider->getHmiProxy() : nullptr);
    startCuvetteWatch();
}

void UVContextResultBase::onContextPop()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "UVContextResultBase::onContextPop m_bThreadLoop=%d\n",
             m_watch.armed() ? 1 : 0);
    stopCuvetteWatch();
}

void UVContextResultBase::startCuvetteWatch()
{
    if (m_watch.armed() || m_proxyProvider == nullptr)
        return;
    // The watch thread reports through the signal, queued to this screen;
    // the touch that the change stands for is reported to the home screen
    // first, in the GUI thread too.
    const bool armed = m_watch.arm(m_proxyProvider->getResourceServiceProxy(), [this] {
        QMetaObject::invokeMethod(
            this,
            [] {
                if (g_homeContext != nullptr)
                    g_homeContext->slotUserOperation();
            },
            Qt::QueuedConnection);
        Q_EMIT signalCuvetteChanged(true);
    });
    // A report still queued when the watch was stopped (a restart pressed
    // meanwhile, a pop) is dropped: the screen restarts once.
    if (armed && !m_watchConnection)
        m_watchConnection = connect(
            this, &UVContextResultBase::signalCuvetteChanged, this,
            [this](bool isCuvetteRestart) {
                if (m_watchConnection)
                    restartButtonEvent(isCuvetteRestart);
            },
            Qt::QueuedConnection);
}

void UVContextResultBase::stopCuvetteWatch()
{
    m_watch.stop();
    if (m_watchConnection)
        disconnect(m_watchConnection);
    m_watchConnection = {};
}

void UVContextResultBase::restartButtonEvent(bool isCuvetteRestart)
{
    stopCuvetteWatch();
    disableAllClicks("restartButtonEvent", __LINE__);
    pop();
    Q_EMIT restart(isCuvetteRestart);
}

} // namespace context
