#include "core/whole_number.h"
#include "resource/component/CycleObserver.h"
#include "resource/component/DateObserver.h"

#include <climits>

namespace resource::component {

ResourceMonitorKeys ResourceMonitorKeys::defaults()
{
    return {"is_observed",     "number_of_entries", "is_active_",      "monitor_",
            "resource_name_",  "expiry_date_",      "reminder_",       "days_before_expiry_",
            "current_cycles_", "max_cycles_",       "reminder_cycles_"};
}

namespace monitor_detail {

std::string entryKey(const std::string& prefix, int index)
{
    return prefix + std::to_string(index);
}

} // namespace monitor_detail

namespace observer_detail {

bool isObserved(const coreex::MetaData& metadata, const ResourceMonitorKeys& keys)
{
    std::string value;
    return metadata.getValue(keys.isObserved, value) && value == "true";
}

// A present key whose value is exactly text.
bool hasText(const coreex::MetaData& metadata, const std::string& key, const char* text)
{
    std::string value;
    return metadata.getValue(key, value) && value == text;
}

int intOrZero(const std::string& text)
{
    return static_cast<int>(core::leadingInteger(text, INT_MIN, INT_MAX));
}

} // namespace observer_detail

bool CycleObserver::run(const ResourceMetaDataList& resources, const std::string* nameFilter,
                        std::vector<MonitoredEntry>* entries, bool* verdict, EMonitorCheck check) const
{
    using monitor_detail::entryKey;
    bool complete = false;
    for (const auto& resource : resources.entries()) {
        if (!resource.metadata || !observer_detail::isObserved(*resource.metadata, m_keys))
            continue;
        const coreex::MetaData& metadata = *resource.metadata;
        std::string text;
        if (!metadata.getValue(m_keys.numberOfEntries, text))
            continue;
        const int count = observer_detail::intOrZero(text);
        if (count <= 0)
            continue;
        for (int i = 1; i <= count; ++i) {
            std::string name;
            metadata.getValue(entryKey(m_keys.resourceName, i), name);
            if (nameFilter != nullptr && name != *nameFilter)
                continue;
            const std::string& limitPrefix =
                check == eMonitorCheckExpired ? m_keys.maxCycles : m_keys.reminderCycles;
            std::string limitText;
            std::string currentText;
            if (!metadata.getValue(entryKey(limitPrefix, i), limitText) ||
                !metadata.getValue(entryKey(m_keys.currentCycles, i), currentText))
                continue;
            complete = true;
            if (observer_detail::intOrZero(limitText) > observer_detail::intOrZero(currentText))
                continue;
            if (entries != nullptr)
                entries->push_back(MonitoredEntry{resource.key, name, 0, 0});
            if (verdict != nullptr)
                *verdict = true;
        }
    }
    return complete;
}

bool CycleObserver::collectResources(const ResourceMetaDataList& resources,
                                     std::vector<MonitoredEntry>& entries, EMonitorCheck check)
{
    return run(resources, nullptr, &entries, nullptr, check);
}

bool CycleObserver::checkResource(const ResourceMetaDataList& resources, const std::string& entryName,
                                  bool& verdict, EMonitorCheck check)
{
    verdict = false;
    return run(resources, &entryName, nullptr, &verdict, check);
}

core::datetime DateObserver::now() const
{
    return m_clock ? m_clock() : core::datetime(false);
}

void DateObserver::run(const ResourceMetaDataList& resources, const std::string& nameFilter,
                       std::vector<MonitoredEntry>& entries, EMonitorCheck check) const
{
    using monitor_detail::entryKey;
    for (const auto& resource : resources.entries()) {
        if (!resource.metadata || !observer_detail::isObserved(*resource.metadata, m_keys))
            continue;
        const coreex::MetaData& metadata = *resource.metadata;
        std::string text;
        int count = 1;
        if (metadata.getValue(m_keys.numberOfEntries, text))
            count = observer_detail::intOrZero(text);
        if (count <= 0)
            continue;
        for (int i = 1; i <= count; ++i) {
            std::string name;
            metadata.getValue(entryKey(m_keys.resourceName, i), name);
            if (!nameFilter.empty() && name != nameFilter)
                continue;
            if (observer_detail::hasText(metadata, entryKey(m_keys.isActive, i), "false") ||
                observer_detail::hasText(metadata, entryKey(m_keys.monitor, i), "false"))
                continue;
            if (check == eMonitorCheckReminded &&
                !observer_detail::hasText(metadata, entryKey(m_keys.reminder, i), "true"))
                continue;
            std::string expiryText;
            if (!metadata.getValue(entryKey(m_keys.expiryDate, i), expiryText))
                continue;
            const core::datetime expiry(expiryText);
            const core::datetime current = now();
            std::uint16_t days = 0;
            if (check == eMonitorCheckExpired) {
                if (current < expiry)
                    continue;
            } else if (check == eMonitorCheckReminded) {
                if (current >= expiry)
                    continue; // expired, not reminded
                std::string leadText;
                if (!metadata.getValue(entryKey(m_keys.daysBeforeExpiry, i), leadText))
                    continue;
                const int lead = observer_detail::intOrZero(leadText);
                core::datetime start = expiry;
                start.subtractSeconds(std::int64_t(lead) * 86400);
                if (current < start)
                    continue;
                days = static_cast<std::uint16_t>(lead);
            } else {
                continue;
            }
            entries.push_back(MonitoredEntry{resource.key, name, static_cast<std::uint16_t>(i), days});
        }
    }
}

bool DateObserver::collectResources(const ResourceMetaDataList& resources,
                                    std::vector<MonitoredEntry>& entries, EMonitorCheck check)
{
    run(resources, std::string(), entries, check);
    return true;
}

bool DateObserver::checkResource(const ResourceMetaDataList& resources, const std::string& entryName,
                                 bool& verdict, EMonitorCheck check)
{
    std::vector<MonitoredEntry> found;
    run(resources, entryName, found, check);
    verdict = found.size() == 1;
    return true;
}

} // namespace resource::component
