#include "context/measurement/OnlineScreenBlankContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/BlankResultContext.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/PreparedContexts.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "core/datetime.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/JobMessagePayloads.h"
#include "methods/SavedBlanks.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/BlankDataText.h"
#include "methods/steps/MF_OpticalPath.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace context {

namespace {

const QString kPageName = QStringLiteral("OnlineBlankScreen.qml");
// The pause before the end of the analysis is shown (the last reports of
// the step reach the page first).
constexpr int kAnalysisEndDelayMs = 100;
constexpr int kSampleIdVariable = 2;

// Tenths of a nanometre with one decimal: 5460 -> "546.0".
QString wavelengthTextOf(int tenths)
{
    return QString::fromStdString(
        method::blankdatatext::nanometres(static_cast<std::uint32_t>(std::max(tenths, 0))));
}

std::shared_ptr<job::IJobMessagePayload> payloadOf(std::uint16_t messageId)
{
    switch (messageId) {
    case method::JobMessageUserStop::kMessageId:
        return std::make_shared<method::JobMessageUserStop>();
    case method::JobMessagePathlengthContinue::kMessageId:
        return std::make_shared<method::JobMessagePathlengthContinue>();
    case method::JobMessageBlankDone::kMessageId:
        return std::make_shared<method::JobMessageBlankDone>();
    case method::JobMessageMeasurementGo::kMessageId:
        return std::make_shared<method::JobMessageMeasurementGo>();
    case method::JobMessageMeasurementBack::kMessageId:
        return std::make_shared<method::JobMessageMeasurementBack>();
    case method::JobMessageContextBackBlank::kMessageId:
        return std::make_shared<method::JobMessageContextBackBlank>();
    case method::JobMessageContextBackSample::kMessageId:
        return std::make_shared<method::JobMessageContextBackSample>();
    case method::JobMessageUserGoHomeFromOnlineBlank::kMessageId:
        return std::make_shared<method::JobMessageUserGoHomeFromOnlineBlank>();
    default:
        return nullptr;
    }
}

double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

OnlineScreenBlankContext::OnlineScreenBlankContext(hmi::ContextManager* manager,
                                                   const resource::MethodEditSession& session)
    : BlankValuesScreen(kPageName, manager, session)
{
    m_lidClosed = false;
    m_updateApplicationChart = false;
    if (!m_methodSession.isActive())
        return;
    makeBlankViews();
    if (const auto& blank = m_blankStep.getCopy())
        m_blankRequired = blank->getRecord().m_remeasureBlank;
    m_blankResultContext = new BlankResultContext(manager, m_methodSession);
    listPreparedContext(m_blankResultContext);
    // The sample steps report to the sample screen the result screen holds.
    setFollowUpScreen(m_blankResultContext->sampleScreen());
}

OnlineScreenBlankContext::~OnlineScreenBlankContext()
{
    setFollowUpScreen(nullptr);
    releasePreparedContext(m_blankResultContext);
}

// Push, pop and the adaptor ------------------------------------------------------

void OnlineScreenBlankContext::onContextPush()
{
    unlistPreparedContext(this);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenBlankContext::%s(%d) enable all clicks.",
             "onContextPush", __LINE__);
    enableAllClicks();
    if (m_bCurveParamMeasure || (m_bOnlyBlankMeasure && m_analysisType == 3))
        m_promptForBlank = true;
    else if (!m_promptForBlank)
        m_promptForBlank = m_blankRequired;
    tellHolderTurned(m_blankRequired, translator::UVTranslator::current().getHolderTurnedMeasureBlankStr());
}

void OnlineScreenBlankContext::onContextPop()
{
    releaseMethodSession();
}

void OnlineScreenBlankContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    auto* blank = qobject_cast<ContextInterfaceMeasureBlank*>(&adaptor);
    if (blank == nullptr)
        return;
    const auto queued = Qt::QueuedConnection;
    using Self = OnlineScreenBlankContext;
    connect(blank, &CContext::signal_init_wavelength_value, this, &Self::init_WaveLength_Value, queued);
    connectBlankValues(*blank);
    connect(blank, &CContext::signal_blank_analysis_done, this, &Self::blank_analysis_done, queued);
    connect(blank, &CContext::signal_analysis_failed, this, &Self::analysis_failed, queued);
    connect(blank, &CContext::signal_analysis_finished, this, &Self::analysis_done, queued);
    connect(blank, &CContext::signal_sampleid_ok, this, &Self::sampleidInput_ok, queued);
}

// Properties ---------------------------------------------------------------------

bool OnlineScreenBlankContext::isBackBtnVisible() const
{
    if (m_bBlankRestart) {
        const auto& blank = m_blankStep.getCopy();
        m_bBackBtnVisible = blank != nullptr && !blank->getRecord().m_remeasureBlank;
    }
    return m_bBackBtnVisible;
}

void OnlineScreenBlankContext::setisBlankRestart(bool isBlankRestart)
{
    m_bBlankRestart = isBlankRestart;
    if (isBlankRestart)
        m_blankRequired = true;
}

// Wavelengths and blank values ---------------------------------------------------

void OnlineScreenBlankContext::init_WaveLength_Value(QVector<int> vecWavelength, bool /*isBeforeMeas*/)
{
    if (m_measurementType == 2) {
        m_table.rows().clear();
        return;
    }
    if (m_measurementType != 1)
        return;
    showWavelengths(std::move(vecWavelength), [](int, int tenths) { return wavelengthTextOf(tenths); });
}

// Flow -----------------------------------------------------------------------------

void OnlineScreenBlankContext::send(std::uint16_t messageId, const char* name)
{
    if (name != nullptr)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenBlankContext::%s m_jobId=%llu\n", name,
                 static_cast<unsigned long long>(jobId()));
    sendJobMessage(messageId, payloadOf(messageId));
}

void OnlineScreenBlankContext::bringOnScreen()
{
    if (!blankScreenOnStack() && contextManager() != nullptr)
        contextManager()->pushContext(this);
}

bool OnlineScreenBlankContext::recheckStoredBlank(int cuvettepos)
{
    std::string factors;
    ContextHelper::generateBlankRelatedFactor(m_methodSession, factors, false, cuvettepos);
    const bool valid = checkBlankVaild(m_proxyProvider, m_blankStep, cuvettepos, factors);
    if (m_blankStep.commit() && !m_methodSession.commit())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenBlankContext::recheckStoredBlank commit refused\n");
    return valid;
}

void OnlineScreenBlankContext::beforeBlankOpticalPathRecheck(int cuvettepos)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenBlankContext::beforeBlankOpticalPathRecheck() cuvettepos=%d\n", cuvettepos);
    if (!m_bOnlyBlankMeasure && m_methodSession.isActive())
        recheckStoredBlank(cuvettepos);
    send(method::JobMessagePathlengthContinue::kMessageId, nullptr);
}

void OnlineScreenBlankContext::beforeBlankOpticalPathChanged(int cuvettepos)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenBlankContext::beforeBlankOpticalPathChanged() cuvettepos=%d\n", cuvettepos);
    if (m_bOnlyBlankMeasure || !m_methodSession.isActive() || m_blankStep.getCopy() == nullptr)
        return;
    const bool before = m_blankStep.getCopy()->getRecord().m_remeasureBlank;
    const bool valid = recheckStoredBlank(cuvettepos);
    const bool now = m_blankStep.getCopy()->getRecord().m_remeasureBlank;
    if (now && !before) {
        Q_EMIT signal_closeMeasureWaiting();
        if (!blankScreenOnStack()) {
            m_blankRequired = true;
            bringOnScreen();
        }
    }
    m_bBlankAnalysisDone = valid;
    m_bBackBtnVisible = valid;
    setIsShowPrompt(true);
    m_bBackToDataPointsList = false;
    m_bBackToDataPointParam = false;
}

