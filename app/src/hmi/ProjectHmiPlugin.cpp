#include "hmi/ProjectHmiPlugin.h"

#include "core/log.h"

#include "context/shared/BrelantisKeyboardContext.h"
#include "context/lists/ControlContext.h"
#include "context/shared/DateTimePickerContext.h"
#include "context/shared/FormulaKeyboard_PopupContext.h"
#include "context/home/HomeContext.h"
#include "context/shared/PopupInteractionContexts.h"
#include "hmi/ContextManager.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "model/BrelantisKeyboardInteractionModel.h"
#include "model/DateTimePickerModel.h"
#include "model/FormatSettingsPopupInteractionModel.h"
#include "model/FormulaKeyboard_InteractionModel.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "model/HomeModel.h"
#include "model/ImportAndExportPopupInteractionModel.h"
#include "model/KeyboardInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "remoteservice/CommandSet.h"
#include "setup/SystemInfo.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/NonTranslationStr.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMap>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QVector>
#include <QtQml>

namespace hmi::component {

namespace project_hmi_plugin_detail {

template <typename Context> void registerPopup(InteractionController* controller, int32_t type)
{
    controller->registerInteraction(type, [] { return new Context(); });
}

} // namespace project_hmi_plugin_detail

ProjectHmiPlugin::ProjectHmiPlugin(ProjectHmiPluginProxyProvider* provider) : m_provider(provider) {}

ProjectHmiPlugin::~ProjectHmiPlugin()
{
    m_provider = nullptr;
    if (m_homeContext && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(m_homeContext.get());
}

coreex::CProxyProvider* ProjectHmiPlugin::getProjectProxyProvider() const
{
    return m_provider;
}

void ProjectHmiPlugin::deinitProjectSpecificHmi()
{
    if (remoteservice::CommandSet* link = g_CommandSet)
        link->setContextManager(nullptr);
}

namespace {

// Adds a font of the resources; one that cannot be loaded is logged and left
// out, and the pages fall back to the faces that are there.
int addLoggedFont(int (*add)(const char*), const char* name)
{
    const int id = add(name);
    if (id == -1)
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ProjectHmiPlugin: font :/%s could not be loaded", name);
    return id;
}

} // namespace

void ProjectHmiPlugin::addApplicationFonts()
{
    for (const char* font : {"NotoSans-Regular.ttf", "NotoSans-SemiCondensed.ttf", "NotoSans-SemiCondensedBold.ttf",
                             "NotoSansThai-Regular.ttf"})
        addLoggedFont(&addResourceFont, font);
}

QFont ProjectHmiPlugin::applicationFont()
{
    return QFont(QStringLiteral("Noto Sans, Noto Sans CJK SC, Noto Sans Thai"));
}

void ProjectHmiPlugin::loadApplicationFont()
{
    addApplicationFonts();
    QGuiApplication::setFont(applicationFont());
}

void ProjectHmiPlugin::loadCjkFont()
{
    static const bool added = addLoggedFont(&addResourceFont, "NotoSansCJKsc-Regular.otf") != -1;
    (void)added;
}

bool ProjectHmiPlugin::needsCjkFont(translator::TranslatorBase::ELanguage language)
{
    using L = translator::TranslatorBase::ELanguage;
    return language == L::kChinese || language == L::kJapanese || language == L::kKorean;
}

void ProjectHmiPlugin::initProjectSpecificHmi(QQmlApplicationEngine* engine, ContextManager* contextManager,
                                              HamburgerMenuManager*, CompoundControllerBase*)
{
    if (remoteservice::CommandSet* link = g_CommandSet) {
        // The PC link posts its events to the screens from now on, and the
        // first remote-protocol telegram of a session opens remote service.
        link->setContextManager(contextManager);
        QObject::connect(
            link, &remoteservice::CommandSet::isFirstHeskCommand, contextManager,
            [this, link] {
                bool started = false;
                if (const auto remote = m_provider->getRemoteServiceProxy())
                    remote->startService(started);
                link->setFirstHeskCommandFlag(started ? 0 : 1);
            },
            Qt::QueuedConnection);
    }
    using namespace project_hmi_plugin_detail;
    g_InstrumentFirmwareVersion = "1.1.04";
    g_instrumentIdentity.firmwareVersion = "1.1.04";

    // The home screen: the root page's object, the start-up and the events.
    if (!m_homeContext) {
        m_homeContext = std::make_unique<context::HomeContext>(contextManager);
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->installEventFilter(m_homeContext.get());
    }
    static const bool typesRegistered = [] {
        qRegisterMetaType<context::HomeContext::InitializationState>("HomeContext::InitializationState");
        qmlRegisterUncreatableType<context::HomeContext>("HomeContext", 1, 0, "HomeContext", "global object");
        qmlRegisterType<model::FormuSelWnd_Type>("Context.Enums", 1, 0, "FormuSelWnd_Type");
        qmlRegisterUncreatableType<model::HomeModel>("HomeContext", 1, 0, "HomeModel", "global object");
        qRegisterMetaType<QMap<double, double>>("QMap<double,double>");
        qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
        return true;
    }();
    (void)typesRegistered;
    if (!m_controlContext)
        m_controlContext = std::make_unique<context::ControlContext>(contextManager);

    qmlRegisterUncreatableType<translator::UVTranslator>("Test.Core", 1, 0, "UVTranslator", "global object");
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    auto ui = std::make_unique<translator::UVTranslator>(false);
    translator::UVTranslator* uiTranslator = ui.get();
    // The CJK face (20 MB) is read once a language needs it, or the language
    // choice shows the names in their own scripts; connected before the
    // screens, so it is there when they lay out the new texts.
    QObject::connect(uiTranslator, &translator::UVTranslator::translationsChanged, uiTranslator,
                     [uiTranslator] {
                         if (needsCjkFont(uiTranslator->language()))
                             loadCjkFont();
                     });
    context::HomeContext* home = m_homeContext.get();
    QObject::connect(home, &context::HomeContext::isSelectLanguageVisibleChanged, home, [home] {
        if (home->isSelectLanguageVisible())
            loadCjkFont();
    });
    if (translators != nullptr) {
        translators->registerTranslator(std::move(ui));
        translators->registerTranslator(std::make_unique<translator::UVTranslator>(true));
    }
    if (!m_enumTexts)
        m_enumTexts = std::make_unique<util::EnumStringConverter>();
    if (!m_fixedTexts)
        m_fixedTexts = std::make_unique<util::NonTranslationStr>();
    QQmlContext* root = engine->rootContext();
    root->setContextProperty("_uvtr", uiTranslator);
    root->setContextProperty("_enumtr", m_enumTexts.get());
    root->setContextProperty("_nonuvtr", m_fixedTexts.get());
    root->setContextProperty("_homecxt", m_homeContext.get());
    root->setContextProperty("_control_panel_context", m_controlContext.get());

    // The HMI component has published its controller before it calls here.
    if (auto* controller = qobject_cast<InteractionController*>(
            root->contextProperty("_interactionController").value<QObject*>())) {
        registerPopup<context::OkCancelPopupInteractionContext>(
            controller, model::OkCancelPopupInteractionModel::kInteractionType);
        registerPopup<context::WaitingPopupInteractionContext>(
            controller, model::WaitingPopupInteractionModel::kInteractionType);
        registerPopup<context::ImportAndExportPopupInteractionContext>(
            controller, model::ImportAndExportPopupInteractionModel::kInteractionType);
        registerPopup<context::FormatSettingsPopupInteractionContext>(
            controller, model::FormatSettingsPopupInteractionModel::kInteractionType);
        registerPopup<context::FwVerificationPopupInteractionContext>(
            controller, model::FwVerificationPopupInteractionModel::kInteractionType);
        controller->registerInteraction(model::BrelantisKeyboardInteractionModel::kOtherType, [controller] {
            return new context::BrelantisKeyboardContext(controller);
        });
        controller->registerInteraction(model::BrelantisKeyboardInteractionModel::kFormulaType, [controller] {
            return new context::FormulaKeyboard_PopupContext(controller);
        });
        registerPopup<context::FormulaKeyboard_InteractionContext>(
            controller, model::FormulaKeyboard_InteractionModel::kInteractionType);
        controller->registerInteraction(model::KeyboardInteractionModel::kInteractionType, [] {
            return context::KeyboardInteractionContext::translated(QStringLiteral("qrc:/Context/Keyboard_App.qml"));
        });
        controller->registerInteraction(model::DateTimePickerModel::kInteractionType, [] {
            return new context::DateTimePickerContext(translator::UVTranslator::current());
        });
    }
}

} // namespace hmi::component
