// A stand-in for the RAUC update service on a private D-Bus bus, for tests and
// host runs of the firmware update and of sorn-upgrade.
//
//   fake-rauc --address <bus> [--record <file>] [--compatible <text>]
//             [--fail-mark] [--hold-info] [--hold-mark]
//
// "Info" answers (compatible, "1.0") for an existing bundle file, after three
// "Progress" changes, and fails with a D-Bus error for a missing one. "Mark"
// appends "Mark <state> <slot>" to the record file and answers, or with
// --fail-mark appends "Mark <state> <slot> refused" and refuses with a D-Bus
// error; a held mark counts as made once recorded. With --hold-info
// (--hold-mark) an "Info" ("Mark") call gets its answer only when "Release"
// (below) is called, as a real bundle check takes seconds: "Info" sends its
// progress changes first, "Mark" records its line first. Prints "ready" once
// the bus name is owned.
//
// Tests drive the installer's signals through the interface
// "org.brelantis.FakeRauc" of the same object: "EmitCompleted" (i) sends
// "Completed" with that result, "EmitPropertiesChanged" (s, a{sv}) sends
// "PropertiesChanged" for any interface with any changed properties, so that
// malformed changes can be sent too. Each answers once its signal is sent.
// "Release" answers every held call, and those that come later at once.

#include "../simsupport/FakeBusService.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
constexpr const char* kInterface = "de.pengutronix.rauc.Installer";
constexpr const char* kControlInterface = "org.brelantis.FakeRauc";
using Progress = sdbus::Struct<std::int32_t, std::string, std::int32_t>;
} // namespace

int main(int argc, char** argv)
{
    simsupport::FakeBusOptions options({"fail-mark", "hold-info", "hold-mark"}, {"compatible"});
    Progress progress{0, std::string(), 1};
    std::string lastError;
    // The answers of the held calls, given at "Release".
    bool released = false;
    std::vector<std::function<void()>> held;
    const auto answer = [&](bool hold, std::function<void()> give) {
        if (hold && !released)
            held.push_back(std::move(give));
        else
            give();
    };
    return simsupport::serveFakeBusObject(
        argc, argv, options, "de.pengutronix.rauc", "/", [&](sdbus::IObject& object) {
            object.registerMethod("Info")
                .onInterface(kInterface)
                .implementedAs([&](sdbus::Result<std::string, std::string>&& result,
                                   const std::string& bundle) {
                    struct stat info
                    {
                    };
                    if (::stat(bundle.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                        lastError = "Failed to open bundle: " + bundle;
                        object.emitPropertiesChangedSignal(kInterface, {"LastError"});
                        result.returnError(sdbus::Error("org.freedesktop.DBus.Error.FileNotFound",
                                                        "bundle not found: " + bundle));
                        return;
                    }
                    const char* steps[] = {"Checking bundle", "Verifying signature", "Checking bundle done."};
                    int percent = 0;
                    for (const char* step : steps) {
                        percent += 30;
                        progress = Progress{percent, std::string(step), 1};
                        object.emitPropertiesChangedSignal(kInterface, {"Progress"});
                    }
                    auto reply = std::make_shared<sdbus::Result<std::string, std::string>>(std::move(result));
                    answer(options.has("hold-info"), [reply, compatible = options.get("compatible", "KovaPlusVUVIZ")] {
                        reply->returnResults(compatible, "1.0");
                    });
                });
            object.registerMethod("Mark")
                .onInterface(kInterface)
                .implementedAs([&](sdbus::Result<std::string, std::string>&& result, const std::string& state,
                                   const std::string& slot) {
                    const bool refuse = options.has("fail-mark");
                    options.record("Mark " + state + " " + slot + (refuse ? " refused" : ""));
                    auto reply = std::make_shared<sdbus::Result<std::string, std::string>>(std::move(result));
                    answer(options.has("hold-mark"), [reply, state, slot, refuse] {
                        if (refuse)
                            reply->returnError(sdbus::Error("de.pengutronix.rauc.Error.Failed", "marking refused"));
                        else
                            reply->returnResults(slot, "marked slot " + slot + " as " + state);
                    });
                });
            object.registerProperty("Progress").onInterface(kInterface).withGetter([&] { return progress; });
            object.registerProperty("LastError").onInterface(kInterface).withGetter([&] {
                return lastError;
            });
            object.registerSignal("Completed").onInterface(kInterface).withParameters<std::int32_t>();

            object.registerMethod("EmitCompleted")
                .onInterface(kControlInterface)
                .implementedAs([&](std::int32_t result) {
                    object.emitSignal("Completed").onInterface(kInterface).withArguments(result);
                });
            object.registerMethod("Release").onInterface(kControlInterface).implementedAs([&] {
                released = true;
                for (const auto& give : held)
                    give();
                held.clear();
            });
            object.registerMethod("EmitPropertiesChanged")
                .onInterface(kControlInterface)
                .implementedAs([&](const std::string& interfaceName,
                                   const std::map<std::string, sdbus::Variant>& changed) {
                    auto signal = object.createSignal("org.freedesktop.DBus.Properties", "PropertiesChanged");
                    signal << interfaceName << changed << std::vector<std::string>();
                    object.emitSignal(signal);
                });
        });
}
