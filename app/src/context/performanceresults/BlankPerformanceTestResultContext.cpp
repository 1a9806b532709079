#include "context/performanceresults/BlankPerformanceTestResultContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/PreparedContexts.h"
#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/performanceresults/PerformanceTestOnlineResultContext.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "translator/UVTranslator.h"

namespace context {

BlankPerformanceTestResultContext::BlankPerformanceTestResultContext(
    hmi::ContextManager* manager, resource::MethodEditSession methodSession)
    : BlankResultContext(QStringLiteral("ResultPerformanceBlankScreen.qml"), manager,
                         std::move(methodSession))
{
    if (!m_methodSession.isActive())
        return;
    m_performanceTestStep.assign(methodStep<method::MF_PerformanceTest>(m_methodSession));
    m_followUp = new OnlineScreenPerformanceTestContext(manager, m_methodSession);
    listPreparedContext(m_followUp);
}

BlankPerformanceTestResultContext::~BlankPerformanceTestResultContext()
{
    releasePreparedContext(m_followUp);
}

void BlankPerformanceTestResultContext::onContextPush()
{
    unlistPreparedContext(this);
}

QString BlankPerformanceTestResultContext::pageTitle() const
{
    return performanceTestTitle(methodId(), m_analysisType, m_performanceTestStep.getCopy());
}

void BlankPerformanceTestResultContext::setBlankResults(const model::TextRows& rows)
{
    BlankResultContext::setBlankResults(rows);
    if (m_analysisType == 11)
        if (auto* chart = qobject_cast<brelantismodel::VuvizChartModel*>(getChartModel()))
            chart->setXDecimals(0);
}

void BlankPerformanceTestResultContext::refreshTable()
{
    model::NormalListModel* table = getListModel();
    if (table == nullptr)
        return;
    const model::TextRows& rows = blankRows();
    model::TextRows shown = rows;
    if (!isLamdaVisible() && !shown.empty())
        shown.erase(shown.begin());
    table->updateData(shown);
    if (rows.size() < 3)
        return;
    const int offset = isLamdaVisible() ? 0 : -1;
    if (isLamdaVisible())
        table->setRowStyle(0, model::RowPropertiesModel::Highlighted1);
    // From where the blank was stopped, or failed, on.
    const QString stop = translator::UVTranslator::current().getEMeasurementStatus_StopStr();
    const QString failed = translator::UVTranslator::current().getEResultType_FailStr();
    bool stopped = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        stopped = stopped || (rows[i].size() > 1 && (rows[i][1] == stop || rows[i][1] == failed));
        if (stopped)
            table->setRowStyle(static_cast<int>(i) + offset, model::RowPropertiesModel::Highlighted1);
    }
}

void BlankPerformanceTestResultContext::startMeasurementOperation()
{
    if (m_followUp == nullptr || m_started)
        return;
    // Only a performance test goes on to its online screen.
    if (m_analysisType < 6 || m_analysisType > 13 || m_analysisType == 9)
        return;
    m_started = true;
    OnlineScreenPerformanceTestContext* online = m_followUp;
    online->setIsServiceMode(getIsServiceMode());
    online->setJobId(jobId());
    online->setCuvettePos(cuvette_Pos());
    if (m_analysisType == 6 || m_analysisType == 11)
        online->initTable({});
    else
        online->initTable(blankRows());
    if (m_analysisType == 8 || m_analysisType == 10 || m_analysisType == 12 || m_analysisType == 13)
        online->markMeasurementStart();
    connect(online, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(online, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&BlankResultContext::restartButtonEvent));
    connect(online, &OnlineScreenPerformanceTestContext::goServiceHome, this,
            &BlankPerformanceTestResultContext::goBackServiceHomeEvent);
    if (hmi::ContextManager* manager = contextManager())
        manager->pushContext(online);
    online->promptStartButtonEvent();
}

void BlankPerformanceTestResultContext::goBackServiceHomeEvent()
{
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT goServiceHome();
}

void BlankPerformanceTestResultContext::goHomeButtonEvent()
{
    if (getIsServiceMode())
        goBackServiceHomeEvent();
    else
        Q_EMIT goHome();
}

void BlankPerformanceTestResultContext::resultScreenCloseButtonEvent()
{
    if (getIsServiceMode()) {
        goBackServiceHomeEvent();
        return;
    }
    BlankResultContext::resultScreenCloseButtonEvent();
}

} // namespace context
