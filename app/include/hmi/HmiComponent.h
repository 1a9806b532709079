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
// Everything here runs in the main thread; the pointers handed out stay
// valid from the end of the start step to the shutdown step.

#include "coreex/CPassiveComponent.h"
#include "translator/TranslatorManager.h"

#include <QUrl>

#include <memory>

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

    // Owned by the component; null before the start and after the shutdown.
    InteractionController* getInteractionController() const { return m_interactionController.get(); }
    ContextManager* getContextManager() const { return m_contextManager.get(); }
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    // Offers the click to the plug-ins in attachment order until one takes it.
    void controlClicked();

    // The main page loaded at start ("qrc:/main.qml").
    void setMainUrlForTesting(const QUrl& url) { m_mainUrl = url; }

private:
    void createHmi();
    void initQml();
    QQuickWindow* mainWindow() const;
    void logFirstFrame();
    void shutdownHmi();
    void destroyHmi();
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
    translator::TranslatorManager m_translatorManager;
};

} // namespace hmi::component
