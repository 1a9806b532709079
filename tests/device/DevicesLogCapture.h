#pragma once
// Collects what the "DEVICES" channel writes, through the log file sink of
// the process-wide log manager, with the line prefix switched off.

#include "core/log.h"
#include "core/logger_manager.h"
#include "support/testsupport.h"

namespace devicetest {

class DevicesLogCapture
{
public:
    DevicesLogCapture()
    {
        auto& channel = core::log::log_channel_DEVICES();
        m_prefix = channel.prefixBits();
        m_sinks = channel.sinkMask();
        channel.setPrefixBits(0);
        channel.setSinkMask(core::log::kSinkFile);
        core::log::logger_manager::instance()->setLogFileBase(m_dir.file("devices"));
        core::log::logger_manager::instance()->reopenLogFile();
    }
    ~DevicesLogCapture()
    {
        core::log::logger_manager::instance()->closeLogFile();
        auto& channel = core::log::log_channel_DEVICES();
        channel.setPrefixBits(m_prefix);
        channel.setSinkMask(m_sinks);
    }

    // Everything written so far, one message per line.
    std::string text() const { return testsupport::readFile(m_dir.file("devices.log")); }

private:
    testsupport::TempDir m_dir;
    std::uint32_t m_prefix = 0;
    std::uint32_t m_sinks = 0;
};

} // namespace devicetest
