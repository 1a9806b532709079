// The printout of a photometric analysis (type 1): the correction section
// (long form), the spectrum heading and one row per measuring wavelength.

#include "protocolservice/ProtocolService.h"

#include "protocolservice/PrintoutResults.h"
#include "protocolservice/PrintoutTexts.h"
#include "result/AbstractResult.h"

namespace protocolservice::component {

using translator::UVTranslator;

void ProtocolService::addPhotometricPrintout(bool longForm)
{
    const PrintoutResults results(m_resultRack, m_sampleName);
    std::vector<std::string> cells;
    std::string label, value;

    if (longForm) {
        auto correction = std::make_shared<Section>();
        label = texts::tr(&UVTranslator::getResultStr);
        value = texts::unitName(m_unit);
        addValueRow(cells, correction, label, &value);
        const bool corrected = results.value("BackGroundCorr", 0) != 0;
        label = texts::tr(&UVTranslator::getBackGroundCorrStr);
        value = texts::yesNo(corrected);
        addValueRow(cells, correction, label, &value);
        if (corrected) {
            label = texts::tr(&UVTranslator::getLambdaCorrStr) + " [nm]";
            value = results.text("LamdaCorr");
            addValueRow(cells, correction, label, &value);
            if (m_unit == 1 || m_unit == 3) {
                label = texts::tr(&UVTranslator::getResultAbsorbanceCorrStr);
                value = results.text("AbsorbanceCorr", 2);
                addValueRow(cells, correction, label, &value);
            }
            if (m_unit == 2 || m_unit == 3) {
                label = texts::tr(&UVTranslator::getResultTransmittanceCorrStr) + " [%]";
                value = results.text("TransmittanceCorr", 2);
                addValueRow(cells, correction, label, &value);
            }
        }
        m_items.push_back(correction);
    }

    addSpectrumSection(false);

    auto values = std::make_shared<Section>();
    const int count = results.value("WavelengthNum", 0);
    static const char* const kResultKeys[] = {nullptr, "AbsorbanceResults", "TransmittanceResults",
                                              "BothResults"};
    const std::vector<std::string> entries =
        m_unit >= 1 && m_unit <= 3 ? results.texts(kResultKeys[m_unit]) : std::vector<std::string>();
    for (int k = 1; k <= 5 && k <= count; ++k) {
        label = results.text("Wavelength" + std::to_string(k));
        value = static_cast<std::size_t>(k - 1) < entries.size() ? entries[k - 1] : PrintoutResults::kNoValue;
        addValueRow(cells, values, label, &value);
    }
    m_items.push_back(values);
}

} // namespace protocolservice::component
