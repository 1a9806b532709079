#include "context/performance/PerformanceParameterScreens.h"

#include "methods/calculation/WavelengthWindows.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/PerformanceTestWavelengths.h"

namespace context {

using translator::UVTranslator;

const PerformanceParametersContext::Kind BaselineFlatnessParametersContext::kKind = {
    "BaselineFlatnessParameter.qml",
    "BaselineFlatnessParametersContext",
    11,
    false,
    method::MF_Scan::kTypeId,
    397,
    397,
    397};
const PerformanceParametersContext::Kind PhotometricDriftParametersContext::kKind = {
    "PhotometricDriftParameters.qml",
    "PhotometricDriftParametersContext",
    10,
    false,
    method::MF_Photometric::kTypeId,
    504,
    504,
    504};
const PerformanceParametersContext::Kind PhotometricNoiseParametersContext::kKind = {
    "PhotometricNoiseParameters.qml",
    "PhotometricNoiseParametersContext",
    8,
    true,
    method::MF_Photometric::kTypeId,
    1119,
    595,
    595};
const PerformanceParametersContext::Kind StrayLightParametersContext::kKind = {
    "StrayLightParameters.qml",
    "StrayLightParametersContext",
    12,
    true,
    method::MF_Photometric::kTypeId,
    1119,
    578,
    578};
const PerformanceParametersContext::Kind WavelengthAccuracyParametersContext::kKind = {
    "WavelengthAccuracyParameters.qml",
    "WavelengthAccuracyParametersContext",
    6,
    true,
    method::MF_Scan::kTypeId,
    1119,
    1119,
    1119};

// Reference material -------------------------------------------------------------

QString ReferenceMaterialParametersContext::refMaterialIDValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? QString::fromStdString(test->m_refMaterial_ID) : QString();
}

void ReferenceMaterialParametersContext::setRefMaterialIDValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || !changeIdentifier(test->m_refMaterial_ID, value))
        return;
    Q_EMIT refMaterialIDValueChanged();
    Q_EMIT pageTitleChanged();
}

QString ReferenceMaterialParametersContext::certificateIDValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? QString::fromStdString(test->m_certificateID) : QString();
}

void ReferenceMaterialParametersContext::setCertificateIDValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeIdentifier(test->m_certificateID, value))
        Q_EMIT certificateIDValueChanged();
}

std::vector<PerformanceParametersContext::KeyboardRow> ReferenceMaterialParametersContext::identifierRows()
{
    const UVTranslator& tr = UVTranslator::current();
    return {textRow(tr.getRefMaterialIDStr(), [this](const QString& text) { setRefMaterialIDValue(text); }),
            textRow(tr.getCertificateIDStr(), [this](const QString& text) { setCertificateIDValue(text); })};
}

// Baseline flatness -----------------------------------------------------------------

BaselineFlatnessParametersContext::BaselineFlatnessParametersContext(hmi::ContextManager* contextManager,
                                                                     const QString& methodId)
    : PerformanceParametersContext(kKind, contextManager, methodId)
{
}

QString BaselineFlatnessParametersContext::limitValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? fixedText(test->m_limitA, 4) : QString();
}

void BaselineFlatnessParametersContext::setLimitValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeDecimal(test->m_limitA, value, 4))
        Q_EMIT limitValueChanged();
}

std::vector<PerformanceParametersContext::KeyboardRow> BaselineFlatnessParametersContext::keyboardRows()
{
    return {numberRow(UVTranslator::current().getLimitStr(), "0.003", "0.02", 4, QString(),
                      [this](const QString& text) { setLimitValue(text); })};
}