bool OnlineScreenBlankContext::blankComplete() const
{
    if (m_measurementType == 1) {
        const int expected = m_table.slotCount() - (m_table.lamdaVisible() ? 0 : 1);
        return expected > 0 && static_cast<int>(m_table.values().size()) == expected;
    }
    // A scan reached both ends of its range.
    const model::TextRows& points = m_table.rows();
    if (points.empty())
        return false;
    const double first = numberOf(points.front().empty() ? QString() : points.front()[0]);
    const double last = numberOf(points.back().empty() ? QString() : points.back()[0]);
    constexpr double kHalfStep = 0.05;
    return std::min(first, last) <= m_minWavelength.toDouble() + kHalfStep &&
           std::max(first, last) >= m_maxWavelength.toDouble() - kHalfStep;
}

void OnlineScreenBlankContext::storeBlank(bool bReMeasureBlank)
{
    std::shared_ptr<method::MFNode> opticalPath;
    int position = 0;
    if (MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_OpticalPath::kTypeId,
                                   opticalPath) >= 0) {
        method::MFStepHandle<method::MF_OpticalPath> handle(opticalPath);
        if (handle.getCopy())
            position = handle.getCopy()->getRecord().m_cuvettePosition;
    }
    const model::TextRows rows = m_measurementType == 1 ? m_table.valuesToStore() : m_table.rows();
    const bool complete = blankComplete();
    if (rows.empty() || position == 0 || !complete || m_blankStep.getCopy() == nullptr) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenBlankContext::blank_analysis_done data.empty()=%d, m_cuvettePosition=%d, "
                 "complete=%d\n",
                 rows.empty() ? 1 : 0, position, complete ? 1 : 0);
        return;
    }
    const std::string content = BlankWavelengthRows::contentText(rows);
    const std::string savedAt = core::datetime(true).toString();

    MFBlankRecord& record = m_blankStep.getCopy()->getRecord();
    for (int slot = 0; slot <= 8; ++slot) {
        if (bReMeasureBlank)
            method::savedblanks::savedTime(record, slot).clear();
        method::savedblanks::content(record, slot).clear();
    }
    record.m_remeasureBlank = false;
    const int positionSlot = method::savedblanks::slotOfCuvettePosition(position);
    for (int slot : {positionSlot, method::savedblanks::kFixedPathSlot}) {
        if (slot < 0)
            continue;
        if (bReMeasureBlank)
            method::savedblanks::savedTime(record, slot) = savedAt;
        method::savedblanks::content(record, slot) = content;
    }
    std::string factors;
    ContextHelper::generateBlankRelatedFactor(m_methodSession, factors, false, position);
    record.m_blankValidationVec = factors;
    if (!m_blankStep.commit() || !m_methodSession.commit())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenBlankContext::blank_analysis_done blank not stored\n");
}

