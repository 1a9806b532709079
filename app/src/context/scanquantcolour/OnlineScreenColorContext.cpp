#include "context/scanquantcolour/OnlineScreenColorContext.h"

#include "context/shared/CContext.h"
#include "context/scanquantcolour/ColorResultContext.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureColor.h"
#include "context/measurement/ContextInterfaceMeasureValues.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "methods/JobMessagePayloads.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Color.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"
#include "util/ColorStandards.h"
#include "util/EnumStringConverter.h"

#include <algorithm>

namespace context {

namespace onlinecolor {

constexpr auto kQueued = Qt::QueuedConnection;
constexpr int kAnisidine = 1;
// The anisidine value's readings: sample blank, unreacted, reacted.
constexpr int kReadings = 3;
const QString kWaiting = QStringLiteral("---");

} // namespace onlinecolor

namespace occ = onlinecolor;

OnlineScreenColorContext::OnlineScreenColorContext(hmi::ContextManager* manager,
                                                   resource::MethodEditSession methodSession)
    : OnlineScreenScanContext(manager, std::move(methodSession))
{
    const auto& tr = translator::UVTranslator::current();
    std::shared_ptr<method::MFNode> step;
    if (m_methodSession.isActive())
        MethodHelper::findMFByType(m_methodSession.getMethod(), method::MF_Color::kTypeId, step);
    const method::MFStepHandle<method::MF_Color> color(step);
    if (color.getCopy()) {
        const MFColorRecord& record = color.getCopy()->getRecord();
        m_colorScale = static_cast<int>(record.m_colorScale);
        m_nWaveLengthSlots = ContextHelper::getColorScaleWavelengthCount(m_colorScale) + 1;
        m_bLamdaVisible = false;
        m_UnitValue = ContextHelper::getColorScaleUnit(m_colorScale);
        const ColorStandard* standard = findColorStandard(m_colorScale);
        if (standard != nullptr && standard->norm[0] != '\0')
            m_resFootText = tr.getColorresultNormStr() + QString::fromUtf8(standard->norm);
        m_observer = static_cast<int>(record.m_observer);
        const QString first =
            ContextHelper::buildColorResultTexts(m_colorScale, 0).section(QLatin1Char(','), 0, 0);
        m_nameInfo =
            first + QStringLiteral(" [") + QString::fromStdString(record.m_result_unit) + QLatin1Char(']');
        for (QString name : resultNames())
            m_colorRows.push_back({name.replace(QStringLiteral("__"), QStringLiteral(",")), occ::kWaiting});
    }
    m_resModel = new model::NormalListModel(this, {tr.getResultStr(), tr.getValueStr()}, m_colorRows, false);
}

OnlineScreenColorContext::~OnlineScreenColorContext() = default;

QStringList OnlineScreenColorContext::resultNames() const
{
    return ContextHelper::buildColorResultTexts(m_colorScale, m_observer)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void OnlineScreenColorContext::adaptorCreated(CContext& adaptor, std::uint64_t jobId)
{
    using S = OnlineScreenColorContext;
    UVContextBase::adaptorCreated(adaptor, jobId);
    connect(&adaptor, &CContext::signal_init_wavelength_value, this, &S::init_WaveLength_Value, occ::kQueued);
    connect(&adaptor, &CContext::signal_analysis_failed, this, &S::analysis_failed, occ::kQueued);
    connect(&adaptor, &CContext::signal_analysis_finished, this, &S::analysis_done, occ::kQueued);
    connectValues(adaptor, static_cast<void (OnlineScreenPhotometricContext::*)(QVector<QString>)>(
                               &OnlineScreenColorContext::setColorResults));
    // The first wavelength's absorbance counts the readings here.
    if (auto* values = qobject_cast<ContextInterfaceMeasureValues*>(&adaptor)) {
        disconnect(values, &ContextInterfaceMeasureValues::update_wavelength_A_value_1, this,
                   &OnlineScreenPhotometricContext::setWaveLength1_A_Value);
        connect(values, &ContextInterfaceMeasureValues::update_wavelength_A_value_1, this,
                &S::setWaveLength1_A_Value, occ::kQueued);
    }
    connectSpectrum(adaptor);
    connect(&adaptor, &CContext::signal_update_measure_count, this, &S::update_measure_count, occ::kQueued);
    if (auto* colour = qobject_cast<ContextInterfaceMeasureColor*>(&adaptor))
        connect(colour, &ContextInterfaceMeasureColor::updateAbsorTransValueResults, this,
                &S::setMeasurement_result, occ::kQueued);
}

QString OnlineScreenColorContext::colorScaleName() const
{
    util::EnumStringConverter* converter = util::EnumStringConverter::instance();
    return converter != nullptr ? converter->getEColorScaleStr(m_colorScale) : QString();
}

int OnlineScreenColorContext::isSingleColorVisible() const
{
    // The scales with one result value.
    static constexpr int kSingle[] = {3,  8,  10, 11, 13, 14, 15, 17, 18, 19,
                                      20, 21, 22, 23, 24, 25, 28, 29, 30};
    return std::find(std::begin(kSingle), std::end(kSingle), m_colorScale) != std::end(kSingle) ? 1 : 0;
}

void OnlineScreenColorContext::refreshColorRows()
{
    if (m_resModel != nullptr)
        m_resModel->updateData(m_colorRows);
}

void OnlineScreenColorContext::setWaveLength1_A_Value(QString value)
{
    setStopButtonEnable(false);
    if (m_bStopPressed)
        return;
    const bool anisidine = m_colorScale == occ::kAnisidine;
    if (anisidine) {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "OnlineScreenColorContext::setWaveLength1_A_Value m_measCount=%d\n", int(m_measCount));
        if (m_measCount > occ::kReadings - 1)
            m_measCount = occ::kReadings - 1;
    }
    OnlineScreenPhotometricContext::setWaveLength1_A_Value(value);
    if (!anisidine)
        return;
    if (m_measCount < m_colorRows.size() && m_colorRows[m_measCount].size() >= 2) {
        m_colorRows[m_measCount][1] = value;
        refreshColorRows();
    }
    ++m_measCount;
}

void OnlineScreenColorContext::init_WaveLength_Value(QVector<int> vecWavelength)
{
    if (m_colorScale != occ::kAnisidine) {
        OnlineScreenPhotometricContext::init_WaveLength_Value(vecWavelength);
        return;
    }
    m_absorbances[1] = occ::kWaiting;
    refreshTable();
}

void OnlineScreenColorContext::measurement_done(TUInt8 measurementIndex)
{
    if (m_bStopPressed)
        return;
    if (m_clolorMeasureTabIndex == measurementIndex)
        ++m_clolorMeasureTabIndex;
    if (m_measurementType == 1)
        init_WaveLength_Value({});
    else
        reset();
    setIsShowPrompt(true);
}

void OnlineScreenColorContext::update_measure_count(int result_size)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenColorContext::update_measure_count result_size(from 0) %d", result_size);
    const int count = std::clamp(result_size, 0, occ::kReadings);
    for (std::size_t row = static_cast<std::size_t>(count);
         row < std::min<std::size_t>(occ::kReadings, m_colorRows.size()); ++row)
        if (m_colorRows[row].size() >= 2)
            m_colorRows[row][1] = occ::kWaiting;
    refreshColorRows();
    m_measCount = static_cast<std::uint16_t>(count);
    m_clolorMeasureTabIndex = count + 1;
    m_record_measurementCountWhenStart = static_cast<std::uint16_t>(count + 1);
}