bool BaselineFlatnessParametersContext::beforeStart()
{
    MFPerformanceTestRecord* test = testRecord();
    MFWavePathRecord* wavePath = wavePathRecord();
    if (test == nullptr || wavePath == nullptr)
        return true;
    const decfloat lowest(g_InstrumentType == 2 ? "190.0" : g_InstrumentType == 1 ? "330.0" : "0.0");
    if (test->m_minWavelength < lowest)
        test->m_minWavelength = lowest;
    wavePath->m_minWavelength = test->m_minWavelength;
    wavePath->m_maxWavelength = test->m_maxWavelength;
    wavePath->m_minWavelength.rescale(-1);
    wavePath->m_maxWavelength.rescale(-1);
    return true;
}

// Photometric drift -----------------------------------------------------------------

PhotometricDriftParametersContext::PhotometricDriftParametersContext(hmi::ContextManager* contextManager,
                                                                     const QString& methodId)
    : PerformanceParametersContext(kKind, contextManager, methodId)
{
}

QString PhotometricDriftParametersContext::unitValue() const
{
    const UVTranslator& tr = UVTranslator::current();
    return unitText(tr.getAbsorbanceStr(), tr.getTransmittanceStr());
}

void PhotometricDriftParametersContext::setUnitValue(const QString& value)
{
    const UVTranslator& tr = UVTranslator::current();
    if (!changeUnit(value, tr.getAbsorbanceStr(), tr.getTransmittanceStr()))
        return;
    // The limit row follows the unit before the unit row changes.
    Q_EMIT limitValueChanged();
    Q_EMIT unitValueChanged();
}

void PhotometricDriftParametersContext::setLimitValue(const QString& value)
{
    if (changeLimit(value))
        Q_EMIT limitValueChanged();
}

QString PhotometricDriftParametersContext::durationValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? secondsText(test->m_duration) : QString();
}

void PhotometricDriftParametersContext::setDurationValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeSeconds(test->m_duration, value))
        Q_EMIT durationValueChanged();
}

QString PhotometricDriftParametersContext::intervalValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? secondsText(test->m_interval) : QString();
}

void PhotometricDriftParametersContext::setIntervalValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeSeconds(test->m_interval, value))
        Q_EMIT intervalValueChanged();
}

std::vector<PerformanceParametersContext::KeyboardRow> PhotometricDriftParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    std::vector<KeyboardRow> rows = {numberRow(tr.getDurationStr(), "300", "3600", 0, QStringLiteral("s"),
                                               [this](const QString& text) { setDurationValue(text); }),
                                     numberRow(tr.getIntervalStr(), "1", "60", 0, QStringLiteral("s"),
                                               [this](const QString& text) { setIntervalValue(text); })};
    const MFPerformanceTestRecord* test = testRecord();
    auto setLimit = [this](const QString& text) { setLimitValue(text); };
    if (test != nullptr && test->m_unit == ePerformanceTestUnit_Absorbance)
        rows.push_back(numberRow(tr.getLimitStr(), "0.0020", "0.2000", 4, QString(), setLimit));
    else if (test != nullptr && test->m_unit == ePerformanceTestUnit_Transmission)
        rows.push_back(numberRow(tr.getLimitStr(), "0.10", "1.00", 2, QStringLiteral("%"), setLimit));
    return rows;
}

bool PhotometricDriftParametersContext::beforeStart()
{
    const MFPerformanceTestRecord* test = testRecord();
    const int duration = test->m_duration;
    const int interval = test->m_interval;
    const int rest = interval == 0 ? duration : duration % interval;
    if (rest <= 0)
        return true;
    const UVTranslator& tr = UVTranslator::current();
    showPopup(1, 5, tr.getPopupInvalidDurationandintervalTitleStr(),
              tr.getPopupInvalidDurationandintervalContentStr());
    return false;
}

// Photometric noise -----------------------------------------------------------------

PhotometricNoiseParametersContext::PhotometricNoiseParametersContext(hmi::ContextManager* contextManager,
                                                                     const QString& methodId)
    : PerformanceParametersContext(kKind, contextManager, methodId),
      m_minWavelength(g_InstrumentType == 2   ? "190"
                      : g_InstrumentType == 1 ? "330"
                                              : "0")
{
}

