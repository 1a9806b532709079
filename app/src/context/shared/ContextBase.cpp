#include "context/shared/ContextBase.h"

#include "context/shared/HeskContextManager.h"
#include "core/log.h"
#include "hmi/ContextManager.h"

namespace context {

ContextBase::ContextBase(const QString& qmlPage, hmi::ContextManager* contextManager)
    : QObject(nullptr), m_qmlPage(qmlPage), m_contextManager(contextManager)
{
    CORE_LOG(HMI, core::log::kLevelLifecycle, "Create context %s", qPrintable(m_qmlPage));
}

ContextBase::~ContextBase()
{
    CORE_LOG(HMI, core::log::kLevelLifecycle, "Destroy context %s", qPrintable(m_qmlPage));
    HeskContextManager::instance().removeScreen(this);
}

hmi::ContextManager* ContextBase::contextManager() const
{
    return m_contextManager.data();
}

hmi::component::HmiProxyProvider* ContextBase::getHmiProxyProvider() const
{
    hmi::ContextManager* manager = contextManager();
    return manager != nullptr ? manager->getHmiProxyProvider() : nullptr;
}

bool ContextBase::pop()
{
    hmi::ContextManager* manager = contextManager();
    return manager != nullptr && manager->popContext(nullptr);
}

void ContextBase::addReference()
{
    ++m_referenceCount;
}

void ContextBase::releaseReference()
{
    --m_referenceCount;
    if (m_referenceCount == 0 && m_releasePending) {
        setParent(nullptr);
        m_releasePending = false;
    }
}

void ContextBase::pushChildContext(ContextBase* context)
{
    hmi::ContextManager* manager = contextManager();
    if (context != nullptr && manager != nullptr)
        manager->pushContext(context);
}

void ContextBase::replaceWith(ContextBase* context)
{
    hmi::ContextManager* manager = contextManager();
    if (context != nullptr && manager != nullptr)
        manager->replaceContext(context);
}

void ContextBase::releaseOnPop()
{
    if (m_referenceCount <= 0)
        setParent(nullptr);
    else
        m_releasePending = true;
}

} // namespace context
