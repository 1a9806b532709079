#include "context/measurement/BlankResultContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/PreparedContexts.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/scanquantcolour/OnlineScreenColorContext.h"
#include "context/scanquantcolour/OnlineScreenQuantificationContext.h"
#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "setup/SystemInfo.h"

namespace context {

namespace {

constexpr int kAnalysisPhotometric = 1;
constexpr int kAnalysisScan = 2;
constexpr int kAnalysisQuantification = 3;
constexpr int kAnalysisColor = 4;
// The colour scale whose blank is isooctane (AV).
constexpr int kColorScaleAv = 1;

OnlineScreenPhotometricContext* makeSampleScreen(int analysisType, hmi::ContextManager* manager,
                                                 const resource::MethodEditSession& session)
{
    switch (analysisType) {
    case kAnalysisPhotometric:
        return new OnlineScreenPhotometricContext(manager, session);
    case kAnalysisScan:
        return new OnlineScreenScanContext(manager, session);
    case kAnalysisQuantification:
        return new OnlineScreenQuantificationContext(manager, session);
    case kAnalysisColor:
        return new OnlineScreenColorContext(manager, session);
    default:
        return nullptr;
    }
}

} // namespace

BlankResultContext::BlankResultContext(hmi::ContextManager* manager,
                                       resource::MethodEditSession methodSession)
    : BlankResultContext(QStringLiteral("ResultBlankScreen.qml"), manager, std::move(methodSession))
{
}

BlankResultContext::BlankResultContext(const QString& qmlPage, hmi::ContextManager* manager,
                                       resource::MethodEditSession methodSession)
    : UVContextResultBase(qmlPage, manager, std::move(methodSession))
{
    m_isSpecialColorBlank = colorScale() == kColorScaleAv;
    m_lidClosed = false;
    if (!m_methodSession.isActive())
        return;
    if (const auto& wavePath = m_wavePathStep.getCopy()) {
        const MFWavePathRecord& record = wavePath->getRecord();
        m_isLamdaVisible = record.m_backgroundCorrect;
        m_maxWavelength = record.m_maxWavelength;
        m_minWavelength = record.m_minWavelength;
    }
    m_sampleScreen = makeSampleScreen(m_analysisType, manager, m_methodSession);
    listPreparedContext(m_sampleScreen);
}

BlankResultContext::~BlankResultContext()
{
    releasePreparedContext(m_sampleScreen);
}

void BlankResultContext::onContextPush()
{
    unlistPreparedContext(this);
    // The popup that tells a failed blank stays; the blank's error handling
    // closed the others before it.
    hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
    if (!m_blankFailed)
        ContextHelper::cancelAllInteractions(provider != nullptr ? provider->getHmiProxy() : nullptr);
    if (setup::SystemInfo::instance()->m_isLastAnalysisUserStopped)
        startCuvetteWatch();
}

void BlankResultContext::onContextPop()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "BlankResultContext::onContextPop m_bThreadLoop=%d",
             cuvetteWatchArmed() ? 1 : 0);
    stopCuvetteWatch();
    m_popped = true;
}

model::ChartModel* BlankResultContext::getChartModel() const
{
    return m_chartModel;
}

int BlankResultContext::columnNums() const
{
    return m_listModel != nullptr ? m_listModel->columnCount() : 0;
}

void BlankResultContext::setDataPointAbsorbances(QStringList absorbances)
{
    if (absorbances != m_strPointAbsorbances)
        m_strPointAbsorbances = std::move(absorbances);
}