void OnlineScreenBlankContext::blank_analysis_done(bool bUserStop, bool bReMeasureBlank)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenBlankContext::blank_analysis_done bUserStop=%d, m_isBlankMeasurementStopped=%d\n",
             bUserStop ? 1 : 0, m_isBlankMeasurementStopped ? 1 : 0);
    const bool stopped = bUserStop || m_isBlankMeasurementStopped;
    if (m_measurementType == 2 && m_chartModel != nullptr)
        m_chartModel->reset_blank_cursor_in_chart();
    if (!stopped && m_methodSession.isActive())
        storeBlank(bReMeasureBlank);
    if (m_bOnlyBlankMeasure)
        return;

    const char* repeatLine = "blank_analysis_done2 =%d";
    bool goesOn = false;
    if (m_bCurveParamMeasure) {
        repeatLine = "blank_analysis_done1 =%d";
        if (!stopped) {
            m_bFirstPrompt = false;
            m_bBackBtnVisible = m_bBlankAnalysisDone = m_bSampleStage = true;
            send(method::JobMessageContextBackSample::kMessageId, nullptr);
            setIsShowPrompt(true);
        }
    } else if (!m_promptForBlank && m_lidClosed && !bReMeasureBlank) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenBlankContext::blank_analysis_done JOB_MESSAGE_MEASUREMENT_GOON\n");
        send(method::JobMessageMeasurementGo::kMessageId, nullptr);
        goesOn = !stopped;
    } else if (!stopped) {
        m_bFirstPrompt = false;
        m_bBackBtnVisible = m_bBlankAnalysisDone = m_bSampleStage = true;
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenBlankContext::blank_analysis_done JOB_MESSAGE_CONTEXT_BACK_SAMPLE\n");
        send(method::JobMessageContextBackSample::kMessageId, nullptr);
        setIsShowPrompt(true);
    }
    if (!m_blankRequired) {
        Q_EMIT signal_closeMeasureWaiting();
        ++m_nBlankDoneCount;
        if (m_nBlankDoneCount <= 1)
            bringOnScreen();
        else
            CORE_LOG(ALWAYS, core::log::kLevelAny, repeatLine, m_nBlankDoneCount);
    }
    if (goesOn)
        showSampleScreen();
}

void OnlineScreenBlankContext::analysis_done(bool bUserStop)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenBlankContext::analysis_done bUserStop=%d, m_isBlankMeasurementStopped=%d\n",
             bUserStop ? 1 : 0, m_isBlankMeasurementStopped ? 1 : 0);
    if (m_analysisEnded || m_analysisPending)
        return;
    m_analysisPending = true;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = m_isBlankMeasurementStopped;
    // The step's last reports, queued before this one, reach the page first;
    // the GUI thread does not wait meanwhile.
    const bool stopped = bUserStop || m_isBlankMeasurementStopped;
    QTimer::singleShot(kAnalysisEndDelayMs, this, [this, stopped] { finishAnalysis(stopped); });
}

void OnlineScreenBlankContext::jobMessageNotDelivered(std::uint16_t messageId)
{
    // The job is gone: nothing will report the end of its analysis.
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenBlankContext::jobMessageNotDelivered %d\n",
             int(messageId));
    analysis_done(m_isBlankMeasurementStopped);
}

void OnlineScreenBlankContext::connectResultScreen(bool onlyBlankRun)
{
    BlankResultContext* result = m_blankResultContext;
    connect(result, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(result, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&UVContextBase::restartButtonEvent));
    connect(result, &UVContextBase::restartBlank, this, &UVContextBase::restartBlankButtonEvent);
    connect(result, &UVContextBase::resultBlankClose, this, &UVContextBase::resultBlankCloseButtonEvent);
    if (onlyBlankRun) {
        connect(result, &BlankResultContext::goBackDataPointsList, this,
                &OnlineScreenBlankContext::goDataPointsListEvent);
    } else {
        connect(result, &BlankResultContext::goBackDataPointParam, this,
                &OnlineScreenBlankContext::goDataPointParamEvent);
        connect(result, &BlankResultContext::cancelBackDataPointParam, this,
                &OnlineScreenBlankContext::cancelDataPointParamEvent);
        connect(result, &BlankResultContext::updateCurveAbsorbance, this,
                &OnlineScreenBlankContext::updateCurveAbsorbance);
    }
    if (setup::SystemInfo::instance()->m_isTutorialActive)
        relayForwardStep(result);
    result->setJobId(jobId());
    result->setCuvettePos(cuvette_Pos());
}

