#include "result/protocolservice/ProtocolService.h"

#include "result/protocolservice/ProtocolServiceProxyProvider.h"

namespace protocolservice::component {

ProtocolService::ProtocolService(ProtocolServiceProxyProvider* provider)
    : coreex::CActiveComponent(provider), m_provider(provider)
{
}

namespace protocolservice_detail {
void answerExport(std::int32_t target, errorhandling::ErrInfo& error)
{
    error.SetErrInfo(ProtocolService::kErrorGroup,
                     target == 0 ? ProtocolService::kErrorExportTarget : ProtocolService::kErrorNotAvailable);
}
void answerPrint(errorhandling::ErrInfo& error)
{
    error.SetErrInfo(ProtocolService::kErrorGroup, ProtocolService::kErrorNotAvailable);
}
} // namespace protocolservice_detail

void ProtocolService::printAnalysisImpl(result::ResultRack*, std::int32_t, bool, LinePrinterSession&,
                                        errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerPrint(error);
}

void ProtocolService::printHistoryAnalysisImpl(result::ResultRack*, std::int32_t, bool, LinePrinterSession&,
                                               bool, errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerPrint(error);
}

void ProtocolService::printAnalysisFinalizeMultiDeterminationImpl(result::ResultRack*, LinePrinterSession&,
                                                                  errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerPrint(error);
}

void ProtocolService::printAppDataImpl(PrintoutItems&, LinePrinterSession&, errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerPrint(error);
}

void ProtocolService::displayHistoryAnalysisImpl(result::ResultRack*, std::int32_t&, PrintoutRows&,
                                                 PrintoutPoints&, bool)
{
}

void ProtocolService::exportAnalysisImpl(result::ResultRack*, std::int32_t, bool, std::int32_t target,
                                         errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerExport(target, error);
}

void ProtocolService::exportHistoryAnalysisImpl(result::ResultRack*, std::int32_t, bool, std::int32_t target,
                                                bool, errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerExport(target, error);
}

void ProtocolService::exportAnalysisFinalizeMultiDeterminationImpl(result::ResultRack*, std::int32_t target,
                                                                   errorhandling::ErrInfo& error)
{
    protocolservice_detail::answerExport(target, error);
}

} // namespace protocolservice::component
