#include "context/photometric/OnlineScreenPhotometricContext.h"

#include "context/measurement/ContextInterfaceMeasureValues.h"
#include "context/measurement/PreparedContexts.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/shared/CContext.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MFStepHandle.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Photometric.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QTimer>

namespace context {

namespace onlinephotometric {

constexpr auto kQueued = Qt::QueuedConnection;
// The step's last reports, queued before its end, reach the page first.
constexpr int kAnalysisEndDelayMs = 100;
const QString kWaiting = QStringLiteral("---");
const QString kLamdaWaiting = QStringLiteral("*---");

using ValueSignal = void (OnlineScreenPhotometricContext::*)();

} // namespace onlinephotometric

namespace opc = onlinephotometric;

OnlineScreenPhotometricContext::OnlineScreenPhotometricContext(hmi::ContextManager* manager,
                                                               resource::MethodEditSession methodSession)
    : OnlineScreenPhotometricContext(QStringLiteral("OnlineScreen.qml"), manager, std::move(methodSession))
{
}

OnlineScreenPhotometricContext::OnlineScreenPhotometricContext(hmi::ContextManager* manager,
                                                               resource::MethodEditSession methodSession,
                                                               bool, bool)
    : OnlineScreenPhotometricContext(QStringLiteral("OnlinePerformanceScreen.qml"), manager,
                                     std::move(methodSession))
{
}

OnlineScreenPhotometricContext::OnlineScreenPhotometricContext(hmi::ContextManager* manager,
                                                               resource::MethodEditSession methodSession,
                                                               bool)
    : OnlineScreenPhotometricContext(QStringLiteral("OnlineTervalinScreen.qml"), manager,
                                     std::move(methodSession))
{
}

OnlineScreenPhotometricContext::OnlineScreenPhotometricContext(const QString& qmlPage,
                                                               hmi::ContextManager* manager,
                                                               resource::MethodEditSession methodSession)
    : UVContextBase(qmlPage, manager, std::move(methodSession))
{
    m_lidClosed = false;
    loadMethod();
}

OnlineScreenPhotometricContext::~OnlineScreenPhotometricContext() = default;

void OnlineScreenPhotometricContext::loadMethod()
{
    if (!m_methodSession.isActive())
        return;
    // A method without its wavelength step shows no wavelength.
    if (const auto& wavePath = m_wavePathStep.getCopy()) {
        m_nWaveLengthSlots = wavePath->getRecord().m_wavelengthNum + 1;
        m_bLamdaVisible = wavePath->getRecord().m_backgroundCorrect;
    }
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_Photometric::kTypeId, step);
    method::MFStepHandle<method::MF_Photometric> photometric(step);
    if (!photometric.getCopy())
        return;
    m_nUnit = static_cast<int>(photometric.getCopy()->getRecord().m_unit);
    switch (m_nUnit) {
    case 1:
        m_bAbsorbanceVisible = true;
        m_bTransmVisible = false;
        break;
    case 2:
        m_bAbsorbanceVisible = false;
        m_bTransmVisible = true;
        break;
    case 3:
        m_bAbsorbanceVisible = m_bTransmVisible = true;
        break;
    default:
        break;
    }
}

void OnlineScreenPhotometricContext::onContextPush()
{
    unlistPreparedContext(this);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPhotometricContext::%s(%d) enable all clicks.",
             "onContextPush", __LINE__);
    enableAllClicks();
}

// Adaptors -------------------------------------------------------------------------

void OnlineScreenPhotometricContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    connectStepEnd(adaptor);
    connectValues(adaptor, nullptr);
}

void OnlineScreenPhotometricContext::connectStepEnd(CContext& adaptor)
{
    using S = OnlineScreenPhotometricContext;
    connect(&adaptor, &CContext::signal_init_wavelength_value, this, &S::init_WaveLength_Value, opc::kQueued);
    connect(&adaptor, &CContext::signal_analysis_failed, this, &S::analysis_failed, opc::kQueued);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &S::analysis_done, opc::kQueued);
}

void OnlineScreenPhotometricContext::connectValues(
    CContext& adaptor, void (OnlineScreenPhotometricContext::*results)(QVector<QString>))
{
    if (results != nullptr)
        connect(&adaptor, &CContext::signal_results, this, results, opc::kQueued);
    connectValueSlots<OnlineScreenPhotometricContext>(adaptor);
}

// Value table ----------------------------------------------------------------------

