#include "context/testkits/OnlineScreenSpectroContext.h"

#include "context/measurement/ContextInterfaceMeasureSpectro.h"
#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "context/testkits/TervalinResultContext.h"
#include "context/testkits/TestKitResults.h"
#include "core/decfloat.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/JobMessagePayloads.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QTimer>

namespace context {

namespace onlinespectro_detail {

constexpr auto kQueued = Qt::QueuedConnection;
constexpr std::int32_t kBeepInfo = 1;
constexpr std::uint32_t kKindInfoNoButton = 0;
// The step's last reports, queued before its end, reach the page first.
constexpr int kAnalysisEndDelayMs = 100;
const QString kWaiting = QStringLiteral("---");
const QString kMean = QString::fromUtf8("Ø");

QString threeDecimals(const QString& text)
{
    return QString::number(text.toDouble(), 'f', 3);
}

QString stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

// The coded-test settings ask for the sample identifier at every run.
bool sampleIdAskedEachRun(hmi::ContextManager* manager)
{
    const auto resources = projectResources(manager);
    if (!resources)
        return false;
    resource::SpectroSettingRecord_ReadSession settings("SpectroSetting");
    resources->requestSession(settings);
    if (!settings.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "OnlineScreenSpectroContext: settings not read\n");
        return false;
    }
    const bool asked = settings.getRecord().m_sampleId;
    resources->releaseSession(settings);
    return asked;
}

} // namespace onlinespectro_detail

namespace kitonline = onlinespectro_detail;

OnlineScreenSpectroContext::OnlineScreenSpectroContext(hmi::ContextManager* manager,
                                                       resource::MethodEditSession session)
    : OnlineScreenPhotometricContext(manager, std::move(session), true),
      m_tabs(new KitTabBar(this, KitTabBar::kResults))
{
    m_kit.take(m_methodSession);
    m_absorbanceValue = differentiation() ? QStringLiteral("---/---") : kitonline::kWaiting;
    m_nUnit = 1;
    computeIndexes();
}

OnlineScreenSpectroContext::~OnlineScreenSpectroContext()
{
    showPrinting(false);
}

void OnlineScreenSpectroContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    UVContextBase::adaptorCreated(adaptor, jobId);
    using S = OnlineScreenSpectroContext;
    connect(&adaptor, &CContext::signal_init_wavelength_value, this, &S::init_WaveLength_Value, kitonline::kQueued);
    connect(&adaptor, &CContext::signal_analysis_failed, this, &S::analysis_failed, kitonline::kQueued);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &S::analysis_done, kitonline::kQueued);
    connect(&adaptor, &CContext::signal_results, this, &S::setSpectroResults, kitonline::kQueued);
    connect(&adaptor, &CContext::signal_sampleid_done, this, &S::sampleidInput_done, kitonline::kQueued);
    connect(&adaptor, &CContext::signal_printing, this, &S::showPrinting, kitonline::kQueued);
    connectValueSlots<S>(adaptor);
    if (auto* spectro = qobject_cast<ContextInterfaceMeasureSpectro*>(&adaptor))
        connect(spectro, &ContextInterfaceMeasureSpectro::singal_SpectroBMeasure, this, &S::setSpectroBMeasure,
                kitonline::kQueued);
}

// Kit values -----------------------------------------------------------------------

void OnlineScreenSpectroContext::computeIndexes()
{
    const QStringList units = testkit::unitList(kit(), testkit::UnitRule::Online).split(QLatin1Char(','));
    m_unitIndex = testkit::indexIn(units, unitValue(), 0);
    m_citationIndex = testkit::indexIn(testkit::citations(kit()), citationValue(), 0);
}

QString OnlineScreenSpectroContext::citationValue() const
{
    return testkit::citationShown(kit());
}

QString OnlineScreenSpectroContext::unitValue() const
{
    return testkit::unitShown(kit(), testkit::UnitRule::Online);
}

QString OnlineScreenSpectroContext::unitListStr() const
{
    return testkit::unitList(kit(), testkit::UnitRule::Online);
}

bool OnlineScreenSpectroContext::isExpertMode() const
{
    return testkit::expertMode();
}

bool OnlineScreenSpectroContext::isTurbidityCorrectionValueVisible() const
{
    return kit().m_allTurbidityCorr;
}

bool OnlineScreenSpectroContext::isDifferentiationValueVisible() const
{
    return kit().m_allowDifferential;
}

