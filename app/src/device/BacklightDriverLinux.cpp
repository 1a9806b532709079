#include "device/BacklightDriverLinux.h"

#include "core/log.h"
#include "core/platform.h"
#include "device/SysfsAttributes.h"

namespace device {

BacklightDriverLinux::BacklightDriverLinux()
    : AbstractBacklightDriver("backlight"),
      m_brightnessPath(core::platform::sysfsPath("class/backlight/backlight/brightness")),
      m_actualPath(core::platform::sysfsPath("class/backlight/backlight/actual_brightness")),
      m_maxPath(core::platform::sysfsPath("class/backlight/backlight/max_brightness"))
{
}

bool BacklightDriverLinux::open()
{
    close();
    int maximum = -1;
    if (!getIntValue(m_maxPath, maximum))
        return false;
    if (maximum <= 0) {
        CORE_LOG_ERROR(DEVICES, core::log::kLevelError,
                       "BacklightDriverLinux::open() invalid max backlight brightness %d", maximum);
        return false;
    }
    m_maximum = maximum;
    CORE_LOG(DEVICES, core::log::kLevelLifecycle, "BacklightDriverLinux::open() max backlight brightness %d",
             m_maximum);
    return true;
}

bool BacklightDriverLinux::close()
{
    m_maximum = -1;
    return true;
}

bool BacklightDriverLinux::setBrightness(std::uint32_t percent)
{
    if (m_maximum <= 0 || percent > 100)
        return false;
    const int raw = static_cast<int>(m_maximum / 100.0 * percent + 0.5);
    if (!setIntValue(m_brightnessPath, raw)) {
        m_lastRaw = -1;
        return false;
    }
    m_lastPercent = percent;
    m_lastRaw = raw;
    return true;
}

bool BacklightDriverLinux::getBrightness(std::uint32_t& percent)
{
    if (m_maximum <= 0)
        return false;
    int value = 0;
    if (!getIntValue(m_actualPath, value) || value < 0)
        return false;
    if (value == m_lastRaw)
        percent = m_lastPercent;
    else
        percent = static_cast<std::uint32_t>(static_cast<double>(value) / m_maximum * 100.0 + 0.5);
    return true;
}

} // namespace device
