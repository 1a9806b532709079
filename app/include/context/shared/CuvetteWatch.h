#pragma once
// The cuvette watch of the result screens: a thread of its own that leases
// "RES_MEASURECELL", switches the cell's cuvette monitor on and waits for
// the next change of the cuvette position or for stop().
//
// Contract:
// - arm() and follow() start the thread (joining a finished earlier run
//   first); both are refused while the watch is armed.
// - Armed with arm(), a cuvette change calls changed() once, on the watch
//   thread, and ends the watch. stop() ends it without a call.
// - Armed with follow(), the watch runs until stop(): once the monitor is on
//   it calls position() with the position the cell reports, then again with
//   each change, on the watch thread, keeping its lease throughout (no other
//   lease of the cell competes with it between two changes). A position the
//   cell does not give is reported as 0.
// - A refused lease, or a cuvette request the cell answers with an error,
//   ends the watch at once without a call (logged).
// - Before run() returns the monitor is switched off and the lease given
//   back. stop() and the destructor join the thread whenever it has not
//   finished, so the owner never goes while run() still executes.
// - With a lid report, the watch also switches the cell's lid detection on
//   and calls lid(open, true) with the state it read, then lid(open, false)
//   with each change; lid answering true ends the watch. A lid report with
//   an error ends the lid watching only. A cuvette change is taken before a
//   lid change that is pending with it. Detection goes off at the end.
// - arm(), stop() and the destructor are called from one thread (the GUI
//   thread); armed() may be read from any.

#include "core/future.h"
#include "core/runnable.h"
#include "core/thread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace resource::component {
class ResourceServiceProxy;
}

namespace context {

class CuvetteWatch : public core::runnable
{
public:
    using ServicePtr = std::shared_ptr<resource::component::ResourceServiceProxy>;
    using LidReport = std::function<bool(bool open, bool first)>;
    using PositionReport = std::function<void(std::uint8_t position)>;

    CuvetteWatch();
    ~CuvetteWatch() override;

    // False, nothing started, while armed or without a service.
    bool arm(ServicePtr service, std::function<void()> changed, LidReport lid = nullptr);
    // False, nothing started, while armed or without a service.
    bool follow(ServicePtr service, PositionReport position);
    // Asks a running watch to end and waits for its thread.
    void stop();
    bool armed() const { return m_armed.load(); }

    int32_t run() override;

private:
    bool start(ServicePtr service);
    void join();

    std::atomic<bool> m_armed{false};
    // Set from arm() until run() has returned.
    std::atomic<bool> m_running{false};
    core::future<bool> m_stopRequest;
    ServicePtr m_service;
    std::function<void()> m_changed;
    LidReport m_lid;
    PositionReport m_position;
    core::thread m_thread;
};

} // namespace context
