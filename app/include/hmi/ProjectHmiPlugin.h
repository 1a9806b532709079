#pragma once
// The application's HMI plug-in: the screens' proxy provider, the fonts, the
// home screen object ("_homecxt") and the control panel, the translators and
// text objects that QML reads ("_uvtr", "_enumtr", "_nonuvtr") and the
// factories of the application's popups and keyboards.

#include "hmi/IProjectHmiPlugin.h"
#include "translator/TranslatorBase.h"

#include <QFont>

#include <memory>

namespace context {
class ControlContext;
class HomeContext;
} // namespace context
namespace util {
class EnumStringConverter;
class NonTranslationStr;
} // namespace util

namespace hmi::component {

class ProjectHmiPluginProxyProvider;

class ProjectHmiPlugin : public IProjectHmiPlugin
{
public:
    explicit ProjectHmiPlugin(ProjectHmiPluginProxyProvider* provider);
    ~ProjectHmiPlugin() override;

    coreex::CProxyProvider* getProjectProxyProvider() const override;
    // Adds the Noto fonts of the resources (a font that is not there is
    // skipped) and makes them the application font, Latin first, then CJK and
    // Thai. The CJK face is added later, when Chinese, Japanese or Korean is
    // loaded or the language choice is shown.
    void loadApplicationFont() override;
    // The Noto fonts of the resources, each added once per process (the
    // start-up's warm-up adds them first), and the application font.
    static void addApplicationFonts();
    static QFont applicationFont();
    void initProjectSpecificHmi(QQmlApplicationEngine* engine, ContextManager* contextManager,
                                HamburgerMenuManager* hamburgerMenuManager,
                                CompoundControllerBase* compoundController) override;
    void deinitProjectSpecificHmi() override;

private:
    static void loadCjkFont();
    static bool needsCjkFont(translator::TranslatorBase::ELanguage language);

    ProjectHmiPluginProxyProvider* m_provider; // not owned
    std::unique_ptr<util::EnumStringConverter> m_enumTexts;
    std::unique_ptr<util::NonTranslationStr> m_fixedTexts;
    std::unique_ptr<context::HomeContext> m_homeContext;
    std::unique_ptr<context::ControlContext> m_controlContext;
};

} // namespace hmi::component
