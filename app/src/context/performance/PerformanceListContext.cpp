#include "context/performance/PerformanceListContext.h"

#include "context/shared/ContextHelper.h"
#include "context/performanceresults/MultiTestResultsContext.h"
#include "context/performance/PerformanceParameterScreens.h"
#include "context/performance/PhotometricAccuracyParametersContext.h"
#include "context/performance/TervalinNivoraParametersContext.h"
#include "context/shared/ScreenPopups.h"
#include "core/platform.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "importexport/PerformanceTestXml.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

PerformanceListContext::PerformanceListContext(hmi::ContextManager* contextManager, bool serviceMode)
    : ContextBase(QStringLiteral("List_PerformanceTest.qml"), contextManager), m_serviceMode(serviceMode)
{
    PerformanceTestXml file(core::platform::dataPath("performancetest/performancetest.xml"));
    if (file.load())
        for (const FavoriteEntry& entry : file.getPerformanceTestList()) {
            // An empty slot is no test.
            if (entry.methodId == SlotListXml::kEmptyText)
                continue;
            model::MethodListItem item;
            item.id = QString::fromStdString(entry.methodId);
            item.name = performanceTestName(item.id);
            m_tests.push_back(item);
        }
    m_model = new model::MethodListModel(this, 0, m_tests);
}

PerformanceParametersContext* PerformanceListContext::createParameterScreen(hmi::ContextManager* contextManager,
                                                                           const QString& id)
{
    if (id == QLatin1String("601"))
        return new WavelengthAccuracyParametersContext(contextManager, id);
    for (const char* accuracy : {"701", "702", "703", "704"})
        if (id == QLatin1String(accuracy))
            return new PhotometricAccuracyParametersContext(contextManager, id);
    if (id == QLatin1String("801"))
        return new PhotometricNoiseParametersContext(contextManager, id);
    if (id == QLatin1String("A01"))
        return new PhotometricDriftParametersContext(contextManager, id);
    if (id == QLatin1String("B01"))
        return new BaselineFlatnessParametersContext(contextManager, id);
    if (id == QLatin1String("C01"))
        return new StrayLightParametersContext(contextManager, id);
    for (const char* standard : {"D01", "D02", "D03"})
        if (id == QLatin1String(standard))
            return new TervalinNivoraParametersContext(contextManager, id);
    return nullptr;
}

void PerformanceListContext::setIsEditMode(bool isEditMode)
{
    m_isEditMode = isEditMode;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    std::vector<QString> header = m_model->getHeaderData();
    if (!header.empty())
        header.back() = isEditMode ? tr.getMethodlistEditColName() : tr.getMflistStartTxt();
    m_model->updateHeader(header);
    Q_EMIT isEditModeChanged();
    Q_EMIT isModelChanged();
}

bool PerformanceListContext::isExpertMode() const
{
    return g_UserMode.load() == eExpertMode;
}

void PerformanceListContext::rowClicked(int index)
{
    if (g_isInitFailed)
        popups::beep(*this, 3);
    if (!m_isEditMode) {
        hmi::component::HmiProxyProvider* hmi = getHmiProxyProvider();
        if (ContextHelper::popupInitFailedRequireRestart(hmi != nullptr ? hmi->getHmiProxy() : nullptr))
            return;
    }
    if (index < 0 || index >= static_cast<int>(m_tests.size()) || contextManager() == nullptr)
        return;
    PerformanceParametersContext* screen = createParameterScreen(contextManager(), m_tests[index].id);
    if (screen == nullptr)
        return;
    screen->setIsServiceMode(m_serviceMode);
    contextManager()->pushContext(screen);
    connect(screen, &PerformanceParametersContext::goHome, this, &PerformanceListContext::goHomeFunction);
    connect(screen, &PerformanceParametersContext::goBack, this, &PerformanceListContext::parameterTableGoBackEvent);
    if (!m_isEditMode)
        screen->startButtonEvent();
}

void PerformanceListContext::historyBtnClicked()
{
    if (contextManager() == nullptr)
        return;
    auto* results = new MultiTestResultsContext(contextManager());
    connect(results, &MultiTestResultsContext::goHome, this, &PerformanceListContext::goHomeFunction);
    connect(results, &MultiTestResultsContext::goBack, this, &PerformanceListContext::parameterTableGoBackEvent);
    contextManager()->pushContext(results);
}

void PerformanceListContext::goBackButtonEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
}

void PerformanceListContext::homeBtnClicked()
{
    pop();
    Q_EMIT goHome();
}

void PerformanceListContext::parameterTableGoBackEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(nullptr);
    Q_EMIT parameterTableGoBack();
}

} // namespace context
