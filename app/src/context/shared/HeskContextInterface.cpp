#include "context/shared/HeskContextInterface.h"

#include "context/shared/HeskContextBase.h"

namespace context {

HeskContextInterface::HeskContextInterface(QObject* parent, HeskContextBase* context)
    : QObject(parent), m_context(context)
{
    if (context == nullptr)
        return;
    m_connections[0] = connect(this, &HeskContextInterface::setState, context,
                               [context](QString state) { context->handleState(state); });
    m_connections[1] = connect(this, &HeskContextInterface::setValue, context,
                               [context](long value) { context->handleValue(value); });
    m_connections[2] = connect(this, &HeskContextInterface::setProgress, context,
                               [context](QString progress) { context->handleProgress(progress); });
    m_connections[3] = connect(this, &HeskContextInterface::setUser, context,
                               [context](QString user) { context->handleUser(user); });
}

HeskContextInterface::~HeskContextInterface()
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
}

QString HeskContextInterface::getState() const
{
    return m_context != nullptr ? m_context->getState() : QString();
}

} // namespace context
