#include "hmi/HmiComponent.h"

#include "context/shared/AbstractEvent.h"
#include "core/log.h"
#include "hmi/CompoundControllerBase.h"
#include "hmi/ContextManager.h"
#include "hmi/HamburgerMenuManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/IProjectHmiPlugin.h"
#include "hmi/InteractionController.h"
#include "hmi/QmlTypes.h"
#include "hmi/TouchGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <atomic>

namespace hmi::component {

HmiComponent::HmiComponent(HmiProxyProvider* hmiProxyProvider)
    : coreex::CPassiveComponent(hmiProxyProvider), m_hmiProxyProvider(hmiProxyProvider)
{
}

HmiComponent::~HmiComponent()
{
    releaseHmi();
}

// Empties the pointer once no handle holds the object; the caller deletes it,
// with no lock held, so what its destructor calls may ask for handles.
template <typename T> std::unique_ptr<T> HmiComponent::takeBack(std::unique_ptr<T>& owned)
{
    std::unique_lock<std::shared_mutex> lock(m_handOut, std::try_to_lock);
    if (!lock.owns_lock()) {
        if (m_teardownWait)
            m_teardownWait();
        lock.lock();
    }
    return std::move(owned);
}

// The one teardown order. The contexts of shown popups belong to the engine,
// which is deleted last: the interaction controller cancels them before.
void HmiComponent::releaseHmi()
{
    if (m_compoundController && qApp != nullptr)
        qApp->removeEventFilter(m_compoundController.get());
    takeBack(m_contextManager).reset();
    takeBack(m_hamburgerMenuManager).reset();
    takeBack(m_interactionController).reset();
    takeBack(m_compoundController).reset();
    m_engine.reset();
    m_engineCounted.reset();
}

template <typename Visit> void HmiComponent::forEachPlugin(Visit visit)
{
    for (coreex::CComponentPlugin* plugin : plugins())
        if (auto* hmiPlugin = dynamic_cast<IProjectHmiPlugin*>(plugin))
            if (visit(*hmiPlugin))
                return;
}

void HmiComponent::systemStartInProgressImpl(bool& ok)
{
    createHmi();
    initQml();
    if (m_interactionController)
        m_interactionController->setEnabled(true);
    ok = true;
}

void HmiComponent::systemShutdownImpl(bool& ok)
{
    shutdownHmi();
    destroyHmi();
    ok = true;
}

void HmiComponent::createHmi()
{
    if (m_hmiCreated)
        return;
    coreex::CProxyProvider* projectProvider = nullptr;
    forEachPlugin([&projectProvider](IProjectHmiPlugin& plugin) {
        projectProvider = plugin.getProjectProxyProvider();
        return projectProvider != nullptr;
    });
    // The start's warm-up imports the QML modules in an engine of its own:
    // one engine at a time.
    setup::StartupWarmUp::awaitEnd();
    m_engineCounted.emplace();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    CORE_LOG(HMI, core::log::kLevelLifecycle, "HmiComponent::createHmi QML engines alive: %d",
             setup::QmlEngineCount::alive());
    auto contextManager =
        std::make_unique<ContextManager>(m_engine.get(), m_hmiProxyProvider, projectProvider);
    m_hamburgerMenuManager = std::make_unique<HamburgerMenuManager>();
    auto interactionController = std::make_unique<InteractionController>(m_engine.get());
    forEachPlugin([this, &contextManager](IProjectHmiPlugin& plugin) {
        m_compoundController = plugin.createCompoundController(contextManager.get());
        return m_compoundController != nullptr;
    });
    {
        // Other threads read the two pointers under their hold.
        std::unique_lock<std::shared_mutex> lock(m_handOut);
        m_contextManager = std::move(contextManager);
        m_interactionController = std::move(interactionController);
    }
    m_hmiCreated = true;
}

void HmiComponent::initQml()
{
    if (!m_hmiCreated || m_qmlInitialized)
        return;
    forEachPlugin([](IProjectHmiPlugin& plugin) {
        plugin.loadApplicationFont();
        return false;
    });
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
    registerCoreQmlTypes();
    qRegisterMetaType<std::shared_ptr<context::AbstractEvent>>("std::shared_ptr<context::AbstractEvent>");
    QQmlContext* root = m_engine->rootContext();
    if (m_compoundController) {
        root->setContextProperty("_compoundController", m_compoundController.get());
        qApp->installEventFilter(m_compoundController.get());
    }
    root->setContextProperty("_interactionController", m_interactionController.get());
    root->setContextProperty("_hamburgerManager", m_hamburgerMenuManager.get());
    root->setContextProperty("_contextManager", m_contextManager.get());
    initQmlResources();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    forEachPlugin([this](IProjectHmiPlugin& plugin) {
        plugin.initProjectSpecificHmi(m_engine.get(), m_contextManager.get(), m_hamburgerMenuManager.get(),
                                      m_compoundController.get());
        return false;
    });
    const bool english =
        m_translatorManager.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish, false) &&
        m_translatorManager.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish, true);
    CORE_LOG(HMI, core::log::kLevelLifecycle, "HmiComponent::initQml English %s",
             english ? "loaded" : "not loaded");

    const QUrl mainUrl = m_mainUrl;
    QObject::connect(
        m_engine.get(), &QQmlApplicationEngine::objectCreated, qApp,
        [mainUrl](QObject* object, const QUrl& url) {
            if (object == nullptr && url == mainUrl) {
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HmiComponent: %s did not load",
                               qPrintable(url.toString()));
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);
    m_engine->load(mainUrl);
    CORE_LOG(HMI, core::log::kLevelLifecycle, "HmiComponent::initQml %s %s", qPrintable(mainUrl.toString()),
             m_engine->rootObjects().isEmpty() ? "did not load" : "loaded");
    logFirstFrame();
    // Taps that land on what has just come under the finger go nowhere.
    if (QQuickWindow* window = mainWindow())
        new TouchGuard(window);
    m_qmlInitialized = true;
}

