#pragma once
// A named log channel: level word, sink mask and prefix bits.

#include <fmt/printf.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace core::log {

class logger_manager;

// Level values of logging statements (a statement passes one value).
constexpr uint32_t kLevelError = 0x00800000;
constexpr uint32_t kLevelWarning = 0x00400000;
constexpr uint32_t kLevelEvent = 0x00000080;     // notable events
constexpr uint32_t kLevelFlow = 0x00000040;      // flow traces
constexpr uint32_t kLevelLifecycle = 0x00000020; // life-cycle details
constexpr uint32_t kLevelAny = 0x000FFFFF;
constexpr uint32_t kLevelErrorOrAny = 0x008FFFFF;

// Bits of the level word besides the levels.
constexpr uint32_t kChannelOff = 0x80000000;
constexpr uint32_t kNoLineEnd = 0x40000000;
constexpr uint32_t kSyncMarker = 0x08000000;

// Sink bits.
constexpr uint32_t kSinkStdout = 0x01;
constexpr uint32_t kSinkStdout2 = 0x02;
constexpr uint32_t kSinkFile = 0x04;
constexpr uint32_t kSinkUdp = 0x08;
constexpr uint32_t kSinkSyslog = 0x10;

// Prefix bits, in the order the pieces appear in a line.
constexpr uint32_t kPrefixPriority = 0x80;   // "<4>|"
constexpr uint32_t kPrefixThreadName = 0x04; // "[%-10.10s]|"
constexpr uint32_t kPrefixThreadId = 0x08;   // ">TID=%#8X|"
constexpr uint32_t kPrefixChannel = 0x10;    // "%-16.16s|"
constexpr uint32_t kPrefixTime = 0x02;       // "TC =%7d.%03d|"
constexpr uint32_t kPrefixUdpAddr = 0x20;    // "UDPAddr %s|"
constexpr uint32_t kPrefixUdpPort = 0x40;    // "UDPPort %d|"

// A channel decides by its level word whether a statement is written at all
// (see passes()); the statement itself tests before it formats anything, so a
// suppressed statement costs one accessor call and a bit test. Use the
// CORE_LOG macros of core/log.h rather than calling vlog() unguarded.
//
// The three words are read without a lock from every thread; the manager's
// bulk operations change them under its mutex, the single-channel operations
// are plain (atomic) word writes.
class channel
{
public:
    explicit channel(const char* name);
    channel(const char* name, uint32_t level);
    channel(const char* name, uint32_t level, uint32_t sinks);
    channel(const char* name, uint32_t level, uint32_t sinks, uint32_t prefix);
    // A channel bound to a manager of its own instead of the process-wide one.
    channel(const char* name, uint32_t level, std::shared_ptr<logger_manager> manager);
    ~channel();

    channel(const channel&) = delete;
    channel& operator=(const channel&) = delete;

    const std::string& name() const { return m_name; }

    // The level test of a logging statement: the word is not negative and
    // shares a bit with the statement's level value.
    bool passes(uint32_t level) const
    {
        const uint32_t word = m_level.load(std::memory_order_relaxed);
        return static_cast<int32_t>(word) >= 0 && (word & level) != 0;
    }

    // Formats printf-style; a format the formatter rejects writes the
    // formatter's error text instead of the message.
    template <typename... Args>
    bool vlog(const char* format, const Args&... args)
    {
        return vlogArgs(format, fmt::make_printf_args(args...));
    }
    bool log(const char* format, const std::string& text) { return vlog(format, text); }
    // The text still goes through the formatter ("%%" prints one '%').
    bool log(const char* text) { return vlog(text); }
    // Hands a finished message to the manager.
    bool write(const std::string& message);

    uint32_t levelWord() const { return m_level.load(std::memory_order_relaxed); }
    uint32_t sinkMask() const { return m_sinks.load(std::memory_order_relaxed); }
    uint32_t prefixBits() const { return m_prefix.load(std::memory_order_relaxed); }
    void setLevelWord(uint32_t word) { m_level.store(word, std::memory_order_relaxed); }
    void setSinkMask(uint32_t mask) { m_sinks.store(mask, std::memory_order_relaxed); }
    void setPrefixBits(uint32_t bits) { m_prefix.store(bits, std::memory_order_relaxed); }

    void enable() { m_level.fetch_and(~kChannelOff, std::memory_order_relaxed); }
    void disable() { m_level.fetch_or(kChannelOff, std::memory_order_relaxed); }
    void addLevel(uint32_t bits) { m_level.fetch_or(bits, std::memory_order_relaxed); }
    void removeLevel(uint32_t bits) { m_level.fetch_and(~bits, std::memory_order_relaxed); }
    void addSinks(uint32_t bits) { m_sinks.fetch_or(bits, std::memory_order_relaxed); }
    void removeSinks(uint32_t bits) { m_sinks.fetch_and(~bits, std::memory_order_relaxed); }
    void addPrefix(uint32_t bits) { m_prefix.fetch_or(bits, std::memory_order_relaxed); }
    void removePrefix(uint32_t bits) { m_prefix.fetch_and(~bits, std::memory_order_relaxed); }

    // Error form of a statement: the next direct file writes of this channel
    // force file syncs.
    void clearSyncMarker() { m_level.fetch_and(~kSyncMarker, std::memory_order_relaxed); }
    // Sets the marker; true when it was clear.
    bool testAndSetSyncMarker()
    {
        return (m_level.fetch_or(kSyncMarker, std::memory_order_relaxed) & kSyncMarker) == 0;
    }

    // Destination of sink 0x08 for every channel of the manager.
    void setUdpTarget(const std::string& address, uint16_t port);

    logger_manager& manager() const { return *m_manager; }

private:
    void init(const char* name, uint32_t level, uint32_t sinks, uint32_t prefix);
    bool vlogArgs(const char* format, fmt::printf_args args);

    std::string m_name;
    std::atomic<uint32_t> m_level{0};
    std::atomic<uint32_t> m_sinks{0};
    std::atomic<uint32_t> m_prefix{0};
    std::shared_ptr<logger_manager> m_manager;
};

} // namespace core::log
