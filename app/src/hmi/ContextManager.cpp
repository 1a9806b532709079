#include "hmi/ContextManager.h"

#include "context/shared/ContextBase.h"
#include "context/shared/FlyinContextBase.h"
#include "core/log.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"

#include <QQmlEngine>

#include <algorithm>

namespace hmi {

ContextManager::ContextManager(QQmlApplicationEngine* engine, component::HmiProxyProvider* hmiProxyProvider,
                               coreex::CProxyProvider* projectProxyProvider)
    : QObject(nullptr), m_engine(engine), m_hmiProxyProvider(hmiProxyProvider),
      m_projectProxyProvider(projectProxyProvider)
{
    static const int registered =
        qRegisterMetaType<std::shared_ptr<context::AbstractEvent>>("std::shared_ptr<context::AbstractEvent>");
    Q_UNUSED(registered)
    connect(this, &ContextManager::processEvent, this, &ContextManager::processEventInternal,
            Qt::QueuedConnection);
}

// The contexts go while the manager is whole, top first as screens leave:
// what their destructors ask of it is still there. First each leaves the
// stack in order, so that its work (a task reporting to the screen above,
// say) ends while every screen it may name still exists; then each is
// deleted, taken off the stack before, so the stack holds whole contexts only.
ContextManager::~ContextManager()
{
    m_tearingDown = true;
    const std::vector<context::ContextBase*> leaving = m_stack;
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
        (*it)->onContextPop();
    while (!m_stack.empty()) {
        context::ContextBase* top = m_stack.back();
        m_stack.pop_back();
        delete top;
    }
    // Those off the stack whose release waits for their last reference.
    while (auto* pending = findChild<context::ContextBase*>(QString(), Qt::FindDirectChildrenOnly))
        delete pending;
}

void ContextManager::enter(context::ContextBase* context)
{
    m_stack.push_back(context);
    context->onContextPush();
    context->setParent(this);
    QQmlEngine::setObjectOwnership(context, QQmlEngine::JavaScriptOwnership);
}

bool ContextManager::leaveTop(bool announcePage)
{
    context::ContextBase* top = m_stack.back();
    top->onContextPop();
    top->releaseOnPop();
    // The page goes (or the context) while it is still the top of the stack.
    const bool hasPage = !top->qmlPage().isEmpty();
    if (!hasPage)
        delete top;
    else if (announcePage)
        Q_EMIT popPage();
    m_stack.pop_back();
    return hasPage;
}

bool ContextManager::adoptedAtTeardown(context::ContextBase* context)
{
    if (!m_tearingDown)
        return false;
    CORE_LOG(HMI, core::log::kLevelLifecycle, "ContextManager: %s taken at the teardown, not shown",
             qPrintable(context->qmlPage()));
    context->setParent(this);
    return true;
}

void ContextManager::pushContext(context::ContextBase* context)
{
    if (context == nullptr || adoptedAtTeardown(context))
        return;
    enter(context);
    Q_EMIT pushPage(context->qmlPage(), context);
    logPage(__func__);
}

bool ContextManager::popContext(context::ContextBase* expectedTop)
{
    if (m_stack.empty())
        return false;
    if (m_tearingDown)
        return true;
    if (expectedTop != nullptr && expectedTop != m_stack.back())
        return true;
    leaveTop(true);
    logPage(__func__);
    return !m_stack.empty();
}

void ContextManager::replaceContext(context::ContextBase* context)
{
    if (context == nullptr || adoptedAtTeardown(context))
        return;
    const bool replacedPage = !m_stack.empty() && leaveTop(false);
    enter(context);
    if (replacedPage)
        Q_EMIT replacePage(context->qmlPage(), context);
    else
        Q_EMIT pushPage(context->qmlPage(), context);
    logPage(__func__);
}

void ContextManager::resetContextStack()
{
    if (m_tearingDown)
        return;
    while (!m_stack.empty())
        leaveTop(false);
    logPage(__func__);
}

void ContextManager::logPage(const char* operation) const
{
    CORE_LOG(HMI, core::log::kLevelLifecycle, "ContextManager::%s page %s", operation,
             qPrintable(currentPageName()));
}

component::ProjectHmiPluginProxyProvider* ContextManager::getProxyProvider() const
{
    return dynamic_cast<component::ProjectHmiPluginProxyProvider*>(m_projectProxyProvider);
}

QString ContextManager::currentPageName() const
{
    return m_stack.empty() ? QStringLiteral("Home.qml") : m_stack.back()->qmlPage();
}

void ContextManager::addFlyinContext(context::FlyinContextBase* flyin)
{
    if (flyin != nullptr)
        m_flyins.emplace_back(flyin);
}

void ContextManager::setMainXPos(int x)
{
    if (m_mainXPos == x)
        return;
    m_mainXPos = x;
    Q_EMIT mainXPosChanged();
}

void ContextManager::setMainYPos(int y)
{
    if (m_mainYPos == y)
        return;
    m_mainYPos = y;
    Q_EMIT mainYPosChanged();
}

bool ContextManager::waitForPendingAsyncWork()
{
    return !m_stack.empty() && m_stack.back()->waitForPendingAsyncWork();
}

void ContextManager::closing()
{
    Q_EMIT mainWindowClosing();
}

void ContextManager::controlClicked()
{
    if (m_hmiProxyProvider == nullptr)
        return;
    if (const std::shared_ptr<component::HmiProxy> proxy = m_hmiProxyProvider->getHmiProxy())
        proxy->controlClicked();
}

void ContextManager::processEventInternal(std::shared_ptr<context::AbstractEvent> event)
{
    if (event) {
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it)
            if ((*it)->handleEvent(event.get()))
                break;
    }
    // A panel deleted meanwhile is left out, also by one that a panel's
    // handler deletes.
    m_flyins.erase(
        std::remove_if(m_flyins.begin(), m_flyins.end(), [](const auto& flyin) { return flyin.isNull(); }),
        m_flyins.end());
    const std::vector<QPointer<context::FlyinContextBase>> flyins = m_flyins;
    for (const QPointer<context::FlyinContextBase>& flyin : flyins)
        if (flyin)
            flyin->handleEvent(event.get());
}

} // namespace hmi