void BlankResultContext::setBlankResults(const model::TextRows& rows)
{
    if (m_blankResultsSet)
        return;
    m_blankResultsSet = true;
    if (m_measurementType == 1) {
        m_listModel = new model::NormalListModel(this, model::TextRows(), true);
        if (rows.empty())
            return;
        m_blankRows = rows;
        m_isSingleMeasurementVisible = singleView(rows.size());
        if (m_isSingleMeasurementVisible) {
            const model::TextRow& lamda = rows[0];
            const model::TextRow& measuring = rows[1];
            m_waveLength1Value = measuring.size() > 0 ? measuring[0] : QString();
            m_waveLength1_Blank_Value = measuring.size() > 1 ? measuring[1] : QString();
            if (m_isLamdaVisible) {
                m_lamdaWavelengthValue = lamda.size() > 0 ? lamda[0] : QString();
                m_lamda_Blank_Value = lamda.size() > 1 ? lamda[1] : QString();
            }
        }
        // The λ row stays highlighted through every refresh.
        m_listModel->setHighlightFirstRow(m_isLamdaVisible && rows.size() > 2);
        refreshTable();
    } else if (m_measurementType == 2) {
        auto* chart = ContextHelper::createBlankChartModel(this, m_minWavelength.toDouble(),
                                                           m_maxWavelength.toDouble());
        m_chartModel = chart;
        // A failed blank's answer was refused whole: no mark where it broke off.
        if (!m_blankFailed && !rows.empty() && !rows.back().empty())
            chart->updateBlankValueOnGraph(rows.back()[0]);
        m_blankRows = rows;
    }
}

void BlankResultContext::refreshTable()
{
    model::TextRows shown = m_blankRows;
    if (!m_isLamdaVisible && !shown.empty())
        shown.erase(shown.begin());
    m_listModel->updateData(shown);
    if (!m_isSingleMeasurementVisible)
        m_listModel->disableRowsWithoutValue();
}

void BlankResultContext::startMeasurementOperation()
{
    if (m_analysisType < kAnalysisPhotometric || m_analysisType > kAnalysisColor || m_sampleScreen == nullptr)
        return;
    // The sample screen is pushed and connected once.
    if (m_sampleStarted)
        return;
    m_sampleStarted = true;
    OnlineScreenPhotometricContext* sample = m_sampleScreen;
    sample->setJobId(jobId());
    sample->setCuvettePos(cuvette_Pos());
    if (m_analysisType == kAnalysisPhotometric || m_analysisType == kAnalysisQuantification ||
        (m_analysisType == kAnalysisColor && m_measurementType == 1))
        sample->setBlankValues(m_blankRows);
    connect(sample, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(sample, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&BlankResultContext::restartButtonEvent));
    if (m_analysisType == kAnalysisQuantification) {
        auto* quantification = static_cast<OnlineScreenQuantificationContext*>(sample);
        quantification->setCurveParamMeasure(m_curveParamMeasure);
        quantification->setDataPointsConcentration(m_dataPointsConcentration);
        quantification->setDataPointAbsorbances(m_strPointAbsorbances);
        quantification->setCurveParamMeasureOverwrite(m_curveParamMeasureOverwrite);
        connect(quantification, &OnlineScreenQuantificationContext::goBackDataPointParam, this,
                &BlankResultContext::goDataPointParamEvent);
        connect(quantification, &OnlineScreenQuantificationContext::cancelBackDataPointParam, this,
                &BlankResultContext::cancelDataPointParamEvent);
        connect(quantification, &OnlineScreenQuantificationContext::updateCurveAbsorbance, this,
                &BlankResultContext::updateCurveAbsorbance);
    }
    if (m_analysisType == kAnalysisPhotometric && isShowForwardButtonForTutorial())
        relayForwardStep(sample);
    if (hmi::ContextManager* manager = contextManager())
        manager->pushContext(sample);
    sample->promptStartButtonEvent();
}

void BlankResultContext::restartButtonEvent(bool isCuvetteRestart)
{
    stopCuvetteWatch();
    pop();
    Q_EMIT restart(isCuvetteRestart);
}

void BlankResultContext::resultScreenOkButtonEvent()
{
    pop();
    Q_EMIT goBackDataPointsList(false);
}

void BlankResultContext::resultScreenCloseButtonEvent()
{
    disableAllClicks("resultScreenCloseButtonEvent", __LINE__);
    pop();
    Q_EMIT resultBlankClose();
}

void BlankResultContext::goDataPointParamEvent()
{
    pop();
    Q_EMIT goBackDataPointParam();
}

void BlankResultContext::cancelDataPointParamEvent()
{
    pop();
    Q_EMIT cancelBackDataPointParam(m_strPointAbsorbances);
}

} // namespace context
