// A stand-in for the RAUC update service on a private D-Bus bus, for tests and
// host runs of the firmware update.
//
//   fake-rauc --address <bus address> [--compatible <text>] [--fail-mark]
//             [--record <file>]
//
// "Info" answers (compatible, "1.0") for an existing bundle file, after three
// "Progress" changes, and fails with a D-Bus error for a missing one. "Mark"
// appends "Mark <state> <slot>" to the record file, or fails with
// --fail-mark. Prints "ready" once the bus name is owned.

#include <sdbus-c++/sdbus-c++.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <tuple>

namespace {
constexpr const char* kInterface = "de.pengutronix.rauc.Installer";
using Progress = sdbus::Struct<std::int32_t, std::string, std::int32_t>;
} // namespace

int main(int argc, char** argv)
{
    std::string address;
    std::string compatible = "KovaPlusVUVIZ";
    std::string record;
    bool failMark = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--address" && i + 1 < argc)
            address = argv[++i];
        else if (arg == "--compatible" && i + 1 < argc)
            compatible = argv[++i];
        else if (arg == "--record" && i + 1 < argc)
            record = argv[++i];
        else if (arg == "--fail-mark")
            failMark = true;
        else {
            std::cerr << "usage: fake-rauc --address <bus> [--compatible <text>] [--fail-mark] [--record <file>]\n";
            return 2;
        }
    }
    if (address.empty()) {
        std::cerr << "fake-rauc: --address is required\n";
        return 2;
    }
    try {
        auto connection = sdbus::createSessionBusConnectionWithAddress(address);
        connection->requestName("de.pengutronix.rauc");
        auto object = sdbus::createObject(*connection, "/");
        Progress progress{0, std::string(), 1};
        std::string lastError;
        auto* rawObject = object.get();

        object->registerMethod("Info").onInterface(kInterface).implementedAs([&](const std::string& bundle) {
            struct stat info {};
            if (::stat(bundle.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                lastError = "Failed to open bundle: " + bundle;
                rawObject->emitPropertiesChangedSignal(kInterface, {"LastError"});
                throw sdbus::Error("org.freedesktop.DBus.Error.FileNotFound", "bundle not found: " + bundle);
            }
            const char* steps[] = {"Checking bundle", "Verifying signature", "Checking bundle done."};
            int percent = 0;
            for (const char* step : steps) {
                percent += 30;
                progress = Progress{percent, std::string(step), 1};
                rawObject->emitPropertiesChangedSignal(kInterface, {"Progress"});
            }
            return std::make_tuple(compatible, std::string("1.0"));
        });
        object->registerMethod("Mark")
            .onInterface(kInterface)
            .implementedAs([&](const std::string& state, const std::string& slot) {
                if (failMark)
                    throw sdbus::Error("de.pengutronix.rauc.Error.Failed", "marking refused");
                if (!record.empty()) {
                    std::ofstream out(record, std::ios::app);
                    out << "Mark " << state << " " << slot << "\n";
                }
                return std::make_tuple(slot, "marked slot " + slot + " as " + state);
            });
        object->registerProperty("Progress").onInterface(kInterface).withGetter([&] { return progress; });
        object->registerProperty("LastError").onInterface(kInterface).withGetter([&] { return lastError; });
        object->registerSignal("Completed").onInterface(kInterface).withParameters<std::int32_t>();
        object->finishRegistration();

        std::cout << "ready" << std::endl;
        connection->enterEventLoop();
    } catch (const sdbus::Error& error) {
        std::cerr << "fake-rauc: " << error.getName() << ": " << error.getMessage() << "\n";
        return 1;
    }
    return 0;
}
