#pragma once
// Base of every screen context: the native half of a screen whose page
// (qmlPage) the home page's page host shows with the context as the page's
// "context" property.
//
// A new context has no parent and belongs to the screen that made it. Pushed
// on the context manager's stack it gets the manager as parent and JavaScript
// ownership; leaving the stack removes the parent (at once, or when the last
// reference taken by addReference is released) so that the QML engine
// deletes it once no page refers to it. A context without a page is deleted
// by the manager when it leaves the stack. Contexts live in the GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

namespace hmi {
class ContextManager;
namespace component {
class HmiProxyProvider;
}
} // namespace hmi

namespace context {

class AbstractEvent;

class ContextBase : public QObject
{
    Q_OBJECT
public:
    // Logs "Create context" with the page name. Without page and manager it
    // is a bare screen that jobs can point to and that no stack holds.
    explicit ContextBase(const QString& qmlPage = QString(), hmi::ContextManager* contextManager = nullptr);
    // Logs "Destroy context" with the page name.
    ~ContextBase() override;

    const QString& qmlPage() const { return m_qmlPage; }
    // Null once the manager is gone (a context the QML engine deletes later).
    hmi::ContextManager* contextManager() const;
    // The HMI proxy provider of the manager: the road to the HMI proxy and
    // the interaction controller.
    hmi::component::HmiProxyProvider* getHmiProxyProvider() const;

    // Pops the top context of the manager's stack, whichever it is; true
    // while contexts remain.
    Q_INVOKABLE virtual bool pop();
    // Called by the manager right after the push and right before the
    // context leaves the stack (pop, replace or reset).
    virtual void onContextPush() {}
    virtual void onContextPop() {}
    virtual bool waitForPendingAsyncWork() { return false; }
    virtual void addReference();
    virtual void releaseReference();
    // An event offered by the manager; true when handled.
    virtual bool handleEvent(AbstractEvent* event) { return false; }
    // Pushes the context on the manager's stack; a null context is ignored.
    virtual void pushChildContext(ContextBase* context);
    // Replaces the top context by the given one; a null context is ignored.
    virtual void replaceWith(ContextBase* context);

    // Called by the manager when the context leaves the stack.
    void releaseOnPop();
    int referenceCount() const { return m_referenceCount; }

private:
    const QString m_qmlPage;
    QPointer<hmi::ContextManager> m_contextManager; // not owned
    int m_referenceCount = 0;
    bool m_releasePending = false;
};

} // namespace context
