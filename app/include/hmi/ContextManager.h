#pragma once
// The screen navigator: the stack of screen contexts that the home page's
// page host mirrors, the road of events from any thread to the screens, and
// the two proxy providers through which screens reach the system.
//
// Every operation belongs to the GUI thread except emitting processEvent,
// which any thread may do: the event reaches processEventInternal, and every
// screen connected to processEvent, queued in the GUI thread. The page
// signals reach the page host with direct connections, so a pushed page
// exists when pushContext returns.
//
// Deleting the manager ends the HMI's screens: first every context on the
// stack leaves it in order, top first, as going home empties it
// (onContextPop, where a screen ends its threads, tasks and relays), while
// all of them still exist; only then are they deleted, top first, with
// those waiting for their last reference, before the manager's own members
// go. A task one screen owns may report to a screen above it. While this
// runs the stack takes no change: a context handed to it goes with the rest.
//
// Fly-in panels (context::FlyinContextBase) are kept beside the stack, not
// owned; none exists in this system.

#include "context/shared/AbstractEvent.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QQmlApplicationEngine;

namespace coreex {
class CProxyProvider;
}
namespace context {
class ContextBase;
class FlyinContextBase;
} // namespace context

namespace hmi {

namespace component {
class HmiProxyProvider;
class ProjectHmiPluginProxyProvider;
} // namespace component

class ContextManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mainXPos READ mainXPos WRITE setMainXPos NOTIFY mainXPosChanged)
    Q_PROPERTY(int mainYPos READ mainYPos WRITE setMainYPos NOTIFY mainYPosChanged)
public:
    ContextManager(QQmlApplicationEngine* engine, component::HmiProxyProvider* hmiProxyProvider,
                   coreex::CProxyProvider* projectProxyProvider);
    ~ContextManager() override;

    // Puts the context on top and announces its page. A null context is
    // ignored.
    void pushContext(context::ContextBase* context);
    // Removes the top context when the argument is null or the top one; true
    // while contexts remain. Another context changes nothing and answers true;
    // an empty stack answers false.
    bool popContext(context::ContextBase* expectedTop);
    // Replaces the top context (pushes on an empty stack). A null context is
    // ignored.
    void replaceContext(context::ContextBase* context);
    // Removes every context, top first, without page signals.
    void resetContextStack();

    // The top context's page, "Home.qml" on an empty stack.
    QString currentPageName() const;
    std::vector<context::ContextBase*> getContextStack() const { return m_stack; }
    component::HmiProxyProvider* getHmiProxyProvider() const { return m_hmiProxyProvider; }
    // The HMI plug-in's provider of the service and device proxies.
    component::ProjectHmiPluginProxyProvider* getProxyProvider() const;
    // Appends a fly-in panel (not owned; one deleted meanwhile is left out).
    void addFlyinContext(context::FlyinContextBase* flyin);

    int mainXPos() const { return m_mainXPos; }
    int mainYPos() const { return m_mainYPos; }
    void setMainXPos(int x);
    void setMainYPos(int y);

    // The top context's answer; false on an empty stack.
    Q_INVOKABLE bool waitForPendingAsyncWork();

public Q_SLOTS:
    void closing();
    // Called by the shared controls on a click before their own handler:
    // offers the click to the HMI plug-ins.
    void controlClicked();

Q_SIGNALS:
    void pushPage(QString qmlPage, context::ContextBase* pageContext);
    void replacePage(QString qmlPage, context::ContextBase* pageContext);
    void resetPage(QString qmlPage, context::ContextBase* pageContext);
    void popPage();
    void processEvent(std::shared_ptr<context::AbstractEvent> event);
    void mainXPosChanged();
    void mainYPosChanged();
    void mainWindowClosing();

protected Q_SLOTS:
    void processEventInternal(std::shared_ptr<context::AbstractEvent> event);

private:
    // Logs the page on top after a change of the stack.
    void logPage(const char* operation) const;
    // The top context leaves the stack: pop hook, parent released, deleted at
    // once without a page, else its page announced gone when asked. Answers
    // whether it had a page.
    bool leaveTop(bool announcePage);
    void enter(context::ContextBase* context);
    // During the teardown: the context goes with the others.
    bool adoptedAtTeardown(context::ContextBase* context);

    std::vector<context::ContextBase*> m_stack;                // bottom first
    std::vector<QPointer<context::FlyinContextBase>> m_flyins; // in the order added
    bool m_tearingDown = false;
    QQmlApplicationEngine* m_engine;                 // not owned
    component::HmiProxyProvider* m_hmiProxyProvider; // not owned
    coreex::CProxyProvider* m_projectProxyProvider;  // not owned
    int m_mainXPos = -1;
    int m_mainYPos = -1;
};

} // namespace hmi
