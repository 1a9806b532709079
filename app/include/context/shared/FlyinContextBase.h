#pragma once
// Base of fly-in panels that live beside the screens rather than on the
// context stack; the context manager offers them every event.

#include <QObject>

namespace hmi {
class ContextManager;
}

namespace context {

class AbstractEvent;

class FlyinContextBase : public QObject
{
    Q_OBJECT
public:
    FlyinContextBase(hmi::ContextManager* contextManager, QObject* parent)
        : QObject(parent), m_contextManager(contextManager)
    {
    }

    // True when handled; the manager ignores the answer.
    virtual bool handleEvent(AbstractEvent* event) { return false; }
    virtual void onShow() {}
    virtual void onHide() {}

    hmi::ContextManager* contextManager() const { return m_contextManager; }

private:
    hmi::ContextManager* m_contextManager; // not owned
};

} // namespace context
