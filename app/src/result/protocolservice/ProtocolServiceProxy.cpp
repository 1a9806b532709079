#include "result/protocolservice/ProtocolServiceProxy.h"

#include "coreex/MethodRequest.h"
#include "result/protocolservice/ProtocolService.h"

namespace protocolservice::component {

namespace ProtocolServiceProxy_namespace {

// The error record starts without error; the service fills it.
template <auto Impl, typename... Args> class ExportRequest : public core::mfcall_request
{
public:
    using result_type = errorhandling::ErrInfo;
    ExportRequest(ProtocolService* target, const core::future<errorhandling::ErrInfo>& result,
                  const Args&... args)
        : m_target(target), m_result(result), m_args(args...)
    {
    }
    bool execute() override
    {
        errorhandling::ErrInfo error;
        std::apply([&](Args&... args) { (m_target->*Impl)(args..., error); }, m_args);
        m_result.set(error);
        return false;
    }

private:
    ProtocolService* m_target;
    core::future<errorhandling::ErrInfo> m_result;
    std::tuple<Args...> m_args;
};

class CexportAnalysisMethodRequest
    : public ExportRequest<&ProtocolService::exportAnalysisImpl, result::ResultRack*, std::int32_t, bool,
                           std::int32_t>
{
public:
    using ExportRequest::ExportRequest;
};

class CexportHistoryAnalysisMethodRequest
    : public ExportRequest<&ProtocolService::exportHistoryAnalysisImpl, result::ResultRack*, std::int32_t,
                           bool, std::int32_t, bool>
{
public:
    using ExportRequest::ExportRequest;
};

class CexportAnalysisFinalizeMultiDeterminationMethodRequest
    : public ExportRequest<&ProtocolService::exportAnalysisFinalizeMultiDeterminationImpl,
                           result::ResultRack*, std::int32_t>
{
public:
    using ExportRequest::ExportRequest;
};

} // namespace ProtocolServiceProxy_namespace

ProtocolServiceProxy::ProtocolServiceProxy(core::mfcall_scheduler* scheduler, ProtocolService* service)
    : coreex::CActiveProxy(scheduler, service), m_service(service)
{
}

core::future<errorhandling::ErrInfo> ProtocolServiceProxy::exportAnalysis(result::ResultRack* rack,
                                                                          std::int32_t& sampleIndex,
                                                                          bool& skipBuilding,
                                                                          std::int32_t& target)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CexportAnalysisMethodRequest>(
        scheduler(), m_service, rack, sampleIndex, skipBuilding, target);
}

core::future<errorhandling::ErrInfo>
ProtocolServiceProxy::exportHistoryAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                            bool& skipBuilding, std::int32_t& target, bool& flag)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CexportHistoryAnalysisMethodRequest>(
        scheduler(), m_service, rack, sampleIndex, skipBuilding, target, flag);
}

core::future<errorhandling::ErrInfo>
ProtocolServiceProxy::exportAnalysisFinalizeMultiDetermination(result::ResultRack* rack, std::int32_t& target)
{
    return coreex::postRequest<
        ProtocolServiceProxy_namespace::CexportAnalysisFinalizeMultiDeterminationMethodRequest>(
        scheduler(), m_service, rack, target);
}

} // namespace protocolservice::component
