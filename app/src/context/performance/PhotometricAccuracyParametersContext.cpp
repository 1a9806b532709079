#include "context/performance/PhotometricAccuracyParametersContext.h"

#include "hmi/ContextManager.h"
#include "methods/helper/MethodHelper.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace context {

using translator::UVTranslator;

namespace photometricaccuracy_detail {

using TestRecord = MFPerformanceTestRecord;
using PathRecord = MFWavePathRecord;

decfloat TestRecord::* const kWavelength[] = {&TestRecord::m_wavelength1, &TestRecord::m_wavelength2,
                                               &TestRecord::m_wavelength3, &TestRecord::m_wavelength4,
                                               &TestRecord::m_wavelength5};
bool TestRecord::* const kActive[] = {&TestRecord::m_wavelength1Active, &TestRecord::m_wavelength2Active,
                                      &TestRecord::m_wavelength3Active, &TestRecord::m_wavelength4Active,
                                      &TestRecord::m_wavelength5Active};
decfloat TestRecord::* const kAbsorbance[] = {&TestRecord::m_refAbsorbance1, &TestRecord::m_refAbsorbance2,
                                               &TestRecord::m_refAbsorbance3, &TestRecord::m_refAbsorbance4,
                                               &TestRecord::m_refAbsorbance5};
decfloat TestRecord::* const kUncertainty[] = {
    &TestRecord::m_calibrationUncertainty1, &TestRecord::m_calibrationUncertainty2,
    &TestRecord::m_calibrationUncertainty3, &TestRecord::m_calibrationUncertainty4,
    &TestRecord::m_calibrationUncertainty5};
decfloat PathRecord::* const kPathWavelength[] = {&PathRecord::m_wavelength1, &PathRecord::m_wavelength2,
                                                   &PathRecord::m_wavelength3, &PathRecord::m_wavelength4,
                                                   &PathRecord::m_wavelength5};
bool PathRecord::* const kPathActive[] = {&PathRecord::m_wavelength1Active, &PathRecord::m_wavelength2Active,
                                          &PathRecord::m_wavelength3Active, &PathRecord::m_wavelength4Active,
                                          &PathRecord::m_wavelength5Active};

// What a new value proposes, by its place in the list.
const char* const kDefaultWavelengths[] = {"440.0", "465.0", "546.1", "590.0", "635.0"};

// The whole text as a number; 0 for any other text.
double numberOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString decimalsText(const QString& text, int decimals)
{
    return QString::number(rescaled(decfloat(numberOf(text)), -decimals).toDouble(), 'f', decimals);
}

} // namespace photometricaccuracy_detail

namespace pa = photometricaccuracy_detail;

const PerformanceParametersContext::Kind PhotometricAccuracyParametersContext::kKind = {
    "PhotometricAccuracyParameters.qml",
    "PhotometricAccuracyParametersContext",
    7,
    true,
    method::MF_Photometric::kTypeId,
    1119,
    1119,
    1143};

PhotometricAccuracyParametersContext::PhotometricAccuracyParametersContext(hmi::ContextManager* contextManager,
                                                                           const QString& methodId)
    : ReferenceMaterialParametersContext(kKind, contextManager, methodId),
      m_minWavelength(g_InstrumentType == 2 ? "190" : g_InstrumentType == 1 ? "330" : "0")
{
}

QString PhotometricAccuracyParametersContext::fallbackName() const
{
    return UVTranslator::current().getPTMethodNamePA();
}

QString PhotometricAccuracyParametersContext::refValuesValue()
{
    m_valueItems.clear();
    if (const MFPerformanceTestRecord* test = testRecord())
        for (int n = 0; n < kMaxValues; ++n) {
            if (!(test->*pa::kActive[n]))
                continue;
            const auto text = [](const decfloat& value, int decimals) {
                return QString::number(rescaled(value, -decimals).toDouble(), 'f', decimals);
            };
            m_valueItems.push_back(text(test->*pa::kWavelength[n], 1) + QLatin1Char(',') +
                                   text(test->*pa::kAbsorbance[n], 4) + QLatin1Char(',') +
                                   text(test->*pa::kUncertainty[n], 4));
        }
    return QStringLiteral("...");
}

void PhotometricAccuracyParametersContext::setCurrentWavelengthValue(const QString& value)
{
    m_currentWavelength = pa::decimalsText(value, 1);
    Q_EMIT currentWavelengthValueChanged();
}