QString OnlineScreenSpectroContext::lotIdValue() const
{
    return testkit::lotText(m_lotIdValue);
}

void OnlineScreenSpectroContext::setCitationValue(QString value)
{
    MFTervalinRecord& record = kit();
    if (!testkit::rememberChoice(record.m_selectedCitation, record.m_entityNo, value))
        return;
    record.m_currentEntityNoSelectedCitation = value.toStdString();
    Q_EMIT citationValueChanged();
}

void OnlineScreenSpectroContext::setUnitValue(QString value)
{
    MFTervalinRecord& record = kit();
    if (!testkit::rememberChoice(record.m_selectedUnit, record.m_entityNo, value))
        return;
    record.m_currentEntityNoSelectedUnit = value.toStdString();
    Q_EMIT unitValueChanged();
}

int OnlineScreenSpectroContext::getPathLengthIndex() const
{
    return testkit::pathLengthIndex(kit(), m_kit.cuvettePosition());
}

int OnlineScreenSpectroContext::checkResultRange(QString& value, const QString& formatted, int column) const
{
    return m_kit.checkColumnRange(value, formatted, column);
}

int OnlineScreenSpectroContext::checkResultDisplayRange(QString& value, const QString& formatted) const
{
    return m_kit.checkDisplayRange(value, formatted);
}

// Plain setters ----------------------------------------------------------------------

void OnlineScreenSpectroContext::setAbsorbanceValue(QString value)
{
    m_absorbanceValue = std::move(value);
    Q_EMIT absorbanceValueChanged();
}

void OnlineScreenSpectroContext::setLotIdValue(QString value)
{
    m_lotIdValue = std::move(value);
    Q_EMIT lotIdValueChanged();
}

void OnlineScreenSpectroContext::setSampeIdValue(QString value)
{
    m_sampeIdValue = std::move(value);
    Q_EMIT sampeIdValueChanged();
}

bool OnlineScreenSpectroContext::isSingleMeasurementVisible() const
{
    return m_nWaveLengthSlots == 2 || m_bBlankSRMeasure;
}

// Buttons --------------------------------------------------------------------------

void OnlineScreenSpectroContext::promptStartButtonEvent()
{
    m_bPromptStarted = true;
    OnlineScreenPhotometricContext::promptStartButtonEvent();
    m_tabs->show(false, false, true, KitTabBar::kResults);
    setIsShowPrompt(false);
}

void OnlineScreenSpectroContext::stopButtonEvent()
{
    if (m_bStopRequested || jobId() == 0)
        return;
    m_bStopRequested = true;
    m_bUserStop = true;
    sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenSpectroContext::spectroBackBlankEvent()
{
    if (jobId() == 0)
        return;
    m_bBackToBlankRequested = true;
    sendJobMessage(method::JobMessageUserStop::kMessageId, std::make_shared<method::JobMessageUserStop>());
}

void OnlineScreenSpectroContext::goBackBlankSREvent()
{
    Q_EMIT goBackBlankSR();
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
}

void OnlineScreenSpectroContext::sampleidInput_done(QString strSample)
{
    setSampeIdValue(strSample);
    if (jobId() == 0)
        return;
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenSpectroContext::sampleidInput_done JOB_MESSAGE_CONTINUE_METHOD m_jobId=%llu\n",
             static_cast<unsigned long long>(jobId()));
    sendJobMessage(method::JobMessageBlankDone::kMessageId, std::make_shared<method::JobMessageBlankDone>());
}

void OnlineScreenSpectroContext::setSpectroBMeasure(bool bSpectroBMeasure)
{
    if (m_bStopRequested)
        return;
    m_bSpectroBMeasure = bSpectroBMeasure;
    m_kit.takeKit(m_methodSession);
    if (!differentiation() || !bSpectroBMeasure)
        return;
    m_tabs->show(true, false, true, m_tabs->currentIndexTabForStartAMeasurement());
    setIsShowPrompt(true);
    m_tabs->setCurrentIndexTabForStartAMeasurement(KitTabBar::kResults);
    setStopButtonEnable(true);
}

// Table ----------------------------------------------------------------------------

void OnlineScreenSpectroContext::replaceModel(const std::vector<QString>& header, bool colours)
{
    if (m_model != nullptr)
        m_model->deleteLater();
    m_model = new model::NormalListModel(this, header, m_vecTableRows, colours);
    Q_EMIT modelChanged();
}

