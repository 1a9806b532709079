#include "context/performanceresults/OnlineScreenPerformanceTestBlankContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/measurement/PreparedContexts.h"
#include "context/performance/PerformanceParametersContext.h"
#include "context/performanceresults/BlankPerformanceTestResultContext.h"
#include "context/performanceresults/OnlineScreenPerformanceTestContext.h"
#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/HeskContextManager.h"
#include "core/datetime.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/InteractionController.h"
#include "methods/JobMessagePayloads.h"
#include "methods/SavedBlanks.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_OpticalPath.h"

#include <QTimer>

#include <algorithm>

namespace context {

namespace performanceblank_detail {

const QString kPerformanceBlankPage = QStringLiteral("OnlinePerformanceBlankScreen.qml");
// The pause before the end of the analysis is shown: the step's last
// reports reach the page first.
constexpr int kPerformanceEndDelayMs = 100;

// Drift and baseline flatness measure blank and sample in one run.
bool blankAndSampleInOneRun(int analysisType)
{
    return analysisType == 10 || analysisType == 11;
}

std::shared_ptr<method::MFNode> stepOf(resource::MethodEditSession& session, std::uint32_t type)
{
    std::shared_ptr<method::MFNode> step;
    if (session.isActive())
        MethodHelper::findMFByType(session.getMethod(), type, step);
    return step;
}

// Tenths of a nanometre with the given decimals (half up).
QString nanometresText(int tenths, int decimals)
{
    if (decimals == 0)
        return QString::number((std::max(tenths, 0) + 5) / 10);
    return QString::number(std::max(tenths, 0) / 10.0, 'f', 1);
}

} // namespace performanceblank_detail

using namespace performanceblank_detail;

OnlineScreenPerformanceTestBlankContext::OnlineScreenPerformanceTestBlankContext(
    hmi::ContextManager* manager, resource::MethodEditSession methodSession)
    : BlankValuesScreen(kPerformanceBlankPage, manager, std::move(methodSession))
{
    m_lidClosed = false;
    m_updateApplicationChart = false;
    if (!m_methodSession.isActive())
        return;
    m_performanceTestStep.assign(stepOf(m_methodSession, method::MF_PerformanceTest::kTypeId));
    // A method without its wave-path or test step is no performance test.
    if (!m_wavePathStep.getCopy() || !m_performanceTestStep.getCopy())
        return;
    makeBlankViews();
    // Baseline flatness labels whole nanometres.
    if (m_analysisType == 11 && m_chartModel != nullptr)
        m_chartModel->setXDecimals(0);
    if (const auto& blank = m_blankStep.getCopy())
        m_blankRequired = blank->getRecord().m_remeasureBlank;
    m_blankResultContext = makeAfterBlankScreen();
    listPreparedContext(m_blankResultContext);
    connect(this, &UVContextBase::initOpticalPathSuccessful, this,
            &OnlineScreenPerformanceTestBlankContext::initOpticalPathSuccess);
}

OnlineScreenPerformanceTestBlankContext::~OnlineScreenPerformanceTestBlankContext()
{
    setFollowUpScreen(nullptr);
    releasePreparedContext(m_blankResultContext);
}

// Push, pop and the adaptor ------------------------------------------------------

void OnlineScreenPerformanceTestBlankContext::onContextPush()
{
    unlistPreparedContext(this);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::%s(%d) enable all clicks.", "onContextPush", __LINE__);
    enableAllClicks();
}

void OnlineScreenPerformanceTestBlankContext::onContextPop()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestBlankContext::%s(%d)", "onContextPop",
             __LINE__);
    if (m_methodSession.isActive()) {
        releaseMethodSession();
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestBlankContext::%s(%d) release resource", "onContextPop",
                 __LINE__);
    }
    if (getIsServiceMode()) {
        static const std::pair<int, const char*> kCodes[] = {{6, "601"},  {7, "701"},  {8, "801"},
                                                             {10, "A01"}, {11, "B01"}, {12, "C01"}};
        std::string code;
        for (const auto& [type, name] : kCodes)
            if (type == m_analysisType)
                code = name;
        HeskContextManager::instance().removeContext(code);
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::%s(%d) onContextPop succeed", "onContextPop",
             __LINE__);
}

void OnlineScreenPerformanceTestBlankContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    using S = OnlineScreenPerformanceTestBlankContext;
    auto* blank = qobject_cast<ContextInterfaceMeasureBlank*>(&adaptor);
    if (blank == nullptr)
        return;
    const auto queued = Qt::QueuedConnection;
    connect(
        blank, &CContext::signal_init_wavelength_value, this,
        [this](QVector<int> wavelengths, bool) { init_WaveLength_Value(std::move(wavelengths)); }, queued);
    connectBlankValues(*blank);
    connect(blank, &CContext::signal_blank_analysis_done, this, &S::blank_analysis_done, queued);
    connect(blank, &CContext::signal_analysis_failed, this, &S::analysis_failed, queued);
    connect(blank, &CContext::signal_analysis_finished, this, &S::analysis_done, queued);
}

// Properties ---------------------------------------------------------------------

QString OnlineScreenPerformanceTestBlankContext::performanceTitle() const
{
    QString title = performanceTestName(QString::fromStdString(m_methodId));
    QString suffix;
    if (const auto& test = m_performanceTestStep.getCopy()) {
        const MFPerformanceTestRecord& record = test->getRecord();
        if (m_analysisType == 6 || m_analysisType == 7 || m_analysisType == 12)
            suffix = QString::fromStdString(record.m_refMaterial_ID);
        else if (m_analysisType == 8)
            suffix = QString::fromStdString(record.m_testMedia);
    }
    if (!suffix.isEmpty())
        title += QStringLiteral(" - ") + suffix;
    return title;
}

QString OnlineScreenPerformanceTestBlankContext::nivoraTipText() const
{
    if (m_methodId == "D01")
        return QStringLiteral("445/1");
    if (m_methodId == "D02")
        return QStringLiteral("525/1");
    if (m_methodId == "D03")
        return QStringLiteral("690/1");
    return QString();
}

bool OnlineScreenPerformanceTestBlankContext::isSingleMeasurementVisible() const
{
    return BlankValuesScreen::isSingleMeasurementVisible() && m_analysisType != 7;
}

// Wavelengths and blank values ---------------------------------------------------

QString OnlineScreenPerformanceTestBlankContext::wavelengthText(int index, int tenths) const
{
    if (m_analysisType == 7) {
        const auto& test = m_performanceTestStep.getCopy();
        if (test == nullptr)
            return QString();
        const MFPerformanceTestRecord& record = test->getRecord();
        const decfloat* slots[] = {&record.m_wavelength1, &record.m_wavelength2, &record.m_wavelength3,
                                   &record.m_wavelength4, &record.m_wavelength5};
        return QString::fromStdString(rescaled(*slots[std::clamp(index, 1, 5) - 1], -1).toString());
    }
    const bool whole =
        m_analysisType == 8 || m_analysisType == 10 || m_analysisType == 12 || m_analysisType == 13;
    return nanometresText(tenths, whole ? 0 : 1);
}

void OnlineScreenPerformanceTestBlankContext::init_WaveLength_Value(QVector<int> vecWavelength)
{
    if (m_measurementType == 2) {
        m_table.rows().clear();
        return;
    }
    if (m_measurementType != 1)
        return;
    showWavelengths(std::move(vecWavelength),
                    [this](int index, int tenths) { return wavelengthText(index, tenths); });
}

// Job messages --------------------------------------------------------------------

void OnlineScreenPerformanceTestBlankContext::send(std::uint16_t messageId, const char* logLine)
{
    if (logLine != nullptr)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPerformanceTestBlankContext::%s\n", logLine);
    std::shared_ptr<job::IJobMessagePayload> payload;
    switch (messageId) {
    case kUserStop:
        payload = std::make_shared<method::JobMessageUserStop>();
        break;
    case kOpticalPathContinue:
        payload = std::make_shared<method::JobMessagePathlengthContinue>();
        break;
    case kContinueMethod:
        payload = std::make_shared<method::JobMessageBlankDone>();
        break;
    case kMeasurementGoOn:
        payload = std::make_shared<method::JobMessageMeasurementGo>();
        break;
    case kMeasurementBack:
        payload = std::make_shared<method::JobMessageMeasurementBack>();
        break;
    case kContextBackBlank:
        payload = std::make_shared<method::JobMessageContextBackBlank>();
        break;
    case kContextBackSample:
        payload = std::make_shared<method::JobMessageContextBackSample>();
        break;
    case kGoHomeOnOnlineBlank:
        payload = std::make_shared<method::JobMessageUserGoHomeFromOnlineBlank>();
        break;
    default:
        break;
    }
    sendJobMessage(messageId, std::move(payload));
}

