#include "context/testkits/OnlineScreenSpectroBlankContext.h"

#include "context/shared/CContext.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/testkits/OnlineScreenSpectroContext.h"
#include "context/measurement/PreparedContexts.h"
#include "context/testkits/SpectroBlankResultContext.h"
#include "core/datetime.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/steps/BlankDataText.h"
#include "methods/JobMessagePayloads.h"
#include "methods/steps/MF_OpticalPath.h"
#include "methods/helper/MethodHelper.h"
#include "methods/SavedBlanks.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QTimer>

#include <algorithm>

namespace context {

namespace onlinespectroblank_detail {

// The step's last reports, queued before its end, reach the page first.
constexpr int kAnalysisEndDelayMs = 100;

QString nanometres(int tenths)
{
    return QString::fromStdString(method::blankdatatext::nanometres(static_cast<std::uint32_t>(std::max(tenths, 0))));
}

} // namespace onlinespectroblank_detail

namespace kitzero = onlinespectroblank_detail;

OnlineScreenSpectroBlankContext::OnlineScreenSpectroBlankContext(hmi::ContextManager* manager,
                                                                 resource::MethodEditSession session)
    : BlankValuesScreen(QStringLiteral("OnlineSpectroBlankScreen.qml"), manager, std::move(session))
{
    m_lidClosed = false;
    if (!m_methodSession.isActive())
        return;
    makeBlankViews();
    m_resultContext = new SpectroBlankResultContext(manager, m_methodSession);
    listPreparedContext(m_resultContext);
    // The coded-test step reports to the online screen behind the result.
    setFollowUpScreen(m_resultContext->onlineScreen());
}

OnlineScreenSpectroBlankContext::~OnlineScreenSpectroBlankContext()
{
    setFollowUpScreen(nullptr);
    releasePreparedContext(m_resultContext);
}

void OnlineScreenSpectroBlankContext::onContextPush()
{
    unlistPreparedContext(this);
    tellHolderTurned(m_onlyBlankMeasure, translator::UVTranslator::current().getHolderTurnedMeasureZeroStr());
}

void OnlineScreenSpectroBlankContext::onContextPop()
{
}

void OnlineScreenSpectroBlankContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    auto* blank = qobject_cast<ContextInterfaceMeasureBlank*>(&adaptor);
    if (blank == nullptr)
        return;
    using Self = OnlineScreenSpectroBlankContext;
    connect(blank, &CContext::signal_init_wavelength_value, this, &Self::init_WaveLength_Value,
            Qt::QueuedConnection);
    connectBlankValues(*blank);
    connect(blank, &CContext::signal_analysis_failed, this, &Self::analysis_failed, Qt::QueuedConnection);
    connect(blank, &CContext::signal_analysis_finished, this, &Self::analysis_done, Qt::QueuedConnection);
}

void OnlineScreenSpectroBlankContext::setLamdaMeasureNotShow(bool bLamdaMeasureNotShow)
{
    if (bLamdaMeasureNotShow)
        m_table.setLamdaVisible(false);
}

// Wavelengths ----------------------------------------------------------------------

void OnlineScreenSpectroBlankContext::init_WaveLength_Value(QVector<int> vecWavelength)
{
    if (m_measurementType != 1)
        return;
    // The correction wavelength leads the list: the step's own when the
    // method corrects at a wavelength of its own, else 840.0 nm.
    bool ownCorrection = false;
    if (const auto& wavePath = m_wavePathStep.getCopy()) {
        const MFWavePathRecord& record = wavePath->getRecord();
        ownCorrection = (m_onlyBlankMeasure || record.m_backgroundCorrect) && !(record.m_lamdaCorrect == decfloat(0));
    }
    if (!ownCorrection)
        vecWavelength.prepend(BlankWavelengthRows::kDefaultCorrectionWavelength);
    // A hidden correction row is put back in front by the table.
    if (!m_table.lamdaVisible() && !vecWavelength.isEmpty())
        vecWavelength.removeFirst();
    showWavelengths(std::move(vecWavelength), [](int, int tenths) { return kitzero::nanometres(tenths); });
    restoreSavedZero();
}

int OnlineScreenSpectroBlankContext::zeroSlot() const
{
    std::shared_ptr<method::MFNode> opticalPath;
    int position = 0;
    if (m_methodSession.isActive() &&
        MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_OpticalPath::kTypeId, opticalPath) >= 0) {
        method::MFStepHandle<method::MF_OpticalPath> handle(opticalPath);
        if (handle.getCopy())
            position = handle.getCopy()->getRecord().m_cuvettePosition;
    }
    return method::savedblanks::slotOfCuvettePosition(position);
}

