#pragma once
// The component that owns the QML user interface. It is passive: the
// program's main thread walks it through the life cycle.
//
// systemStartInProgress builds the QML engine and the HMI services (context
// manager, hamburger menu manager, interaction controller and a plug-in's
// optional compound controller), registers the native types of "ORV.Core",
// publishes the services to QML, lets the plug-ins add their types and
// objects, loads English into the translators, loads "qrc:/main.qml" and
// enables the interaction controller. systemShutdown tears all of it down.
// A main file that does not load ends the event loop with -1.
//
// Everything here runs in the main thread. The service objects are handed
// out as handles (hmi/HmiHandle.h): the shutdown, and the destructor, wait for
// the handles held before they delete an object, and hand out empty ones
// from then on. Both tear down in one order: the context manager, the
// hamburger menu manager, the interaction controller, the compound
// controller and last the engine, which owns the contexts of shown popups.

#include "coreex/CPassiveComponent.h"
#include "hmi/HmiHandle.h"
#include "setup/StartupWarmUp.h"
#include "translator/TranslatorManager.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>

class QQmlApplicationEngine;
class QQuickWindow;

namespace hmi {
class CompoundControllerBase;
class ContextManager;
class HamburgerMenuManager;
class InteractionController;
} // namespace hmi

namespace hmi::component {

class HmiProxyProvider;
class IProjectHmiPlugin;

class HmiComponent : public coreex::CPassiveComponent
{
public:
    explicit HmiComponent(HmiProxyProvider* hmiProxyProvider = nullptr);
    ~HmiComponent() override;

    void systemStartInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

    // Owned by the component; empty before the start and after the shutdown.
    HmiHandle<InteractionController> getInteractionController() const
    {
        return handOut(m_interactionController);
    }
    HmiHandle<ContextManager> getContextManager() const { return handOut(m_contextManager); }
    // GUI thread only.
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    // Offers the click to the plug-ins in attachment order until one takes it.
    void controlClicked();

    // The main page loaded at start ("qrc:/main.qml").
    void setMainUrlForTesting(const QUrl& url) { m_mainUrl = url; }
    // Called in the GUI thread when the teardown finds a handle held and
    // is about to wait for it.
    void setTeardownWaitForTesting(std::function<void()> observer) { m_teardownWait = std::move(observer); }
    // Called in the asking thread when a getter is about to take its hold.
    void setHandOutForTesting(std::function<void()> observer) { m_handOutHook = std::move(observer); }

private:
    void createHmi();
    void initQml();
    QQuickWindow* mainWindow() const;
    void logFirstFrame();
    void shutdownHmi();
    void destroyHmi();
    void releaseHmi();
    // The pointer is read under the hold: the teardown empties it under its
    // own, so a handle holds the object or nothing.
    template <typename T> HmiHandle<T> handOut(const std::unique_ptr<T>& owned) const
    {
        if (m_handOutHook)
            m_handOutHook();
        std::shared_lock<std::shared_mutex> hold(m_handOut);
        T* object = owned.get();
        return HmiHandle<T>(object, std::move(hold));
    }
    template <typename T> std::unique_ptr<T> takeBack(std::unique_ptr<T>& owned);
    template <typename Visit> void forEachPlugin(Visit visit);

    bool m_hmiCreated = false;
    bool m_qmlInitialized = false;
    HmiProxyProvider* m_hmiProxyProvider; // not owned
    QUrl m_mainUrl{QStringLiteral("qrc:/main.qml")};
    std::unique_ptr<ContextManager> m_contextManager;
    std::unique_ptr<HamburgerMenuManager> m_hamburgerMenuManager;
    std::unique_ptr<InteractionController> m_interactionController;
    std::unique_ptr<CompoundControllerBase> m_compoundController;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::optional<setup::QmlEngineCount> m_engineCounted;
    // Held shared by every handle handed out, alone by the teardown.
    mutable std::shared_mutex m_handOut;
    std::function<void()> m_teardownWait;
    std::function<void()> m_handOutHook;
    translator::TranslatorManager m_translatorManager;
};

} // namespace hmi::component
