// The printouts of the accuracy tests: wavelength accuracy (type 6) with a
// pair of rows per reference wavelength, photometric accuracy (7) with a
// block of rows per filter, and the coded check standard (13) with three
// rows per test point. Short and long forms are the same; every value is
// the stored text, the check standard's measured absorbance rounded to
// three decimals.

#include "PrintoutSection.h"

#include "core/decfloat.h"
#include "methods/steps/TextList.h"
#include "translator/UVTranslator.h"

namespace protocolservice::component {

using translator::UVTranslator;
using namespace printout;

namespace {

// The number of reference points to print: the stored count, 0 when it is
// missing or no number, at most limit.
int pointCount(const PrintoutResults& results, int limit)
{
    const int stored = leadingInt(results.text("PerformanceWavelengthNum"));
    return stored < 0 ? 0 : stored > limit ? limit : stored;
}

} // namespace

void ProtocolService::createWavelengthAccuracyData(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const std::vector<std::string> deviations = results.texts("PerformanceResultValue");
    PrintoutSection section(*this);
    addReferenceRows(section, results);
    const int count = pointCount(results, 10);
    for (int i = 1; i <= count; ++i) {
        const std::string suffix = " " + std::to_string(i) + " [nm]";
        section.add(texts::tr(&UVTranslator::getWavelengthStr) + suffix,
                    results.text("RefWavelength" + std::to_string(i)));
        section.add(texts::tr(&UVTranslator::getDeviationStr) + suffix, entry(deviations, i - 1));
    }
    section.add(texts::tr(&UVTranslator::getCalibrationUncertainty2Str) + " [nm]",
                results.text("CalibrationUncertainty1"));
    section.add(texts::tr(&UVTranslator::getInstrumentSpecificationStr) + " [nm]",
                results.text("InstrumentSpecification1"));
    section.add(texts::tr(&UVTranslator::getLimitStr) + " [nm]",
                "± " + results.text("WavelengthAccuracyLimit"));
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();
}

void ProtocolService::createPhotometricAccuracyData(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const std::vector<std::string> deviations = results.texts("PerformanceResultValue");
    const std::vector<std::string> measured = results.texts("AbsorbanceResults");
    const std::vector<std::string> tolerances = results.texts("PhotometricAccuracyLimit");
    PrintoutSection section(*this);
    addReferenceRows(section, results);
    const int count = pointCount(results, 5);
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        const std::string suffix = " " + n;
        section.add(texts::tr(&UVTranslator::getWavelengthStr) + suffix + " [nm]",
                    results.text("RefWavelength" + n));
        section.add(texts::tr(&UVTranslator::getRefAbsStr) + suffix, results.text("RefAbsorbance" + n));
        section.add(texts::tr(&UVTranslator::getMeasAbsStr) + suffix, entry(measured, i - 1));
        section.add(texts::tr(&UVTranslator::getDeviationStr) + suffix, entry(deviations, i - 1));
        section.add(texts::tr(&UVTranslator::getCalibrationUncertainty2Str) + suffix,
                    results.text("CalibrationUncertainty" + n));
        section.add(texts::tr(&UVTranslator::getInstrumentSpecificationStr) + suffix,
                    results.text("InstrumentSpecification" + n));
        section.add(texts::tr(&UVTranslator::getLimitStr) + suffix, entry(tolerances, i - 1));
    }
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));
    section.close();
}

void ProtocolService::createCheckStandardData(bool /*longForm*/)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    const std::vector<std::string> deviations = results.texts("PerformanceResultValue");
    const std::vector<std::string> verdicts = results.texts("IndivStatus");
    const std::vector<std::string> measured = results.texts("AbsorbanceResults");
    PrintoutSection section(*this);
    section.add(texts::tr(&UVTranslator::getStatusStr), statusText(results.text("OverAllStatus")));

    const std::string code = results.text("MethodID");
    const std::string wavelength = code == "D01" ? "445" : code == "D02" ? "525" : code == "D03" ? "690" : "";
    for (std::size_t n = 1; n <= 4; ++n) {
        const std::string prefix = wavelength + "/" + std::to_string(n) + " ";
        section.add(prefix + texts::tr(&UVTranslator::getDesiredAbsorbanceStr),
                    results.text("RefAbsorbance" + std::to_string(n)));
        std::string actual = PrintoutResults::kNoValue;
        if (n <= measured.size()) {
            // Three decimals, half even; a text that is no decimal number "NaN".
            actual = "NaN";
            if (method::textlist::toNumber(measured[n - 1])) {
                decfloat value(measured[n - 1]);
                value.rescale(-3);
                if (!value.isNaN())
                    actual = value.toString();
            }
        }
        section.add(prefix + texts::tr(&UVTranslator::getActualAbsorbanceStr), actual);
        section.add(prefix + texts::tr(&UVTranslator::getDeviationStr),
                    entry(deviations, n - 1) + " [" + (n <= verdicts.size() ? verdicts[n - 1] : "") + "]");
    }
    section.close();
}

} // namespace protocolservice::component
