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
} // namespace protocolservice_detail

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