void OnlineScreenSpectroContext::initMeasurementTable(const std::vector<QString>& values)
{
    // Each run starts clean.
    m_vecTableRows.clear();
    m_blankValues.clear();
    m_previousBlankValues.clear();
    m_results.clear();
    m_bStopRequested = m_bUserStop = m_bGoHome = false;
    m_bBackToBlankRequested = false;
    m_bPromptStarted = false;
    m_bSpectroBMeasure = false;
    m_analysisPending = false;
    m_analysisFailed = false;
    m_kit.takeKit(m_methodSession);
    computeIndexes();
    m_absorbanceValue = differentiation() ? QStringLiteral("---/---") : kitonline::kWaiting;
    Q_EMIT absorbanceValueChanged();
    if (m_bBlankSRMeasure) {
        m_tabs->preset(m_tabs->bTabbarSettings_D_T_Enable(), m_tabs->bTabbarBlanks_S_R_Enable(),
                       m_tabs->bTabbarResults_Enable(), KitTabBar::kSettings);
        // At most the last five values.
        const std::size_t skip = values.size() > kSeriesLength ? values.size() - kSeriesLength : 0;
        m_blankValues.assign(values.begin() + static_cast<std::ptrdiff_t>(skip), values.end());
        m_initialBlankCount = static_cast<int>(m_blankValues.size());
        for (const QString& label : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), kitonline::kMean})
            m_vecTableRows.push_back({label, kitonline::kWaiting});
        for (std::size_t i = 0; i < m_blankValues.size(); ++i)
            m_vecTableRows[i][1] = kitonline::threeDecimals(m_blankValues[i]);
        if (m_blankValues.size() == kSeriesLength) {
            // The next value pushes the oldest out.
            for (std::size_t i = 0; i + 1 < m_blankValues.size(); ++i)
                m_vecTableRows[i][1] = kitonline::threeDecimals(m_blankValues[i + 1]);
            m_vecTableRows[kSeriesLength - 1][1] = kitonline::kWaiting;
            m_previousBlankValues = m_blankValues;
        }
        replaceModel({QString(), translator::UVTranslator::current().getAbsorbanceStr()}, false);
        return;
    }
    const QStringList forms = testkit::citations(kit());
    if (differentiation()) {
        for (const QString& form : forms)
            m_vecTableRows.push_back({form, kitonline::kWaiting});
    } else if (m_citationIndex >= 0 && m_citationIndex < forms.size()) {
        m_vecTableRows.push_back({forms[m_citationIndex], kitonline::kWaiting});
    }
    setLotIdValue(QString::fromStdString(kit().m_LotNo));
    if (kitonline::sampleIdAskedEachRun(contextManager()))
        setSampeIdValue(QString());
    replaceModel(testkit::resultHeader(unitValue()), true);
    m_tabs->preset(false, false, true, KitTabBar::kResults);
}

void OnlineScreenSpectroContext::init_WaveLength_Value(QVector<int>)
{
    if (m_bBlankSRMeasure || m_model == nullptr)
        return;
    if (m_bSpectroBMeasure)
        m_model->updateDataForTervalinResult(m_vecTableRows);
    else
        m_model->updateData(m_vecTableRows);
}

void OnlineScreenSpectroContext::showSeries()
{
    // The mean of the rows that show a reading (a stopped or failed row, or
    // one still to come, is none): the kit's own average of its blanks.
    QStringList shown;
    for (std::size_t i = 0; i < kSeriesLength; ++i) {
        if (i < m_blankValues.size()) {
            m_vecTableRows[i][1] = kitonline::threeDecimals(m_blankValues[i]);
        }
        shown << m_vecTableRows[i][1];
    }
    decfloat mean;
    m_vecTableRows[kSeriesLength][1] = ContextHelper::meanAbsorbance(shown, mean)
                                           ? QString::fromStdString(mean.toString())
                                           : kitonline::kWaiting;
    if (m_model != nullptr)
        m_model->updateData(m_vecTableRows);
}

