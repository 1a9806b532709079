#pragma once
// Base of fly-in panels that live beside the screens rather than on the
// context stack: the context manager offers them every event (a null one
// too) after the stack. Neither owns the other: the panel holds its manager
// through a QPointer (null once the manager is gone), and the manager its
// panels the same way (one deleted first is left out). GUI thread.

#include <QObject>
#include <QPointer>

namespace hmi {
class ContextManager;
}

namespace context {

class AbstractEvent;

class FlyinContextBase : public QObject
{
    Q_OBJECT
public:
    FlyinContextBase(hmi::ContextManager* contextManager, QObject* parent);

    // True when handled; the manager ignores the answer.
    virtual bool handleEvent(AbstractEvent* event) { return false; }
    virtual void onShow() {}
    virtual void onHide() {}

    hmi::ContextManager* contextManager() const;

private:
    QPointer<hmi::ContextManager> m_contextManager; // not owned
};

} // namespace context