void OnlineScreenPhotometricContext::refreshTableRows(Rows& rows)
{
    const bool lamda = isLamdaVisible();
    if (m_nUnit < 1 || m_nUnit > 3)
        return;
    const auto row = [this](const QString& wavelength, const QString& a, const QString& t) {
        switch (m_nUnit) {
        case 1:
            return std::vector<QString>{wavelength, a};
        case 2:
            return std::vector<QString>{wavelength, t};
        default:
            return std::vector<QString>{wavelength, a, t};
        }
    };
    Rows built;
    if (lamda)
        built.push_back(row(lamdaWavelengthValue(), lamda_A_Value(), lamda_T_Value()));
    for (int k = 1; k <= 5; ++k)
        built.push_back(row(m_wavelengths[k], m_absorbances[k], m_transmittances[k]));
    rows = std::move(built);
    for (int surplus = 6 - m_nWaveLengthSlots; surplus > 0 && !rows.empty(); --surplus)
        rows.pop_back();
}

void OnlineScreenPhotometricContext::refreshTable()
{
    refreshTableRows(m_vecTableRows);
    if (m_model != nullptr)
        m_model->updateData(m_vecTableRows);
}

void OnlineScreenPhotometricContext::setBlankValues(const Rows& rows)
{
    if (rows.size() < 2 || rows[0].empty() || rows[1].empty()) {
        CORE_LOG(ALWAYS, core::log::kLevelEvent,
                 "OnlineScreenPhotometricContext::setBlankValues %d rows: no wavelength table\n",
                 static_cast<int>(rows.size()));
        return;
    }
    for (std::size_t k = 0; k < m_wavelengths.size(); ++k)
        if (k < rows.size() && !rows[k].empty())
            m_wavelengths[k] = rows[k][0];
    setAllValues(opc::kWaiting);
    refreshTableRows(m_vecTableRows);
    delete m_model;
    m_model = new model::NormalListModel(this, m_nUnit, m_vecTableRows);
    if (isLamdaVisible() && m_nWaveLengthSlots > 2) {
        m_model->setRowStyle(0, model::RowPropertiesModel::Highlighted1);
        m_model->setHighlightFirstRow(true);
    }
}

void OnlineScreenPhotometricContext::setAllValues(const QString& text)
{
    m_absorbances.fill(text);
    m_transmittances.fill(text);
}

void OnlineScreenPhotometricContext::init_WaveLength_Value(QVector<int>)
{
    setAllValues(opc::kWaiting);
    Q_EMIT waveLength1_A_ValueChanged();
    Q_EMIT waveLength1_T_ValueChanged();
    refreshTable();
}

void OnlineScreenPhotometricContext::emitValueChanged(Quantity quantity, int index)
{
    const opc::ValueSignal absorbance[] = {
        &OnlineScreenPhotometricContext::lamda_A_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength1_A_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength2_A_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength3_A_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength4_A_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength5_A_ValueChanged,
    };
    const opc::ValueSignal transmittance[] = {
        &OnlineScreenPhotometricContext::lamda_T_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength1_T_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength2_T_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength3_T_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength4_T_ValueChanged,
        &OnlineScreenPhotometricContext::waveLength5_T_ValueChanged,
    };
    if (index < 0 || index > 5)
        return;
    const opc::ValueSignal changed = quantity == kAbsorbance ? absorbance[index] : transmittance[index];
    Q_EMIT(this->*changed)();
}

void OnlineScreenPhotometricContext::storeText(Quantity quantity, int index, const QString& text)
{
    if (index < 1 || index > 5 || texts(quantity)[index] == text)
        return;
    if (holdBack(quantity, index, text, false))
        return;
    texts(quantity)[index] = text;
    emitValueChanged(quantity, index);
}

bool OnlineScreenPhotometricContext::holdBack(Quantity quantity, int index, const QString& text, bool table)
{
    // The user's stop is on its way to the step, which then drops what it
    // measured: a value that comes meanwhile is not shown, unless the step
    // ends without the stop (it kept the value).
    if (!m_stopSent)
        return false;
    m_heldValues.push_back({quantity, index, text, table});
    return true;
}

void OnlineScreenPhotometricContext::setValue(Quantity quantity, int index, const QString& text)
{
    if (texts(quantity)[index] != text && holdBack(quantity, index, text, true))
        return;
    showValue(quantity, index, text);
}

void OnlineScreenPhotometricContext::showValue(Quantity quantity, int index, const QString& text)
{
    QString& held = texts(quantity)[index];
    if (held == text)
        return;
    held = text;
    if (index == 0) {
        if (!isLamdaVisible())
            return;
        if (isSingleMeasurementVisible())
            emitValueChanged(quantity, 0);
        else
            refreshTable();
        return;
    }
    // The last measuring wavelength's value: nothing left to stop.
    if (m_nWaveLengthSlots == index + 1)
        setStopButtonEnable(false);
    if (index == 1) {
        refreshTableRows(m_vecTableRows);
        if (isSingleMeasurementVisible())
            emitValueChanged(quantity, 1);
        else if (m_model != nullptr)
            m_model->updateData(m_vecTableRows);
        return;
    }
    if (quantity == kTransmittance && isSingleMeasurementVisible())
        emitValueChanged(quantity, index);
    else
        refreshTable();
}

