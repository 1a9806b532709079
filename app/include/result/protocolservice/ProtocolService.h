#pragma once
// The print and export service: an active component on
// "ProtocolServiceScheduler" that builds the printouts of analyses, prints
// them on the line printer and exports them as CSV files. Until the report
// layer is in place it builds no printout: an export to target 0 is refused
// as always (group 29, sub code 3), every other request is answered with
// "report not available" (group 29, sub code 1).

#include "coreex/CActiveComponent.h"
#include "errorhandling/ErrInfo.h"
#include "result/protocolservice/ProtocolServiceProxy.h"

#include <cstdint>

namespace protocolservice::component {

class ProtocolServiceProxyProvider;

class ProtocolService : public coreex::CActiveComponent
{
public:
    static constexpr std::uint32_t kErrorGroup = 29;
    static constexpr std::uint16_t kErrorNotAvailable = 1;
    static constexpr std::uint16_t kErrorExportTarget = 3;

    explicit ProtocolService(ProtocolServiceProxyProvider* provider);

    void printAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuilding,
                           LinePrinterSession& printer, errorhandling::ErrInfo& error);
    void printHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuilding,
                                  LinePrinterSession& printer, bool flag, errorhandling::ErrInfo& error);
    void printAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack, LinePrinterSession& printer,
                                                     errorhandling::ErrInfo& error);
    void exportAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuilding,
                            std::int32_t target, errorhandling::ErrInfo& error);
    void exportHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t sampleIndex, bool skipBuilding,
                                   std::int32_t target, bool flag, errorhandling::ErrInfo& error);
    void exportAnalysisFinalizeMultiDeterminationImpl(result::ResultRack* rack, std::int32_t target,
                                                      errorhandling::ErrInfo& error);
    void printAppDataImpl(PrintoutItems& items, LinePrinterSession& printer, errorhandling::ErrInfo& error);
    // Builds nothing yet: the rows and points stay as the caller passed them.
    void displayHistoryAnalysisImpl(result::ResultRack* rack, std::int32_t& sampleIndex, PrintoutRows& rows,
                                    PrintoutPoints& points, bool flag);

private:
    ProtocolServiceProxyProvider* m_provider; // not owned
};

} // namespace protocolservice::component
