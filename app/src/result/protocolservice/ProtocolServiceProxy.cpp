#include "result/protocolservice/ProtocolServiceProxy.h"

#include "coreex/MethodRequest.h"
#include "result/protocolservice/ProtocolService.h"

namespace protocolservice::component {

namespace ProtocolServiceProxy_namespace {

class CexportAnalysisMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService, &ProtocolService::exportAnalysisImpl,
                                          result::ResultRack*, std::int32_t, bool, std::int32_t>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CexportHistoryAnalysisMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService, &ProtocolService::exportHistoryAnalysisImpl,
                                          result::ResultRack*, std::int32_t, bool, std::int32_t, bool>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CexportAnalysisFinalizeMultiDeterminationMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService,
                                          &ProtocolService::exportAnalysisFinalizeMultiDeterminationImpl,
                                          result::ResultRack*, std::int32_t>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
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
