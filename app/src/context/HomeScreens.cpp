#include "context/HomeScreens.h"

#include "context/ContextHelper.h"
#include "context/MethodListContext.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "translator/UVTranslator.h"
#include "util/MethodSlotIds.h"

namespace context {

namespace homescreens_detail {

// "PHOT: <title>" and the like; the method id when its title cannot be read.
QString methodTitle(hmi::ContextManager* contextManager, int analysisType, const std::string& methodId)
{
    hmi::component::ProjectHmiPluginProxyProvider* provider =
        contextManager != nullptr ? contextManager->getProxyProvider() : nullptr;
    std::string title;
    int type = 0;
    if (provider == nullptr ||
        !MethodListContext::readMethodTitle(provider->getResourceServiceProxy(), methodId, title, type))
        title = methodId;
    return ContextHelper::getScreenTitle(analysisType, QString::fromStdString(title));
}

} // namespace homescreens_detail

ScreenStandIn::ScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager, QString title)
    : ContextBase(qmlPage, contextManager), m_title(std::move(title))
{
}

ParameterScreenStandIn::ParameterScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager,
                                               int analysisType, std::string methodId)
    : ParameterContext(qmlPage, contextManager),
      m_title(homescreens_detail::methodTitle(contextManager, analysisType, methodId)),
      m_methodId(std::move(methodId))
{
}

QuantificationParametersContext::QuantificationParametersContext(hmi::ContextManager* contextManager,
                                                                 int slotIndex)
    : QuantificationParametersContext(contextManager, util::methodSlotId(3, slotIndex).toStdString())
{
}
QuantificationParametersContext::QuantificationParametersContext(hmi::ContextManager* contextManager,
                                                                 const std::string& methodName)
    : ParameterScreenStandIn(QStringLiteral("QuantificationParameters.qml"), contextManager, 3, methodName)
{
}
SpectroMainContext::SpectroMainContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("SpectroMainScreen.qml"), contextManager,
                    translator::UVTranslator::current().getSetupTervalinText())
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

PerformanceListContext::PerformanceListContext(hmi::ContextManager* contextManager)
    : ScreenStandIn(QStringLiteral("List_PerformanceTest.qml"), contextManager,
                    translator::UVTranslator::current().getDiagnosticsPerformanceTest())
{
}

} // namespace context