void OnlineScreenBlankContext::finishAnalysis(bool stopped)
{
    m_analysisPending = false;
    m_analysisEnded = true;
    setIsWaittingShow(false);
    const bool abort = userStopped();
    if (m_bGoHome) {
        setIsWaittingShow(false);
        Q_EMIT goHome();
        return;
    }
    if (!m_bOnlyBlankMeasure) {
        if (abort) {
            if (setup::SystemInfo::instance()->m_isTutorialActive && contextManager() != nullptr &&
                contextManager()->currentPageName() != QStringLiteral("Setup_Tutorial.qml"))
                pop();
            Q_EMIT signal_closeMeasureWaiting();
            Q_EMIT goHome();
            return;
        }
        if (m_bBackToDataPointParam) {
            pop();
            Q_EMIT goBackDataPointParam();
            return;
        }
    } else {
        if (abort) {
            Q_EMIT signal_closeMeasureWaiting();
            Q_EMIT goHome();
            return;
        }
        if (m_bBackToDataPointsList) {
            pop();
            Q_EMIT goBackDataPointsList(false);
            return;
        }
    }
    BlankResultContext* result = m_blankResultContext;
    if (result == nullptr || m_sampleShown)
        return;
    fillResultScreen(stopped);
    if (!stopped && !m_bOnlyBlankMeasure) {
        if (sampleIdType() == kSampleIdVariable)
            return; // the sample id input goes on (sampleidInput_ok)
        if (contextManager() != nullptr)
            contextManager()->pushContext(result);
        result->startMeasurementOperation();
        return;
    }
    if (contextManager() != nullptr)
        contextManager()->pushContext(result);
    setJobId(0);
}

void OnlineScreenBlankContext::fillResultScreen(bool stopped)
{
    BlankResultContext* result = m_blankResultContext;
    const bool markStop = stopped && (m_bOnlyBlankMeasure || m_measurementType == 1);
    connectResultScreen(m_bOnlyBlankMeasure);
    result->setUserStop(stopped);
    result->setBlankFailed(m_blankFailed);
    if (markStop)
        markInterruptedBlank(m_blankFailed ? BlankWavelengthRows::failedText()
                                           : BlankWavelengthRows::stopText());
    result->setBlankResults(m_table.rows());
    if (m_bOnlyBlankMeasure)
        result->setOnlyBlankMeasure(true);
    result->setCurveParamMeasure(m_bCurveParamMeasure);
    result->setDataPointsConcentration(m_dataPointsConcentration);
    result->setDataPointAbsorbances(m_strPointAbsorbances);
    if (!m_bOnlyBlankMeasure)
        result->setCurveParamMeasureOverwrite(m_bCurveParamMeasureOverwrite);
}

void OnlineScreenBlankContext::showSampleScreen()
{
    BlankResultContext* result = m_blankResultContext;
    if (m_sampleShown || m_bOnlyBlankMeasure || m_bGoHome || result == nullptr ||
        sampleIdType() == kSampleIdVariable || contextManager() == nullptr)
        return;
    m_sampleShown = true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenBlankContext::showSampleScreen m_jobId=%llu\n",
             static_cast<unsigned long long>(jobId()));
    // The result screen reads it when pushed: this run's blank was not stopped.
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = false;
    fillResultScreen(false);
    bringOnScreen();
    contextManager()->pushContext(result);
    result->startMeasurementOperation();
}

int OnlineScreenBlankContext::sampleIdType() const
{
    const auto& sample = m_sampleStep.getCopy();
    return sample != nullptr ? static_cast<int>(sample->getRecord().m_sampleIDType) : 0;
}

void OnlineScreenBlankContext::sampleidInput_ok()
{
    if (sampleIdType() != kSampleIdVariable || m_blankResultContext == nullptr)
        return;
    if (contextManager() != nullptr)
        contextManager()->pushContext(m_blankResultContext);
    m_blankResultContext->startMeasurementOperation();
}

void OnlineScreenBlankContext::markInterruptedBlank(const QString& stop)
{
    const model::TextRows& rows = m_table.rows();
    const int slots = m_table.slotCount() - (m_table.lamdaVisible() ? 0 : 1);
    if (rows.empty())
        return;
    // A failed blank's answer is refused whole: each row still without a
    // value failed with it.
    if (m_blankFailed && m_table.markRowsWithoutValue(stop))
        return;
    if (slots == static_cast<int>(m_table.values().size())) {
        m_table.setRowStatus(static_cast<int>(rows.size()) - 1, stop);
        return;
    }
    if (m_table.lamdaVisible() && rows[0].size() > 1 &&
        rows[0][1] == QStringLiteral("*") + BlankWavelengthRows::noValueText()) {
        m_table.setRowStatus(0, stop);
        return;
    }
    m_table.setRowStatus(m_table.firstRowWithoutValue(1), stop);
}

