// Which builder makes the printout of which analysis type. A builder is a
// member of ProtocolService named after what it adds, taking longForm; the
// scan and colour builders also take the curve's points and whether to
// collect them (true only for a display). A type without a row prints the
// header alone.

#include "protocolservice/ProtocolService.h"

namespace protocolservice::component {

struct ProtocolService::PrintoutBuilder
{
    std::int32_t analysisType;
    void (ProtocolService::*build)(bool longForm);
    void (ProtocolService::*buildWithPoints)(bool longForm, PrintoutPoints& points, bool collectPoints);
};

const ProtocolService::PrintoutBuilder* ProtocolService::findBuilder(std::int32_t analysisType)
{
    static const PrintoutBuilder kBuilders[] = {
        {1, &ProtocolService::addPhotometricPrintout, nullptr},
        {2, nullptr, &ProtocolService::createScanData},
        {3, &ProtocolService::addQuantificationPrintout, nullptr},
        {4, nullptr, &ProtocolService::addColorPrintout},
        {5, &ProtocolService::createTervalinData, nullptr},
        {6, &ProtocolService::createWavelengthAccuracyData, nullptr},
        {7, &ProtocolService::createPhotometricAccuracyData, nullptr},
        {8, &ProtocolService::addPhotometricNoisePrintout, nullptr},
        {10, &ProtocolService::addPhotometricDriftPrintout, nullptr},
        {11, &ProtocolService::addBaselineFlatnessPrintout, nullptr},
        {12, &ProtocolService::addStrayLightPrintout, nullptr},
        {13, &ProtocolService::createCheckStandardData, nullptr},
    };
    for (const PrintoutBuilder& builder : kBuilders)
        if (builder.analysisType == analysisType)
            return &builder;
    return nullptr;
}

void ProtocolService::runBuilder(bool longForm, PrintoutPoints& points, bool collectPoints)
{
    const PrintoutBuilder* builder = findBuilder(m_analysisType);
    if (builder == nullptr)
        return;
    if (builder->build != nullptr)
        (this->*builder->build)(longForm);
    else
        (this->*builder->buildWithPoints)(longForm, points, collectPoints);
}

} // namespace protocolservice::component
