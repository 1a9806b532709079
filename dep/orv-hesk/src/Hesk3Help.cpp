#include "hesk3/Hesk3Help.h"

#include "core/log.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"

namespace Hesk3Help {

namespace {
constexpr const char* kHistoryName = "InstrumentHistory";

// Runs change on the history under its edit session and stores it when
// change answers true; false when the session was not granted or change
// or the commit failed.
template <typename Change>
bool editHistory(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                 const char* operation, Change change)
{
    resource::InstrumentHistoryRecord_EditSession session(kHistoryName);
    if (proxy)
        proxy->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "Hesk3Help::%s(%d) InstrumentHistoryRecord_EditSession not active!", operation,
                       __LINE__);
        if (proxy)
            proxy->releaseSession(session);
        return false;
    }
    const bool stored = change(session.getRecord().OperationList) && session.commit();
    proxy->releaseSession(session);
    return stored;
}
} // namespace

bool write_serviceHistory_operation(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                    std::int32_t /*operationType*/,
                                    const InstrumentHistoryOperationRecord& entry)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d)", "write_serviceHistory_operation", __LINE__);
    return editHistory(proxy, "write_serviceHistory_operation", [&entry](auto& operations) {
        // One entry per call: the oldest after the initial one makes room.
        if (operations.size() >= kMaxHistoryEntries)
            operations.erase(operations.begin() + 1);
        operations.push_back(entry);
        return true;
    });
}

bool empty_serviceHistory_for_production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    return editHistory(proxy, "empty_serviceHistory_for_production", [](auto& operations) {
        operations.clear();
        return true;
    });
}

bool update_intial_history_entry_for_QD_Production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    return editHistory(proxy, "update_intial_history_entry_for_QD_Production", [](auto& operations) {
        if (operations.size() != 1 ||
            operations.front().m_operation_type != eInstrumentHistoryOperationType_Initial) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d) Initial entry wrong!",
                     "update_intial_history_entry_for_QD_Production", __LINE__);
            return false;
        }
        operations.front().m_instrument_SNR = g_InstrumentSerialNumber.get();
        return true;
    });
}

} // namespace Hesk3Help