void OnlineScreenPerformanceTestBlankContext::jobMessageNotDelivered(std::uint16_t messageId)
{
    // The job is gone: nothing will report the end of its analysis.
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::jobMessageNotDelivered %d\n", int(messageId));
    analysis_done(m_isBlankMeasurementStopped);
}

// Buttons --------------------------------------------------------------------------

void OnlineScreenPerformanceTestBlankContext::promptStartButtonEvent()
{
    if (jobId() == 0)
        return;
    setIsShowPrompt(false);
    if ((m_isFirstStart && m_blankRequired) || (!m_isFirstStart && !m_isBlankAnalysisEverDone))
        send(kContinueMethod, "JOB_MESSAGE_CONTINUE_METHOD");
    else if (m_isBlankAnalysisDone)
        send(kMeasurementGoOn, "JOB_MESSAGE_MEASUREMENT_GOON");
    else
        send(kMeasurementBack, "JOB_MESSAGE_MEASUREMENT_BACK");
    m_isFirstStart = false;
}

void OnlineScreenPerformanceTestBlankContext::blankBackButtonEvent()
{
    if (m_isBlankAnalysisDone) {
        m_isBlankAnalysisDone = false;
        send(kContextBackBlank);
    } else {
        m_isBlankAnalysisDone = true;
        send(kContextBackSample);
    }
    m_isBackBtnVisible = true;
    setIsShowPrompt(true);
}

void OnlineScreenPerformanceTestBlankContext::stopButtonEvent()
{
    if (m_isBlankMeasurementStopped)
        return;
    m_isBlankMeasurementStopped = true;
    if (jobId() != 0)
        send(kUserStop);
}

void OnlineScreenPerformanceTestBlankContext::goHomeButtonEvent()
{
    m_isGoingHome = true;
    // Without a job no analysis end will come: home at once.
    if (jobId() == 0) {
        if (!m_analysisEnded) {
            m_analysisEnded = true;
            Q_EMIT goHome();
        }
        return;
    }
    send(kGoHomeOnOnlineBlank);
}

void OnlineScreenPerformanceTestBlankContext::goHomeEvent()
{
    releaseMethodSession();
    Q_EMIT goHome();
}

void OnlineScreenPerformanceTestBlankContext::goBackServiceHomeEvent()
{
    pop();
    Q_EMIT goServiceHome();
}

void OnlineScreenPerformanceTestBlankContext::restartEvent(bool isCuvetteRestart)
{
    if (getIsServiceMode()) {
        goBackServiceHomeEvent();
        return;
    }
    pop();
    Q_EMIT restart(isCuvetteRestart);
}

void OnlineScreenPerformanceTestBlankContext::initOpticalPathSuccess(bool isInitSuccess)
{
    if (!isInitSuccess && m_blankRequired)
        pop();
}

// Optical path and stored blanks ------------------------------------------------

bool OnlineScreenPerformanceTestBlankContext::recheckStoredBlank(int cuvettepos)
{
    const bool valid = getBlankByOpticalpath(m_proxyProvider, m_blankStep, cuvettepos);
    if (m_blankStep.commit() && !m_methodSession.commit())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestBlankContext::recheckStoredBlank commit refused\n");
    return valid;
}

void OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathRecheck(int cuvettepos)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathRecheck() cuvettepos=%d "
             "m_isServiceMode=%d\n",
             cuvettepos, getIsServiceMode() ? 1 : 0);
    if (!ContextHelper::isPerformanceTestType(m_analysisType) || getIsServiceMode())
        return;
    if (m_methodSession.isActive())
        recheckStoredBlank(cuvettepos);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathRecheck() "
             "JOB_MESSAGE_OPTICALPATH_CONTINUE\n");
    send(kOpticalPathContinue);
}

void OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathChanged(int cuvettepos)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathChanged()\n");
    if (getIsServiceMode()) {
        if (hmi::InteractionController* controller = interactionController())
            Q_EMIT controller->cancelAllInteractions();
        goBackServiceHomeEvent();
        return;
    }
    bool valid = false;
    if (m_methodSession.isActive()) {
        if (blankAndSampleInOneRun(m_analysisType)) {
            if (const auto& blank = m_blankStep.getCopy())
                blank->getRecord().m_remeasureBlank = true;
            if (m_blankStep.commit() && !m_methodSession.commit())
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "OnlineScreenPerformanceTestBlankContext::beforeBlankOpticalPathChanged commit "
                         "refused\n");
        } else {
            valid = recheckStoredBlank(cuvettepos);
        }
    }
    m_isBlankAnalysisDone = valid;
    m_isBackBtnVisible = valid;
    setIsShowPrompt(true);
}

void OnlineScreenPerformanceTestBlankContext::storeBlank()
{
    int position = 0;
    method::MFStepHandle<method::MF_OpticalPath> opticalPath(
        stepOf(m_methodSession, method::MF_OpticalPath::kTypeId));
    if (opticalPath.getCopy())
        position = opticalPath.getCopy()->getRecord().m_cuvettePosition;
    const model::TextRows rows = m_measurementType == 1 ? m_table.valuesToStore() : m_table.rows();
    if (rows.empty() || position == 0 || !m_blankStep.getCopy()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestBlankContext::blank_analysis_done data.empty()=%d, "
                 "m_cuvettePosition=%d\n",
                 rows.empty() ? 1 : 0, position);
        return;
    }
    const std::string content = BlankWavelengthRows::contentText(rows);
    const std::string savedAt = core::datetime(true).toString();
    MFBlankRecord& record = m_blankStep.getCopy()->getRecord();
    // A new blank replaces the stored blanks of every position.
    for (int slot = 0; slot <= 8; ++slot) {
        method::savedblanks::content(record, slot).clear();
        method::savedblanks::savedTime(record, slot).clear();
    }
    record.m_remeasureBlank = false;
    for (int slot : {position >= 1 && position <= 8 ? position : -1, method::savedblanks::kFixedPathSlot}) {
        if (slot < 0)
            continue;
        method::savedblanks::content(record, slot) = content;
        method::savedblanks::savedTime(record, slot) = savedAt;
    }
    if (getIsServiceMode())
        return;
    if (!m_blankStep.commit() || !m_methodSession.commit())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestBlankContext::blank_analysis_done blank not stored\n");
}

// The end of the blank and of the analysis -------------------------------------

void OnlineScreenPerformanceTestBlankContext::blank_analysis_done(bool bUserStop, bool /*bReMeasureBlank*/)
{
    const bool stopped = bUserStop || m_isBlankMeasurementStopped;
    if (m_measurementType == 2 && m_chartModel != nullptr)
        m_chartModel->reset_blank_cursor_in_chart();
    if (!stopped && m_methodSession.isActive())
        storeBlank();

    if (blankAndSampleInOneRun(m_analysisType)) {
        m_isBlankAnalysisDone = true;
        m_isBlankAnalysisEverDone = true;
        m_isFirstStart = false;
        if (jobId() != 0 && !bUserStop) {
            setIsShowPrompt(false);
            m_isBlankAnalysisDone = false;
            send(kMeasurementGoOn, "blank_analysis_done 1 JOB_MESSAGE_MEASUREMENT_GOON");
        }
        return;
    }
    if (!m_promptForBlank) {
        send(kMeasurementGoOn, "blank_analysis_done 2 JOB_MESSAGE_MEASUREMENT_GOON");
    } else if (!stopped) {
        m_isFirstStart = false;
        m_isBackBtnVisible = true;
        m_isBlankAnalysisDone = true;
        m_isBlankAnalysisEverDone = true;
        send(kContextBackSample);
        setIsShowPrompt(true);
    }
    if (m_blankRequired)
        return;
    // The stored blank was used: the screen, kept off the stack so far, shows.
    Q_EMIT signal_closeMeasureWaiting();
    ++m_blankDoneCount;
    if (m_blankDoneCount > 1) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "blank_analysis_done2 =%d", m_blankDoneCount);
        return;
    }
    if (!blankScreenOnStack() && contextManager() != nullptr)
        contextManager()->pushContext(this);
}

