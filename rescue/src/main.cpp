// sorn-upgrade <url>: leaves an update request for the rescue system in the
// update state file, marks the rescue slot active through RAUC and asks
// systemd to reboot, so that the board next starts the rescue system.
//
// Every message is one line on standard error; the exit code is 0 once the
// request is handed on (the slot marked), 1 otherwise (a text that is no
// URL the rescue system can fetch among them).

#include "core/platform.h"
#include "sorn/sys/rescue/RaucAdapter.h"
#include "sorn/sys/rescue/SystemdAdapter.h"
#include "sorn/sys/rescue/UpdateState.h"

#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr const char* kStateFile = "/media/data/update_state.json";
constexpr const char* kRescueSlot = "rescue.0";

void say(const std::string& line)
{
    std::clog << line << std::endl;
}

// What the rescue system can fetch: an http, https or file URL with a path, or
// the absolute path of a bundle (on a USB stick). Anything else would reboot
// the board into a rescue system with nothing to install.
bool fetchable(const sorn::sys::rescue::UpdateState& state)
{
    const std::string& scheme = state.scheme();
    if (scheme.empty())
        return state.authority().empty() && state.url().rfind('/', 0) == 0 && state.path().size() > 1;
    std::string lower;
    for (const char c : scheme)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "file")
        return state.path().size() > 1;
    return (lower == "http" || lower == "https") && !state.authority().empty();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace sorn::sys::rescue;

    if (argc != 2) {
        say(std::string("Usage: ") + (argc > 0 && argv[0] != nullptr ? argv[0] : "sorn-upgrade") + " <url>");
        return 1;
    }

    UpdateState state;
    state.stage = UpdateState::kTrigger;

    // Both connections exist before the URL is looked at; an unreachable bus
    // ends the run before anything is written.
    std::unique_ptr<RaucAdapter> rauc;
    std::unique_ptr<SystemdAdapter> systemd;
    try {
        rauc = makeRaucAdapter();
        systemd = std::make_unique<SystemdAdapter>();
    } catch (const sdbus::Error& error) {
        say("Could not connect to DBus: " + error.getMessage());
        return 1;
    }

    const std::string url = argv[1];
    if (state.setUrl(url) || !fetchable(state)) {
        say("Error: invalid URL '" + url +
            "' (an http, https or file URL, or the absolute path of a bundle)");
        return 1;
    }

    // Without a stored request the rescue system would start with nothing to
    // install: the slot is marked only once the file is written.
    const std::string path = core::platform::mapInstrumentPath(kStateFile);
    if (state.store(path)) {
        say("Could not store update state in " + path);
        return 1;
    }

    if (rauc->mark(kRescueSlot)) {
        say("Could not activate rescue rootfs");
        return 1;
    }
    say("Update request for '" + url + "' stored in " + path + "; slot " + kRescueSlot + " marked active");

    if (systemd->reboot())
        say("Call to reboot failed");

    systemd.reset();
    rauc.reset();
    return 0;
}