void OnlineScreenSpectroBlankContext::restoreSavedZero()
{
    // The wavelengths this zero does not measure keep their saved values.
    m_savedZeroRows.clear();
    m_savedZeroTimes.clear();
    const auto& blankStep = m_blankStep.getCopy();
    const int slot = zeroSlot();
    if (blankStep == nullptr || slot == method::savedblanks::kNoSlot)
        return;
    const MFBlankRecord& record = blankStep->getRecord();
    // A saved zero that is no number is none: nothing of it is kept.
    if (method::blankdatatext::toBlanks(method::savedblanks::content(record, slot)).empty() ||
        method::savedblanks::savedTime(record, slot).empty())
        return;
    for (const method::blankdatatext::Entry& entry : method::blankdatatext::parse(method::savedblanks::content(record, slot))) {
        m_savedZeroRows.push_back({QString::fromStdString(entry.wavelength), QString::fromStdString(entry.value),
                                   QString::fromStdString(entry.gain)});
        const std::optional<std::uint32_t> tenths = entry.wavelengthTenths();
        m_savedZeroTimes.push_back(tenths ? method::savedblanks::zeroTime(record, slot, *tenths) : std::string());
    }
}

// Buttons ----------------------------------------------------------------------------

void OnlineScreenSpectroBlankContext::promptStartButtonEvent()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenSpectroBlankContext::promptStartButtonEvent JOB_MESSAGE_CONTINUE_METHOD m_jobId=%llu\n",
             static_cast<unsigned long long>(jobId()));
    if (jobId() == 0)
        return;
    setIsShowPrompt(false);
    sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
}

void OnlineScreenSpectroBlankContext::sendStop()
{
    if (!sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>()))
        jobMessageNotDelivered(method::JobMessageUserStop::kMessageId);
}

void OnlineScreenSpectroBlankContext::goHomeButtonEvent()
{
    m_goHomeRequested = true;
    sendStop();
}

void OnlineScreenSpectroBlankContext::stopButtonEvent()
{
    if (m_stopRequested)
        return;
    m_stopRequested = true;
    if (jobId() != 0)
        sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenSpectroBlankContext::spectroBackBlankEvent()
{
    if (jobId() == 0)
        return;
    Q_EMIT zeroBlankBack();
    m_spectroBackRequested = true;
    sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenSpectroBlankContext::goBackBlankSREvent()
{
    Q_EMIT goBackBlankSR();
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
}

void OnlineScreenSpectroBlankContext::spectroBlankClosedEvent()
{
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT spectroBlankClosed();
}

// End of the analysis ------------------------------------------------------------------

void OnlineScreenSpectroBlankContext::jobMessageNotDelivered(std::uint16_t messageId)
{
    // No job will end the analysis: it ends here.
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenSpectroBlankContext::jobMessageNotDelivered %d\n",
             int(messageId));
    analysis_done(true);
}

void OnlineScreenSpectroBlankContext::analysis_done(bool bUserStop)
{
    if (m_analysisPending)
        return;
    m_analysisPending = true;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = m_stopRequested;
    QTimer::singleShot(kitzero::kAnalysisEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

bool OnlineScreenSpectroBlankContext::leaveOnRequest()
{
    if (m_goHomeRequested || userStopped()) {
        setIsWaittingShow(false);
        Q_EMIT goHome();
        return true;
    }
    if (m_barcodeRestartPending) {
        newBarcodeStartEvent(m_barcodeInfo, m_testFileName, m_testIsCombined);
        return true;
    }
    if (m_spectroBackRequested) {
        pop();
        return true;
    }
    return false;
}

void OnlineScreenSpectroBlankContext::finishAnalysis(bool bUserStop)
{
    m_analysisPending = false;
    setIsWaittingShow(false);
    const bool stopped = bUserStop || m_stopRequested;
    if (m_onlyBlankMeasure) {
        if (!bUserStop && m_methodSession.isActive())
            storeZeroBlank();
        if (leaveOnRequest())
            return;
        if (!stopped) {
            pop();
            return;
        }
        showStopped();
        m_jobId = 0;
        showResult(true);
        return;
    }
    const auto& blank = m_blankStep.getCopy();
    if (blank != nullptr && !blank->getRecord().m_remeasureBlank) {
        // The stored blank was used: the screen was never shown.
        Q_EMIT signal_closeMeasureSpectroWaiting();
        if (++m_blankAnalysisDoneCount == 1) {
            if (hmi::ContextManager* manager = contextManager())
                manager->pushContext(this);
        } else {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "blank_analysis_done2 =%d", m_blankAnalysisDoneCount);
        }
    }
    if (leaveOnRequest())
        return;
    if (bUserStop)
        m_jobId = 0;
    showResult(bUserStop);
}

void OnlineScreenSpectroBlankContext::storeZeroBlank()
{
    const auto& blankStep = m_blankStep.getCopy();
    if (blankStep == nullptr || !blankStep->getRecord().m_remeasureBlank || m_measurementType != 1)
        return;
    MFBlankRecord& record = blankStep->getRecord();
    const std::string now = core::datetime(true).toString();
    const int slot = zeroSlot();
    const model::TextRows values = m_table.valuesToStore();
    if (slot != method::savedblanks::kNoSlot && !values.empty()) {
        // The saved rows, each wavelength measured now replaced or added with
        // the time of now; the others keep the time of their own zero.
        model::TextRows rows = m_savedZeroRows;
        std::vector<std::string> times = m_savedZeroTimes;
        times.resize(rows.size());
        for (const model::TextRow& value : values) {
            const auto same = std::find_if(rows.begin(), rows.end(), [&](const model::TextRow& row) {
                return !row.empty() && !value.empty() && row.front() == value.front();
            });
            if (same != rows.end()) {
                *same = value;
                times[static_cast<std::size_t>(same - rows.begin())] = now;
            } else {
                rows.push_back(value);
                times.push_back(now);
            }
        }
        std::vector<std::pair<std::string, std::string>> wavelengthTimes;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].empty())
                wavelengthTimes.emplace_back(rows[i].front().toStdString(), times[i]);
        record.m_remeasureBlank = false;
        method::savedblanks::content(record, slot) = BlankWavelengthRows::contentText(rows);
        method::savedblanks::savedTime(record, slot) = method::savedblanks::zeroTimesText(wavelengthTimes);
    }
    record.m_zeroBlanksSaveTime = now;
    if (!m_blankStep.commit() || !m_methodSession.commit())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenSpectroBlankContext::analysis_done zero not stored\n");
}

