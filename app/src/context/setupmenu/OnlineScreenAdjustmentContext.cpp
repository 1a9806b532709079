#include "context/setupmenu/OnlineScreenAdjustmentContext.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/setupmenu/AdjustmentResultContext.h"
#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureAdjust.h"
#include "context/shared/HeskContextManager.h"
#include "context/shared/ScreenPopups.h"
#include "core/datetime.h"
#include "core/log.h"
#include "hesk3/Hesk3Help.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/JobMessagePayloads.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_Title.h"
#include "methods/helper/MethodHelper.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "model/WaitingPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/InstrumentEdition.h"
#include "translator/UVTranslator.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace context {

namespace oadj {

constexpr int kAnalysisSystembaseline = 18;
constexpr int kAnalysisDarkcurrent = 19;
constexpr std::uint32_t kInstrumentUv = 2;
// The information popup without a button.
constexpr std::uint32_t kInfoKind = 0;
constexpr std::int32_t kBeepOnce = 1;
// The pause before the end of the run is handled: the step's last reports,
// queued before it, reach the screen first.
constexpr int kAnalysisEndDelayMs = 100;
// The part of a baseline value left free above it on the chart.
constexpr double kYHeadroom = 0.2;

std::shared_ptr<method::MFNode> stepOf(resource::MethodEditSession& session, int type)
{
    std::shared_ptr<method::MFNode> step;
    if (!session.isActive() || MethodHelper::findMFByType(session.getMethod(), type, step) < 0)
        return nullptr;
    return step;
}

// Starts the popup; the screen's close signal takes it down.
template <typename Screen, typename Model>
void startClosable(Screen* screen, std::unique_ptr<Model> popup, void (Screen::*close)(bool))
{
    QObject::connect(screen, close, popup.get(), &Model::setBclosePopUp);
    popups::start(*screen, std::move(popup));
}

} // namespace oadj

OnlineScreenAdjustmentContext::OnlineScreenAdjustmentContext(hmi::ContextManager* manager,
                                                             resource::MethodEditSession methodSession)
    : UVContextBase(QStringLiteral("OnlineAdjustmentScreen.qml"), manager, std::move(methodSession))
{
    m_lidClosed = false;
    m_updateApplicationChart = false;
    if (!m_methodSession.isActive() || !oadj::stepOf(m_methodSession, method::MF_Title::kTypeId))
        return;
    method::MFStepHandle<method::MF_Adjustment> adjustment(
        oadj::stepOf(m_methodSession, method::MF_Adjustment::kTypeId));
    if (!adjustment.getCopy())
        return;
    m_hasAdjustmentStep = true;
    if (adjustment.getCopy()->getRecord().m_adjustType != eAdjustment_Systembaseline)
        return;
    const double lower =
        g_InstrumentType.type() == oadj::kInstrumentUv ? 190.0 : 330.0;
    // The baseline is drawn as it is measured, on a y axis that grows with it.
    constexpr double kYMinimum = -0.1;
    constexpr double kYMaximum = 0.1;
    m_chartModel = new brelantismodel::VuvizChartModel(this, false, true);
    m_chartModel->setDefaultYBounds(kYMinimum, kYMaximum);
    {
        auto chart = m_chartModel->lockChart();
        chart->getDataSet("Analog")->setWorldPort(qdchart::WorldPort{lower, kYMinimum, 1000.0, kYMaximum});
        // Ticks of 0.05 need two decimals.
        chart->leftDecimals = 2;
    }
    m_chartModel->resetChart();
}

OnlineScreenAdjustmentContext::~OnlineScreenAdjustmentContext() = default;

std::string OnlineScreenAdjustmentContext::serviceMethodId() const
{
    switch (m_analysisType) {
    case oadj::kAnalysisDarkcurrent:
        return "Z01";
    case oadj::kAnalysisSystembaseline:
        return "Y01";
    default:
        return std::string();
    }
}

void OnlineScreenAdjustmentContext::onContextPop()
{
    // While the end of the run is stored its worker holds the lease.
    releaseMethodSession();
    if (m_serviceMode)
        HeskContextManager::instance().removeContext(serviceMethodId());
}

void OnlineScreenAdjustmentContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    using S = OnlineScreenAdjustmentContext;
    const auto queued = Qt::QueuedConnection;
    UVContextBase::adaptorCreated(adaptor, jobId);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &S::analysis_done, queued);
    connect(&adaptor, &CContext::signal_boolean_result, this, &S::saveResultToDB, queued);
    connect(&adaptor, &CContext::signal_results, this, &S::setAdjustmentResults, queued);
    connect(&adaptor, &CContext::signal_show_waitingpopup, this, &S::showWaitingPopUp, queued);
    connect(&adaptor, &CContext::signal_hide_waitingpopup, this, &S::hideWaitingPopUp, queued);
    if (auto* adjust = qobject_cast<ContextInterfaceMeasureAdjust*>(&adaptor))
        connect(
            adjust, &ContextInterfaceMeasureAdjust::updateBlankValueOnGraph, this,
            [this](QString wavelength, QString value, QString) {
                updateAdjustValueOnGraph(wavelength, value);
            },
            queued);
}

