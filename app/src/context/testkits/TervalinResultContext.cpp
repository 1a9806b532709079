#include "context/testkits/TervalinResultContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "context/testkits/TestKitDefinition.h"
#include "context/testkits/TestKitResults.h"
#include "core/log.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiProxyProvider.h"
#include "methods/steps/MF_WavePath.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/TextList.h"
#include "model/OkCancelPopupInteractionModel.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

namespace context {

namespace tervalinresult_detail {

const QString kNaN = QStringLiteral("NaN");
const QString kRed = QStringLiteral("Red");
// The popup kind of the measure-again question.
constexpr std::uint32_t kMeasureAgainPopup = 13;
// The closing row of a blank series (five readings and the mean).
constexpr std::size_t kMeanRow = 5;

int printoutOf(const QString& text)
{
    for (int type = 0; type <= 2; ++type)
        if (text == testkit::printoutText(type))
            return type;
    return 0;
}

} // namespace tervalinresult_detail

namespace kitresult = tervalinresult_detail;

TervalinResultContext::TervalinResultContext(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                                             bool blankSRMeasure, const Rows& rows, const QVector<QString>& values,
                                             bool isUserStop)
    : PhotometricResultContext(manager, session, rows, true), m_rowsIn(rows), m_values(values),
      m_blankSRMeasure(blankSRMeasure), m_isUserStop(isUserStop), m_tabs(new KitTabBar(this, KitTabBar::kSettings))
{
    m_kit.take(m_methodSession);
    m_unitText = unitValue();
    findUnitIndex(false);
    m_citationText = citationValue();
    m_citationIndex = testkit::indexIn(testkit::citations(kit()), m_citationText, 0);
    buildResultModel();
}

TervalinResultContext::~TervalinResultContext() = default;

// Push and pop ------------------------------------------------------------------------

void TervalinResultContext::onContextPush()
{
    if (setup::SystemInfo::instance()->m_isLastAnalysisUserStopped || m_blankSRMeasure) {
        hmi::component::HmiProxyProvider* provider = getHmiProxyProvider();
        ContextHelper::cancelAllInteractions(provider != nullptr ? provider->getHmiProxy() : nullptr);
        startCuvetteWatch();
    }
    if (!m_blankSRMeasure)
        forgetCurrentTestEntry();
    // A code read here starts the next test.
    m_reader.lease(projectResources(contextManager()));
    m_reader.listen(this, [this](const QByteArray& code) { internalBarcodeReaderDataReceivedEvent(code); });
}

void TervalinResultContext::internalBarcodeReaderDataReceivedEvent(const QByteArray& values)
{
    // The run is over: the code starts its test, the one just measured too,
    // without a job to stop.
    setJobId(0);
    UVContextBase::internalBarcodeReaderDataReceivedEvent(values);
}

void TervalinResultContext::onContextPop()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "TervalinResultContext::onContextPop m_bThreadLoop=%d\n",
             cuvetteWatchArmed() ? 1 : 0);
    stopCuvetteWatch();
    m_reader.release(projectResources(contextManager()));
    m_reader.stopListening();
}

void TervalinResultContext::forgetCurrentTestEntry()
{
    MFTervalinRecord& record = kit();
    record.m_sampleBlanks.clear();
    const std::string entity = std::to_string(record.m_entityNo);
    std::vector<std::string> kept;
    for (const std::string& entry : method::textlist::split(ContextHelper::getCurrentTestInfo(), ';')) {
        const std::vector<std::string> fields = method::textlist::split(entry, ',');
        if (fields.size() < 5)
            continue;
        const bool mine = fields[0] == entity &&
                          std::atoi(fields[1].c_str()) == m_kit.cuvettePosition() &&
                          fields[2] == record.m_LotNo;
        if (!mine)
            kept.push_back(entry);
    }
    ContextHelper::setCurrentTestInfo(method::textlist::join(kept, ';') + ";");
    storeKit();
}

void TervalinResultContext::storeKit()
{
    if (!m_kit.storeKit(m_methodSession))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "TervalinResultContext: the kit record was not stored\n");
}

// Buttons ---------------------------------------------------------------------------------

void TervalinResultContext::goHomeButtonEvent()
{
    pop();
    Q_EMIT goHome();
}

void TervalinResultContext::backToBlank()
{
    pop();
    Q_EMIT goBackBlankSR();
}

int TervalinResultContext::measuredBlankRows() const
{
    // A row still to come, stopped or failed holds no reading.
    int count = 0;
    for (std::size_t i = 0; i + 1 < m_rowsIn.size(); ++i) {
        const Rows::value_type& row = m_rowsIn[i];
        if (row.size() > 1 && ContextHelper::readingCount({row[1]}) > 0)
            ++count;
    }
    return count;
}

