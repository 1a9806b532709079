#include "context/shared/FlyinContextBase.h"

#include "hmi/ContextManager.h"

namespace context {

FlyinContextBase::FlyinContextBase(hmi::ContextManager* contextManager, QObject* parent)
    : QObject(parent), m_contextManager(contextManager)
{
}

hmi::ContextManager* FlyinContextBase::contextManager() const
{
    return m_contextManager.data();
}

} // namespace context
