#pragma once
// What a screen that shows a service method offers the remote service,
// besides its context::ContextBase: it keeps the job id of the method it
// shows (the remote service hands it over right after the job was created),
// and an operation-test screen leaves when the PC cancels its test. Both are
// called in the GUI thread.

#include <cstdint>

namespace context {

class ServiceMethodScreen
{
public:
    virtual ~ServiceMethodScreen() = default;

    virtual void setServiceJobId(std::uint64_t jobId) = 0;
    // With cancel the screen pops itself at once, without finishing, storing
    // or reporting its test; without, it finishes its test first.
    virtual void leave(bool cancel) { static_cast<void>(cancel); }
};

} // namespace context