void TervalinResultContext::promptStartButtonEvent()
{
    const int measured = m_blankSRMeasure ? measuredBlankRows() : 0;
    if (!m_blankSRMeasure || m_rowsIn.size() <= 1 || measured == 0) {
        pop();
        Q_EMIT restart(false);
        return;
    }
    ContextHelper::setBlankMeasureChoice(model::OkCancelPopupInteractionModel::Ok);
    const auto& tr = translator::UVTranslator::current();
    const QString mean = m_rowsIn.size() > kitresult::kMeanRow && m_rowsIn[kitresult::kMeanRow].size() > 1
                             ? m_rowsIn[kitresult::kMeanRow][1]
                             : QString();
    popups::show(*this, 1, kitresult::kMeasureAgainPopup, tr.getPopupMeasurereagentagainTitleStr(),
                 tr.getPopupMeasurereagentnumberContentStr().arg(mean).arg(measured), this,
                 [this](int result) { measureAgainAnswered(result); });
}

void TervalinResultContext::measureAgainAnswered(int result)
{
    if (result != model::OkCancelPopupInteractionModel::MEASUREANDOVERWRITE &&
        result != model::OkCancelPopupInteractionModel::MEASUREANDCALCULATEMEAN)
        return;
    ContextHelper::setBlankMeasureChoice(result);
    pop();
    Q_EMIT restart(false);
}

// Kit values --------------------------------------------------------------------------------

QString TervalinResultContext::cell(int column) const
{
    if (m_rowsIn.empty() || column >= static_cast<int>(m_rowsIn[0].size()))
        return QString();
    return m_rowsIn[0][column];
}

QString TervalinResultContext::lotIdValue() const
{
    return testkit::lotText(m_lotIdValue);
}

QString TervalinResultContext::citationValue() const
{
    MFTervalinRecord& record = kit();
    const QString shown = testkit::citationShown(record);
    record.m_currentEntityNoSelectedCitation = shown.toStdString();
    return shown;
}

QString TervalinResultContext::unitValue() const
{
    return testkit::unitShown(kit(), testkit::UnitRule::Result);
}

bool TervalinResultContext::isTurbidityCorrectionValueVisible() const
{
    return kit().m_allTurbidityCorr;
}

bool TervalinResultContext::isDifferentiationValueVisible() const
{
    return kit().m_allowDifferential;
}

QString TervalinResultContext::unitListStr() const
{
    return testkit::unitList(kit(), testkit::UnitRule::Result);
}

bool TervalinResultContext::isExpertMode() const
{
    return testkit::expertMode();
}

// Setters ------------------------------------------------------------------------------------

void TervalinResultContext::setAbsorbanceValue(QString value)
{
    m_absorbanceValue = std::move(value);
    Q_EMIT absorbanceValueChanged();
}

void TervalinResultContext::setLotIdValue(QString value)
{
    m_lotIdValue = std::move(value);
    Q_EMIT lotIdValueChanged();
}

void TervalinResultContext::setSampeIdValue(QString value)
{
    m_sampeIdValue = std::move(value);
    Q_EMIT sampeIdValueChanged();
}

void TervalinResultContext::setDifferentiationValue(QString value)
{
    const bool on = value == translator::UVTranslator::current().getBoolYesStr();
    if (kit().m_differentiation == on)
        return;
    kit().m_differentiation = on;
    Q_EMIT differentiationValueChanged();
}

void TervalinResultContext::setDilutionFactorValue(QString value)
{
    const decfloat factor(value.toInt());
    if (kit().m_dilutionfactor == factor)
        return;
    kit().m_dilutionfactor = factor;
    Q_EMIT dilutionFactorValueChanged();
}

void TervalinResultContext::setTurbidityCorrectionValue(QString value)
{
    MFWavePathRecord* wavePath = m_kit.wavePath();
    const bool on = value == translator::UVTranslator::current().getBoolYesStr();
    if (wavePath == nullptr || wavePath->m_backgroundCorrect == on)
        return;
    wavePath->m_backgroundCorrect = on;
    Q_EMIT turbidityCorrectionValueChanged();
}

void TervalinResultContext::setPrintOutValue(QString value)
{
    MFReportRecord* report = m_kit.report();
    const int type = kitresult::printoutOf(value);
    if (report == nullptr || static_cast<int>(report->m_printoutType) == type)
        return;
    report->m_printoutType = static_cast<EPrintoutType>(type);
    if (MFTitleRecord* title = m_kit.title())
        title->m_methodModifiedTime = core::datetime();
    Q_EMIT printOutValueChanged();
}

void TervalinResultContext::setExportToUsbValue(QString value)
{
    MFReportRecord* report = m_kit.report();
    const int type = kitresult::printoutOf(value);
    if (report == nullptr || static_cast<int>(report->m_exportToUSB) == type)
        return;
    report->m_exportToUSB = static_cast<EExportToUSBType>(type);
    if (MFTitleRecord* title = m_kit.title())
        title->m_methodModifiedTime = core::datetime();
    Q_EMIT exportToUsbValueChanged();
}

void TervalinResultContext::setCitationValue(QString value)
{
    MFTervalinRecord& record = kit();
    if (testkit::rememberChoice(record.m_selectedCitation, record.m_entityNo, value))
        record.m_currentEntityNoSelectedCitation = value.toStdString();
    storeKit();
    if (m_citationText == value)
        return;
    m_citationText = value;
    Q_EMIT citationValueChanged();
    refreshResults();
}

