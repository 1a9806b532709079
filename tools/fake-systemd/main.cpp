// A stand-in for the systemd manager on a private D-Bus bus, so that tests run
// sorn-upgrade end to end without rebooting anything.
//
//   fake-systemd --address <bus> [--record <file>] [--fail-reboot]
//
// "Reboot" of "org.freedesktop.systemd1.Manager" on "/org/freedesktop/systemd1"
// appends "Reboot" to the record file and answers, or with --fail-reboot
// refuses with a D-Bus access error, as systemd does for a caller without the
// right. Prints "ready" once the bus name is owned.

#include "../simsupport/FakeBusService.h"

int main(int argc, char** argv)
{
    simsupport::FakeBusOptions options({"fail-reboot"}, {});
    return simsupport::serveFakeBusObject(
        argc, argv, options, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
        [&](sdbus::IObject& object) {
            object.registerMethod("Reboot")
                .onInterface("org.freedesktop.systemd1.Manager")
                .implementedAs([&]() {
                    options.record("Reboot");
                    if (options.has("fail-reboot"))
                        throw sdbus::Error("org.freedesktop.DBus.Error.AccessDenied", "Access denied");
                });
        });
}
