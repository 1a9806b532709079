#pragma once
// Proxy of the print and export service: the print and export operations are
// queued on "ProtocolServiceScheduler" with copies of their arguments (the
// rack as a pointer, which must outlive the request; the printer lease as a
// session handle sharing the caller's session state until the request has
// run) and answer with a future of the error record. displayHistoryAnalysis
// calls the component in the caller's thread.

#include "coreex/CActiveProxy.h"
#include "errorhandling/ErrInfo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace result {
class ResultRack;
}
namespace device::component {
class LinePrinterProxy;
}
namespace resource {
template <typename Proxy> class ProxyExecuteSession;
}
namespace protocolservice {
class AbstractPrintoutData;
}

namespace protocolservice::component {

class ProtocolService;

// The lease of the line printer ("Line_Printer"), that is
// resource::LinePrinterProxy_ExecuteSession.
using LinePrinterSession = resource::ProxyExecuteSession<device::component::LinePrinterProxy>;
// Ready printout items.
using PrintoutItems = std::shared_ptr<std::vector<std::shared_ptr<protocolservice::AbstractPrintoutData>>>;
// Display rows: one list of cell texts per row.
using PrintoutRows = std::vector<std::vector<QString>>;
// Curve points of scan and colour analyses.
using PrintoutPoints = std::vector<std::pair<double, double>>;

class ProtocolServiceProxy : public coreex::CActiveProxy
{
public:
    ProtocolServiceProxy(core::mfcall_scheduler* scheduler, ProtocolService* service);

    core::future<errorhandling::ErrInfo> printAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                                       bool& skipBuilding, const LinePrinterSession& printer);
    core::future<errorhandling::ErrInfo> printHistoryAnalysis(result::ResultRack* rack,
                                                              std::int32_t& sampleIndex, bool& skipBuilding,
                                                              const LinePrinterSession& printer,
                                                              bool& longForm);
    core::future<errorhandling::ErrInfo>
    printAnalysisFinalizeMultiDetermination(result::ResultRack* rack, const LinePrinterSession& printer);
    core::future<errorhandling::ErrInfo> exportAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                                        bool& skipBuilding, std::int32_t& target);
    core::future<errorhandling::ErrInfo> exportHistoryAnalysis(result::ResultRack* rack,
                                                               std::int32_t& sampleIndex, bool& skipBuilding,
                                                               std::int32_t& target, bool& longForm);
    core::future<errorhandling::ErrInfo> exportAnalysisFinalizeMultiDetermination(result::ResultRack* rack,
                                                                                  std::int32_t& target);
    core::future<errorhandling::ErrInfo> printAppData(const PrintoutItems& items,
                                                      const LinePrinterSession& printer);
    // Direct: fills the rows and points in the caller's thread; 29/4 with
    // no rows for a null rack or a sample index that addresses no sample.
    errorhandling::ErrInfo displayHistoryAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                                  PrintoutRows& rows, PrintoutPoints& points, bool& longForm);

private:
    ProtocolService* m_service; // not owned
};

} // namespace protocolservice::component