model::ChartModel* OnlineScreenAdjustmentContext::getChartModel() const
{
    return m_chartModel;
}

// Reports of the run ------------------------------------------------------------------

void OnlineScreenAdjustmentContext::setOpticalPath(int cp, bool init)
{
    if (init)
        Q_EMIT initOpticalPathSuccessful(true);
    if (cp != 0) {
        Q_EMIT closeCheckChamberPopUp(true);
        return;
    }
    sendJobMessage(kOpticalPathError);
    popupChamberCheck();
}

void OnlineScreenAdjustmentContext::popupChamberCheck()
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    popups::beep(*this, oadj::kBeepOnce);
    oadj::startClosable(
        this,
        std::make_unique<model::OkCancelPopupInteractionModel>(oadj::kInfoKind, tr.getCheckchamberTitleStr(),
                                                               tr.getAdjustCheckchamberPopInfo513Str()),
        &OnlineScreenAdjustmentContext::closeCheckChamberPopUp);
}

void OnlineScreenAdjustmentContext::setLidCloseStatus(bool status, bool /*beforeMeasure*/)
{
    m_lidClosed = status;
    if (status) {
        if (m_lidPopupShown) {
            m_lidPopupShown = false;
            Q_EMIT closeLidPopUp(true);
        }
        return;
    }
    if (m_lidPopupShown)
        return;
    popups::beep(*this, oadj::kBeepOnce);
    m_lidPopupShown = true;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    oadj::startClosable<UVContextBase>(
        this,
        std::make_unique<model::OkCancelPopupInteractionModel>(oadj::kInfoKind, tr.getLidIsOpenStr(),
                                                               tr.getPopuplidisopencontentStr()),
        &UVContextBase::closeLidPopUp);
}

void OnlineScreenAdjustmentContext::showWaitingPopUp()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "XXXXXXXXXXXXXXXvvvvvvvvvvvvvvvvvvXXXXXXXXXXXXX show waiting popup \n");
    oadj::startClosable<UVContextBase>(this, std::make_unique<model::WaitingPopupInteractionModel>(),
                                       &UVContextBase::closePopUp);
}

void OnlineScreenAdjustmentContext::hideWaitingPopUp()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "XXXXXXXXXXXXXXXvvvvvvvvvvvvvvvvvvXXXXXXXXXXXXX hide waiting popup \n");
    Q_EMIT closePopUp(true);
}

void OnlineScreenAdjustmentContext::updateAdjustValueOnGraph(QString wavelength, QString value)
{
    setUpdateApplicationChart(true);
    // The y range grows to a fifth beyond the value: the baseline (about 1)
    // is drawn below the chart's top frame, not on it.
    const double y = value.toDouble();
    if (m_chartModel != nullptr)
        m_chartModel->appendPoint(wavelength, value, std::isfinite(y) ? std::abs(y) * oadj::kYHeadroom : 0.0);
}

void OnlineScreenAdjustmentContext::setAdjustmentResults(QVector<QString> results)
{
    if (m_analysisType == oadj::kAnalysisSystembaseline) {
        for (const QString& text : results) {
            const QStringList parts = text.split(QLatin1Char(','));
            m_adjustResults.push_back({parts.first(), parts.last()});
        }
    } else if (!results.isEmpty()) {
        m_adjustResults.push_back({results.first()});
    }
}

// Buttons ---------------------------------------------------------------------------

