#pragma once
// Screen saver: dims the display backlight after ten idle minutes and, on the
// VIS model, switches the measuring cell's lamp off after the configured lamp
// sleep time. It keeps no timer of its own: the system information worker
// calls onTimerTick once a second, the screens report activity and arm or
// disarm it.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup {

class ScreenSaver : public QObject
{
    Q_OBJECT
public:
    // The one instance, created on first use.
    static ScreenSaver* instance();

    ScreenSaver();
    ~ScreenSaver() override;

    // Normal backlight, counts cleared, dimming allowed, not armed.
    void init(std::shared_ptr<resource::component::ResourceServiceProxy> resources);
    void start();
    void stop();
    void onUserActivity();
    void onTimerTick();
    void checkLampSleep(std::uint32_t nowMs);
    void opencloseLamp(bool close);

    // The monotonic millisecond clock (core::tick_count_ms unless replaced).
    using Clock = std::function<std::uint32_t()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

    std::atomic<std::uint32_t> m_activityCount{0};
    std::atomic<std::uint32_t> m_lastSeenCount{0};
    std::atomic<std::uint32_t> m_lastActivityMs{0};
    std::uint32_t m_timeoutMs = 600000;
    std::atomic<bool> m_dimEnabled{false};
    std::atomic<bool> m_bright{true};
    std::atomic<bool> m_armed{false};
    std::uint8_t m_normalLevel = 8;
    std::uint8_t m_dimLevel = 1;
    std::atomic<bool> m_jobRunning{false};
    std::atomic<bool> m_lampOff{false};

Q_SIGNALS:
    void singalScreenSaver(bool bStart);
    void singalOpencloseLamp(bool bClose);

private:
    std::uint32_t now() const;

    std::shared_ptr<resource::component::ResourceServiceProxy> m_resources;
    Clock m_clock;
};

} // namespace setup