void OnlineScreenSpectroBlankContext::showStopped()
{
    if (m_measurementType != 1)
        return;
    const QString stop = m_zeroFailed ? BlankWavelengthRows::failedText() : BlankWavelengthRows::stopText();
    const bool lamdaDone = m_table.status(0) != BlankWavelengthRows::noValueText();
    m_table.setStatus(0, lamdaDone ? BlankWavelengthRows::doneText() : stop);
    m_table.setStatus(1, stop);
    if (isLamdaVisible())
        Q_EMIT lamda_Blank_ValueChanged();
    Q_EMIT waveLength1_Blank_ValueChanged();
    m_table.refresh(m_listModel);
}

void OnlineScreenSpectroBlankContext::showResult(bool bUserStop)
{
    SpectroBlankResultContext* result = m_resultContext;
    hmi::ContextManager* manager = contextManager();
    if (result == nullptr || manager == nullptr) {
        Q_EMIT goHome();
        return;
    }
    if (!m_resultConnected) {
        m_resultConnected = true;
        connect(result, &UVContextBase::goHome, this, &UVContextBase::goHome);
        connect(result, qOverload<bool>(&UVContextBase::restart), this,
                qOverload<bool>(&UVContextBase::restartButtonEvent));
        connect(result, &SpectroBlankResultContext::updateBlankSRAbsorbance, this,
                &OnlineScreenSpectroBlankContext::updateBlankSRAbsorbanceEvent);
        connect(result, &SpectroBlankResultContext::goBackBlankSR, this,
                &OnlineScreenSpectroBlankContext::goBackBlankSREvent);
        connect(result, &UVContextBase::restartBlank, this, &UVContextBase::restartBlankButtonEvent);
        connect(result, &SpectroBlankResultContext::spectroBlankClosed, this,
                &OnlineScreenSpectroBlankContext::spectroBlankClosedEvent);
        connect(result, &UVContextBase::signal_newBarcodeStart, this, &UVContextBase::newBarcodeStartEvent);
    }
    result->setJobId(jobId());
    result->setUserStop(bUserStop);
    // A failed zero's popup stays over its result.
    result->setBlankFailed(m_zeroFailed);
    result->setBlankSRMeasure(m_blankSRMeasure);
    result->setShowPrompt(m_showSamplePrompt || m_blankSRMeasure);
    result->setBlankListData(m_table.rows());
    result->setOnlineModelData(m_onlineModelData);
    manager->pushContext(result);
    if (!bUserStop)
        result->startMeasurementOperation();
}

} // namespace context