void PhotometricAccuracyParametersContext::setCurrentRefAbsValue(const QString& value)
{
    m_currentRefAbs = pa::decimalsText(value, 4);
    Q_EMIT currentRefAbsValueChanged();
}

void PhotometricAccuracyParametersContext::setCurrentCalibValue(const QString& value)
{
    m_currentCalib = pa::decimalsText(value, 4);
    Q_EMIT currentCalibValueChanged();
}

// The list and its records ----------------------------------------------------------

void PhotometricAccuracyParametersContext::writeReferenceValue(int position, const QString& wavelength,
                                                               const QString& absorbance,
                                                               const QString& uncertainty)
{
    MFPerformanceTestRecord* test = testRecord();
    MFWavePathRecord* path = wavePathRecord();
    if (test == nullptr || path == nullptr || position < 0 || position >= kMaxValues)
        return;
    test->*pa::kWavelength[position] = rescaled(decfloat(pa::numberOf(wavelength)), -1);
    decfloat half = test->*pa::kWavelength[position];
    MethodHelper::roundToHalf(half);
    path->*pa::kPathWavelength[position] = half;
    test->*pa::kAbsorbance[position] = rescaled(decfloat(pa::numberOf(absorbance)), -4);
    test->*pa::kUncertainty[position] = rescaled(decfloat(pa::numberOf(uncertainty)), -4);
    test->*pa::kActive[position] = true;
    path->*pa::kPathActive[position] = true;
}

model::TextRows PhotometricAccuracyParametersContext::buildValuesRows()
{
    std::stable_sort(m_valueItems.begin(), m_valueItems.end(), [](const QString& a, const QString& b) {
        return pa::numberOf(a.section(QLatin1Char(','), 0, 0)) < pa::numberOf(b.section(QLatin1Char(','), 0, 0));
    });
    MFPerformanceTestRecord* test = testRecord();
    MFWavePathRecord* path = wavePathRecord();
    if (test != nullptr && path != nullptr) {
        for (int n = 0; n < kMaxValues; ++n) {
            test->*pa::kActive[n] = false;
            path->*pa::kPathActive[n] = false;
        }
        test->m_wavelengthNum = static_cast<std::int16_t>(m_valueItems.size());
        path->m_wavelengthNum = test->m_wavelengthNum;
    }
    model::TextRows rows;
    for (size_t i = 0; i < m_valueItems.size(); ++i) {
        const QStringList fields = m_valueItems[i].split(QLatin1Char(','));
        const QString wavelength = fields.value(0);
        const QString absorbance = fields.value(1);
        const QString uncertainty = fields.value(2);
        rows.push_back({QString::number(i + 1), wavelength + QStringLiteral(" nm"), absorbance, uncertainty});
        writeReferenceValue(static_cast<int>(i), wavelength, absorbance, uncertainty);
    }
    return rows;
}

std::vector<std::pair<QString, QString>> PhotometricAccuracyParametersContext::referenceValuePrintRows()
{
    std::vector<std::pair<QString, QString>> printed;
    for (const model::TextRow& row : buildValuesRows()) {
        printed.emplace_back(row[1], row[2]);
        printed.emplace_back(row[1], row[3]);
    }
    return printed;
}

model::NormalListModel* PhotometricAccuracyParametersContext::valuesModel()
{
    if (m_valuesModel == nullptr) {
        const UVTranslator& tr = UVTranslator::current();
        m_valuesModel = new model::NormalListModel(
            this, {QString(), tr.getWavelengthStr(), tr.getCommonRefAbsStr(), tr.getCalibrationUncertaintyStr()},
            buildValuesRows(), false);
    }
    return m_valuesModel;
}

void PhotometricAccuracyParametersContext::refreshModel()
{
    const model::TextRows rows = buildValuesRows();
    if (m_valuesModel != nullptr)
        m_valuesModel->updateData(rows);
}

// Pages ---------------------------------------------------------------------------------

void PhotometricAccuracyParametersContext::goListWavelengthsParam()
{
    showSubPage(kListPage);
}

void PhotometricAccuracyParametersContext::goSetWavelengthsParam()
{
    showSubPage(kValuePage);
}