void OnlineScreenColorContext::startButtonEvent()
{
    m_record_measurementCountWhenStart = std::min<std::uint16_t>(
        static_cast<std::uint16_t>(m_record_measurementCountWhenStart + 1), occ::kReadings);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "OnlineScreenColorContext::startButtonEvent m_record_measurementCountWhenStart=%d",
             int(m_record_measurementCountWhenStart));
    setIsShowPrompt(false);
    if (m_jobId != 0)
        sendJobMessage(method::JobMessageMeasurementStart::kMessageId,
                       std::make_shared<method::JobMessageMeasurementStart>());
}

void OnlineScreenColorContext::stopButtonEvent()
{
    m_measCountWhenStop = m_measCount;
    if (m_bStopPressed)
        return;
    m_bStopPressed = true;
    OnlineScreenScanContext::stopButtonEvent();
}

void OnlineScreenColorContext::rebuildStoppedResults()
{
    const QStringList names = resultNames();
    // A failed measurement (its error told) says so where a stop would.
    const auto& tr = translator::UVTranslator::current();
    const QString stopText = analysisFailed() && !m_bStopPressed ? tr.getEResultType_FailStr()
                                                                 : tr.getEMeasurementStatus_StopStr();
    const auto entry = [](const QString& name, const QString& value) {
        return QStringLiteral("%1,%2").arg(name, value);
    };
    m_colorResults.clear();
    if (m_colorScale != occ::kAnisidine) {
        for (const QString& name : names)
            m_colorResults.push_back(entry(name, stopText));
        return;
    }
    m_absorbances[1] = stopText;
    refreshTable();
    const int started = m_record_measurementCountWhenStart;
    if (started < 1 || started > occ::kReadings)
        return;
    m_clolorMeasureTabIndex = started;
    // The readings that arrived keep their values; the open one is stopped
    // or failed (a stop during the first reading stops it whatever arrived).
    const int ended = m_bStopPressed ? m_measCountWhenStop : m_measCount;
    const int arrived = started == 1 ? 0 : std::min<int>(ended, occ::kReadings);
    const int open = std::max(started - 1, arrived);
    for (int k = 0; k < names.size(); ++k) {
        QString value = occ::kWaiting;
        if (k < arrived && static_cast<std::size_t>(k) < m_colorRows.size() && m_colorRows[k].size() >= 2)
            value = m_colorRows[k][1];
        else if (k == open)
            value = stopText;
        m_colorResults.push_back(entry(names[k], value));
    }
}

void OnlineScreenColorContext::finishAnalysis(bool bUserStop)
{
    const bool stopped = bUserStop || m_bStopPressed;
    if (endAnalysisGoesHome(stopped))
        return;
    if (stopped)
        rebuildStoppedResults();
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return;
    // A failed spectrum's answer was refused whole: none of its points stand.
    const bool failed = analysisFailed() && !m_bStopPressed;
    ColorResultContext* result = nullptr;
    if (m_measurementType == 1)
        result = new ColorResultContext(manager, m_methodSession, m_vecTableRows, m_colorResults,
                                        m_clolorMeasureTabIndex, qdchart::WorldPort{0, 0, 0, 0}, false);
    else
        result = new ColorResultContext(
            manager, m_methodSession,
            ContextHelper::toTextRows(failed ? std::vector<qdchart::WorldPoint>() : shownPoints()),
            m_colorResults, m_clolorMeasureTabIndex, chartWorldPort(), stopped && !failed);
    result->setMeasurementFailed(failed && m_measurementType != 1);
    connectResultScreen(result);
    manager->pushContext(result);
}

} // namespace context
