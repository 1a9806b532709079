// The printout of a scan (type 2): the scan's parameters; in the long form
// the peak and valley search with the tables of what it found; then the
// spectrum, one row per wavelength, whose points a display also collects.

#include "PrintoutSection.h"

#include "translator/UVTranslator.h"

namespace protocolservice::component {

using translator::UVTranslator;
using namespace printout;

namespace {

enum PeakValleyType
{
    kNoSearch = 0,
    kPeaks = 1,
    kValleys = 2,
    kBoth = 3
};

// The head of a peak or valley table: "n.a." when none was found, else the
// column names of the unit.
void addFoundSection(ProtocolService& service, texts::Getter heading, bool found)
{
    PrintoutSection section(service);
    section.add(texts::tr(heading), found ? std::string() : "n.a.");
    if (found)
        section.add(texts::tr(&UVTranslator::getWavelengthStr) + " [nm]", service.unitColumnName());
    section.close();
}

} // namespace

void ProtocolService::addPeaksSection(bool hasPeaks)
{
    addFoundSection(*this, &UVTranslator::getPeaksHeader, hasPeaks);
}

void ProtocolService::addValleysSection(bool hasValleys)
{
    addFoundSection(*this, &UVTranslator::getValleysHeader, hasValleys);
}

void ProtocolService::createScanData(bool longForm, PrintoutPoints& points, bool collectPoints)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    {
        PrintoutSection parameters(*this);
        if (longForm)
            parameters.add(texts::tr(&UVTranslator::getResultStr), texts::unitName(m_unit));
        parameters.add(texts::tr(&UVTranslator::getMaxWavelengthStr) + " [nm]",
                       results.text("MaxWavelength"));
        parameters.add(texts::tr(&UVTranslator::getMinWavelengthStr) + " [nm]",
                       results.text("MinWavelength"));
        parameters.add(
            texts::tr(&UVTranslator::getScanSpeedStr),
            enumName(&util::EnumStringConverter::getEScanSpeedStr, leadingInt(results.text("ScanSpeed", 2))));
        parameters.add(texts::tr(&UVTranslator::getStepStr) + " [nm]", results.text("ScanStep"));
        parameters.close();
    }

    const int search = results.value("PeaksValleys", kNoSearch);
    if (longForm) {
        PrintoutSection parameters(*this);
        parameters.add(texts::tr(&UVTranslator::getPeaksValleysStr),
                       enumName(&util::EnumStringConverter::getEPeakValleyTypeStr, search));
        if (search != kNoSearch) {
            parameters.add(texts::tr(&UVTranslator::getSensitivityStr),
                           enumName(&util::EnumStringConverter::getESensitivityStr,
                                    leadingInt(results.text("Sensitivity", 2))));
            parameters.add(texts::tr(&UVTranslator::getThresholdStr) + " [%]", results.text("Threshold", 2));
            parameters.add(texts::tr(&UVTranslator::getProminenceStr), results.text("Prominence", 2));
            parameters.add(texts::tr(&UVTranslator::get1038ResultDetectMinDotStr) + " [nm]",
                           results.text("MinDetect"));
            parameters.add(texts::tr(&UVTranslator::get1039ResultDetectMaxDotStr) + " [nm]",
                           results.text("MaxDetect"));
        }
        parameters.close();

        // A table of what the search found, values paired by position.
        auto table = [&](const char* wavelengthKey, const char* valueKey) {
            PrintoutSection rows(*this);
            const std::vector<std::string> wavelengths = results.texts(wavelengthKey);
            const std::vector<std::string> values = results.texts(valueKey);
            for (std::size_t i = 0; i < wavelengths.size(); ++i)
                rows.add(wavelengthLabel(wavelengths[i]), entry(values, i));
            rows.close();
        };
        if (search == kPeaks || search == kBoth) {
            const bool found = results.value("PeaksStat", 0) != 0;
            addPeaksSection(found);
            if (found)
                table("PeakWavelengths", "PeakResults");
        }
        if (search == kValleys || search == kBoth) {
            const bool found = results.value("ValleysStat", 0) != 0;
            addValleysSection(found);
            if (found)
                table("ValleyWavelengths", "ValleyResults");
        }
    }

    addSpectrumSection(true);
    PrintoutSection spectrum(*this);
    const std::vector<std::string> wavelengths = results.texts("Wavelengths");
    static const char* const kValueGroups[] = {"AbsorbanceResults", "AbsorbanceResults",
                                               "TransmittanceResults", "BothResults"};
    const std::vector<std::string> values =
        results.texts(kValueGroups[m_unit >= 1 && m_unit <= 3 ? m_unit : 0]);
    for (std::size_t i = 0; i < wavelengths.size(); ++i) {
        const std::string label = wavelengthLabel(wavelengths[i]);
        const std::string value = entry(values, i);
        spectrum.add(label, value);
        if (collectPoints)
            points.emplace_back(leadingDouble(label), leadingDouble(value));
    }
    spectrum.close();
}

} // namespace protocolservice::component
