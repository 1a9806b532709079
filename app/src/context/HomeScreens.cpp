#include "context/HomeScreens.h"

#include "translator/UVTranslator.h"

namespace context {

namespace homescreens_detail {

QString listTitle(int kind)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    switch (kind) {
    case 1:
        return tr.getPhotometricAppText();
    case 2:
        return tr.getScanAppText();
    case 3:
        return tr.getQuantificationAppText();
    case 4:
        return tr.getColorAppText();
    default:
        return tr.getFavoritesAppText();
    }
}

} // namespace homescreens_detail

ScreenStandIn::ScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager, QString title)
    : ContextBase(qmlPage, contextManager), m_title(std::move(title))
{
}

MethodListContext::MethodListContext(hmi::ContextManager* contextManager, int kind)
    : ScreenStandIn(kind == 9 ? QStringLiteral("List_Favorite.qml") : QStringLiteral("List_method.qml"),
                    contextManager, homescreens_detail::listTitle(kind)),
      m_kind(kind)
{
}

SpectroMainContext::SpectroMainContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("SpectroMainScreen.qml"), contextManager,
                    translator::UVTranslator::current().getSetupTervalinText())
{
}

SetupContext::SetupContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("Setup.qml"), contextManager,
                    translator::UVTranslator::current().getSetupTitle())
{
}

MultiHistoryResultsContext::MultiHistoryResultsContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("MultiResultsHistory.qml"), contextManager,
                    translator::UVTranslator::current().getResultsStr())
{
}

ShutDownContext::ShutDownContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("PopUpShutDown.qml"), contextManager,
                    translator::UVTranslator::current().getPopupExitStr())
{
}

SetupTutorialContext::SetupTutorialContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("Setup_Tutorial.qml"), contextManager,
                    translator::UVTranslator::current().getSetuptutorialText())
{
}

SetupFWUpdateContext::SetupFWUpdateContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("Setup_FWUpdate.qml"), contextManager,
                    translator::UVTranslator::current().getSetupfwupdateText())
{
}

ControlContext::ControlContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("maincontrol.qml"), contextManager)
{
}

} // namespace context
