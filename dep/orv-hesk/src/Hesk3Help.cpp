#include "hesk3/Hesk3Help.h"

#include "core/log.h"
#include "resource/component/ResourceServiceProxy.h"

namespace Hesk3Help {

namespace {
constexpr const char* kHistoryName = "InstrumentHistory";
}

bool write_serviceHistory_operation(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                    std::int32_t /*operationType*/,
                                    const InstrumentHistoryOperationRecord& entry)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d)", "write_serviceHistory_operation", __LINE__);
    resource::InstrumentHistoryRecord_EditSession session(kHistoryName);
    if (proxy)
        proxy->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "Hesk3Help::%s(%d) InstrumentHistoryRecord_EditSession not active!",
                       "write_serviceHistory_operation", __LINE__);
        if (proxy)
            proxy->releaseSession(session);
        return false;
    }
    auto& operations = session.getRecord().OperationList;
    // One entry per call: the oldest after the initial one makes room.
    if (operations.size() >= kMaxHistoryEntries)
        operations.erase(operations.begin() + 1);
    operations.push_back(entry);
    const bool stored = session.commit();
    proxy->releaseSession(session);
    return stored;
}

} // namespace Hesk3Help