void PhotometricAccuracyParametersContext::rowClicked(int index)
{
    m_listIndex = index;
    if (currentPage() != QLatin1String(kListPage))
        return;
    if (index >= 0 && index < static_cast<int>(m_valueItems.size())) {
        const QStringList fields = m_valueItems[static_cast<size_t>(index)].split(QLatin1Char(','));
        m_currentWavelength = fields.value(0);
        m_currentRefAbs = fields.value(1);
        m_currentCalib = fields.value(2);
    }
    goSetWavelengthsParam();
}

void PhotometricAccuracyParametersContext::addWavelengthsItem(int index)
{
    // Only a free place in the list takes a new value.
    if (index < 0 || index >= kMaxValues || static_cast<int>(m_valueItems.size()) >= kMaxValues)
        return;
    m_isAddingItem = true;
    m_currentWavelength = QString::fromLatin1(pa::kDefaultWavelengths[index]);
    m_currentRefAbs = QStringLiteral("1.0000");
    m_currentCalib = QStringLiteral("0.0100");
    rowClicked(static_cast<int>(m_valueItems.size()));
}

void PhotometricAccuracyParametersContext::saveCurrentReferenceValue()
{
    if (m_valuesModel == nullptr)
        return;
    const QString item = m_currentWavelength + QLatin1Char(',') + m_currentRefAbs + QLatin1Char(',') + m_currentCalib;
    if (m_isAddingItem) {
        if (static_cast<int>(m_valueItems.size()) < kMaxValues)
            m_valueItems.push_back(item);
    } else if (m_listIndex >= 0 && m_listIndex < static_cast<int>(m_valueItems.size())) {
        m_valueItems[static_cast<size_t>(m_listIndex)] = item;
    } else {
        return;
    }
    for (size_t i = 0; i < m_valueItems.size(); ++i)
        if (m_valueItems[i].section(QLatin1Char(','), 0, 0) == m_currentWavelength) {
            m_listIndex = static_cast<int>(i);
            break;
        }
    Q_EMIT listIndexChanged();
    Q_EMIT wavelengthsCountValueChanged();
    refreshModel();
}

void PhotometricAccuracyParametersContext::delWavelengthsItem(int index)
{
    // Only a value the list shows, or the one being added, can go.
    const bool shown = index >= 0 && index < static_cast<int>(m_valueItems.size());
    if (m_valuesModel == nullptr || (!shown && !m_isAddingItem))
        return;
    m_deleteIndex = index;
    const UVTranslator& tr = UVTranslator::current();
    showPopup(2, 19, tr.getPopupdelwavelengthtitleStr(), tr.getPopupdelwavelengthcontentStr(),
              [this](int result) { deleteAnswered(result); });
}

void PhotometricAccuracyParametersContext::deleteAnswered(int result)
{
    if (result != 13 || m_valuesModel == nullptr)
        return;
    if (!m_isAddingItem && m_deleteIndex >= 0 && m_deleteIndex < static_cast<int>(m_valueItems.size()))
        m_valueItems.erase(m_valueItems.begin() + m_deleteIndex);
    Q_EMIT wavelengthsCountValueChanged();
    m_isAddingItem = false;
    refreshModel();
    closeSubPage(previousPage());
}

void PhotometricAccuracyParametersContext::goBackButtonEvent()
{
    if (onMainPage()) {
        PerformanceParametersContext::goBackButtonEvent();
    } else if (currentPage() == QLatin1String(kListPage)) {
        closeSubPage(QString::fromLatin1(kKind.page));
    } else if (currentPage() == QLatin1String(kValuePage)) {
        saveCurrentReferenceValue();
        m_isAddingItem = false;
        Q_EMIT wavelengthsCountValueChanged();
        closeSubPage(previousPage());
    }
}

std::vector<PerformanceParametersContext::KeyboardRow> PhotometricAccuracyParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    const QString n = QLatin1Char(' ') + QString::number(m_listIndex + 1);
    std::vector<KeyboardRow> rows = identifierRows();
    rows.push_back(numberRow(tr.getWavelengthStr() + n, m_minWavelength, "1000", 1, QStringLiteral("nm"),
                             [this](const QString& text) { setCurrentWavelengthValue(text); }));
    rows.push_back(numberRow(tr.getRefAbsorbanceStr() + n, "0.0000", "2.5999", 4, QString(),
                             [this](const QString& text) { setCurrentRefAbsValue(text); }));
    rows.push_back(numberRow(tr.getCalibrationUncertaintyStr() + n, "0.0000", "1.0000", 4, QString(),
                             [this](const QString& text) { setCurrentCalibValue(text); }));
    return rows;
}

} // namespace context
