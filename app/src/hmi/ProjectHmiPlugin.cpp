#include "hmi/ProjectHmiPlugin.h"

#include "context/PopupInteractionContexts.h"
#include "hmi/ContextManager.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "model/FormatSettingsPopupInteractionModel.h"
#include "model/FwVerificationPopupInteractionModel.h"
#include "model/ImportAndExportPopupInteractionModel.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "remoteservice/CommandSet.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"
#include "util/NonTranslationStr.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

namespace hmi::component {

namespace project_hmi_plugin_detail {

template <typename Context> void registerPopup(InteractionController* controller, int32_t type)
{
    controller->registerInteraction(type, [] { return new Context(); });
}

} // namespace project_hmi_plugin_detail

ProjectHmiPlugin::ProjectHmiPlugin(ProjectHmiPluginProxyProvider* provider) : m_provider(provider) {}

ProjectHmiPlugin::~ProjectHmiPlugin() = default;

coreex::CProxyProvider* ProjectHmiPlugin::getProjectProxyProvider() const
{
    return m_provider;
}

void ProjectHmiPlugin::deinitProjectSpecificHmi()
{
    if (remoteservice::CommandSet* link = g_CommandSet)
        link->setContextManager(nullptr);
}

void ProjectHmiPlugin::loadApplicationFont()
{
    for (const char* font : {"NotoSans-Regular.ttf", "NotoSans-SemiCondensed.ttf",
                             "NotoSansCJKsc-Regular.otf", "NotoSansThai-Regular.ttf"})
        addResourceFont(font);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans, Noto Sans CJK SC, Noto Sans Thai")));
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
    qmlRegisterUncreatableType<translator::UVTranslator>("Test.Core", 1, 0, "UVTranslator", "global object");
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    auto ui = std::make_unique<translator::UVTranslator>(false);
    translator::UVTranslator* uiTranslator = ui.get();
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
    }
}

} // namespace hmi::component