// Buttons --------------------------------------------------------------------------

void OnlineScreenPhotometricContext::stopButtonEvent()
{
    if (m_bUserStop)
        return;
    m_bUserStop = true;
    if (m_jobId == 0)
        return;
    const QString stopText = translator::UVTranslator::current().getEMeasurementStatus_StopStr();
    const auto waiting = [](const QString& text) {
        return text == opc::kWaiting || text == opc::kLamdaWaiting;
    };
    bool marked = false;
    const std::size_t width = m_vecTableRows.empty() ? 0 : m_vecTableRows.front().size();
    for (auto& row : m_vecTableRows) {
        if (width == 2 && row.size() >= 2 && waiting(row[1])) {
            row[1] = stopText;
            marked = true;
        } else if (width == 3 && row.size() >= 3 && (waiting(row[1]) || waiting(row[2]))) {
            if (waiting(row[1]))
                row[1] = stopText;
            row[2] = stopText;
            marked = true;
        }
        if (marked)
            break;
    }
    if (!marked && m_measurementType == 1 && !m_vecTableRows.empty() && m_vecTableRows.back().size() >= 2)
        m_vecTableRows.back()[1] = stopText;
    m_stopSent = sendJobMessage(method::JobMessageUserStop::kMessageId,
                                std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenPhotometricContext::goHomeButtonEvent()
{
    m_bGoHome = true;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPhotometricContext::goHomeButtonEvent m_jobId=%llu\n",
             static_cast<unsigned long long>(jobId()));
    // Without a job nothing will end the analysis: home at once.
    m_stopSent = sendJobMessage(method::JobMessageUserStop::kMessageId,
                                std::make_shared<method::JobMessageUserStop>());
    if (!m_stopSent)
        jobMessageNotDelivered(method::JobMessageUserStop::kMessageId);
}

void OnlineScreenPhotometricContext::promptStartButtonEvent()
{
    CORE_LOG(
        ALWAYS, core::log::kLevelAny,
        "OnlineScreenPhotometricContext::promptStartButtonEvent JOB_MESSAGE_CONTINUE_METHOD m_jobId=%llu\n",
        static_cast<unsigned long long>(jobId()));
    if (m_jobId == 0)
        return;
    setIsShowPrompt(false);
    sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
}

// End of the analysis ------------------------------------------------------------

void OnlineScreenPhotometricContext::jobMessageNotDelivered(std::uint16_t messageId)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenPhotometricContext::jobMessageNotDelivered %d\n",
             int(messageId));
    analysis_done(m_bUserStop);
}

void OnlineScreenPhotometricContext::analysis_done(bool bUserStop)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenPhotometricContext::analysis_done bUserStop=%d, m_bUserStop=%d\n",
             bUserStop ? 1 : 0, m_bUserStop ? 1 : 0);
    // One end per analysis: a lost message after the end changes nothing.
    if (m_analysisEnding)
        return;
    m_analysisEnding = true;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = m_bUserStop;
    QTimer::singleShot(opc::kAnalysisEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

void OnlineScreenPhotometricContext::finishAnalysis(bool bUserStop)
{
    showHeldValues(!bUserStop);
    if (endAnalysisGoesHome(bUserStop || m_bUserStop))
        return;
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    auto* result = new PhotometricResultContext(manager, m_methodSession, m_vecTableRows);
    connectResultScreen(result);
    if (setup::SystemInfo::instance()->m_isTutorialActive)
        relayForwardStep(result);
    manager->pushContext(result);
}

void OnlineScreenPhotometricContext::showHeldValues(bool kept)
{
    // The step ended without the stop: what it measured was kept, and the
    // result shows it.
    m_stopSent = false;
    auto held = std::move(m_heldValues);
    m_heldValues.clear();
    if (!kept)
        return;
    for (const HeldValue& value : held)
        if (value.table)
            showValue(value.quantity, value.index, value.text);
        else
            storeText(value.quantity, value.index, value.text);
}

bool OnlineScreenPhotometricContext::endAnalysisGoesHome(bool stopped)
{
    setIsWaittingShow(false);
    if (stopped)
        m_jobId = 0;
    if (!m_bGoHome && !m_userStopped)
        return false;
    Q_EMIT goHome();
    return true;
}

void OnlineScreenPhotometricContext::connectResultScreen(UVContextBase* result)
{
    connect(result, &UVContextBase::goHome, this, &UVContextBase::goHome);
    connect(result, qOverload<bool>(&UVContextBase::restart), this,
            qOverload<bool>(&UVContextBase::restartButtonEvent));
}

} // namespace context