void OnlineScreenPerformanceTestBlankContext::analysis_done(bool bUserStop)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPerformanceTestBlankContext::analysis_done bUserStop=%d, "
             "m_isBlankMeasurementStopped=%d\n",
             bUserStop ? 1 : 0, m_isBlankMeasurementStopped ? 1 : 0);
    if (m_analysisEnded || m_analysisPending)
        return;
    m_analysisPending = true;
    // The GUI thread does not wait meanwhile.
    QTimer::singleShot(kPerformanceEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

void OnlineScreenPerformanceTestBlankContext::finishAnalysis(bool bUserStop)
{
    m_analysisPending = false;
    m_analysisEnded = true;
    setIsWaittingShow(false);
    const bool stopped = bUserStop || m_isBlankMeasurementStopped;
    if (m_onlyBlankMeasure)
        return;
    if (m_isGoingHome) {
        Q_EMIT goHome();
        return;
    }
    if (userStopped()) {
        Q_EMIT signal_closeMeasureWaiting();
        if (getIsServiceMode() && stopped) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "OnlineScreenPerformanceTestBlankContext::%s(%d) cancel method.", "analysis_done",
                     __LINE__);
            setJobId(0);
            goBackServiceHomeEvent();
        } else {
            goHomeEvent();
        }
        return;
    }
    if (getIsServiceMode() && stopped) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenPerformanceTestBlankContext::%s(%d) hesk cancel method.", "analysis_done",
                 __LINE__);
        setJobId(0);
        goBackServiceHomeEvent();
        return;
    }
    if (m_measurementType == 1 && stopped)
        markStoppedWavelength();
    if (!showAfterBlankScreen(stopped)) {
        // Nothing to show after the blank: the run ends at home.
        setJobId(0);
        goHomeEvent();
    }
}

void OnlineScreenPerformanceTestBlankContext::markStoppedWavelength()
{
    const int rows = static_cast<int>(m_table.rows().size());
    if (rows == 0)
        return;
    // A failed blank's answer is refused whole: each wavelength still
    // without a value failed with it.
    const QString text = m_blankFailed ? BlankWavelengthRows::failedText() : BlankWavelengthRows::stopText();
    if (!m_blankFailed || !m_table.markRowsWithoutValue(text)) {
        if (static_cast<int>(m_table.values().size()) == m_table.slotCount() - 1)
            m_table.setRowStatus(rows - 1, text);
        else
            m_table.setRowStatus(m_table.firstRowWithoutValue(0), text);
    }
    m_table.refresh(m_listModel);
}

// The screen after the blank ------------------------------------------------------

BlankPerformanceTestResultContext* OnlineScreenPerformanceTestBlankContext::makeAfterBlankScreen()
{
    auto* screen = new BlankPerformanceTestResultContext(contextManager(), m_methodSession);
    // The sample steps report to the test's online screen, which the blank
    // result screen pushes.
    setFollowUpScreen(screen->followUp());
    return screen;
}

bool OnlineScreenPerformanceTestBlankContext::showAfterBlankScreen(bool stopped)
{
    BlankPerformanceTestResultContext* screen = m_blankResultContext;
    if (screen == nullptr || contextManager() == nullptr)
        return false;
    using S = OnlineScreenPerformanceTestBlankContext;
    connect(screen, &UVContextBase::goHome, this, &S::goHomeEvent);
    connect(screen, qOverload<bool>(&UVContextBase::restart), this, qOverload<bool>(&S::restartEvent));
    connect(screen, &UVContextBase::resultBlankClose, this, &UVContextBase::resultBlankCloseButtonEvent);
    connect(screen, &BlankPerformanceTestResultContext::goServiceHome, this, &S::goBackServiceHomeEvent);
    screen->setIsServiceMode(getIsServiceMode());
    screen->setJobId(jobId());
    screen->setCuvettePos(cuvette_Pos());
    screen->setBlankStopped(stopped);
    // Its failure's popup stays over it.
    screen->setBlankFailed(m_blankFailed);
    screen->setBlankResults(m_table.rows());
    unlistPreparedContext(screen);
    contextManager()->pushContext(screen);
    // After a stop the blank stays on view; otherwise the test goes on.
    if (stopped)
        setJobId(0);
    else
        screen->startMeasurementOperation();
    return true;
}

} // namespace context
