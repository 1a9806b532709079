#include "protocolservice/ProtocolServiceProxy.h"

#include "coreex/MethodRequest.h"
#include "protocolservice/ProtocolService.h"
#include "resource/ProxyFamily.h"

namespace protocolservice::component {

namespace ProtocolServiceProxy_namespace {

class CprintAnalysisMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService, &ProtocolService::printAnalysisImpl,
                                          result::ResultRack*, std::int32_t, bool, LinePrinterSession>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CprintHistoryAnalysisMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService, &ProtocolService::printHistoryAnalysisImpl,
                                          result::ResultRack*, std::int32_t, bool, LinePrinterSession, bool>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CprintAnalysisFinalizeMultiDeterminationMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService,
                                          &ProtocolService::printAnalysisFinalizeMultiDeterminationImpl,
                                          result::ResultRack*, LinePrinterSession>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

class CprintAppDataMethodRequest
    : public coreex::ErrInfoMethodRequest<ProtocolService, &ProtocolService::printAppDataImpl, PrintoutItems,
                                          LinePrinterSession>
{
public:
    using ErrInfoMethodRequest::ErrInfoMethodRequest;
};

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

core::future<errorhandling::ErrInfo> ProtocolServiceProxy::printAnalysis(result::ResultRack* rack,
                                                                         std::int32_t& sampleIndex,
                                                                         bool& skipBuilding,
                                                                         const LinePrinterSession& printer)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CprintAnalysisMethodRequest>(
        scheduler(), m_service, rack, sampleIndex, skipBuilding, printer);
}

core::future<errorhandling::ErrInfo>
ProtocolServiceProxy::printHistoryAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                           bool& skipBuilding, const LinePrinterSession& printer,
                                           bool& longForm)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CprintHistoryAnalysisMethodRequest>(
        scheduler(), m_service, rack, sampleIndex, skipBuilding, printer, longForm);
}

core::future<errorhandling::ErrInfo>
ProtocolServiceProxy::printAnalysisFinalizeMultiDetermination(result::ResultRack* rack,
                                                              const LinePrinterSession& printer)
{
    return coreex::postRequest<
        ProtocolServiceProxy_namespace::CprintAnalysisFinalizeMultiDeterminationMethodRequest>(
        scheduler(), m_service, rack, printer);
}

core::future<errorhandling::ErrInfo> ProtocolServiceProxy::printAppData(const PrintoutItems& items,
                                                                        const LinePrinterSession& printer)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CprintAppDataMethodRequest>(
        scheduler(), m_service, items, printer);
}

errorhandling::ErrInfo ProtocolServiceProxy::displayHistoryAnalysis(result::ResultRack* rack,
                                                                    std::int32_t& sampleIndex,
                                                                    PrintoutRows& rows,
                                                                    PrintoutPoints& points, bool& longForm)
{
    return m_service->displayHistoryAnalysisImpl(rack, sampleIndex, rows, points, longForm);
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
                                            bool& skipBuilding, std::int32_t& target, bool& longForm)
{
    return coreex::postRequest<ProtocolServiceProxy_namespace::CexportHistoryAnalysisMethodRequest>(
        scheduler(), m_service, rack, sampleIndex, skipBuilding, target, longForm);
}

core::future<errorhandling::ErrInfo>
ProtocolServiceProxy::exportAnalysisFinalizeMultiDetermination(result::ResultRack* rack, std::int32_t& target)
{
    return coreex::postRequest<
        ProtocolServiceProxy_namespace::CexportAnalysisFinalizeMultiDeterminationMethodRequest>(
        scheduler(), m_service, rack, target);
}

} // namespace protocolservice::component
