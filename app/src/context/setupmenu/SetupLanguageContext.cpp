#include "context/setupmenu/SetupLanguageContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "hmi/ContextManager.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "setup/SystemInfo.h"
#include "translator/TranslatorManager.h"
#include "util/EnumStringConverter.h"

namespace context {

SetupLanguageContext::SetupLanguageContext(hmi::ContextManager* contextManager)
    : ContextBase(QString::fromLatin1(kPage), contextManager)
{
}

bool SetupLanguageContext::isExpertMode() const
{
    return g_UserMode.load() == eExpertMode;
}

QString SetupLanguageContext::getlanguage()
{
    const auto resources = projectResources(contextManager());
    if (!resources)
        return QString();
    QString name;
    resource::LanguageSettingsRecord_EditSession session("LanguageSettings");
    resources->requestSession(session);
    if (session.isActive()) {
        m_language = static_cast<int>(session.getRecord().m_language);
        name = util::EnumStringConverter::instance()->getELanguageStr(m_language);
    }
    resources->releaseSession(session);
    return name;
}

void SetupLanguageContext::setlanguage(const QString& value)
{
    const QString current = util::EnumStringConverter::instance()->getELanguageStr(m_language);
    if (value != current) {
        m_language = ContextHelper::getLanguageByText(value);
        translator::TranslatorManager* translators = translator::TranslatorManager::instance();
        const bool loaded =
            translators != nullptr &&
            translators->loadLanguage(static_cast<translator::TranslatorBase::ELanguage>(
                                          ContextHelper::toTranslatorLanguageIndex(m_language)),
                                      false);
        const auto resources = loaded ? projectResources(contextManager()) : nullptr;
        if (resources) {
            resource::LanguageSettingsRecord_EditSession session("LanguageSettings");
            resources->requestSession(session);
            if (session.isActive()) {
                session.getRecord().m_language = static_cast<ELanguage>(m_language);
                const bool stored = session.commit();
                resources->releaseSession(session);
                if (stored)
                    Q_EMIT languageChanged();
            } else {
                resources->releaseSession(session);
            }
        }
    }
    // The page again, every text in the language now loaded.
    if (hmi::ContextManager* manager = contextManager()) {
        Q_EMIT manager->popPage();
        Q_EMIT manager->pushPage(qmlPage(), this);
    }
}

void SetupLanguageContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

} // namespace context
