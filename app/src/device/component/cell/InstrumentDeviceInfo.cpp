#include "device/component/cell/InstrumentDeviceInfo.h"

#include "setup/InstrumentEdition.h"

namespace device::component {

InstrumentDeviceInfo g_instrumentDeviceInfo;

IOpticalUnit::SdeviceInfo InstrumentDeviceInfo::get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info;
}

void InstrumentDeviceInfo::set(const IOpticalUnit::SdeviceInfo& info)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_info = info;
    }
    g_InstrumentType.offer(static_cast<std::int32_t>(info._instrumentType));
}

uint32_t InstrumentDeviceInfo::reportedType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_info._instrumentType;
}

bool InstrumentDeviceInfo::isVersionText(const std::string& text)
{
    if (text.empty() || text.size() > 32 || text.front() == '.' || text.back() == '.')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' ? text[i - 1] == '.' : c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace device::component
