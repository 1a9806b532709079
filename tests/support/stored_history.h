#pragma once
// The stored instrument history ("InstrumentHistory") as a test reads it.

#include "resource/settings/InstrumentHistoryRecord.h"

#include <vector>

namespace testsupport {

// The entries, oldest first; none when the history cannot be read. Service
// is the resource service or a proxy of it.
template <typename Service> std::vector<InstrumentHistoryOperationRecord> storedHistory(Service& service)
{
    resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
    service.requestSession(read);
    std::vector<InstrumentHistoryOperationRecord> entries;
    if (read.isActive())
        entries = read.getRecord().OperationList;
    service.releaseSession(read);
    return entries;
}

} // namespace testsupport