void OnlineScreenSpectroContext::setWaveLength1_A_Value(QString value)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenSpectro setWaveLength1_A_Value m_bBlankSRMeasure=%d, m_bSpectroBMeasure=%d, value=%s",
             m_bBlankSRMeasure ? 1 : 0, m_bSpectroBMeasure ? 1 : 0, value.toUtf8().constData());
    if (m_nWaveLengthSlots == 2)
        setStopButtonEnable(false);
    if (m_bStopRequested)
        return;
    if (!m_bBlankSRMeasure) {
        QString shown = m_absorbanceValue;
        if (!m_bSpectroBMeasure)
            shown = differentiation() ? value + QStringLiteral("/---") : value;
        else
            shown.replace(kitonline::kWaiting, value);
        setAbsorbanceValue(shown);
        return;
    }
    if (m_vecTableRows.size() != kSeriesLength + 1)
        return;
    if (m_blankValues.size() >= kSeriesLength) {
        m_previousBlankValues = m_blankValues;
        m_blankValues.erase(m_blankValues.begin());
    }
    m_blankValues.push_back(value);
    Q_EMIT updateBlankSRAbsorbance(waveLength1Value(), value, QString(), true);
    showSeries();
}

void OnlineScreenSpectroContext::setSpectroResults(QVector<QString> results)
{
    if (m_bBlankSRMeasure)
        return;
    m_results = results;
    m_vecTableRows.clear();
    const int column = m_unitIndex + 1;
    const auto fields = [](const QString& entry) { return entry.split(QLatin1Char(','), Qt::SkipEmptyParts); };
    const auto resultRow = [&](const QString& name, QString raw, const QString& formatted, bool byColumn) {
        const int verdict = byColumn ? checkResultRange(raw, formatted, 0) : checkResultDisplayRange(raw, formatted);
        return model::TextRow{name, raw, QString(), testkit::verdictColour(verdict)};
    };
    if (differentiation() && !m_bSpectroBMeasure) {
        for (int i = 0; i < results.size(); ++i) {
            const QStringList items = fields(results[i]);
            if (items.size() < 2)
                continue;
            if (i == 0)
                m_vecTableRows.push_back(resultRow(items[0], items[1], items.value(column, QStringLiteral("NaN")), true));
            else
                m_vecTableRows.push_back({items[0], kitonline::kWaiting});
        }
        if (m_model != nullptr)
            m_model->updateDataForTervalinResult(m_vecTableRows);
        return;
    }
    if (differentiation()) {
        for (int i = 0; i < 3 && results.size() >= 3; ++i) {
            const QStringList items = fields(results[i]);
            if (items.size() >= 2)
                m_vecTableRows.push_back({items[0], items.value(column, QStringLiteral("NaN"))});
        }
        return;
    }
    if (m_citationIndex < 0 || m_citationIndex >= results.size() || results.isEmpty())
        return;
    const QStringList items = fields(results[m_citationIndex]);
    const QStringList first = fields(results[0]);
    if (items.size() < 2)
        return;
    // The ranges are given in the first citation form's first unit.
    const QString raw = first.value(1, QStringLiteral("NaN"));
    m_vecTableRows.push_back(resultRow(items[0], raw, items.value(column, QStringLiteral("NaN")), false));
    if (m_model != nullptr)
        m_model->updateDataForTervalinResult(m_vecTableRows);
}

// End of the analysis ------------------------------------------------------------------

void OnlineScreenSpectroContext::showPrinting(bool printing)
{
    popups::cancel(*this, m_printingPopup);
    m_printingPopup = -1;
    if (!printing)
        return;
    // A notice over the tab row: the result stays readable while it prints.
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto notice = std::make_unique<model::OkCancelPopupInteractionModel>(
        kitonline::kKindInfoNoButton, tr.getEGUIDEPopupType_InfoStr(), tr.getPrinterWaitStrStr());
    notice->setNotice(true);
    popups::beep(*this, kitonline::kBeepInfo);
    m_printingPopup = popups::start(*this, std::move(notice));
}

void OnlineScreenSpectroContext::analysis_done(bool bUserStop)
{
    if (m_analysisPending)
        return;
    m_analysisPending = true;
    setup::SystemInfo::instance()->m_isLastAnalysisUserStopped = m_bStopRequested;
    QTimer::singleShot(kitonline::kAnalysisEndDelayMs, this, [this, bUserStop] { finishAnalysis(bUserStop); });
}

QString OnlineScreenSpectroContext::endMark() const
{
    return analysisFailed() && !m_bStopRequested
               ? translator::UVTranslator::current().getEResultType_FailStr()
               : kitonline::stopText();
}