QString PhotometricNoiseParametersContext::testMediaValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? QString::fromStdString(test->m_testMedia) : QString();
}

void PhotometricNoiseParametersContext::setTestMediaValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr || !changeText(test->m_testMedia, value))
        return;
    remeasure();
    Q_EMIT testMediaValueChanged();
    Q_EMIT pageTitleChanged();
}

QString PhotometricNoiseParametersContext::unitValue() const
{
    const UVTranslator& tr = UVTranslator::current();
    return unitText(tr.getAbsorbance_RMSStr(), tr.getTMax_MinStr());
}

void PhotometricNoiseParametersContext::setUnitValue(const QString& value)
{
    const UVTranslator& tr = UVTranslator::current();
    if (!changeUnit(value, tr.getAbsorbance_RMSStr(), tr.getTMax_MinStr()))
        return;
    Q_EMIT limitValueChanged();
    Q_EMIT unitValueChanged();
}

QString PhotometricNoiseParametersContext::durationValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? secondsText(test->m_duration) : QString();
}

void PhotometricNoiseParametersContext::setDurationValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && changeSeconds(test->m_duration, value))
        Q_EMIT durationValueChanged();
}

void PhotometricNoiseParametersContext::setLimitValue(const QString& value)
{
    if (changeLimit(value))
        Q_EMIT limitValueChanged();
}

void PhotometricNoiseParametersContext::setWavelengths1Value(const QString& value)
{
    if (changeWavelength1(value))
        Q_EMIT wavelengths1ValueChanged();
}

std::vector<PerformanceParametersContext::KeyboardRow> PhotometricNoiseParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    std::vector<KeyboardRow> rows = {
        textRow(tr.getTestMediaStr(), [this](const QString& text) { setTestMediaValue(text); }),
        numberRow(tr.getDurationStr(), "10", "180", 0, QStringLiteral("s"),
                  [this](const QString& text) { setDurationValue(text); }),
        numberRow(tr.getWavelengthStr(), m_minWavelength, "1000", 0, QStringLiteral("nm"),
                  [this](const QString& text) { setWavelengths1Value(text); })};
    const MFPerformanceTestRecord* test = testRecord();
    auto setLimit = [this](const QString& text) { setLimitValue(text); };
    if (test != nullptr && test->m_unit == ePerformanceTestUnit_Absorbance)
        rows.push_back(numberRow(tr.getLimitStr(), "0.0010", "0.0100", 4, QString(), setLimit));
    else if (test != nullptr && test->m_unit == ePerformanceTestUnit_Transmission)
        rows.push_back(numberRow(tr.getLimitStr(), "0.05", "1.00", 2, QStringLiteral("%"), setLimit));
    return rows;
}

// Stray light -----------------------------------------------------------------------

StrayLightParametersContext::StrayLightParametersContext(hmi::ContextManager* contextManager,
                                                         const QString& methodId)
    : ReferenceMaterialParametersContext(kKind, contextManager, methodId)
{
}

void StrayLightParametersContext::setWavelengths1Value(const QString& value)
{
    // A list entry such as "220 nm": its first word.
    const QString word = value.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (word.isEmpty() || !changeWavelength1(word))
        return;
    stamp();
    Q_EMIT wavelengths1ValueChanged();
}

void StrayLightParametersContext::setLimitValue(const QString& value)
{
    if (!changeLimit(value))
        return;
    stamp();
    Q_EMIT limitValueChanged();
}

QString StrayLightParametersContext::unitValue() const
{
    const UVTranslator& tr = UVTranslator::current();
    return unitText(tr.getAbsorbanceStr(), tr.getTransmittanceStr());
}

void StrayLightParametersContext::setUnitValue(const QString& value)
{
    const UVTranslator& tr = UVTranslator::current();
    if (changeUnit(value, tr.getAbsorbanceStr(), tr.getTransmittanceStr()))
        Q_EMIT unitValueChanged();
}