// Buttons --------------------------------------------------------------------------

void OnlineScreenBlankContext::promptStartButtonEvent()
{
    m_isBlankMeasurementStopped = false;
    m_blankFailed = false;
    if (jobId() == 0)
        return;
    setIsShowPrompt(false);
    // The blank step has its blank and waits for this start alone.
    const bool toSample = m_bSampleStage && m_bBlankAnalysisDone;
    if ((m_bFirstPrompt && m_blankRequired) || (!m_bFirstPrompt && !m_bSampleStage))
        send(method::JobMessageBlankDone::kMessageId, "promptStartButtonEvent JOB_MESSAGE_CONTINUE_METHOD");
    else if (m_bBlankAnalysisDone)
        send(method::JobMessageMeasurementGo::kMessageId,
             "promptStartButtonEvent JOB_MESSAGE_MEASUREMENT_GOON");
    else
        send(method::JobMessageMeasurementBack::kMessageId,
             "promptStartButtonEvent JOB_MESSAGE_MEASUREMENT_BACK");
    m_bFirstPrompt = false;
    if (toSample)
        showSampleScreen();
}

void OnlineScreenBlankContext::goHomeButtonEvent()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenBlankContext::goHomeButtonEvent JOB_MESSAGE_GOHOME_ON_ONLINE_BLANK\n");
    m_bGoHome = true;
    // Without a job no analysis end will come: home at once.
    if (jobId() == 0) {
        if (!m_analysisEnded) {
            m_analysisEnded = true;
            Q_EMIT goHome();
        }
        return;
    }
    send(method::JobMessageUserGoHomeFromOnlineBlank::kMessageId, nullptr);
}

void OnlineScreenBlankContext::stopButtonEvent()
{
    if (m_isBlankMeasurementStopped)
        return;
    m_isBlankMeasurementStopped = true;
    send(method::JobMessageUserStop::kMessageId, nullptr);
}

void OnlineScreenBlankContext::blankBackButtonEvent()
{
    if (!m_bCurveParamMeasure) {
        if (m_bBlankAnalysisDone) {
            m_bBlankAnalysisDone = false;
            send(method::JobMessageContextBackBlank::kMessageId, nullptr);
        } else {
            m_bBlankAnalysisDone = true;
            send(method::JobMessageContextBackSample::kMessageId, nullptr);
        }
        m_bBackBtnVisible = true;
        setIsShowPrompt(true);
        m_bBackToDataPointsList = false;
        m_bBackToDataPointParam = false;
        return;
    }
    if (m_bOnlyBlankMeasure)
        m_bBackToDataPointsList = true;
    else
        m_bBackToDataPointParam = true;
    if (jobId() != 0) {
        send(method::JobMessageUserStop::kMessageId, nullptr);
        return;
    }
    // Without a job no analysis end will come: back at once.
    if (!m_analysisEnded) {
        m_analysisEnded = true;
        pop();
        if (m_bOnlyBlankMeasure)
            Q_EMIT goBackDataPointsList(false);
        else
            Q_EMIT goBackDataPointParam();
    }
}

void OnlineScreenBlankContext::goDataPointsListEvent(bool /*isBackClicked*/)
{
    pop();
    Q_EMIT goBackDataPointsList(false);
}

void OnlineScreenBlankContext::goDataPointParamEvent()
{
    pop();
    Q_EMIT goBackDataPointParam();
}

void OnlineScreenBlankContext::cancelDataPointParamEvent()
{
    pop();
    Q_EMIT cancelBackDataPointParam(m_strPointAbsorbances);
}

} // namespace context
