#pragma once
// The stored instrument history ("InstrumentHistory") as a test reads it,
// and the entries kept for the next start.

#include "resource/settings/InstrumentHistoryRecord.h"

#include <filesystem>
#include <string>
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

// The names of the entries kept in the data root for the next start, as the
// history refused them.
inline std::vector<std::string> keptHistoryEntries(const std::string& dataRoot)
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(dataRoot))
        if (file.path().filename().string().rfind("history_entry_", 0) == 0)
            names.push_back(file.path().filename().string());
    return names;
}

} // namespace testsupport
