#include "core/log_channel.h"

#include "core/logger_manager.h"

namespace core::log {

channel::channel(const char* name) { init(name, 0, 0, 0); }

channel::channel(const char* name, uint32_t level) { init(name, level, 0, 0); }

channel::channel(const char* name, uint32_t level, uint32_t sinks) { init(name, level, sinks, 0); }

channel::channel(const char* name, uint32_t level, uint32_t sinks, uint32_t prefix) { init(name, level, sinks, prefix); }

channel::channel(const char* name, uint32_t level, std::shared_ptr<logger_manager> manager)
    : m_manager(std::move(manager))
{
    init(name, level, 0, 0);
}

void channel::init(const char* name, uint32_t level, uint32_t sinks, uint32_t prefix)
{
    m_name = name != nullptr ? name : "";
    if (!m_manager)
        m_manager = logger_manager::instance();
    m_level.store(level | m_manager->defaultLevelBits());
    m_sinks.store(sinks | m_manager->defaultSinkMask());
    m_prefix.store(prefix | m_manager->defaultPrefixBits());
}

channel::~channel()
{
    m_manager->unregisterChannel(*this);
}

// Throws nothing, so that destructors and other noexcept code may log: a
// line that finds no memory on its way is lost (false).
bool channel::vlogArgs(const char* format, fmt::printf_args args)
{
    try {
        std::string message;
        try {
            message = fmt::vsprintf(fmt::string_view(format != nullptr ? format : ""), args);
        } catch (const fmt::format_error& e) {
            message = e.what();
        }
        return write(message);
    } catch (const std::exception&) {
        return false;
    }
}

bool channel::write(const std::string& message) { return m_manager->write(*this, message); }

void channel::setUdpTarget(const std::string& address, uint16_t port) { m_manager->setUdpTarget(address, port); }

} // namespace core::log