QQuickWindow* HmiComponent::mainWindow() const
{
    const QList<QObject*> roots = m_engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

// The line that tells when the window first showed the home page; the
// frame may be swapped on a render thread.
void HmiComponent::logFirstFrame()
{
    QQuickWindow* window = mainWindow();
    if (window == nullptr)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto logged = std::make_shared<std::atomic<bool>>(false);
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [connection, logged] {
            if (logged->exchange(true))
                return;
            CORE_LOG(HMI, core::log::kLevelLifecycle, "HmiComponent: first frame shown");
            QObject::disconnect(*connection);
        },
        Qt::DirectConnection);
}

void HmiComponent::shutdownHmi()
{
    if (!m_qmlInitialized)
        return;
    if (m_compoundController)
        m_compoundController->prepareShutdown();
    forEachPlugin([](IProjectHmiPlugin& plugin) {
        plugin.prepareHmiShutdown();
        return false;
    });
}

void HmiComponent::destroyHmi()
{
    if (!m_qmlInitialized)
        return;
    forEachPlugin([](IProjectHmiPlugin& plugin) {
        plugin.deinitProjectSpecificHmi();
        return false;
    });
    releaseHmi();
    m_qmlInitialized = false;
    m_hmiCreated = false;
}

void HmiComponent::controlClicked()
{
    forEachPlugin([](IProjectHmiPlugin& plugin) { return plugin.controlClicked(); });
}

HmiProxy::HmiProxy(HmiComponent* component) : coreex::CPassiveProxy(component), m_hmi(component) {}

HmiHandle<InteractionController> HmiProxy::getInteractionController() const
{
    return m_hmi != nullptr ? m_hmi->getInteractionController() : nullptr;
}

HmiHandle<ContextManager> HmiProxy::getContextManager() const
{
    return m_hmi != nullptr ? m_hmi->getContextManager() : nullptr;
}

void HmiProxy::controlClicked()
{
    if (m_hmi != nullptr)
        m_hmi->controlClicked();
}

} // namespace hmi::component
