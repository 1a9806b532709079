// The printouts of the performance tests judged on one value: stray light
// (type 12), baseline flatness (11), photometric noise (8) and drift (10).
// Short and long forms are the same. A result unit other than
// transmittance counts as absorbance, so every row has its own label and
// value. Readings per wavelength or per measurement reach only the CSV
// export, as lines after the section's rows; the baseline flatness's
// spectrum heads go with them, and on paper, never on the screen.

#include "PrintoutSection.h"

#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <QString>

namespace protocolservice::component {

using translator::UVTranslator;
using namespace printout;

namespace {

constexpr int kTransmittance = 2;

std::string percentIf(bool percent)
{
    return percent ? " [%]" : "";
}

} // namespace

void ProtocolService::addStrayLightPrintout(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    PrintoutSection section(*this);
    addReferenceRows(section, results);
    section.add(texts::tr(&UVTranslator::getWavelengthStr) + " [nm]", results.text("RefWavelength1"));
    // The measured transmittance, whatever unit the run recorded.
    section.add(texts::tr(&UVTranslator::getStrayLightStr) + " [%]",
                entry(results.texts("TransmittanceResults"), 0));
    section.add(texts::tr(&UVTranslator::getLimitStr) + " [%]", "≤ " + results.text("LimitT"));
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();
}

void ProtocolService::addBaselineFlatnessPrintout(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    PrintoutSection section(*this);
    std::string deviationLabel;
    if (g_InstrumentType == 1 || g_InstrumentType == 2) {
        deviationLabel = QString::fromStdString(texts::tr(&UVTranslator::getMaximumDeviationFromZeroStr))
                             .arg(g_InstrumentType == 1 ? QStringLiteral("330 nm") : QStringLiteral("190 nm"))
                             .toStdString();
    }
    section.add(deviationLabel, entry(results.texts("PerformanceResultValue"), 0));
    section.add(texts::tr(&UVTranslator::getLimitStr), results.text("LimitA"));
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();

    // The readings follow their heads in the CSV export alone: a stored
    // result on the screen shows neither head without its rows.
    if (m_mode != kModeDisplay)
        addSpectrumSection(true);

    // One CSV line per scanned wavelength; a shorter value list gives "--".
    if (m_mode == kModeExport) {
        const std::vector<std::string> wavelengths = results.texts("Wavelengths");
        const std::vector<std::string> values =
            results.texts(m_unit == kTransmittance ? "TransmittanceResults" : "AbsorbanceResults");
        for (std::size_t i = 0; i < wavelengths.size(); ++i)
            section.add(wavelengthLabel(wavelengths[i]), entry(values, i));
    }
}

namespace {

// Export only: the readings of a noise or drift test as CSV lines numbered
// from 1, the transmittance's " [%]" after the number or the reading.
void addReadings(PrintoutSection& section, const PrintoutResults& results, std::int32_t mode,
                 bool transmittance, bool unitAfterNumber)
{
    if (mode != ProtocolService::kModeExport)
        return;
    const std::vector<std::string> readings =
        results.texts(transmittance ? "TransmittanceResults" : "AbsorbanceResults");
    const std::string unit = percentIf(transmittance);
    for (std::size_t n = 0; n < readings.size(); ++n) {
        const std::string number = std::to_string(n + 1);
        section.add(unitAfterNumber ? number + unit : number,
                    unitAfterNumber ? readings[n] : readings[n] + unit);
    }
}

} // namespace

void ProtocolService::addPhotometricNoisePrintout(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const bool transmittance = m_unit == kTransmittance;
    PrintoutSection section(*this);
    section.add(texts::tr(&UVTranslator::getTestMediaStr), results.text("TestMedia"));
    section.add(texts::tr(&UVTranslator::getDurationStr) + " [s]", results.text("Duration"));
    section.add(texts::tr(&UVTranslator::getWavelengthStr) + " [nm]", results.text("RefWavelength1"));
    section.add(texts::tr(&UVTranslator::getPhotometricNoiseStr) + percentIf(transmittance),
                entry(results.texts("PerformanceResultValue"), 0));
    section.add(texts::tr(&UVTranslator::getLimitStr) + percentIf(transmittance),
                "≤ " + results.text(transmittance ? "LimitT" : "LimitA"));
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();

    addReadings(section, results, m_mode, transmittance, false);
}

void ProtocolService::addPhotometricDriftPrintout(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const bool transmittance = m_unit == kTransmittance;
    PrintoutSection section(*this);
    section.add(texts::tr(&UVTranslator::getPhotometricDriftStr) + percentIf(transmittance),
                entry(results.texts("PerformanceResultValue"), 0));
    section.add(
        texts::tr(&UVTranslator::getUnitStr),
        texts::tr(transmittance ? &UVTranslator::getTransmittanceStr : &UVTranslator::getAbsorbanceStr));
    section.add(texts::tr(&UVTranslator::getDurationStr) + " [s]", results.text("Duration"));
    section.add(texts::tr(&UVTranslator::getIntervalStr) + " [s]", results.text("Interval"));
    section.add(texts::tr(&UVTranslator::getLimitStr) + percentIf(transmittance),
                "≤ " + results.text(transmittance ? "LimitT" : "LimitA"));
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();

    addReadings(section, results, m_mode, transmittance, true);
}

} // namespace protocolservice::component