void OnlineScreenAdjustmentContext::goHomeButtonEvent()
{
    m_homeRequested = true;
    sendJobMessage(kUserStop, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenAdjustmentContext::stopButtonEvent()
{
    m_measurementStopped = true;
    if (jobId() != 0)
        sendJobMessage(kUserStop, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenAdjustmentContext::jobMessageNotDelivered(std::uint16_t /*messageId*/)
{
    analysis_done(true);
}

bool OnlineScreenAdjustmentContext::onStack() const
{
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return false;
    const std::vector<ContextBase*> stack = manager->getContextStack();
    return std::find(stack.begin(), stack.end(), this) != stack.end();
}

void OnlineScreenAdjustmentContext::goBackServiceHomeEvent()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goServiceHome();
}

// End of the run ----------------------------------------------------------------------

std::string OnlineScreenAdjustmentContext::resultsText(int analysisType, const Rows& rows)
{
    std::string text;
    for (const std::vector<QString>& row : rows) {
        if (row.empty())
            continue;
        if (analysisType == oadj::kAnalysisSystembaseline)
            text += row.front().toStdString() + "," + row.back().toStdString() + ";";
        else
            text += row.back().toStdString();
    }
    return text;
}

InstrumentHistoryOperationRecord OnlineScreenAdjustmentContext::historyEntryOf(int analysisType,
                                                                               const QString& rawValue)
{
    InstrumentHistoryOperationRecord entry;
    entry.m_operation_datetime = core::datetime();
    if (analysisType == oadj::kAnalysisSystembaseline) {
        QStringList values;
        const QStringList points = rawValue.split(QLatin1Char(';'));
        for (int i = 0; i + 1 < points.size(); ++i)
            values << points[i].section(QLatin1Char(','), 1, 1);
        entry.m_operation_type = eInstrumentHistoryOperationType_BaselineAdjustment;
        entry.m_baseline_adjust_value = values.join(QLatin1Char(',')).toStdString();
    } else {
        entry.m_operation_type = eInstrumentHistoryOperationType_DarkCurrentAdjustment;
        entry.m_darkCurrent_adjust_value = rawValue.toStdString();
    }
    return entry;
}

void OnlineScreenAdjustmentContext::save_adjust_value_into_intrumentHistory(QString raw_value)
{
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    if (resources == nullptr)
        return;
    // An entry the history refuses waits for the next start (one too long to
    // be kept is logged).
    Hesk3Help::write_serviceHistory_operation_or_keep(resources, historyEntryOf(m_analysisType, raw_value));
}

void OnlineScreenAdjustmentContext::analysis_done(bool bUserStop)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenAdjustmentContext::analysis_done bUserStop=%d\n",
             bUserStop ? 1 : 0);
    if (m_analysisEnded)
        return;
    m_analysisEnded = true;
    QTimer::singleShot(oadj::kAnalysisEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

void OnlineScreenAdjustmentContext::finishAnalysis(bool bUserStop)
{
    if (bUserStop) {
        setJobId(0);
        // A stop in service mode leaves towards the service home, once.
        if (m_serviceMode) {
            goBackServiceHomeEvent();
            return;
        }
    }
    if (m_homeRequested) {
        Q_EMIT closePopUp(true);
    } else if (m_userStopped) {
        // Home takes every screen down: nothing is stored or shown.
        Q_EMIT goHome();
        return;
    }
    if (bUserStop || !m_hasAdjustmentStep) {
        showResult(bUserStop);
        return;
    }

    // The method and the history are written off the GUI thread; the
    // session goes to the worker, which releases it.
    resource::MethodEditSession session = m_methodSession;
    m_methodSession = session.hasRepresentative() ? resource::MethodEditSession(session.getResourceKey().name)
                                                  : resource::MethodEditSession();
    const auto resources = m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
    const int analysisType = m_analysisType;
    const bool passed = m_adjustResultOk;
    const Rows rows = m_adjustResults;
    m_waitingPopup = popups::showWaiting(*this);
    const bool started = m_worker.start(
        [this, session, resources, analysisType, passed, rows]() mutable {
            if (resources == nullptr)
                return;
            if (!session.isActive())
                resources->requestSession(session);
            QString raw;
            if (session.isActive()) {
                method::MFStepHandle<method::MF_Adjustment> step(
                    oadj::stepOf(session, method::MF_Adjustment::kTypeId));
                if (step.getCopy()) {
                    MFAdjustmentRecord& record = step.getCopy()->getRecord();
                    record.m_measurementDoneTime = core::datetime(true).toString();
                    record.m_result = passed ? eRESULT_OK : eRESULT_ERROR;
                    record.m_str_results = resultsText(analysisType, rows);
                    raw = QString::fromStdString(record.m_str_results);
                    if (!step.commit() || !session.commit())
                        CORE_LOG(ALWAYS, core::log::kLevelAny,
                                 "OnlineScreenAdjustmentContext::analysis_done result not stored\n");
                }
            }
            resources->releaseSession(session);
            save_adjust_value_into_intrumentHistory(raw);
        },
        [this] {
            popups::cancel(*this, m_waitingPopup);
            m_waitingPopup = -1;
            showResult(false);
        });
    if (!started) {
        popups::cancel(*this, m_waitingPopup);
        m_waitingPopup = -1;
        showResult(false);
    }
}

void OnlineScreenAdjustmentContext::showResult(bool bUserStop)
{
    // Taken down meanwhile (home): no result screen over the home page.
    if (!onStack())
        return;
    auto* result = new AdjustmentResultContext(contextManager(), m_methodSession);
    connect(result, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(result, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&UVContextBase::restartButtonEvent));
    connect(result, &AdjustmentResultContext::goServiceHome, this,
            &OnlineScreenAdjustmentContext::goBackServiceHomeEvent);
    result->setJobId(jobId());
    result->setCuvettePos(cuvette_Pos());
    result->setUserStop(bUserStop);
    result->setAdjustResults(m_adjustResults);
    result->setAdjustResult(m_adjustResultOk);
    result->setIsServiceMode(m_serviceMode);
    contextManager()->pushContext(result);
}

} // namespace context