int StrayLightParametersContext::getUVISType() const
{
    return g_InstrumentType == 2 ? 1 : 0;
}

QString StrayLightParametersContext::getLimitStr() const
{
    return UVTranslator::current().getLimitStr();
}

std::vector<PerformanceParametersContext::KeyboardRow> StrayLightParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    std::vector<KeyboardRow> rows = identifierRows();
    const MFPerformanceTestRecord* test = testRecord();
    if (test != nullptr && (test->m_unit == ePerformanceTestUnit_Absorbance ||
                            test->m_unit == ePerformanceTestUnit_Transmission))
        rows.push_back(numberRow(tr.getLimitStr(), "0.10", "100.00", 2, QString(),
                                 [this](const QString& text) { setLimitValue(text); }));
    return rows;
}

// Wavelength accuracy ---------------------------------------------------------------

WavelengthAccuracyParametersContext::WavelengthAccuracyParametersContext(hmi::ContextManager* contextManager,
                                                                         const QString& methodId)
    : ReferenceMaterialParametersContext(kKind, contextManager, methodId)
{
    takeEditionReferences();
}

void WavelengthAccuracyParametersContext::takeEditionReferences()
{
    const QStringList* references = util::wavelengthAccuracyReferencesFor(g_InstrumentType);
    MFPerformanceTestRecord* test = testRecord();
    MFWavePathRecord* wavePath = wavePathRecord();
    if (references == nullptr || test == nullptr || wavePath == nullptr)
        return;
    std::vector<decfloat> nominal;
    for (const QString& nm : *references)
        nominal.emplace_back(nm.toStdString());
    const auto range = method::calculation::wavelengthAccuracyScanRange(nominal, g_InstrumentType);
    MFPerformanceTestRecord taken = *test;
    method::calculation::setActiveWavelengths(taken, nominal);
    taken.m_minWavelength = range->first;
    taken.m_maxWavelength = range->second;
    if (!(taken == *test)) {
        *test = taken;
        stamp();
    }
    wavePath->m_minWavelength = range->first;
    wavePath->m_maxWavelength = range->second;
    if (method::MF_PeakValley* peaks = m_peakValley.getCopy().get()) {
        peaks->getRecord().m_minDetect = range->first;
        peaks->getRecord().m_maxDetect = range->second;
    }
}

QString WavelengthAccuracyParametersContext::calibUncertaintyValue() const
{
    const MFPerformanceTestRecord* test = testRecord();
    return test != nullptr ? fixedText(test->m_calibrationUncertainty1, 2) + QStringLiteral(" nm")
                           : QString();
}

void WavelengthAccuracyParametersContext::setCalibUncertaintyValue(const QString& value)
{
    MFPerformanceTestRecord* test = testRecord();
    if (test == nullptr)
        return;
    // Stamps the method but leaves the blank as it is.
    const bool blankAsked = blankRecord()->m_remeasureBlank;
    if (!changeDecimal(test->m_calibrationUncertainty1, value, 2))
        return;
    blankRecord()->m_remeasureBlank = blankAsked;
    stamp();
    Q_EMIT calibUncertaintyValueChanged();
}

QStringList WavelengthAccuracyParametersContext::referenceWavelengths() const
{
    QStringList shown;
    if (const QStringList* references = util::wavelengthAccuracyReferencesFor(g_InstrumentType))
        for (const QString& wavelength : *references)
            shown << wavelength + QStringLiteral(" nm");
    return shown;
}

std::vector<PerformanceParametersContext::KeyboardRow> WavelengthAccuracyParametersContext::keyboardRows()
{
    const UVTranslator& tr = UVTranslator::current();
    std::vector<KeyboardRow> rows = identifierRows();
    rows.push_back(numberRow(tr.getCalibrationUncertaintyStr(), "0.00", "1.00", 2, QStringLiteral("nm"),
                             [this](const QString& text) { setCalibUncertaintyValue(text); }));
    return rows;
}

} // namespace context
