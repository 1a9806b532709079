#pragma once
// Collects what the "DEVICES" channel writes, through the log file sink of
// the process-wide log manager, with the line prefix switched off.

#include "support/logcapture.h"

namespace devicetest {

class DevicesLogCapture : public testsupport::ChannelLogCapture
{
public:
    DevicesLogCapture() : ChannelLogCapture(core::log::log_channel_DEVICES(), "devices") {}
};

} // namespace devicetest
