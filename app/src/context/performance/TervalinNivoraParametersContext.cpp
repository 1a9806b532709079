#include "context/performance/TervalinNivoraParametersContext.h"

#include "context/shared/ContextHelper.h"
#include "core/datetime.h"
#include "core/log.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "translator/UVTranslator.h"

#include <cmath>

namespace context {

using translator::UVTranslator;

namespace nivoraparameters_detail {

const QChar kPlusMinus(0x00B1);

QString threeDecimals(const decfloat& value)
{
    return QString::fromStdString(rescaled(value, -3).toString());
}

} // namespace nivoraparameters_detail

namespace nv = nivoraparameters_detail;

const PerformanceParametersContext::Kind TervalinNivoraParametersContext::kKind = {
    "TervalinNivoraParameters.qml",
    "TervalinNivoraParametersContext",
    13,
    true,
    method::MF_Photometric::kTypeId,
    1119,
    774,
    797};

TervalinNivoraParametersContext::TervalinNivoraParametersContext(hmi::ContextManager* contextManager,
                                                                 const QString& methodId)
    : PerformanceParametersContext(kKind, contextManager, methodId)
{
    static const char* const kSets[][2] = {{"D01", "445"}, {"D02", "525"}, {"D03", "690"}};
    for (const auto& set : kSets)
        if (methodId == QLatin1String(set[0]))
            for (int k = 1; k <= 4; ++k)
                m_solutionNames.push_back(QLatin1String(set[1]) + QLatin1Char('/') + QString::number(k));
    if (m_solutionNames.empty())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "TervalinNivoraParametersContext constructor error");
    const MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && !test->m_expiryDate.empty()) {
        const core::datetime expiry(test->m_expiryDate);
        m_day = static_cast<unsigned>(expiry.day());
        m_month = static_cast<unsigned>(expiry.month());
        m_year = static_cast<unsigned>(expiry.year());
    }
}

QString TervalinNivoraParametersContext::fallbackName() const
{
    return UVTranslator::current().getEAnalysisType_TervalinnivoraStr();
}

// Solutions ------------------------------------------------------------------------------

decfloat* TervalinNivoraParametersContext::desiredAbsField() const
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || m_selectedSolution < 0 || m_selectedSolution >= static_cast<int>(m_solutionNames.size()))
        return nullptr;
    decfloat* const fields[] = {&test->m_refAbsorbance1, &test->m_refAbsorbance2, &test->m_refAbsorbance3,
                                &test->m_refAbsorbance4};
    return fields[m_selectedSolution];
}

decfloat* TervalinNivoraParametersContext::toleranceField() const
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || m_selectedSolution < 0 || m_selectedSolution >= static_cast<int>(m_solutionNames.size()))
        return nullptr;
    decfloat* const fields[] = {&test->m_calibrationUncertainty1, &test->m_calibrationUncertainty2,
                                &test->m_calibrationUncertainty3, &test->m_calibrationUncertainty4};
    return fields[m_selectedSolution];
}

model::TextRows TervalinNivoraParametersContext::referenceRows()
{
    model::TextRows rows;
    const int selected = m_selectedSolution;
    for (int k = 0; k < static_cast<int>(m_solutionNames.size()); ++k) {
        m_selectedSolution = k;
        rows.push_back({m_solutionNames[static_cast<size_t>(k)], nv::threeDecimals(*desiredAbsField()),
                        nv::kPlusMinus + nv::threeDecimals(*toleranceField())});
    }
    m_selectedSolution = selected;
    return testRecord() != nullptr ? rows : model::TextRows();
}

std::vector<std::pair<QString, QString>> TervalinNivoraParametersContext::referenceValuePrintRows()
{
    std::vector<std::pair<QString, QString>> printed;
    for (const model::TextRow& row : referenceRows()) {
        printed.emplace_back(row[0], row[1]);
        printed.emplace_back(row[0], row[2]);
    }
    return printed;
}

model::NormalListModel* TervalinNivoraParametersContext::refValueModel()
{
    const model::TextRows rows = referenceRows();
    if (m_refValueModel == nullptr) {
        const UVTranslator& tr = UVTranslator::current();
        m_refValueModel = new model::NormalListModel(
            this, {tr.getSolutionStr(), tr.getDesiredAbsStr(), tr.getToleranceStr()}, rows, false);
    } else {
        m_refValueModel->updateData(rows);
    }
    return m_refValueModel;
}

QString TervalinNivoraParametersContext::desiredAbsValue() const
{
    const decfloat* field = desiredAbsField();
    return field != nullptr ? QString::fromStdString(field->toString()) : QString();
}

QString TervalinNivoraParametersContext::toleranceValue() const
{
    const decfloat* field = toleranceField();
    return field != nullptr ? nv::kPlusMinus + QString::fromStdString(field->toString()) : QString(nv::kPlusMinus);
}

bool TervalinNivoraParametersContext::setDecimalOfSolution(decfloat* field, const QString& text)
{
    if (field == nullptr)
        return false;
    QString number = text;
    number.remove(nv::kPlusMinus);
    bool ok = false;
    double read = number.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(read))
        read = 0.0;
    const decfloat value(read);
    if (!(*field == value))
        *field = rescaled(value, -3);
    return true;
}

void TervalinNivoraParametersContext::setDesiredAbsValue(const QString& value)
{
    setDecimalOfSolution(desiredAbsField(), value);
    Q_EMIT desiredAbsValueChanged();
}