void OnlineScreenSpectroContext::showStoppedSeries()
{
    const QString stop = endMark();
    if (m_initialBlankCount < kSeriesLength) {
        if (m_initialBlankCount >= 0 && static_cast<std::size_t>(m_initialBlankCount) < m_vecTableRows.size())
            m_vecTableRows[m_initialBlankCount][1] = stop;
        while (static_cast<int>(m_blankValues.size()) > m_initialBlankCount) {
            m_blankValues.pop_back();
            Q_EMIT updateBlankSRAbsorbance(QString(), QString(), QString(), false);
        }
    } else {
        m_blankValues = m_previousBlankValues;
        for (std::size_t i = 0; i < m_previousBlankValues.size() && i < kSeriesLength; ++i) {
            m_vecTableRows[i][1] = kitonline::threeDecimals(m_previousBlankValues[i]);
            Q_EMIT updateBlankSRAbsorbance(waveLength1Value(), m_previousBlankValues[i], QString(), true);
        }
    }
    // The mean leaves the stopped row out.
    std::vector<QString> kept;
    m_blankValues.swap(kept);
    showSeries();
    m_blankValues.swap(kept);
}

void OnlineScreenSpectroContext::showStoppedResults()
{
    const QString stop = endMark();
    if (!differentiation()) {
        if (m_absorbanceValue.contains(kitonline::kWaiting))
            setAbsorbanceValue(stop);
        for (auto& row : m_vecTableRows)
            if (row.size() >= 2 && (m_vecTableRows.size() == 1 || row[1].contains(kitonline::kWaiting)))
                row[1] = stop;
    } else if (!m_bPromptStarted) {
        const QStringList parts = m_absorbanceValue.split(QLatin1Char('/'));
        if (parts.count(kitonline::kWaiting) > 1)
            setAbsorbanceValue(stop + QStringLiteral("/---"));
        for (auto& row : m_vecTableRows)
            if (row.size() >= 2)
                row[1] = stop;
    } else {
        if (m_absorbanceValue.contains(kitonline::kWaiting))
            setAbsorbanceValue(m_absorbanceValue.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/") + stop);
        for (std::size_t i = 0; i < m_vecTableRows.size(); ++i) {
            auto& row = m_vecTableRows[i];
            if (row.empty())
                continue;
            if (i == 0 && row.size() < 3 && row.size() >= 2) {
                QString shown = row[1];
                const int verdict = checkResultRange(shown, row[1], 0);
                row = {row[0], shown, QString(), testkit::verdictColour(verdict)};
            } else if (i > 0) {
                row = {row[0], stop, QString(), QStringLiteral("Black")};
            }
        }
    }
    if (m_model != nullptr)
        m_model->updateDataForTervalinResult(m_vecTableRows);
}

void OnlineScreenSpectroContext::finishAnalysis(bool bUserStop)
{
    // One end per run: a later step's end of the same run (after a failed
    // measurement's) is taken no more; the next run's table starts anew.
    showPrinting(false);
    setIsWaittingShow(false);
    if (m_bGoHome || m_userStopped) {
        Q_EMIT goHome();
        return;
    }
    if (m_barcodeRestartPending) {
        newBarcodeStartEvent(m_barcodeInfo, m_testFileName, m_testIsCombined);
        return;
    }
    if (m_bBackToBlankRequested) {
        goBackBlankSREvent();
        return;
    }
    const bool stopped = bUserStop || m_bStopRequested;
    if (stopped) {
        m_jobId = 0;
        if (m_bBlankSRMeasure)
            showStoppedSeries();
        else
            showStoppedResults();
    }
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    auto* result =
        new TervalinResultContext(manager, m_methodSession, m_bBlankSRMeasure, m_vecTableRows, m_results, stopped);
    if (!m_bBlankSRMeasure) {
        result->setAbsorbanceValue(m_absorbanceValue);
        result->setLotIdValue(m_lotIdValue);
        result->setSampeIdValue(m_sampeIdValue);
        result->tabBar()->setCurrentIndexTabForStartAMeasurement(KitTabBar::kResults);
    }
    connectResultScreen(result);
    if (m_bBlankSRMeasure)
        connect(result, &TervalinResultContext::goBackBlankSR, this, &OnlineScreenSpectroContext::goBackBlankSREvent);
    connect(result, &UVContextBase::signal_newBarcodeStart, this, &UVContextBase::newBarcodeStartEvent);
    manager->pushContext(result);
}

} // namespace context