void TervalinResultContext::setUnitValue(QString value)
{
    if (value.isEmpty())
        return;
    MFTervalinRecord& record = kit();
    if (testkit::rememberChoice(record.m_selectedUnit, record.m_entityNo, value))
        record.m_currentEntityNoSelectedUnit = value.toStdString();
    storeKit();
    if (m_unitText == value)
        return;
    m_unitText = value;
    refreshResults();
    Q_EMIT unitValueChanged();
}

// Evaluation --------------------------------------------------------------------------------

int TervalinResultContext::checkResultValue(QString& value, const QString& formatted) const
{
    return m_kit.checkDisplayRange(value, formatted);
}

int TervalinResultContext::checkDifferentialValue(QString& value, const QString& formatted, int row) const
{
    return m_kit.checkColumnRange(value, formatted, row);
}

void TervalinResultContext::findUnitIndex(bool refresh)
{
    const QStringList units = unitListStr().split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int keep = refresh ? m_unitIndex : 0;
    switch (testkit::groupOf(kit().m_articalNo)) {
    case testkit::KitGroup::OhCaco3:
        if (!refresh)
            m_unitIndex = m_unitText == QLatin1String("mg/l") ? 1 : 0;
        else if (m_citationText == QLatin1String("OH"))
            m_unitIndex = 0;
        else if (m_citationText == QString::fromUtf8("CaCO₃"))
            m_unitIndex = 1;
        return;
    case testkit::KitGroup::Hardness:
        if (testkit::isDegreeCitation(citationValue())) {
            m_unitIndex = 0;
            return;
        }
        break;
    default:
        break;
    }
    m_unitIndex = testkit::indexIn(units, m_unitText, keep);
}

TervalinResultContext::Rows TervalinResultContext::resultTable()
{
    Rows table;
    const MFTervalinRecord& record = kit();
    const int column = m_unitIndex + 1;
    if (!record.m_allowDifferential || !record.m_differentiation) {
        m_citationIndex = testkit::indexIn(testkit::citations(record), m_citationText, m_citationIndex);
        m_rowsIn.clear();
        if (m_citationIndex >= m_values.size() || m_values.isEmpty())
            return table;
        const QStringList parts = m_values[m_citationIndex].split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return table;
        const QString shown = parts.value(column, kitresult::kNaN);
        m_rowsIn.push_back({parts[0], shown});
        QString value = m_values[0].split(QLatin1Char(','), Qt::SkipEmptyParts).value(1, kitresult::kNaN);
        const int verdict = checkResultValue(value, shown);
        table.push_back({parts[0], value, QString(), testkit::verdictColour(verdict)});
        return table;
    }
    bool earlierRed = false;
    for (std::size_t k = 0; k < m_rowsIn.size(); ++k) {
        const auto& row = m_rowsIn[k];
        QString value = row.size() > 1 ? row[1] : kitresult::kNaN;
        const QString shown = value;
        int verdict = checkDifferentialValue(value, shown, static_cast<int>(k));
        // The third row is not shown when an earlier one is out of range.
        if (k == 2 && earlierRed) {
            value = kitresult::kNaN;
            verdict = testkit::kOutOfRange;
        }
        earlierRed = earlierRed || verdict == testkit::kOutOfRange;
        table.push_back({row.empty() ? QString() : row[0], value, QString(), testkit::verdictColour(verdict)});
    }
    return table;
}

void TervalinResultContext::buildResultModel()
{
    const auto& tr = translator::UVTranslator::current();
    std::vector<QString> header = testkit::resultHeader(unitValue());
    bool colours = false;
    if (m_blankSRMeasure) {
        header = {QString(), tr.getAbsorbanceStr()};
        m_tabs->preset(false, false, false, m_tabs->currentIndexTabForStartAMeasurement());
        m_shownRows = m_rowsIn;
    } else if (m_isUserStop) {
        m_tabs->preset(false, false, true, m_tabs->currentIndexTabForStartAMeasurement());
        m_shownRows = m_rowsIn;
    } else {
        m_tabs->preset(true, false, true, m_tabs->currentIndexTabForStartAMeasurement());
        m_shownRows = resultTable();
        colours = true;
    }
    delete m_model;
    m_model = new model::NormalListModel(this, header, m_shownRows, colours);
}

void TervalinResultContext::refreshResults()
{
    if (m_isUserStop) {
        m_tabs->show(false, false, true, m_tabs->currentIndexTabForStartAMeasurement());
        findUnitIndex(true);
        m_citationIndex = testkit::indexIn(testkit::citations(kit()), citationValue(), 0);
    } else {
        m_unitText = unitValue();
        findUnitIndex(true);
        m_shownRows = resultTable();
        if (m_model != nullptr)
            m_model->updateDataForTervalinResult(m_shownRows);
    }
    if (m_model != nullptr)
        m_model->updateHeader(testkit::resultHeader(unitValue()));
}

} // namespace context