void TervalinNivoraParametersContext::setToleranceValue(const QString& value)
{
    setDecimalOfSolution(toleranceField(), value);
    Q_EMIT toleranceValueChanged();
}

void TervalinNivoraParametersContext::rowClicked(int index)
{
    m_selectedSolution = index;
    if (currentPage() != QLatin1String(kListPage))
        return;
    if (index < 0 || index >= static_cast<int>(m_solutionNames.size()))
        return;
    m_solutionName = m_solutionNames[static_cast<size_t>(index)];
    goSetRefValueParam();
}

// Lot and expiry ----------------------------------------------------------------------------

QString TervalinNivoraParametersContext::lotNumberValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? QString::fromStdString(test->m_lotNumber) : QString();
}

void TervalinNivoraParametersContext::setLotNumberValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeIdentifier(test->m_lotNumber, value))
        Q_EMIT lotNumberValueChanged();
}

QString TervalinNivoraParametersContext::expiryDateValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || test->m_expiryDate.empty())
        return QString();
    hmi::component::ProjectHmiPluginProxyProvider* provider = proxyProvider();
    return ContextHelper::formatDateText(QString::fromStdString(test->m_expiryDate),
                                         provider != nullptr ? provider->getResourceServiceProxy() : nullptr);
}

void TervalinNivoraParametersContext::setExpiryDateValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeText(test->m_expiryDate, value))
        Q_EMIT expiryDateValueChanged();
}

void TervalinNivoraParametersContext::setDatePart(unsigned& part, const QString& text,
                                                  void (TervalinNivoraParametersContext::*changed)())
{
    const unsigned value = text.toUInt(nullptr, 10);
    if (value == part)
        return;
    part = value;
    Q_EMIT(this->*changed)();
}

void TervalinNivoraParametersContext::setDayValue(const QString& value)
{
    setDatePart(m_day, value, &TervalinNivoraParametersContext::dayValueChanged);
}

void TervalinNivoraParametersContext::setMonthValue(const QString& value)
{
    setDatePart(m_month, value, &TervalinNivoraParametersContext::monthValueChanged);
}

void TervalinNivoraParametersContext::setYearValue(const QString& value)
{
    setDatePart(m_year, value, &TervalinNivoraParametersContext::yearValueChanged);
}

void TervalinNivoraParametersContext::leaveExpiryPage()
{
    const int days = MethodHelper::getDaysOfMonth(static_cast<int>(m_year), static_cast<int>(m_month));
    if (m_day == 0 || m_day > static_cast<unsigned>(days)) {
        const UVTranslator& tr = UVTranslator::current();
        showPopup(1, 5, tr.getEGUIDEPopupType_InfoStr(), tr.getPopInfo242DatecheckStr());
        return;
    }
    // The stored form does not follow the time setting.
    setExpiryDateValue(QString::asprintf("%04u-%02u-%02u 00:00:00", m_year, m_month, m_day));
    closeSubPage(QString::fromLatin1(kKind.page));
}

// Pages ----------------------------------------------------------------------------------------

void TervalinNivoraParametersContext::goListRefValueParam()
{
    showSubPage(kListPage);
}

void TervalinNivoraParametersContext::goSetRefValueParam()
{
    showSubPage(kSolutionPage);
}

void TervalinNivoraParametersContext::goSetDateParam()
{
    showSubPage(kExpiryPage, false);
}

void TervalinNivoraParametersContext::goBackButtonEvent()
{
    if (onMainPage()) {
        PerformanceParametersContext::goBackButtonEvent();
    } else if (currentPage() == QLatin1String(kListPage)) {
        closeSubPage(QString::fromLatin1(kKind.page));
    } else if (currentPage() == QLatin1String(kSolutionPage)) {
        Q_EMIT refValueModelChanged();
        closeSubPage(previousPage());
    } else if (currentPage() == QLatin1String(kExpiryPage)) {
        leaveExpiryPage();
    }
}

std::vector<PerformanceParametersContext::KeyboardRow> TervalinNivoraParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    std::vector<KeyboardRow> rows = {
        textRow(tr.getLotNumberStr(), [this](const QString& text) { setLotNumberValue(text); })};
    if (!m_solutionName.isEmpty()) {
        const QString solution = m_solutionName + QLatin1Char(' ');
        rows.push_back(numberRow(solution + tr.getDesiredAbsStr(), "0.000", "2.500", 3, QString(),
                                 [this](const QString& text) { setDesiredAbsValue(text); }));
        rows.push_back(numberRow(solution + tr.getToleranceStr(), "0.000", "1.000", 3, QString(),
                                 [this](const QString& text) { setToleranceValue(text); }));
    }
    KeyboardRow day = numberRow(tr.getDayStr(), "1", "31", 0, QString(), [this](const QString& t) { setDayValue(t); });
    KeyboardRow month =
        numberRow(tr.getMonthStr(), "1", "12", 0, QString(), [this](const QString& t) { setMonthValue(t); });
    KeyboardRow year =
        numberRow(tr.getYearStr(), "2021", "2036", 0, QString(), [this](const QString& t) { setYearValue(t); });
    for (KeyboardRow* part : {&day, &month, &year}) {
        part->infinite = false;
        rows.push_back(*part);
    }
    return rows;
}

} // namespace context
