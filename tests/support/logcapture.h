#pragma once
// Capturing what a log channel writes: through the log file sink of the
// process-wide log manager, or on standard output.

#include "core/log.h"
#include "core/logger_manager.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace testsupport {

// Collects what one channel writes to the log file, with the line prefix
// switched off; restores the channel and the log file's place when it goes,
// so that the cases after it log where they did before.
class ChannelLogCapture
{
public:
    // fileBase names the log file in a temporary folder; levelWord, when
    // given, replaces the channel's level word for the capture's lifetime.
    ChannelLogCapture(core::log::channel& channel, const std::string& fileBase,
                      std::optional<std::uint32_t> levelWord = std::nullopt)
        : m_channel(channel), m_file(m_dir.file(fileBase + ".log")), m_prefix(channel.prefixBits()),
          m_sinks(channel.sinkMask()), m_base(core::log::logger_manager::instance()->logFileBase())
    {
        channel.setPrefixBits(0);
        channel.setSinkMask(core::log::kSinkFile);
        if (levelWord) {
            m_level = channel.levelWord();
            channel.setLevelWord(*levelWord);
        }
        core::log::logger_manager::instance()->setLogFileBase(m_dir.file(fileBase));
        core::log::logger_manager::instance()->reopenLogFile();
    }
    ~ChannelLogCapture()
    {
        core::log::logger_manager::instance()->closeLogFile();
        core::log::logger_manager::instance()->setLogFileBase(m_base);
        m_channel.setPrefixBits(m_prefix);
        m_channel.setSinkMask(m_sinks);
        if (m_level)
            m_channel.setLevelWord(*m_level);
    }
    ChannelLogCapture(const ChannelLogCapture&) = delete;
    ChannelLogCapture& operator=(const ChannelLogCapture&) = delete;

    // Everything written so far, one message per line. The notice of lines
    // lost before the capture began (with no log file open between two
    // captures) is not the capture's.
    std::string text() const
    {
        std::string text = readFile(m_file);
        const std::string lost = core::log::logger_manager::kLostNotice;
        if (text.compare(0, lost.size(), lost) == 0)
            text.erase(0, lost.size());
        return text;
    }

private:
    TempDir m_dir;
    core::log::channel& m_channel;
    std::string m_file;
    std::uint32_t m_prefix;
    std::uint32_t m_sinks;
    std::string m_base;
    std::optional<std::uint32_t> m_level;
};

// The error records (each error as it is made) written while it lives.
class ErrorRecordCapture
{
public:
    ErrorRecordCapture()
        : m_capture(core::log::log_channel_ERRORHANDLING(), "error-records",
                    (core::log::log_channel_ERRORHANDLING().levelWord() & 0x7FFFFFFFu) | core::log::kLevelEvent)
    {
    }
    std::string text() const { return m_capture.text(); }
    // Whether a record of the error type (e.g. "INTERNAL_SW_ERROR") was made.
    bool holds(const std::string& type) const
    {
        return text().find("Type=" + type + ",") != std::string::npos;
    }

private:
    ChannelLogCapture m_capture;
};

// Sends a further channel into the log file of a ChannelLogCapture made
// before it (without prefixes, and with levelWord when given) while it lives.
class ChannelToLogFile
{
public:
    explicit ChannelToLogFile(core::log::channel& channel,
                              std::optional<std::uint32_t> levelWord = std::nullopt)
        : m_channel(channel), m_sinks(channel.sinkMask()), m_prefix(channel.prefixBits()),
          m_level(channel.levelWord())
    {
        channel.setSinkMask(core::log::kSinkFile);
        channel.setPrefixBits(0);
        if (levelWord)
            channel.setLevelWord(*levelWord);
    }
    ~ChannelToLogFile()
    {
        m_channel.setSinkMask(m_sinks);
        m_channel.setPrefixBits(m_prefix);
        m_channel.setLevelWord(m_level);
    }
    ChannelToLogFile(const ChannelToLogFile&) = delete;
    ChannelToLogFile& operator=(const ChannelToLogFile&) = delete;

private:
    core::log::channel& m_channel;
    std::uint32_t m_sinks;
    std::uint32_t m_prefix;
    std::uint32_t m_level;
};

// Routes the channel to standard output only, without prefixes (and with
// levelWord, when given), and returns what the body logged there.
inline std::string stdoutLogOf(core::log::channel& channel, const std::function<void()>& body,
                               std::optional<std::uint32_t> levelWord = std::nullopt)
{
    const std::uint32_t sinks = channel.sinkMask(), prefix = channel.prefixBits(),
                        level = channel.levelWord();
    channel.setSinkMask(core::log::kSinkStdout);
    channel.setPrefixBits(0);
    if (levelWord)
        channel.setLevelWord(*levelWord);
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    channel.setSinkMask(sinks);
    channel.setPrefixBits(prefix);
    if (levelWord)
        channel.setLevelWord(level);
    return out;
}

// How often the part stands in the text (occurrences that do not overlap
// their start).
inline std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace testsupport
