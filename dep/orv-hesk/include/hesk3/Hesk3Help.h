#pragma once
// The instrument history ("InstrumentHistory", an InstrumentHistoryRecord in
// the service database) as the service screens, the PC link and the remote
// service write it. Every operation runs on the caller's thread and holds its
// own edit session on the record only for its own duration; a writer that
// finds the record leased elsewhere fails at once.

#include "resource/settings/InstrumentHistoryRecord.h"

#include <cstdint>
#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}

namespace Hesk3Help {

// The most entries the history keeps; the first (the initial entry) is never
// dropped to make room.
constexpr std::size_t kMaxHistoryEntries = 200;

// Appends a copy of the entry (its own m_operation_type is stored; the type
// argument is not looked at). A full history drops its second entry first.
// True when the session was granted and the commit stored the record.
bool write_serviceHistory_operation(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                    std::int32_t operationType,
                                    const InstrumentHistoryOperationRecord& entry);

// Removes every entry (production's fresh start). True when the session was
// granted and the commit stored the record.
bool empty_serviceHistory_for_production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

// When the history holds exactly one entry and it is the initial one, puts
// the instrument serial number held in memory into it. True only when that
// entry was updated and stored.
bool update_intial_history_entry_for_QD_Production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy);

} // namespace Hesk3Help
