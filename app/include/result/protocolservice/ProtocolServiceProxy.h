#pragma once
// Proxy of the print and export service: the operations are queued on
// "ProtocolServiceScheduler" with copies of their arguments (the rack as a
// pointer, which must outlive the request) and answer with a future of the
// error record.

#include "coreex/CActiveProxy.h"
#include "errorhandling/ErrInfo.h"

#include <cstdint>

namespace result {
class ResultRack;
}

namespace protocolservice::component {

class ProtocolService;

class ProtocolServiceProxy : public coreex::CActiveProxy
{
public:
    ProtocolServiceProxy(core::mfcall_scheduler* scheduler, ProtocolService* service);

    core::future<errorhandling::ErrInfo> exportAnalysis(result::ResultRack* rack, std::int32_t& sampleIndex,
                                                        bool& skipBuilding, std::int32_t& target);
    core::future<errorhandling::ErrInfo> exportHistoryAnalysis(result::ResultRack* rack,
                                                               std::int32_t& sampleIndex, bool& skipBuilding,
                                                               std::int32_t& target, bool& flag);
    core::future<errorhandling::ErrInfo> exportAnalysisFinalizeMultiDetermination(result::ResultRack* rack,
                                                                                  std::int32_t& target);

private:
    ProtocolService* m_service; // not owned
};

} // namespace protocolservice::component
